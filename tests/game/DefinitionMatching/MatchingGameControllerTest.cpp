/*
 * Plays the matching board through simulated pointer input and checks what the controller, its
 * nodes and its pooled lines hold afterwards. Start builds a board from a list of pairs and a list
 * of scripted random draws, so the shuffled order of the definitions is known in advance.
 * DragTermTo then performs a drag, and the outcome is read from the nodes, the one-shot sounds,
 * the completion count and the bus ids. A rebuild needs its draws scripted before InitializeGame
 * and a frame stepped after it, because the old nodes stay until that frame ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Media/AudioSource.h"
#include "MatchingFixture.h"

using namespace matching_test;

namespace {

class MatchingGameControllerTest : public MatchingTest {};

// ------------------------------------------------------------------ the board

TEST_F(MatchingGameControllerTest, WholeBoardMatchedThroughThePointer) {
    // i = 0 draws 1 (the last index: swap 0 and 2), i = 1 draws 0, i = 2 draws its one choice.
    Board b = Start(ThreePairs(), {1, 0, 0.5f});
    EXPECT_EQ(h.scriptedRandomLeft(), 0u) << "one draw per pair, the last one included";

    auto terms = b.Terms();
    ASSERT_EQ(terms.size(), 3u);
    EXPECT_EQ(terms[0]->assignedId(), "banjir");
    EXPECT_EQ(terms[1]->assignedId(), "gempa");
    EXPECT_EQ(terms[2]->assignedId(), "p3k");
    EXPECT_EQ(terms[1]->itemText->text(), "Gempa bumi");
    // Only the definitions are shuffled; the terms above keep the data order. Swapping 0 and 2 in
    // banjir, gempa, p3k gives p3k, gempa, banjir.
    EXPECT_EQ(b.DefinitionIds(), "p3k,gempa,banjir");
    EXPECT_EQ(b.Definitions()[0]->itemText->text(), "Pertolongan pertama");
    EXPECT_EQ(b.controller->matchingPairs[0]->id, "banjir") << "the data keeps its order";

    for (std::size_t i = 0; i < terms.size(); ++i) {
        // The target is looked up by id because position no longer tells the partner: terms[0]
        // belongs to the definition at index 2.
        UIDefinitionNode* target = b.DefinitionFor(terms[i]->assignedId());
        ASSERT_NE(target, nullptr);
        DragTermTo(h, terms[i], At(target->transform()));
        EXPECT_TRUE(terms[i]->isMatched());
        EXPECT_TRUE(target->isMatched());
        EXPECT_EQ(terms[i]->activeLine(), nullptr);
        EXPECT_EQ(b.controller->matchCount(), static_cast<int>(i + 1));
        // Completion must come with the last pair and not earlier: 0 after i = 0 and i = 1, then 1
        // after i = 2.
        EXPECT_EQ(completions, i + 1 == terms.size() ? 1 : 0) << "after pair " << i;
    }

    EXPECT_EQ(OneShots(h), (std::vector<std::string>{"benar", "benar", "benar"}));
    EXPECT_EQ(h.CountLogged("[MatchingGame] PERFECT SCORE! Triggering event bus."), 1u);
    EXPECT_EQ(busIds, (std::vector<std::string>{"DefinitionMatch"}));

    // Every accepted line is green and snapped from its term's anchor to its definition's.
    ASSERT_EQ(b.controller->linePool().size(), 3u);
    EXPECT_EQ(b.ActiveLines(), 3);
    for (std::size_t i = 0; i < terms.size(); ++i) {
        UILineConnection& line = *b.controller->linePool()[i];
        // Term and definition anchors have different parents, so both are converted to the line
        // container's space before they are compared with the line's position and width.
        const Vec2 from = b.InLines(*terms[i]->connectionAnchor);
        UIDefinitionNode* def = nullptr;
        for (auto* d : b.Definitions()) {
            if (d->assignedId() == terms[i]->assignedId()) def = d;
        }
        const Vec2 to = b.InLines(*def->connectionAnchor);
        EXPECT_EQ(line.lineImage()->color(), (Color{0, 1, 0, 1}));
        EXPECT_FALSE(line.lineImage()->raycastTarget);
        EXPECT_NEAR(line.transform().anchoredPosition.x, from.x, 1e-3);
        EXPECT_NEAR(line.transform().anchoredPosition.y, from.y, 1e-3);
        EXPECT_NEAR(line.transform().rect().width, (to - from).magnitude(), 1e-3);
    }
}

TEST_F(MatchingGameControllerTest, OnePairKeepsItsOrderAndTheDataOrderIsAPossibleShuffle) {
    // A single pair still uses up one draw, although index 0 is the only possible result.
    Board one = Start({Pair("a", "A", "Arti A")}, {0.7f});
    EXPECT_EQ(one.DefinitionIds(), "a");
    EXPECT_EQ(h.scriptedRandomLeft(), 0u);

    // A draw of 0 makes each i pick itself, so three zeros swap nothing and the data order comes
    // out. The shuffle must allow that result.
    h.ScriptRandom({0, 0, 0});
    one.controller->matchingPairs = ThreePairs();
    one.controller->InitializeGame();
    // The node of the one-pair board leaves the container at the end of the frame, so the ids are
    // read after a step.
    h.Step(kDt);
    EXPECT_EQ(one.DefinitionIds(), "banjir,gempa,p3k");
}

TEST_F(MatchingGameControllerTest, AudioSourceIsTakenFromTheObjectOrAddedAtStart) {
    // No draws are scripted because the order of the definitions plays no part here.
    Board added = Start(ThreePairs(), {});
    ASSERT_NE(added.controller->audioSource(), nullptr);
    EXPECT_EQ(added.controller->gameObject().GetComponents<AudioSource>().size(), 1u);

    AudioSource* own = nullptr;
    // The callback adds a source before the controller starts. The controller must then adopt it,
    // and the count of 1 shows that no second one was added beside it.
    Board given = Start(ThreePairs(), {}, [&](Board& b) { own = b.controller->gameObject().AddComponent<AudioSource>(); });
    EXPECT_EQ(given.controller->audioSource(), own);
    EXPECT_EQ(given.controller->gameObject().GetComponents<AudioSource>().size(), 1u);
}

TEST_F(MatchingGameControllerTest, MissingClipsPlayNothing) {
    // Zero draws keep the definitions in data order, so index 0 is the partner of terms[0] and
    // index 1 is not. With both clips null the two drops must be judged as usual, just without a
    // one-shot.
    Board b = Start(ThreePairs(), {0, 0, 0}, [](Board& x) {
        x.controller->successSound = nullptr;
        x.controller->errorSound = nullptr;
    });
    auto terms = b.Terms();
    DragTermTo(h, terms[0], At(b.Definitions()[1]->transform()));  // wrong
    DragTermTo(h, terms[0], At(b.Definitions()[0]->transform()));  // right
    EXPECT_TRUE(terms[0]->isMatched());
    EXPECT_TRUE(OneShots(h).empty());
}

// ------------------------------------------------------------------ drops

TEST_F(MatchingGameControllerTest, PairsSharingAnIdMatchEitherWayAndAMatchedDefinitionRejects) {
    // Two pairs share the id "air" and the third has an empty one, which shows that a drop is
    // judged by comparing ids and not by which pair the nodes came from.
    Board b = Start({Pair("air", "Banjir", "Arti 1"), Pair("air", "Tsunami", "Arti 2"), Pair("", "Kosong", "Arti 3")},
                    {0, 0, 0});
    auto terms = b.Terms();
    auto defs = b.Definitions();  // data order: Arti 1, Arti 2, Arti 3

    DragTermTo(h, terms[0], At(defs[1]->transform()));  // Banjir on the other "air"
    EXPECT_TRUE(defs[1]->isMatched());
    DragTermTo(h, terms[1], At(defs[1]->transform()));  // same id, but already taken
    EXPECT_FALSE(terms[1]->isMatched());
    DragTermTo(h, terms[1], At(defs[0]->transform()));
    EXPECT_TRUE(terms[1]->isMatched());
    // Two of three pairs are matched here; the rejected drop must not have counted as a third.
    EXPECT_EQ(completions, 0);
    DragTermTo(h, terms[2], At(defs[2]->transform()));  // two empty ids are equal
    EXPECT_TRUE(terms[2]->isMatched());

    // One sound per drop, in order: the second is the error because its definition was already
    // taken. Four drops therefore give three matches.
    EXPECT_EQ(OneShots(h), (std::vector<std::string>{"benar", "salah", "benar", "benar"}));
    EXPECT_EQ(b.controller->matchCount(), 3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(busIds.size(), 1u);
}

TEST_F(MatchingGameControllerTest, IdsCompareExactly) {
    // The two ids differ in the case of the first letter and in a trailing space. A comparison
    // that folded case and trimmed would call them equal and accept the drop.
    Board b = Start({Pair("Banjir", "Banjir", "Arti"), Pair("banjir ", "Lain", "Arti lain")}, {0, 0});
    DragTermTo(h, b.Terms()[0], At(b.Definitions()[1]->transform()));
    EXPECT_FALSE(b.Terms()[0]->isMatched());
    EXPECT_EQ(OneShots(h), (std::vector<std::string>{"salah"}));
}

TEST_F(MatchingGameControllerTest, AnEmptyBoardNeverCompletes) {
    // With no pairs, 0 matches equal 0 pairs on the board, so a bare comparison of the two counts
    // would complete at once.
    Board b = Start({}, {});
    EXPECT_TRUE(b.Terms().empty());
    EXPECT_TRUE(b.Definitions().empty());
    EXPECT_EQ(b.controller->pairsOnBoard(), 0);
    // Frames are run on so that a completion put off to a later frame would show up too.
    h.Advance(1, kDt);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(h.Logged("[MatchingGame] PERFECT SCORE! Triggering event bus."));
}

// ------------------------------------------------------------------ rebuild and pool

TEST_F(MatchingGameControllerTest, RebuildHidesEveryLineAndThePoolIsReusedInOrder) {
    Board b = Start(ThreePairs(), {0, 0, 0});
    auto terms = b.Terms();
    // Two accepted matches leave two green lines in the pool, and the third pair stays open so
    // that the first round does not complete.
    DragTermTo(h, terms[0], At(b.DefinitionFor("banjir")->transform()));
    DragTermTo(h, terms[1], At(b.DefinitionFor("gempa")->transform()));
    ASSERT_EQ(b.controller->linePool().size(), 2u);
    UILineConnection* first = b.controller->linePool()[0].get();
    UILineConnection* second = b.controller->linePool()[1].get();

    // InitializeGame shuffles again, so it needs three new draws. They are scripted before the
    // call, since the new nodes exist as soon as it returns.
    h.ScriptRandom({1, 0, 0});
    b.controller->InitializeGame();
    // In the same frame the old nodes are still there, on their way out, and the new ones follow.
    EXPECT_EQ(b.terms->childCount(), 6u);
    EXPECT_TRUE(b.terms->GetChild(0)->pendingDestroy());
    EXPECT_FALSE(b.terms->GetChild(3)->pendingDestroy());
    EXPECT_EQ(b.definitions->childCount(), 6u);
    EXPECT_EQ(b.controller->matchCount(), 0);
    EXPECT_EQ(b.ActiveLines(), 0);
    h.Step(kDt);
    EXPECT_EQ(b.terms->childCount(), 3u);
    EXPECT_EQ(b.DefinitionIds(), "p3k,gempa,banjir");
    for (auto* d : b.Definitions()) EXPECT_FALSE(d->isMatched());

    // The next drags take the pooled lines in pool order, white again, before making another.
    auto fresh = b.Terms();
    // This drag is done by hand rather than with DragTermTo, to stop halfway while the term still
    // holds its line.
    h.Press(At(fresh[2]->transform()));
    h.Step(kDt);
    h.Move(At(fresh[2]->transform()) + Vec2{200, 0});
    h.Step(kDt);
    EXPECT_EQ(fresh[2]->activeLine(), first);
    EXPECT_EQ(first->lineImage()->color(), (Color{1, 1, 1, 1}));
    // The pool has two lines, so the last sibling index is 1. This line was made first and must be
    // moved behind the other in the child order to be drawn over it.
    EXPECT_EQ(first->transform().GetSiblingIndex(), 1) << "drawn above the other lines";
    h.Release(At(b.DefinitionFor("p3k")->transform()));
    h.Step(kDt);
    DragTermTo(h, fresh[0], At(b.DefinitionFor("banjir")->transform()));
    DragTermTo(h, fresh[1], At(b.DefinitionFor("gempa")->transform()));
    // The drags of fresh[2] and fresh[0] take the two pooled lines; fresh[1] finds both in use, so
    // a third is made. It goes to the end, which leaves the second at index 1.
    EXPECT_EQ(b.controller->linePool().size(), 3u);
    EXPECT_EQ(b.controller->linePool()[1].get(), second);
    // The first round stopped at two matches, so the single completion belongs to the rebuilt
    // board.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(h.CountLogged("[MatchingGame] PERFECT SCORE! Triggering event bus."), 1u);
}

// ------------------------------------------------------------------ the line

TEST_F(MatchingGameControllerTest, ANewLineGrowsFromItsLeftEdgeTakesNoHitsAndIsWhite) {
    // The prefab's image is blue and its line's defaultColor yellow, two different values, so the
    // check below can tell which one a new line takes.
    Board b = Start(ThreePairs(), {0, 0, 0}, [](Board& x) {
        x.linePrefab = engine::New<Prefab>("Line", [](GameObject* parent) {
            GameObject* line = GameObject::Create("Line", parent);
            line->transform().sizeDelta = {0, 8};
            line->AddComponent<Image>()->SetColor({0, 0, 1, 1});
            line->AddComponent<UILineConnection>()->defaultColor = {1, 1, 0, 1};
            return line;
        });
        x.controller->lineConnectionPrefab = x.linePrefab;
    });
    UILineConnection* line = b.controller->GetLineFromPool();
    ASSERT_NE(line, nullptr);
    // The pivot at the middle of the left edge lets a line be stretched and turned while its start
    // point stays in place.
    EXPECT_EQ(line->transform().pivot, (Vec2{0, 0.5f}));
    // A line lies over the nodes it joins. If it took hits, it could catch the drop meant for the
    // definition under it.
    EXPECT_FALSE(line->lineImage()->raycastTarget);
    // Yellow means the colour was set from defaultColor, neither left as the image's blue nor
    // fixed to white.
    EXPECT_EQ(line->lineImage()->color(), (Color{1, 1, 0, 1}));
    EXPECT_EQ(&line->transform().parent()->gameObject(), &b.lines->gameObject());
}

// One line from a to b with the width and angle it must get. Degrees run counterclockwise from the
// right, from -180 to 180.
struct DrawCase {
    const char* name;
    Vec2 a, b;
    float width, degrees;
};

class DrawLineTest : public MatchingTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(DrawLineTest, StretchesAndTurnsFromTheFirstPoint) {
    const DrawCase& c = GetParam();
    Board b = Start({}, {});
    UILineConnection* line = b.controller->GetLineFromPool();
    // The line starts out turned, so an implementation that added the new angle to the old one
    // would miss each expected value by 33 degrees.
    line->transform().localRotation = 33;
    line->DrawLine(c.a, c.b);
    EXPECT_EQ(line->transform().anchoredPosition, c.a);
    EXPECT_NEAR(line->transform().rect().width, c.width, 1e-4);
    EXPECT_FLOAT_EQ(line->transform().rect().height, 8) << "the thickness stays";
    EXPECT_NEAR(line->transform().localRotation, c.degrees, 1e-3);
}

// "upRight" goes 60 right and 80 up: its width is the root of 3600 + 6400, which is 100, and its
// angle atan2(80, 60) = 53.1301. "samePoint" has no direction and must give width 0 and angle 0.
// The case names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawLineTest,
    ::testing::Values(DrawCase{"right", {0, 0}, {100, 0}, 100, 0}, DrawCase{"up", {10, 20}, {10, 70}, 50, 90},
                      DrawCase{"left", {5, 5}, {-5, 5}, 10, 180},
                      DrawCase{"downLeft", {0, 0}, {-30, -40}, 50, -126.8699f},
                      DrawCase{"upRight", {-100, -100}, {-40, -20}, 100, 53.1301f},
                      DrawCase{"samePoint", {7, 7}, {7, 7}, 0, 0}),
    [](const ::testing::TestParamInfo<DrawCase>& i) { return std::string(i.param.name); });

TEST_F(MatchingGameControllerTest, ColourStatesAndValuesOutsideThem) {
    Board b = Start({}, {});
    UILineConnection* line = b.controller->GetLineFromPool();
    struct Case {
        int state;
        Color expected;
    };
    // States 1 and 3 both give green, 2 and -1 both red. State 0 comes last, when the line is red
    // from -1, so the white has to be set and cannot be left over.
    for (Case c : {Case{1, {0, 1, 0, 1}}, Case{3, {0, 1, 0, 1}}, Case{2, {1, 0, 0, 1}}, Case{-1, {1, 0, 0, 1}},
                   Case{0, {1, 1, 1, 1}}}) {
        line->SetColorState(c.state);
        EXPECT_EQ(line->lineImage()->color(), c.expected) << "state " << c.state;
    }
}

// ------------------------------------------------------------------ faults mended

TEST_F(MatchingGameControllerTest, EmptyPairEntriesAreSkippedAndTheBoardStillCompletes) {
    // The null entry sits in the middle, so an index into the data is not an index on the board.
    // Completion must be measured against the 2 pairs on the board; against the 3 entries it would
    // not be reached.
    Board b = Start({Pair("a", "A", "Arti A"), nullptr, Pair("b", "B", "Arti B")}, {0, 0});
    EXPECT_EQ(b.controller->pairsOnBoard(), 2);
    ASSERT_EQ(b.Terms().size(), 2u);
    ASSERT_EQ(b.Definitions().size(), 2u);
    EXPECT_EQ(h.scriptedRandomLeft(), 0u) << "two draws for two pairs";
    DragTermTo(h, b.Terms()[0], At(b.DefinitionFor("a")->transform()));
    DragTermTo(h, b.Terms()[1], At(b.DefinitionFor("b")->transform()));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(busIds, (std::vector<std::string>{"DefinitionMatch"}));
}

TEST_F(MatchingGameControllerTest, AnAcceptedLineIsNotTakenWhileTheLineContainerIsHidden) {
    Board b = Start(ThreePairs(), {0, 0, 0});
    auto terms = b.Terms();
    DragTermTo(h, terms[0], At(b.DefinitionFor("banjir")->transform()));
    UILineConnection* accepted = b.controller->linePool()[0].get();
    const Vec2 placed = accepted->transform().anchoredPosition;
    const float width = accepted->transform().rect().width;

    // Hiding the container makes its lines inactive in the hierarchy while their own active flag
    // stays set. A pool that judged by the hierarchy would take the accepted line for a free one
    // and redraw it for the second term.
    b.lines->gameObject().SetActive(false);
    DragTermTo(h, terms[1], At(b.DefinitionFor("gempa")->transform()));
    b.lines->gameObject().SetActive(true);

    // Two lines mean that the second drag got one of its own; the checks below show the first kept
    // its colour, place and width.
    ASSERT_EQ(b.controller->linePool().size(), 2u);
    EXPECT_EQ(accepted->lineImage()->color(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(accepted->transform().anchoredPosition, placed);
    EXPECT_FLOAT_EQ(accepted->transform().rect().width, width);
    EXPECT_TRUE(accepted->gameObject().activeSelf());
}

}  // namespace
