/*
 * Follows a single term through its drags: press, move, release, and what the release does to the
 * line, the sound and the term's rotation. A drag takes a line from the controller's pool, and the
 * release either keeps it for a match or hides it for reuse. A wrong definition also starts a
 * shake, which is checked frame by frame with steps of kDt, 1/64 s. The other tests cover drags
 * that must have no effect, such as those of a matched term, of a second finger or of a term
 * without a controller.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MatchingFixture.h"

using namespace matching_test;

namespace {

class UITermNodeTest : public MatchingTest {};

TEST_F(UITermNodeTest, WrongDropPlaysTheErrorHidesTheLineAndShakesTheTerm) {
    Board b = Start(ThreePairs(), {0, 0, 0});
    UITermNode* term = b.Terms()[0];
    UIDefinitionNode* wrong = b.DefinitionFor("gempa");

    DragTermTo(h, term, At(wrong->transform()));
    EXPECT_EQ(OneShots(h), (std::vector<std::string>{"salah"}));
    EXPECT_FALSE(term->isMatched());
    EXPECT_FALSE(wrong->isMatched());
    EXPECT_EQ(term->activeLine(), nullptr);
    ASSERT_EQ(b.controller->linePool().size(), 1u);
    EXPECT_FALSE(b.controller->linePool()[0]->gameObject().activeSelf());
    EXPECT_EQ(b.controller->matchCount(), 0);

    // The release frame wrote the first swing value (0); then one value a frame for 0.3 s.
    EXPECT_FLOAT_EQ(term->transform().localRotation, 0);
    // The swing is 5 * sin(40 * t) degrees with t = k / 64, so k = 1 gives 5 * sin(0.625), about
    // 2.93. The last swinging frame is k = 19 at 0.297 s; k = 20 is 0.3125 s and past the 0.3 s.
    for (int k = 1; k < 20; ++k) {
        h.Step(kDt);
        EXPECT_NEAR(term->transform().localRotation, 5 * std::sin(40.0f * static_cast<float>(k) / 64), 1e-4)
            << "frame " << k;
    }
    h.Step(kDt);
    EXPECT_FLOAT_EQ(term->transform().localRotation, 0) << "20/64 s is past the shake";

    // The line comes back for the next try, and the term can still be matched.
    DragTermTo(h, term, At(b.DefinitionFor("banjir")->transform()));
    EXPECT_TRUE(term->isMatched());
    // Still one line: the wrong drop gave it back and the second try took it again.
    EXPECT_EQ(b.controller->linePool().size(), 1u);
    EXPECT_EQ(OneShots(h), (std::vector<std::string>{"salah", "benar"}));
}

// The second shake starts while the first has the term tilted. If a shake returned to the rotation
// it found at its start, the term could stay tilted for good.
TEST_F(UITermNodeTest, ShakesOverlapAndTheTermEndsUnrotated) {
    Board b = Start(ThreePairs(), {0, 0, 0});
    UITermNode* term = b.Terms()[0];
    const Vec2 wrong = At(b.DefinitionFor("p3k")->transform());

    DragTermTo(h, term, wrong);                  // the first shake starts in this release frame
    h.Drag(At(term->transform()), wrong, 1, kDt);  // three frames later the second one
    // In the next frame both write; the later started one writes last.
    h.Step(kDt);
    EXPECT_NEAR(term->transform().localRotation, 5 * std::sin(40.0f / 64), 1e-4);
    // After these steps the second shake is at k = 18. The first, three frames ahead, is at 21 and
    // so past its end at 20.
    for (int i = 0; i < 17; ++i) h.Step(kDt);
    // The first has ended (it wrote 0); the second still swings.
    EXPECT_NEAR(term->transform().localRotation, 5 * std::sin(40.0f * 18 / 64), 1e-4);
    // This brings the second shake to k = 21, past its end as well.
    for (int i = 0; i < 3; ++i) h.Step(kDt);
    EXPECT_FLOAT_EQ(term->transform().localRotation, 0);
    EXPECT_EQ(OneShots(h), (std::vector<std::string>{"salah", "salah"}));
}

TEST_F(UITermNodeTest, DropOnNothingOrOnAnotherTermReturnsTheLineQuietly) {
    Board b = Start(ThreePairs(), {0, 0, 0});
    auto terms = b.Terms();
    // The first point has no node under it, the second has one that is not a definition. Neither
    // counts as a wrong answer.
    for (Vec2 target : {Vec2{960, 540}, At(terms[2]->transform())}) {
        DragTermTo(h, terms[0], target);
        EXPECT_EQ(terms[0]->activeLine(), nullptr);
        EXPECT_EQ(b.ActiveLines(), 0);
        // A shake writes 0 in the release frame, so it would become visible only one frame later.
        h.Step(kDt);
        EXPECT_FLOAT_EQ(terms[0]->transform().localRotation, 0) << "no shake";
    }
    EXPECT_TRUE(OneShots(h).empty());
    EXPECT_EQ(b.controller->linePool().size(), 1u) << "the one line is reused";
}

TEST_F(UITermNodeTest, DropOnADefinitionsLabelCountsAsADropOnTheDefinition) {
    Board b = Start(ThreePairs(), {0, 0, 0});
    UIDefinitionNode* def = b.DefinitionFor("gempa");
    // The pointer is released over the text, a part of the definition with its own transform, so
    // the drop has to find its way from there to the definition.
    DragTermTo(h, b.Terms()[1], At(def->itemText->transform()));
    EXPECT_TRUE(def->isMatched());
    EXPECT_EQ(OneShots(h), (std::vector<std::string>{"benar"}));
}

TEST_F(UITermNodeTest, AMatchedTermTakesNoMoreDrags) {
    Board b = Start(ThreePairs(), {0, 0, 0});
    UITermNode* term = b.Terms()[0];
    DragTermTo(h, term, At(b.DefinitionFor("banjir")->transform()));
    ASSERT_TRUE(term->isMatched());
    // The target is a free definition with another id: if the drag were accepted, it would add a
    // "salah" to the sounds.
    DragTermTo(h, term, At(b.DefinitionFor("gempa")->transform()));
    EXPECT_EQ(b.controller->linePool().size(), 1u) << "no line for a matched term";
    EXPECT_EQ(OneShots(h), (std::vector<std::string>{"benar"}));
}

TEST_F(UITermNodeTest, ASecondFingerOnADraggedTermLeavesNoStrayLine) {
    Board b = Start(ThreePairs(), {0, 0, 0});
    UITermNode* term = b.Terms()[0];
    const Vec2 at = At(term->transform());
    h.Press(at, 1);
    h.Step(kDt);
    h.Move(at + Vec2{100, 0}, 1);
    h.Step(kDt);
    UILineConnection* line = term->activeLine();
    ASSERT_NE(line, nullptr);

    // The second finger drags the same term onto its definition and lifts: nothing happens.
    h.Press(at + Vec2{0, 20}, 2);
    h.Step(kDt);
    // The second finger goes to the correct definition, so a drop wrongly credited to it would
    // show as a match.
    h.Move(At(b.DefinitionFor("banjir")->transform()), 2);
    h.Step(kDt);
    h.Release(At(b.DefinitionFor("banjir")->transform()), 2);
    h.Step(kDt);
    // The term must still hold the line of the first finger. Had the second drag replaced it, the
    // release below could not hide the old one.
    EXPECT_EQ(term->activeLine(), line);
    EXPECT_FALSE(term->isMatched());
    EXPECT_EQ(b.controller->linePool().size(), 1u);

    // The first finger lets go over nothing: no line is left on the board.
    h.Release(Vec2{960, 100}, 1);
    h.Step(kDt);
    EXPECT_EQ(b.ActiveLines(), 0);
    EXPECT_TRUE(OneShots(h).empty());
}

TEST_F(UITermNodeTest, ATermWithoutAControllerIgnoresDrags) {
    Board b = Start(ThreePairs(), {0, 0, 0});
    // Made straight from the prefab and not by the controller, so nothing has given this term a
    // controller.
    GameObject* loose = engine::Instantiate(b.termPrefab, b.root);
    loose->transform().anchoredPosition = {0, -400};
    h.Step(kDt);
    DragTermTo(h, loose->GetComponent<UITermNode>(), At(b.DefinitionFor("banjir")->transform()));
    // Lines are made on demand, so an empty pool proves that the drag did not ask for one.
    EXPECT_TRUE(b.controller->linePool().empty());
    EXPECT_TRUE(OneShots(h).empty());
    EXPECT_FALSE(b.DefinitionFor("banjir")->isMatched());
}

TEST_F(UITermNodeTest, AnUnmappablePointKeepsTheLastGoodEnd) {
    Board b = Start(ThreePairs(), {0, 0, 0});
    UITermNode* term = b.Terms()[0];
    const Vec2 at = At(term->transform());
    const Vec2 good = at + Vec2{300, -50};
    h.Press(at);
    h.Step(kDt);
    h.Move(good);
    h.Step(kDt);
    UILineConnection* line = term->activeLine();
    ASSERT_NE(line, nullptr);
    // Computed before the container is squashed, since afterwards the point can no longer be
    // mapped.
    const Vec2 goodLocal = b.lines->InverseTransformPoint(good);

    // A container squashed to a line maps no point; the end stays where it was.
    b.lines->localScale = {1, 0, 1};
    h.Move(good + Vec2{200, 200});
    h.Step(kDt);
    const RectTransform& rt = line->transform();
    // Position, angle and width are turned back into the end point: degrees become radians by
    // dividing by 180 / pi, and the end lies one width from the start in that direction.
    const float a = rt.localRotation / 57.29578f;
    const Vec2 end = rt.anchoredPosition + Vec2{std::cos(a), std::sin(a)} * rt.rect().width;
    EXPECT_NEAR(end.x, goodLocal.x, 1e-2);
    EXPECT_NEAR(end.y, goodLocal.y, 1e-2);
}

}  // namespace
