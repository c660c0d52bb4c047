// The emergency bag's item files: damaged or missing ones are reported and the screen still opens.
#include <gtest/gtest.h>

#include "engine/Media/Sprite.h"
#include "engine/UI/TextLabel.h"
#include "Scripts/MiniGames/SiagaBag/SiagaBagController.h"
#include "scenes/SiagaBag/SiagaBagScene.h"
#include "scenes/SiagaBag/SiagaBagContent.h"
#include "tests/support/ItemFolderFixture.h"

namespace {

using namespace engine;

class SiagaBagContentTest : public ItemFolderFixture {
protected:
    // Names the folder that appears in the expected messages below, such as "siagabag/pool.json".
    SiagaBagContentTest() : ItemFolderFixture("siagabag") {}
};

TEST_F(SiagaBagContentTest, DamagedAndMissingItemsAreReportedAndLeftOut) {
    // Five entries, one for each case: a good item, broken JSON, a name without a file, an item
    // with bad fields, and a number where a name belongs.
    Write("pool.json", R"({"itemPool": ["senter", "rusak", "hilang", "aneh", 7]})");
    Write("senter.json", R"({"id": "senter", "itemName": "Senter", "isImportant": true,
        "reaction": [{"speaker": "Tara", "text": "Senter untuk gelap."}]})");
    Write("rusak.json", R"({"itemName": "Rusak", )");
    // The file is valid JSON but two of its values are not usable. Such an item is kept, with
    // those fields at their defaults.
    Write("aneh.json", R"({"itemName": "Aneh", "sprite": "kapal", "isImportant": "ya"})");

    const auto pool = scenes::content::SiagaItemPool();
    // Of the five entries only "senter" and "aneh" come through, in the pool's order. Asserted
    // because both are indexed below.
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_EQ(pool[0]->itemName, "Senter");
    EXPECT_TRUE(pool[0]->isImportant);
    ASSERT_EQ(pool[0]->reaction.size(), 1u);
    EXPECT_EQ(pool[0]->reaction[0].speaker, "Tara");
    EXPECT_EQ(pool[0]->reaction[0].text, "Senter untuk gelap.");
    EXPECT_EQ(pool[1]->itemName, "Aneh");
    EXPECT_FALSE(pool[1]->isImportant) << "a value that is not true or false reads as not important";
    EXPECT_FALSE(pool[1]->sprite);

    EXPECT_TRUE(LoggedStarting("siagabag/rusak.json: not valid JSON"));
    EXPECT_TRUE(LoggedStarting("Missing data file 'siagabag/hilang.json'"));
    EXPECT_TRUE(h.Logged("siagabag/aneh.json: field 'sprite' names no picture \"kapal\""));
    EXPECT_TRUE(LoggedStarting("siagabag/aneh.json: field 'isImportant' should be true or false"));
    // Entries are counted from zero, so [4] is the 7 at the end of the list.
    EXPECT_TRUE(LoggedStarting("siagabag/pool.json: field 'itemPool[4]'"));
}

// Nothing is written to the folder first, so even the pool file is missing.
TEST_F(SiagaBagContentTest, ScreenOpensWithoutAnyItemFiles) {
    ASSERT_TRUE(h.LoadScene(scenes::kSiagaBagScene));
    h.Step(1.0 / 64);
    h.Step(1.0 / 64);
    auto* game = GameObject::FindObjectOfType<Pelomar::MiniGames::SiagaBag::SiagaBagController>();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->itemPool.empty());
    // With no items there is nothing to pack, and both the count and the total read zero.
    EXPECT_EQ(game->progressText->text(), "0/0");
    EXPECT_TRUE(LoggedStarting("Missing data file 'siagabag/pool.json'"));
}

}  // namespace
