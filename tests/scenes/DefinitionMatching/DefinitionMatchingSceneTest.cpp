// The matching screen played through as a child would: lines dragged from the terms to their
// meanings, the feedback of a right and a wrong line, the celebration, the win panel and a new round.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/GameObject.h"
#include "engine/Media/AudioClip.h"
#include "engine/Platform/SceneManager.h"
#include "engine/UI/Image.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/TextLabel.h"
#include "Scripts/Events/GameEventManager.h"
#include "Scripts/MiniGames/DefinitionMatching/MatchingGameController.h"
#include "Scripts/MiniGames/DefinitionMatching/UIDefinitionNode.h"
#include "Scripts/MiniGames/DefinitionMatching/UILineConnection.h"
#include "Scripts/MiniGames/DefinitionMatching/UITermNode.h"
#include "scenes/Celebration.h"
#include "scenes/DefinitionMatching/DefinitionMatchingScene.h"
#include "scenes/DefinitionMatching/MatchCardFace.h"
#include "scenes/SceneList.h"
#include "scenes/SceneNames.h"
#include "scenes/Widgets.h"
#include "scenes/art/Sounds.h"

namespace {

using namespace engine;
using namespace Pelomar::MiniGames::DefinitionMatching;
using Pelomar::Events::GameEventManager;

// A power of two, so the steps add up exactly: half a second is 32 frames.
constexpr double kDt = 1.0 / 64;

Vec2 At(const RectTransform& rt) {
    const Vec3 p = rt.position();
    return {p.x, p.y};
}

// The round's draws for the pool of twelve: the first four of the pool, definitions in data order.
const std::vector<float> kFirstFour(8, 0.0f);

// Each test opens the screen with scripted draws, so the cards and their order are known. Terms()
// and Definitions() read the two columns afresh, Match() and DragTo() play lines through the
// pointer, and the outcome is read from the cards, the line pool, the audio log and the success
// events gathered in busIds.
class DefinitionMatchingSceneTest : public ::testing::Test {
protected:
    engine::testing::Harness h{1920, 1080};
    std::vector<std::string> busIds;

    void SetUp() override {
        scenes::RegisterScenes();
        // The event outlives the fixture and the callback holds a pointer to it, so TearDown()
        // must unsubscribe under the same key. Otherwise a later test's win would call into a
        // destroyed fixture.
        GameEventManager::OnMiniGameSuccess.Subscribe(this, [this](const std::string& id) { busIds.push_back(id); });
        // Has to come before the load and the first frames, in which the round is dealt.
        h.ScriptRandom(kFirstFour);
        ASSERT_TRUE(h.LoadScene(scenes::kDefinitionMatchingScene));
        // The board is laid out as the game starts; the layout stacks the cards in the same frame.
        h.Step(kDt);
        h.Step(kDt);
    }
    void TearDown() override { GameEventManager::OnMiniGameSuccess.Unsubscribe(this); }

    MatchingGameController* Game() const { return GameObject::FindObjectOfType<MatchingGameController>(); }
    RectTransform& Root() const { return Game()->gameObject().parent()->transform(); }
    RectTransform* Find(std::string_view path) const { return Root().Find(path); }

    // Collects the cards of one column in child order. Cards already marked for destruction are
    // left out, so right after a new round only the new cards count, and children without the
    // wanted component are skipped.
    template <class Node>
    std::vector<Node*> Live(std::string_view column) const {
        std::vector<Node*> out;
        GameObject& c = Find(column)->gameObject();
        for (std::size_t i = 0; i < c.childCount(); ++i) {
            if (c.GetChild(i)->pendingDestroy()) continue;
            if (auto* n = c.GetChild(i)->GetComponent<Node>()) out.push_back(n);
        }
        return out;
    }
    std::vector<UITermNode*> Terms() const { return Live<UITermNode>("KolomKata"); }
    std::vector<UIDefinitionNode*> Definitions() const { return Live<UIDefinitionNode>("KolomArti"); }
    // Searches only the live cards, so a card of the previous round is never returned. Gives null
    // when no definition has the id; Match() relies on there being one.
    UIDefinitionNode* DefinitionFor(const std::string& id) const {
        for (auto* d : Definitions()) {
            if (d->assignedId() == id) return d;
        }
        return nullptr;
    }
    std::vector<std::string> Ids() const {
        std::vector<std::string> out;
        for (auto* t : Terms()) out.push_back(t->assignedId());
        return out;
    }

