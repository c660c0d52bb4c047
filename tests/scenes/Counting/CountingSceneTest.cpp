// The counting screen played as a child would: the spoken hint, taps on the number cards in order
// and out of order, the celebration, the fresh round and the choice of counting to ten.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Scripts/MiniGames/Counting/CountingGame.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/RectTransform.h"
#include "engine/Math/Rect.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/TextLabel.h"
#include "scenes/Celebration.h"
#include "scenes/Counting/CountingScene.h"
#include "scenes/Games.h"
#include "tests/support/GameHarness.h"

namespace {

using namespace engine;

// One sixteenth is exact in binary, so repeated steps add up without rounding drift: 1.5 seconds
// is exactly 24 frames.
constexpr double kDt = 1.0 / 16;

// Each test starts on a freshly opened screen. The helpers look objects up by path again on every
// call, so they follow the cards of the current round; a card pointer kept across a new round
// would not. Taps go in at screen positions through the harness, and results are read back from
// label texts, ticks and the harness's audio log.
class CountingSceneTest : public ::testing::Test {
protected:
    pelomar::testing::GameHarness h{1920, 1080};

    void Open() {
        ASSERT_TRUE(h.LoadScene(scenes::kCountingScene));
        h.Step(kDt);  // the game builds its cards as it starts, the grid lays them out
        h.Step(kDt);
    }
    void SetUp() override { Open(); }

    // The screen's root is the parent of the object that carries CountingGame, so the paths used
    // below start at the siblings of the game object. The scene must be open before this is
    // called.
    RectTransform& Root() const {
        return GameObject::FindObjectOfType<CountingGame>()->gameObject().parent()->transform();
    }
    // Gives null when nothing lies at the path, which lets a test use it to ask whether an object
    // exists. Text() goes straight on to the label, so its path must exist.
    RectTransform* At(std::string_view path) const { return Root().Find(path); }
    std::string Text(std::string_view path) const { return At(path)->gameObject().GetComponent<TextLabel>()->text(); }

    // The cards on screen (not those on their way out), in number order.
    std::vector<GameObject*> Cards() const {
        std::vector<GameObject*> out;
        RectTransform* box = At("KartuKartu");
        for (std::size_t i = 0; i < box->childCount(); ++i) {
            GameObject* c = &box->GetChild(i)->gameObject();
            // A card marked for destruction can still be a child of the box. Counting it would mix
            // the old round with the new one and shift the numbers TapCard() relies on.
            if (!c->pendingDestroy()) out.push_back(c);
        }
        return out;
    }
    void TapAt(Vec2 p) {
        // The finger goes down in one frame and up in the next, hence two steps before the result
        // can be read.
        h.Tap(p);
        h.Step(kDt);
        h.Step(kDt);
    }
    // Numbers count from 1 and the list from 0, so TapCard(4) taps entry 3. The number must lie
    // between 1 and the count of cards on screen.
    void TapCard(int number) {
        const Vec3 p = Cards()[static_cast<std::size_t>(number - 1)]->transform().position();
        TapAt({p.x, p.y});
    }
    void TapButton(std::string_view path) {
        const Vec3 p = At(path)->position();
        TapAt({p.x, p.y});
    }
    // Gathers the clips since the harness was made, in the order played, and never resets. A test
    // that expects silence therefore checks that the list has not grown.
    std::vector<std::string> OneShots() const {
        std::vector<std::string> out;
        for (const AudioEvent& e : h.audio()) {
            if (e.kind == AudioEvent::Kind::OneShot && e.source == "Permainan") out.push_back(e.clip);
        }
        return out;
    }
    bool Celebrating() const { return Root().Find("Celebration") != nullptr; }
};

TEST_F(CountingSceneTest, OpensWithFiveCardsTheHintSpokenAndTheCountAtZero) {
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 5u);
    const std::vector<std::string> names = {"satu", "dua", "tiga", "empat", "lima"};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i]->transform().Find("Angka")->gameObject().GetComponent<TextLabel>()->text(),
                  std::to_string(i + 1));
        EXPECT_EQ(cards[i]->transform().Find("Nama")->gameObject().GetComponent<TextLabel>()->text(), names[i]);
    }
    EXPECT_EQ(Text("Hitungan/Angka"), "0");
    EXPECT_EQ(Text("Judul"), "Ayo Berhitung!");
    EXPECT_FALSE(Text("Hint/HintText").empty());
    // The hint is logged as a Play event, not as a OneShot, so it never turns up in OneShots().
    const bool spoken = std::any_of(h.audio().begin(), h.audio().end(), [](const AudioEvent& e) {
        return e.kind == AudioEvent::Kind::Play && e.clip == "counting_hint_1";
    });
    EXPECT_TRUE(spoken);
    EXPECT_NE(At("Kembali"), nullptr);
}

TEST_F(CountingSceneTest, CountingToFiveSpeaksEachNumberTicksEachCardAndCelebrates) {
    for (int n = 1; n <= 5; ++n) {
        TapCard(n);
        EXPECT_EQ(Text("Hitungan/Angka"), std::to_string(n));
        EXPECT_TRUE(Cards()[static_cast<std::size_t>(n - 1)]->transform().Find("Centang")->gameObject().activeSelf())
            << n;
        // After the fifth tap there is no next card: entry 5 would be past the end of the list.
        if (n < 5) {
            EXPECT_FALSE(Cards()[static_cast<std::size_t>(n)]->transform().Find("Centang")->gameObject().activeSelf());
        }
    }
    // Comparing the whole list also catches a clip that is repeated, extra or out of order.
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"counting_1", "counting_2", "counting_3", "counting_4",
                                                    "counting_5"}));
    ASSERT_TRUE(Celebrating());
    EXPECT_EQ(Text("Celebration/Hebat"), "Hebat!");

    // A fresh round of cards, no ticks, the count back at zero.
    h.Advance(1.5, kDt);
    EXPECT_EQ(Text("Hitungan/Angka"), "0");
    ASSERT_EQ(Cards().size(), 5u);
    for (GameObject* c : Cards()) EXPECT_FALSE(c->transform().Find("Centang")->gameObject().activeSelf());
    h.Advance(1, kDt);
    EXPECT_FALSE(Celebrating()) << "the celebration clears itself away";
    TapCard(1);
    EXPECT_EQ(Text("Hitungan/Angka"), "1");
}

