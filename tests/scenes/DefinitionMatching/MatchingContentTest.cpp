// The matching game's pair files: the real ones are complete and distinct, damaged or missing ones
// are reported and left out, and the screen still opens without any.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Core/GameObject.h"
#include "Scripts/MiniGames/DefinitionMatching/MatchingGameController.h"
#include "scenes/DefinitionMatching/DefinitionMatchingScene.h"
#include "scenes/DefinitionMatching/MatchingContent.h"
#include "scenes/SceneList.h"
#include "tests/support/ItemFolderFixture.h"

namespace {

using namespace engine;
using Pelomar::MiniGames::DefinitionMatching::MatchItemData;
using scenes::content::MatchPairPool;
using scenes::content::PickMatchRound;

// Ids, terms and definitions go into sets, which drop duplicates, so a set as large as the pool
// proves that no value repeats.
TEST(MatchingContent, EveryPairOfThePoolIsCompleteAndDistinct) {
    engine::testing::Harness h;
    const auto pool = MatchPairPool();
    EXPECT_EQ(pool.size(), 12u);
    // The message after << is built only when the check fails, so front() is never called on an
    // empty log.
    EXPECT_TRUE(h.log().empty()) << h.log().front().text;
    std::set<std::string> ids, terms, definitions;
    for (const auto& pair : pool) {
        ASSERT_TRUE(pair);
        EXPECT_FALSE(pair->id.empty());
        EXPECT_FALSE(pair->term.empty()) << pair->id;
        // One short sentence a child can read on one card.
        EXPECT_GE(pair->definition.size(), 20u) << pair->id;
        EXPECT_LE(pair->definition.size(), 80u) << pair->id;
        EXPECT_EQ(pair->definition.back(), '.') << pair->id;
        EXPECT_EQ(pair->name, pair->id);
        ids.insert(pair->id);
        terms.insert(pair->term);
        definitions.insert(pair->definition);
    }
    EXPECT_EQ(ids.size(), pool.size()) << "ids are unique, so each term has exactly one meaning on a board";
    EXPECT_EQ(terms.size(), pool.size());
    EXPECT_EQ(definitions.size(), pool.size());
    EXPECT_TRUE(ids.contains("titik_kumpul"));
    EXPECT_EQ(scenes::content::LoadMatchPair("titik_kumpul")->definition,
              "Tempat aman untuk berkumpul setelah evakuasi.");
}

TEST(MatchingContent, ARoundDrawsDistinctPairsAndAtMostThePool) {
    engine::testing::Harness h;
    const auto pool = MatchPairPool();
    // Seeded once, before the loop, so the twenty rounds continue one sequence instead of
    // repeating the first draw.
    h.Seed(7);
    for (int round = 0; round < 20; ++round) {
        const auto picked = PickMatchRound(pool, 4);
        ASSERT_EQ(picked.size(), 4u);
        // Compares addresses, not ids: four different pointers mean four different entries of the
        // pool. The picked vector keeps them alive meanwhile.
        std::set<const MatchItemData*> seen;
        for (const auto& p : picked) seen.insert(p.get());
        EXPECT_EQ(seen.size(), 4u) << "no pair twice";
    }
    // The count asked for is an upper limit: 40 from a pool of 12 gives all 12. Zero pairs or an
    // empty pool gives an empty round.
    EXPECT_EQ(PickMatchRound(pool, 40).size(), pool.size());
    EXPECT_TRUE(PickMatchRound(pool, 0).empty());
    EXPECT_TRUE(PickMatchRound({}, 4).empty());
}

// Supplies the folder name that the expected log messages below start with; Write, LoggedStarting
// and the harness h are inherited.
class MatchingFilesTest : public ItemFolderFixture {
protected:
    MatchingFilesTest() : ItemFolderFixture("definitionmatching") {}
};

TEST_F(MatchingFilesTest, DamagedAndMissingPairsAreReportedAndLeftOut) {
    // Four ids, each its own case: banjir is whole, rusak breaks off mid-object, hilang gets no
    // file, and tanpa_arti lacks its definition.
    Write("pool.json", R"({"itemPool": ["banjir", "rusak", "hilang", "tanpa_arti"]})");
    Write("banjir.json", R"({"id": "banjir", "term": "Banjir", "definition": "Air meluap."})");
    Write("rusak.json", R"({"id": "rusak", )");
    Write("tanpa_arti.json", R"({"id": "tanpa_arti", "term": "Kosong"})");

    const auto pool = MatchPairPool();
    // Two of four remain. A pair that can't be parsed or found is dropped without leaving a null
    // gap, so Kosong moves up to index 1. A missing field is only reported, and that pair stays in
    // the pool.
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_EQ(pool[0]->term, "Banjir");
    EXPECT_EQ(pool[0]->definition, "Air meluap.");
    EXPECT_EQ(pool[1]->term, "Kosong");
    EXPECT_TRUE(LoggedStarting("definitionmatching/rusak.json: not valid JSON"));
    EXPECT_TRUE(LoggedStarting("Missing data file 'definitionmatching/hilang.json'"));
    EXPECT_TRUE(LoggedStarting("definitionmatching/tanpa_arti.json: field 'definition'"));
}

// Writes no files at all, so even the list of ids is missing. The controller must still exist,
// with no pairs and an empty board, and the log must name the missing pool file.
TEST_F(MatchingFilesTest, ScreenOpensWithoutAnyPairFiles) {
    scenes::RegisterScenes();
    ASSERT_TRUE(h.LoadScene(scenes::kDefinitionMatchingScene));
    h.Step(1.0 / 64);
    h.Step(1.0 / 64);
    auto* game = GameObject::FindObjectOfType<Pelomar::MiniGames::DefinitionMatching::MatchingGameController>();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->matchingPairs.empty());
    EXPECT_EQ(game->pairsOnBoard(), 0);
    EXPECT_TRUE(LoggedStarting("Missing data file 'definitionmatching/pool.json'"));
}

}  // namespace
