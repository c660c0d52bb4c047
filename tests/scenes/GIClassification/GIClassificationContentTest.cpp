// The food sorting game's food files: true classes, one note each, a picture each; damaged or
// missing files are reported and the screen still opens.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Platform/AssetStore.h"
#include "Scripts/MiniGames/GIClassification/GIMiniGameController.h"
#include "scenes/GIClassification/GIClassificationContent.h"
#include "scenes/GIClassification/GIClassificationScene.h"
#include "scenes/SceneList.h"
#include "tests/support/ItemFolderFixture.h"

namespace {

using namespace engine;
using Pelomar::MiniGames::GIClassification::GICategory;

// Walks the shipped food files rather than test data, so the counts here must change whenever a
// food is added or dropped: 17 in all, 10 of them low. As the else branch demands HighGI, that
// leaves seven high.
TEST(GIClassificationFoods, EveryFoodIsClearlyLowOrHighWithItsNoteAndPicture) {
    engine::testing::Harness h{1920, 1080};
    const auto pool = scenes::content::GIFoodPool();
    ASSERT_EQ(pool.size(), 17u);
    std::set<std::string> names;
    int low = 0;
    for (const auto& food : pool) {
        const std::string& name = food->itemName;
        // insert() gives false in second when the name is already in the set. EXPECT keeps the
        // loop going, so one run names each repeat.
        EXPECT_TRUE(names.insert(name).second) << name << " comes once";
        // The published value beside the class: low is 55 or less, high 70 or more, nothing between.
        const int gi = AssetStore::LoadJson(food->assetPath).GetInt("glycemicIndex", -1);
        if (food->correctCategory == GICategory::LowGI) {
            ++low;
            // The lower bound matters: a file without glycemicIndex reads as -1, which would
            // otherwise pass as 55 or less.
            EXPECT_TRUE(gi >= 0 && gi <= 55) << name << " " << gi;
        } else {
            // An Unassigned food lands in this branch too, and fails here.
            EXPECT_EQ(food->correctCategory, GICategory::HighGI) << name;
            EXPECT_GE(gi, 70) << name;
        }
        // One sentence, which names nothing the child cannot read.
        const std::string& note = food->educationalNote;
        // Must stop the test when the note is empty, because back() on an empty string is
        // undefined.
        ASSERT_FALSE(note.empty()) << name;
        EXPECT_EQ(note.back(), '.') << name;
        // A full stop followed by a space means a second sentence has begun; the closing full stop
        // has no space after it and is not found.
        EXPECT_EQ(note.find(". "), std::string::npos) << name << ": one sentence";
        // Comparing two bools with NE is an exclusive or: a food with both a picture and an emoji
        // fails, and so does one with neither.
        EXPECT_NE(static_cast<bool>(food->itemImage), !scenes::content::GIFoodEmoji(*food).empty()) << name;
    }
    EXPECT_EQ(low, 10);
    EXPECT_TRUE(h.log().empty());
}

class GIClassificationContentTest : public ItemFolderFixture {
protected:
    GIClassificationContentTest() : ItemFolderFixture("giclassification") {}
};

TEST_F(GIClassificationContentTest, DamagedAndMissingFoodsAreReported) {
    // "hilang" is listed here but gets no file below, which makes it the missing one.
    Write("pool.json", R"({"itemPool": ["apel", "rusak", "hilang", "sedang"]})");
    Write("apel.json", R"({"id": "apel", "itemName": "Apel", "emoji": "x", "correctCategory": "LowGI",
        "educationalNote": "Apel punya banyak serat."})");
    // Cut off after the key, so the text cannot be parsed and the food is dropped.
    Write("rusak.json", R"({"itemName": )");
    // Valid JSON with three faults: an unknown class, an unknown picture and no note. Such a food
    // stays in the pool, and each fault is logged.
    Write("sedang.json", R"({"itemName": "Nanas", "correctCategory": "MediumGI", "sprite": "nanas"})");

    const auto pool = scenes::content::GIFoodPool();
    // Two of the four ids survive, in pool order: apel at 0 and sedang at 1.
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_EQ(pool[0]->itemName, "Apel");
    EXPECT_EQ(pool[0]->correctCategory, GICategory::LowGI);
    EXPECT_EQ(pool[0]->educationalNote, "Apel punya banyak serat.");
    EXPECT_EQ(scenes::content::GIFoodEmoji(*pool[0]), "x");
    EXPECT_EQ(pool[1]->correctCategory, GICategory::Unassigned) << "no medium class";
    EXPECT_FALSE(pool[1]->itemImage);

    EXPECT_TRUE(LoggedStarting("giclassification/rusak.json: not valid JSON"));
    EXPECT_TRUE(LoggedStarting("Missing data file 'giclassification/hilang.json'"));
    EXPECT_TRUE(h.Logged("giclassification/sedang.json: field 'correctCategory' is not \"LowGI\" or \"HighGI\""));
    EXPECT_TRUE(h.Logged("giclassification/sedang.json: field 'sprite' names no picture \"nanas\""));
    EXPECT_TRUE(LoggedStarting("giclassification/sedang.json: field 'educationalNote'"));
}

// Nothing is written to the folder first, so even pool.json is missing; the controller must still
// exist, with no cards.
TEST_F(GIClassificationContentTest, ScreenOpensWithoutAnyFoodFiles) {
    scenes::RegisterScenes();
    ASSERT_TRUE(h.LoadScene(scenes::kGIClassificationScene));
    h.Step(1.0 / 64);
    auto* game = GameObject::FindObjectOfType<Pelomar::MiniGames::GIClassification::GIMiniGameController>();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->spawnedItems().empty());
    EXPECT_TRUE(LoggedStarting("Missing data file 'giclassification/pool.json'"));
}

}  // namespace