TEST_F(CountingSceneTest, ANumberTooEarlyGetsASoftSoundAndAWobbleAndCostsNothing) {
    TapCard(1);
    // After 1 the next number due is 2, so 4 is too early. The count must stay at 1.
    TapCard(4);
    EXPECT_EQ(Text("Hitungan/Angka"), "1");
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"counting_1", "Ups"}));
    RectTransform& card = Cards()[3]->transform();
    EXPECT_NE(card.localRotation, 0.0f) << "the card wobbles";
    EXPECT_FALSE(card.Find("Centang")->gameObject().activeSelf());
    h.Advance(1, kDt);
    // An exact comparison: the card has to end at precisely zero, not merely close to it, or it
    // would stay slightly tilted.
    EXPECT_EQ(card.localRotation, 0.0f) << "and settles";
    // A counted card does nothing at all.
    TapCard(1);
    // Still the two clips from before, "counting_1" and "Ups"; the repeated tap added none.
    EXPECT_EQ(OneShots().size(), 2u);
    EXPECT_EQ(Cards()[0]->transform().localRotation, 0.0f);
}

TEST_F(CountingSceneTest, TheChoiceOfTenGivesTenCardsAndStartsOver) {
    TapCard(1);
    TapButton("Sampai10");
    // One more frame, so that the new cards are laid out before their positions are used for taps.
    h.Step(kDt);
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 10u);
    EXPECT_EQ(Text("Hitungan/Angka"), "0");
    EXPECT_EQ(cards[9]->transform().Find("Nama")->gameObject().GetComponent<TextLabel>()->text(), "sepuluh");
    for (int n = 1; n <= 10; ++n) TapCard(n);
    EXPECT_EQ(Text("Hitungan/Angka"), "10");
    EXPECT_EQ(OneShots().back(), "counting_10");
    EXPECT_TRUE(Celebrating());
    // Only three frames pass between this tap and the check, far less than the 1.5 seconds allowed
    // for a fresh round elsewhere, so the five cards come from the choice itself.
    TapButton("Sampai5");
    h.Step(kDt);
    EXPECT_EQ(Cards().size(), 5u);
}

// Every control whole on screen at 4:3, 16:10 and 16:9, and no two of them overlapping.
TEST(CountingSceneLayout, EveryButtonIsOnScreenAtEveryShape) {
    // Each shape gets its own harness, gone again at the end of the pass, so no screen carries
    // over to the next.
    for (auto [w, hgt] : {std::pair{800, 600}, std::pair{1280, 800}, std::pair{1920, 1080}}) {
        pelomar::testing::GameHarness h{w, hgt};
        ASSERT_TRUE(h.LoadScene(scenes::kCountingScene));
        h.Step(kDt);
        h.Step(kDt);
        GameObject* game = &GameObject::FindObjectOfType<CountingGame>()->gameObject();
        // With ten cards: the fullest the screen gets.
        GameObject::FindObjectOfType<CountingGame>()->numberOfButtonsToSpawn = 10;
        GameObject::FindObjectOfType<CountingGame>()->ResetGame();
        h.Step(kDt);
        std::vector<Rect> seen;
        for (Button* b : game->parent()->GetComponentsInChildren<Button>()) {
            // ResetGame() replaces the cards of the opening round. Those on their way out would
            // otherwise be reported as overlapping the new ones.
            if (b->gameObject().pendingDestroy()) continue;
            const auto c = b->transform().GetWorldCorners();
            const Rect r(c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y);
            EXPECT_GE(r.xMin(), -0.5f) << b->gameObject().name << " at " << w << "x" << hgt;
            EXPECT_GE(r.yMin(), -0.5f) << b->gameObject().name << " at " << w << "x" << hgt;
            EXPECT_LE(r.xMax(), w + 0.5f) << b->gameObject().name << " at " << w << "x" << hgt;
            EXPECT_LE(r.yMax(), hgt + 0.5f) << b->gameObject().name << " at " << w << "x" << hgt;
            // Each button is held against the ones seen before it, so every pair is compared once.
            // The comparisons are strict: buttons that only share an edge do not overlap.
            for (const Rect& o : seen) {
                const bool overlap = r.xMin() < o.xMax() && o.xMin() < r.xMax() && r.yMin() < o.yMax() && o.yMin() < r.yMax();
                EXPECT_FALSE(overlap) << b->gameObject().name << " at " << w << "x" << hgt;
            }
            seen.push_back(r);
        }
        EXPECT_GE(seen.size(), 14u);  // ten cards, two choices, the speaker, "Kembali"
    }
}

TEST(CountingSceneMenu, TheMenuHasItsTile) {
    const auto games = scenes::Games();
    const bool listed = std::any_of(games.begin(), games.end(), [](const scenes::GameEntry& g) {
        return g.scene == scenes::kCountingScene && g.title == "Ayo Berhitung!" && g.picture != nullptr;
    });
    EXPECT_TRUE(listed);
}

}  // namespace
