// The flood game's item files: damaged or missing ones are reported and the round goes on.
#include <gtest/gtest.h>

#include "Scripts/MiniGames/FloodCleanup/FloodCleanupController.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/RectTransform.h"
#include "scenes/FloodCleanup/FloodCleanupScene.h"
#include "scenes/FloodCleanup/FloodContent.h"
#include "tests/support/ItemFolderFixture.h"

namespace {

using namespace engine;

// Feeds the flood game's item loader a folder of small JSON files, then checks both the items that
// come back and the messages that are logged. The name handed to the fixture is also the folder
// prefix in the expected messages. One test calls the loader directly; the other writes nothing
// and looks at the result through a running scene and its controller.
class FloodContentTest : public ItemFolderFixture {
protected:
    FloodContentTest() : ItemFolderFixture("flood") {}
};

}  // namespace

TEST_F(FloodContentTest, DamagedAndMissingKindsAreReportedAndLeftOut) {
    // Of the six entries, rusak is broken JSON, hilang is never written and 3 is not a string.
    // That leaves kaleng, ikan and kaleng again, in pool order: three items.
    Write("pool.json", R"({"itemPool": ["kaleng", "rusak", "hilang", "ikan", 3, "kaleng"]})");
    Write("kaleng.json", R"({"id": "kaleng", "itemName": "Kaleng", "emoji": "🥫", "isTrash": true})");
    // A field of the wrong type is reported, but the item itself stays in the pool, unlike the
    // file that cannot be parsed.
    Write("ikan.json", R"({"id": "ikan", "itemName": "Ikan", "emoji": "🐟", "isTrash": false, "educationalNote": 5})");
    Write("rusak.json", R"({"itemName": "Rusak", )");

    const auto pool = scenes::content::FloodItemPool();
    ASSERT_EQ(pool.size(), 3u);
    EXPECT_EQ(pool[0]->itemName, "Kaleng");
    EXPECT_TRUE(pool[0]->isTrash);
    EXPECT_EQ(pool[1]->itemName, "Ikan");
    EXPECT_FALSE(pool[1]->isTrash);
    EXPECT_EQ(pool[2], pool[0]);  // listed twice: one shared asset
    EXPECT_EQ(scenes::content::FloodItemEmoji(*pool[1]), "🐟");

    EXPECT_TRUE(LoggedStarting("flood/rusak.json: not valid JSON"));
    EXPECT_TRUE(LoggedStarting("Missing data file 'flood/hilang.json'"));
    EXPECT_TRUE(LoggedStarting("flood/ikan.json: field 'educationalNote'"));
    EXPECT_TRUE(LoggedStarting("flood/pool.json: field 'itemPool[4]'"));
}

TEST_F(FloodContentTest, ScreenPlaysARoundWithoutAnyItemFiles) {
    ASSERT_TRUE(h.LoadScene(scenes::kFloodCleanupScene));
    h.Step(1.0 / 64);
    auto* game = GameObject::FindObjectOfType<Pelomar::MiniGames::FloodCleanup::FloodCleanupController>();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->itemPool.empty());
    EXPECT_TRUE(LoggedStarting("Missing data file 'flood/pool.json'"));
    // 61 seconds in 976 frames, long enough for the round to run out by itself.
    h.Advance(61, 1.0 / 16);
    EXPECT_EQ(game->playField->childCount(), 0u);
    EXPECT_FALSE(game->IsPlaying());  // won at time-out with nothing to throw away
    EXPECT_EQ(game->Score(), 0);
}
