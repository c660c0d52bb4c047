/*
 * Walks a character along a spline road and checks the distance travelled, the way it faces and
 * the single report at the goal. The push is the input measured along the road's own heading, and
 * it sets how far the mover advances in each frame; the position then follows from that distance.
 * The first step places the character at the start distance, so tests set the fields before it and
 * give input after it. Scale factor 1 keeps canvas units and world units the same.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MazeSplineFixture.h"
#include "Scripts/MiniGames/MazeSpline/MazeSplineController.h"

using namespace mazespline_test;

namespace {

// 300 units per second at 1/64 s a frame.
constexpr float kStep = 300.0f / 64;

class MazeSplineControllerTest : public ::testing::Test {
protected:
    engine::testing::Harness h{1920, 1080};
    // Members are built in the order they are declared. The harness has to stay above the pad, the
    // road, the character and the mover, which are all created on its canvas.
    Pad pad = MakePad(h, 1);
    BusRecord bus;
    // A straight road 600 long, heading right.
    SplineContainer* road = MakeRoad(h, {{100, 600}, {700, 600}});
    RectTransform* hero = MakeCharacter(h);
    MazeSplineController* mover = GameObject::Create("Mover", &h.canvas()->gameObject())->AddComponent<MazeSplineController>();
    int goals = 0;

    void SetUp() override {
        mover->splineContainer = road;
        mover->character = hero;
        mover->onReachGoal.AddListener([this] { ++goals; });
    }
};

TEST_F(MazeSplineControllerTest, HeldKeyWalksTheRoadToTheGoalAndStops) {
    h.Step(kDt);  // start: at the first end
    EXPECT_EQ(WorldXY(hero), (Vec2{100, 600}));
    EXPECT_EQ(mover->Length(), 600.0f);

    h.Hold(Key::Right);
    // The goal is 5 short of the far end: 595 / 4.6875 = 126.9 frames.
    for (int i = 0; i < 126; ++i) h.Step(kDt);
    // 126 * 4.6875 = 590.625, still short of 595. The next frame brings 595.3125 and wins.
    EXPECT_FLOAT_EQ(mover->Distance(), 126 * kStep);
    EXPECT_FALSE(mover->Finished());
    EXPECT_EQ(goals, 0);
    h.Step(kDt);
    EXPECT_TRUE(mover->Finished());
    EXPECT_EQ(goals, 1);
    EXPECT_EQ(bus.ids, (std::vector<std::string>{"MazeSpline"}));
    // The character stays where the winning step took it; it is not moved on to the end of the
    // road at 700.
    EXPECT_FLOAT_EQ(WorldXY(hero).x, 100 + 127 * kStep);

    // Finished: no more movement and no second report.
    for (int i = 0; i < 20; ++i) h.Step(kDt);
    EXPECT_FLOAT_EQ(mover->Distance(), 127 * kStep);
    EXPECT_EQ(goals, 1);
    EXPECT_EQ(bus.ids.size(), 1u);
}

TEST_F(MazeSplineControllerTest, OnlyAPushAlongTheRoadAtTheThresholdMoves) {
    mover->joystick = pad.stick;
    // Starting halfway leaves room in both directions, so neither end can cut a step short.
    mover->startDistance = 300;
    h.Step(kDt);
    // For a road heading right the push is simply the stick's x. (0.6, 0.8) gives 0.6 and a step
    // of 0.6 * 4.6875 = 2.8125. A push of exactly 0.15 counts, while 0.14 does nothing at all
    // rather than moving slowly.
    struct Case {
        const char* what;
        Vec2 stick;
        float moved;
    } cases[] = {
        {"across the road", {0, 1}, 0},
        {"0.14 along", {0.14f, 0}, 0},
        {"0.15 along", {0.15f, 0}, 0.15f * kStep},
        {"diagonal: the part along the road", {0.6f, 0.8f}, 0.6f * kStep},
        {"backwards", {-1, 0}, -kStep},
    };
    for (const auto& c : cases) {
        HoldStick(h, pad, c.stick);
        // Read after the stick is in place, so the difference holds the movement of one frame
        // only.
        const float before = mover->Distance();
        h.Step(kDt);
        EXPECT_NEAR(mover->Distance() - before, c.moved, 1e-4f) << c.what;
        // Letting go, with an idle frame after it, keeps one case's push out of the next.
        LetGo(h, pad);
        h.Step(kDt);
    }
}

TEST_F(MazeSplineControllerTest, TwoKeysPushHarderThanOne) {
    // The input is not shortened: right and up together push 1 along a road heading right, and
    // 1.41 along one heading up and to the right.
    SplineContainer* slope = MakeRoad(h, {{100, 100}, {500, 500}}, "Slope");
    mover->splineContainer = slope;
    h.Step(kDt);
    h.Hold(Key::Right);
    h.Hold(Key::Up);
    h.Step(kDt);
    // (1, 1) measured along (0.7071, 0.7071) is 1.4142, so the step is about 6.63 units instead of
    // 4.69.
    EXPECT_NEAR(mover->Distance(), 1.41421f * kStep, 1e-3f);
}

TEST_F(MazeSplineControllerTest, StartDistanceIsClampedAndNearTheEndWinsAtOnce) {
    // The road is 600 long and the goal lies at 595. -20 is raised to 0 and 900 lowered to 600,
    // and from 595 on the first frame wins without any input.
    struct Case {
        float start;
        float dist;
        bool wins;
    } cases[] = {{-20, 0, false}, {300, 300, false}, {594.9f, 594.9f, false}, {595, 595, true}, {900, 600, true}};
    for (const auto& c : cases) {
        engine::testing::Harness fresh{1920, 1080};
        // A new record for each case, so the number of reports starts from zero.
        BusRecord record;
        SplineContainer* r = MakeRoad(fresh, {{100, 600}, {700, 600}});
        auto* m = GameObject::Create("Mover", &fresh.canvas()->gameObject())->AddComponent<MazeSplineController>();
        m->splineContainer = r;
        m->character = MakeCharacter(fresh);
        m->startDistance = c.start;
        fresh.Step(kDt);
        EXPECT_FLOAT_EQ(m->Distance(), c.dist) << c.start;
        EXPECT_EQ(m->Finished(), c.wins) << c.start;
        EXPECT_EQ(record.ids.size(), c.wins ? 1u : 0u) << c.start;
        EXPECT_FLOAT_EQ(WorldXY(m->character.get()).x, 100 + c.dist) << c.start;
    }
}

TEST_F(MazeSplineControllerTest, BackwardsAtTheFirstEndMirrorsOrTurnsTheCharacter) {
    // A width of 2 shows that mirroring keeps the size and turns only the sign.
    hero->localScale.x = 2;
    h.Step(kDt);
    h.Hold(Key::Left);
    h.Step(kDt);
    EXPECT_EQ(mover->Distance(), 0.0f);
    // The push backwards cannot move the character at distance 0, but it still turns it.
    EXPECT_EQ(mover->Facing(), -1);
    EXPECT_EQ(hero->localScale.x, -2.0f);
    h.Lift(Key::Left);
    h.Hold(Key::Right);
    h.Step(kDt);
    EXPECT_EQ(hero->localScale.x, 2.0f);

    // Turned instead: half a turn backwards, the mirroring left as it was.
    mover->rotateToPath = true;
    // Set by hand to a value that mirroring would change, so the check below shows that turning
    // leaves the scale alone.
    hero->localScale.x = -3;
    h.Lift(Key::Right);
    h.Hold(Key::Left);
    h.Step(kDt);
    // Half a turn may be reported as 180 or -180, so only the size is compared.
    EXPECT_NEAR(std::fabs(hero->rotation()), 180.0f, 1e-3f);
    EXPECT_EQ(hero->localScale.x, -3.0f);
}

TEST_F(MazeSplineControllerTest, RotateToPathFacesTheWayOfTravelOnASlope) {
    SplineContainer* slope = MakeRoad(h, {{100, 100}, {500, 500}}, "Slope");
    mover->splineContainer = slope;
    mover->joystick = pad.stick;
    mover->rotateToPath = true;
    mover->startDistance = 100;
    h.Step(kDt);
    // The slope's angle is taken on in the first frame, before any input.
    EXPECT_NEAR(hero->rotation(), 45.0f, 1e-3f);
    HoldStick(h, pad, {-0.6f, -0.6f});
    h.Step(kDt);
    // Travelling backwards adds half a turn: 45 - 180 = -135.
    EXPECT_NEAR(hero->rotation(), -135.0f, 1e-3f);
}

TEST_F(MazeSplineControllerTest, ZeroThresholdFacesForwardsWhileTheStickRests) {
    mover->moveThreshold = 0;
    mover->startDistance = 200;
    h.Step(kDt);
    h.Hold(Key::Left);
    h.Step(kDt);
    EXPECT_EQ(mover->Facing(), -1);
    const float at = mover->Distance();
    h.Lift(Key::Left);
    h.Step(kDt);
    EXPECT_EQ(mover->Distance(), at);
    // With a threshold of 0 a resting push of 0 passes the test, and 0 counts as forwards. The
    // step is 0 as well, so only the facing changes.
    EXPECT_EQ(mover->Facing(), 1);
    EXPECT_GT(hero->localScale.x, 0.0f);
}

TEST_F(MazeSplineControllerTest, ResetAfterTheWinGoesToTheFirstEndNotTheStartDistance) {
    mover->startDistance = 596;
    h.Step(kDt);
    ASSERT_TRUE(mover->Finished());
    h.Hold(Key::Left);
    // Left is held after the win, so the reset has to work with input still down.
    h.Step(kDt);
    mover->ResetToStart();
    EXPECT_FALSE(mover->Finished());
    // The start distance of 596 is not used again; it lies past the goal at 595 and would win once
    // more at once.
    EXPECT_EQ(mover->Distance(), 0.0f);
    EXPECT_EQ(mover->Facing(), 1);
    EXPECT_EQ(WorldXY(hero), (Vec2{100, 600}));
    h.Lift(Key::Left);
    h.Hold(Key::Right);
    h.Step(kDt);
    EXPECT_FLOAT_EQ(mover->Distance(), kStep);
    EXPECT_EQ(hero->localScale.x, 1.0f);
    // With the step above this makes 131 frames, and the goal needs 127, so the second win falls
    // inside the loop and is reported once.
    for (int i = 0; i < 130; ++i) h.Step(kDt);
    EXPECT_EQ(goals, 2);
    EXPECT_EQ(bus.ids.size(), 2u);
}

TEST_F(MazeSplineControllerTest, PositionGoesThroughTheContainerButSteeringUsesTheRoadsOwnDirection) {
    // The container turned a quarter turn and moved: the road is drawn upwards from (300, 100),
    // but it is still steered by its own heading (right).
    road->transform().anchoredPosition = {300, 0};
    road->transform().localRotation = 90;
    // Turned by 90 degrees, (100, 0) becomes (0, 100); moved by (300, 0) it lands at (300, 100),
    // the start checked below.
    road->spline.SetKnots({BezierKnot({100, 0}), BezierKnot({700, 0})});
    h.Step(kDt);
    EXPECT_NEAR(WorldXY(hero).x, 300, 1e-3f);
    EXPECT_NEAR(WorldXY(hero).y, 100, 1e-3f);
    h.Hold(Key::Up);
    h.Step(kDt);
    // Up points along the road as drawn but across its own heading, so the push is 0. Right moves
    // it, and the character climbs by one step.
    EXPECT_EQ(mover->Distance(), 0.0f);
    h.Lift(Key::Up);
    h.Hold(Key::Right);
    h.Step(kDt);
    EXPECT_FLOAT_EQ(mover->Distance(), kStep);
    EXPECT_NEAR(WorldXY(hero).y, 100 + kStep, 1e-3f);
}

TEST_F(MazeSplineControllerTest, WithoutARoadItIdlesAndPicksUpALaterOne) {
    // A copy, taken before SetKnots replaces the road's shape, so that the same shape can be given
    // back later.
    const std::vector<BezierKnot> knots = road->spline.knots();
    road->spline.SetKnots({BezierKnot({100, 600})});  // one knot: no length
    hero->anchoredPosition = {-400, -100};
    h.Step(kDt);
    h.Hold(Key::Right);
    for (int i = 0; i < 10; ++i) h.Step(kDt);
    EXPECT_EQ(mover->Length(), 0.0f);
    EXPECT_FALSE(mover->Finished());
    EXPECT_EQ(goals, 0);

    // The road gets its shape: the next frame measures it and moves on it.
    road->spline.SetKnots(knots);
    // Right is still held, so this one frame both finds the length of 600 and walks the first
    // 4.6875 units.
    h.Step(kDt);
    EXPECT_EQ(mover->Length(), 600.0f);
    EXPECT_FLOAT_EQ(mover->Distance(), kStep);

    // A destroyed road or character: idle, no crash.
    Destroy(&road->gameObject());
    h.Step(kDt);
    // Read after the frame in which the road goes away, so the next frame shows a mover that is
    // already idle.
    const float at = mover->Distance();
    h.Step(kDt);
    EXPECT_EQ(mover->Distance(), at);
    mover->ResetToStart();
    // The reset measures again and finds no road, so the old length of 600 does not linger.
    EXPECT_EQ(mover->Length(), 0.0f);
}

}  // namespace