    // The target is a fixed screen point, worked out before the drag begins. The pointer gets
    // there in four moves, one frame each.
    void DragTo(const UITermNode* term, Vec2 to) { h.Drag(At(term->transform()), to, 4, kDt); }
    void Match(const UITermNode* term) { DragTo(term, At(DefinitionFor(term->assignedId())->transform())); }
    void TapAt(Vec2 p) {
        h.Tap(p);
        h.Step(kDt);
        h.Step(kDt);
    }

    // Counts by clip over the whole test, whichever source played it. Plays() does the opposite:
    // it counts by source, whatever the clip.
    std::size_t OneShots(const std::string& clip) const {
        return static_cast<std::size_t>(std::count_if(h.audio().begin(), h.audio().end(), [&](const AudioEvent& e) {
            return e.kind == AudioEvent::Kind::OneShot && e.clip == clip;
        }));
    }
    std::size_t Plays(std::string_view source) const {
        return static_cast<std::size_t>(std::count_if(h.audio().begin(), h.audio().end(), [&](const AudioEvent& e) {
            return e.kind == AudioEvent::Kind::Play && e.source == source;
        }));
    }
    // The pool keeps its lines for reuse, so its size is not the number on screen. An empty entry
    // or an inactive line counts as zero: four pooled lines with one active give 1.
    int VisibleLines() const {
        int n = 0;
        for (const auto& l : Game()->linePool()) n += l && l->gameObject().activeInHierarchy() ? 1 : 0;
        return n;
    }
};

TEST_F(DefinitionMatchingSceneTest, OpensWithFourTermsTheirShuffledMeaningsAndASpokenInstruction) {
    EXPECT_EQ(Ids(), (std::vector<std::string>{"banjir", "gempa_bumi", "tsunami", "evakuasi"}));
    const auto terms = Terms();
    ASSERT_EQ(Definitions().size(), 4u);
    for (std::size_t i = 0; i < terms.size(); ++i) {
        // Term i belongs to pair i because the zero draws keep the pool's order. The definitions
        // are looked up by id instead, so their place in the column does not matter here.
        const auto& pair = Game()->matchingPairs[i];
        EXPECT_EQ(terms[i]->itemText->text(), pair->term);
        UIDefinitionNode* def = DefinitionFor(pair->id);
        ASSERT_NE(def, nullptr) << pair->id;
        EXPECT_EQ(def->itemText->text(), pair->definition);
    }
    EXPECT_EQ(terms[0]->itemText->text(), "Banjir");
    EXPECT_EQ(Find("Hint/HintText")->gameObject().GetComponent<TextLabel>()->text(),
              "Tarik garis dari setiap kata ke artinya yang benar.");
    EXPECT_EQ(Plays("Hint"), 1u) << "the instruction is spoken as the screen opens";
    EXPECT_FALSE(Find("PanelMenang")->gameObject().activeSelf());
    // No line exists until the first drag asks for one.
    EXPECT_TRUE(Game()->linePool().empty());
}

TEST_F(DefinitionMatchingSceneTest, ARightLineTurnsGreenWithADingAndTheCardsShowATick) {
    UITermNode* term = Terms()[1];
    UIDefinitionNode* def = DefinitionFor(term->assignedId());
    Match(term);
    h.Step(kDt);
    EXPECT_EQ(OneShots(scenes::art::RewardSound()->name), 1u);
    ASSERT_EQ(Game()->linePool().size(), 1u);
    EXPECT_EQ(Game()->linePool()[0]->lineImage()->color(), scenes::palette::green);
    EXPECT_EQ(VisibleLines(), 1);
    // Both ends of the line must show the match, the definition as well as the term.
    for (GameObject* card : {&term->gameObject(), &def->gameObject()}) {
        auto* face = card->GetComponent<scenes::MatchCardFace>();
        EXPECT_TRUE(face->matched());
        EXPECT_TRUE(face->tick->enabled());
        EXPECT_EQ(face->card->color(), face->matchedColor);
    }
    // The other cards are untouched.
    EXPECT_FALSE(Terms()[0]->gameObject().GetComponent<scenes::MatchCardFace>()->tick->enabled());
}

TEST_F(DefinitionMatchingSceneTest, AWrongLineSpringsBackWithASoftSoundAndTheTermShakes) {
    UITermNode* term = Terms()[0];
    // The first term is "banjir", so the "tsunami" definition is a wrong target.
    DragTo(term, At(DefinitionFor("tsunami")->transform()));
    EXPECT_EQ(OneShots(scenes::art::OopsSound()->name), 1u);
    EXPECT_EQ(OneShots(scenes::art::RewardSound()->name), 0u);
    // A refused line must already be hidden when the drag ends, while the term only begins its
    // shake.
    EXPECT_EQ(VisibleLines(), 0);
    h.Step(kDt);
    EXPECT_NE(term->transform().localRotation, 0) << "the term shakes";
    h.Advance(0.5, kDt);
    EXPECT_FLOAT_EQ(term->transform().localRotation, 0);
    EXPECT_FALSE(term->isMatched());
}

TEST_F(DefinitionMatchingSceneTest, TheTermGlowsWhileItsLineIsDragged) {
    UITermNode* term = Terms()[2];
    auto* face = term->gameObject().GetComponent<scenes::MatchCardFace>();
    // Copied before the press, since the face changes its colour during the drag.
    const Color idle = face->card->color();
    h.Press(At(term->transform()));
    h.Step(kDt);
    h.Move(At(term->transform()) + Vec2{250, 40});
    h.Step(kDt);
    EXPECT_EQ(face->card->color(), face->draggingColor);
    // Without this the check above would prove nothing: a dragging colour equal to the idle one
    // would pass with no glow at all.
    EXPECT_NE(face->draggingColor, idle);
    h.Release(At(term->transform()) + Vec2{250, 40});
    h.Step(kDt);
    h.Step(kDt);
    EXPECT_EQ(face->card->color(), idle);
}

TEST_F(DefinitionMatchingSceneTest, AFullBoardCelebratesThenOffersANewRound) {
    for (UITermNode* term : Terms()) Match(term);
    // One event for the full board, not one for each of the four pairs.
    EXPECT_EQ(busIds, (std::vector<std::string>{"DefinitionMatch"}));
    EXPECT_NE(Find("Celebration"), nullptr);
    EXPECT_FALSE(Find("PanelMenang")->gameObject().activeSelf()) << "the child sees the full board first";
    // By now the panel is open and its speech has begun; the further second below gives the
    // celebration time to remove itself.
    h.Advance(1.5, kDt);
    EXPECT_TRUE(Find("PanelMenang")->gameObject().activeSelf());
    EXPECT_EQ(Plays("PanelMenang"), 1u) << "the win is spoken";
    h.Advance(1, kDt);
    EXPECT_EQ(Find("Celebration"), nullptr) << "the celebration has ended by itself";

    // Pool positions 4, 5, 6 and 7, then the last definition first.
    h.ScriptRandom({0.34f, 0.37f, 0.41f, 0.45f, 1, 0, 0, 0});
    TapAt(At(*Find("PanelMenang/Kartu/MainLagi")));
    EXPECT_FALSE(Find("PanelMenang")->gameObject().activeSelf());
    // The draws fit a pick among the entries still left: 0.34 × 12 = 4.08 gives position 4, 1 +
    // 0.37 × 11 = 5.07 gives 5, 2 + 0.41 × 10 = 6.1 gives 6 and 3 + 0.45 × 9 = 7.05 gives 7.
    EXPECT_EQ(Ids(), (std::vector<std::string>{"jalur_evakuasi", "titik_kumpul", "p3k", "karbohidrat"}));
    std::vector<std::string> order;
    for (auto* d : Definitions()) order.push_back(d->assignedId());
    // The draw of 1 swaps the first definition with the last; the three zeros leave the rest in
    // place. That is why only the two ends differ from the order of the terms.
    EXPECT_EQ(order, (std::vector<std::string>{"karbohidrat", "titik_kumpul", "p3k", "jalur_evakuasi"}));
    for (auto* t : Terms()) EXPECT_FALSE(t->isMatched());
    EXPECT_EQ(VisibleLines(), 0);
    EXPECT_EQ(Game()->matchCount(), 0);

    // The new round plays and wins again, on the same four lines.
    for (UITermNode* term : Terms()) Match(term);
    // The list is never cleared, so two entries mean one win for each round.
    EXPECT_EQ(busIds.size(), 2u);
    // Four, not eight: the second round took its lines from the pool instead of adding new ones.
    EXPECT_EQ(Game()->linePool().size(), 4u);
}

TEST_F(DefinitionMatchingSceneTest, KembaliGoesBackToTheMenu) {
    // The screen was opened directly, without the loader, so the way back loads the menu at once
    // and the two frames of the tap are enough.
    TapAt(At(*Find("Kembali")));
    EXPECT_EQ(SceneManager::GetActiveScene().name, scenes::kMainMenuScene);
}

// Every card, the instruction and the back button lie fully on screen and clear of each other at
// the usual window shapes.
class DefinitionMatchingLayoutTest : public ::testing::TestWithParam<Vec2> {};

// Corner 0 is the lower left and corner 2 the upper right, which describes the whole rectangle
// only while it is not rotated.
Rect ScreenRect(const RectTransform& rt) {
    const auto c = rt.GetWorldCorners();
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

// Strict comparisons, so rectangles that only touch do not overlap: one ending at x = 10 and one
// starting at 10 are clear of each other.
bool Overlap(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// The harness is built here because its size is the test's parameter. The draws are not scripted,
// so the layout has to hold for whichever pairs are dealt.
TEST_P(DefinitionMatchingLayoutTest, EverythingIsOnScreenAndNothingCoversTheControls) {
    const Vec2 size = GetParam();
    engine::testing::Harness h(static_cast<int>(size.x), static_cast<int>(size.y));
    scenes::RegisterScenes();
    ASSERT_TRUE(h.LoadScene(scenes::kDefinitionMatchingScene));
    h.Step(kDt);
    h.Step(kDt);
    auto* game = GameObject::FindObjectOfType<MatchingGameController>();
    RectTransform& root = game->gameObject().parent()->transform();
    const Rect screen{0, 0, size.x, size.y};
    // Half a pixel of slack on each side absorbs rounding in the layout.
    auto inside = [&](const Rect& r) {
        return r.xMin() >= screen.xMin() - 0.5f && r.yMin() >= screen.yMin() - 0.5f &&
               r.xMax() <= screen.xMax() + 0.5f && r.yMax() <= screen.yMax() + 0.5f;
    };
    // The term column goes in first, so entry 0 is a term card; the height check at the end
    // depends on that order.
    std::vector<Rect> parts;
    for (std::string_view column : {"KolomKata", "KolomArti"}) {
        GameObject& c = root.Find(column)->gameObject();
        // Stops the test if a column is short, since an empty column would otherwise pass every
        // check on its cards.
        ASSERT_EQ(c.childCount(), static_cast<std::size_t>(scenes::kMatchPairsPerRound));
        for (std::size_t i = 0; i < c.childCount(); ++i) parts.push_back(ScreenRect(c.GetChild(i)->transform()));
    }
    parts.push_back(ScreenRect(*root.Find("Hint")));
    parts.push_back(ScreenRect(*root.Find("Judul")));
    const Rect back = ScreenRect(*root.Find("Kembali"));
    EXPECT_TRUE(inside(back));
    for (const Rect& r : parts) {
        EXPECT_TRUE(inside(r)) << r.xMin() << "," << r.yMin() << " " << r.xMax() << "," << r.yMax();
        EXPECT_FALSE(Overlap(r, back)) << r.xMin() << "," << r.yMin();
    }
    // The cards are big enough for a small finger: at least 60 pixels tall.
    EXPECT_GE(parts[0].height, 60);
}

// The test runs once for each shape: 4:3, 16:10 and 16:9.
INSTANTIATE_TEST_SUITE_P(Shapes, DefinitionMatchingLayoutTest,
                         ::testing::Values(Vec2{800, 600}, Vec2{1280, 800}, Vec2{1920, 1080}));

}  // namespace
