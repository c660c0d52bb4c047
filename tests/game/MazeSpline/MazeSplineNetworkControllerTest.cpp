#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MazeSplineFixture.h"
#include "Scripts/MiniGames/MazeSpline/MazeSplineNetworkController.h"

using namespace mazespline_test;

namespace {

constexpr float kStep = 300.0f / 64;
// Where the roads of the junction tests meet.
constexpr Vec2 kJunction{400, 500};

class MazeSplineNetworkControllerTest : public ::testing::Test {
protected:
    engine::testing::Harness h{1920, 1080};
    Pad pad = MakePad(h, 1);
    BusRecord bus;
    RectTransform* hero = MakeCharacter(h);
    MazeSplineNetworkController* mover =
        GameObject::Create("Mover", &h.canvas()->gameObject())->AddComponent<MazeSplineNetworkController>();
    int goals = 0;

    void SetUp() override {
        mover->character = hero;
        mover->joystick = pad.stick;
        mover->onReachGoal.AddListener([this] { ++goals; });
    }
    SplineContainer* Road(std::vector<Vec2> points) {
        SplineContainer* c = MakeRoad(h, points);
        mover->segments.push_back(c);
        return c;
    }
    // Starts on segment 0 at `dist`, then holds the stick.
    void StartAt(float dist, Vec2 stick, Key key = Key::Right) {
        h.Step(kDt);
        WalkTo(dist, key);
        HoldStick(h, pad, stick);
    }
    // Walks the character forwards on its segment with a key until one more step would pass
    // `dist` (the stick is not held meanwhile).
    void WalkTo(float dist, Key key = Key::Right) {
        mover->joystick = {};
        h.Hold(key);
        while (mover->Distance() + kStep <= dist) h.Step(kDt);
        h.Lift(key);
        h.Step(kDt);
        mover->joystick = pad.stick;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) h.Step(kDt);
    }
    // Steps until the character leaves its segment (at most `n` frames).
    void UntilOff(int n = 100) {
        const int from = mover->CurrentSegment();
        for (int i = 0; i < n && mover->CurrentSegment() == from; ++i) h.Step(kDt);
    }
};

TEST_F(MazeSplineNetworkControllerTest, TheStickPicksTheBranchAtAYJunction) {
    struct Case {
        const char* what;
        Vec2 stick;
        int segment;
    } cases[] = {
        {"up and right", {0.7f, 0.7f}, 1},
        {"down and right", {0.7f, -0.7f}, 2},
        {"mostly down, a little right", {0.2f, -0.97f}, 2},
        {"straight on: a tie goes to the earlier road", {1, 0}, 1},
    };
    for (const auto& c : cases) {
        engine::testing::Harness fresh{1920, 1080};
        Pad p = MakePad(fresh, 1);
        auto* m = GameObject::Create("Mover", &fresh.canvas()->gameObject())->AddComponent<MazeSplineNetworkController>();
        m->character = MakeCharacter(fresh);
        m->joystick = p.stick;
        // Mirror images in numbers that divide by three exactly (the handles lie a third of the way),
        // so a stick straight on scores exactly the same for both.
        m->segments = {MakeRoad(fresh, {{100, 500}, kJunction}), MakeRoad(fresh, {kJunction, {592, 692}}),
                       MakeRoad(fresh, {kJunction, {592, 308}})};
        fresh.Step(kDt);
        HoldStick(fresh, p, c.stick);
        for (int i = 0; i < 400 && m->CurrentSegment() == 0; ++i) fresh.Step(kDt);
        ASSERT_EQ(m->CurrentSegment(), c.segment) << c.what;
        // It stands exactly on the branch's first end (the rest of the step is dropped), facing on.
        EXPECT_EQ(m->Distance(), 0.0f) << c.what;
        EXPECT_EQ(m->Facing(), 1) << c.what;
        EXPECT_EQ(WorldXY(m->character.get()), kJunction) << c.what;
        fresh.Step(kDt);
        EXPECT_GT(m->Distance(), 0.0f) << c.what;
    }
}

TEST_F(MazeSplineNetworkControllerTest, AStickAcrossTheRoadNeverReachesTheJunction) {
    Road({{100, 500}, kJunction});
    Road({kJunction, {400, 800}});  // straight up
    // 64 steps of 4.6875 land exactly on the end, without running past it.
    StartAt(300, {0, 1});
    ASSERT_EQ(mover->Distance(), 300.0f);
    Frames(10);  // a = 0 along the road heading right
    EXPECT_EQ(mover->CurrentSegment(), 0);
    EXPECT_EQ(mover->Distance(), 300.0f);
}

TEST_F(MazeSplineNetworkControllerTest, AtATJunctionAReversedRoadIsEnteredAtItsFarEnd) {
    Road({{100, 500}, kJunction});
    Road({kJunction, {400, 800}});  // leaves upwards from its first end
    Road({{400, 200}, kJunction});  // its far end lies on the junction: going down enters it backwards
    StartAt(296, {0.3f, -0.95f});
    UntilOff();
    ASSERT_EQ(mover->CurrentSegment(), 2);
    EXPECT_EQ(mover->Distance(), 300.0f);
    EXPECT_EQ(mover->Facing(), -1);
    EXPECT_LT(hero->localScale.x, 0.0f);
    EXPECT_EQ(WorldXY(hero), kJunction);
    // Down the road, towards its first end.
    h.Step(kDt);
    EXPECT_NEAR(mover->Distance(), 300 - 0.95f * kStep, 1e-3f);
    EXPECT_LT(WorldXY(hero).y, kJunction.y);
}

TEST_F(MazeSplineNetworkControllerTest, NoFittingBranchStopsAtTheJunctionUntilTheStickTurns) {
    Road({{100, 500}, kJunction});
    Road({kJunction, {250, 650}});  // both branches lead back to the left
    Road({kJunction, {250, 350}});
    StartAt(296, {1, 0});
    Frames(5);
    EXPECT_EQ(mover->CurrentSegment(), 0);
    EXPECT_EQ(mover->Distance(), 300.0f);
    EXPECT_EQ(mover->Facing(), 1);

    // Pushing past the end towards the upper branch (score above 0) takes it.
    LetGo(h, pad);
    h.Step(kDt);
    HoldStick(h, pad, {0.2f, 0.9f});
    h.Step(kDt);
    EXPECT_EQ(mover->CurrentSegment(), 1);

    // A higher turn threshold refuses a weak match.
    mover->ResetToStart();
    mover->turnThreshold = 0.9f;
    LetGo(h, pad);
    WalkTo(300);
    HoldStick(h, pad, {0.2f, 0.9f});
    Frames(3);
    EXPECT_EQ(mover->CurrentSegment(), 0);
    EXPECT_EQ(mover->Distance(), 300.0f);
}

TEST_F(MazeSplineNetworkControllerTest, DeadEndAtTheRadiusJoinsAndJustBeyondStops) {
    struct Case {
        float gap;
        int segment;
    } cases[] = {{40, 1}, {40.01f, 0}, {0, 1}};
    for (const auto& c : cases) {
        engine::testing::Harness fresh{1920, 1080};
        auto* m = GameObject::Create("Mover", &fresh.canvas()->gameObject())->AddComponent<MazeSplineNetworkController>();
        m->character = MakeCharacter(fresh);
        m->segments = {MakeRoad(fresh, {{100, 500}, kJunction}),
                       MakeRoad(fresh, {{kJunction.x + c.gap, 500}, {700, 500}})};
        fresh.Hold(Key::Right);
        for (int i = 0; i < 80; ++i) fresh.Step(kDt);
        EXPECT_EQ(m->CurrentSegment(), c.segment) << c.gap;
        if (c.segment == 0) {
            // Stopped exactly on the end, still facing the way it came.
            EXPECT_EQ(m->Distance(), 300.0f);
            EXPECT_EQ(m->Facing(), 1);
            EXPECT_EQ(WorldXY(m->character.get()), kJunction);
        }
    }
}

TEST_F(MazeSplineNetworkControllerTest, BackingOutOfTheFirstEndStopsOnIt) {
    Road({{100, 500}, kJunction});
    StartAt(kStep, {-0.6f, 0});  // one step in, then 0.6 of a step back at a time
    h.Step(kDt);
    EXPECT_FLOAT_EQ(mover->Distance(), 0.4f * kStep);
    h.Step(kDt);  // the next would run past the first end: it stops on it
    EXPECT_EQ(mover->Distance(), 0.0f);
    EXPECT_EQ(mover->Facing(), -1);
    EXPECT_EQ(WorldXY(hero), (Vec2{100, 500}));
}

TEST_F(MazeSplineNetworkControllerTest, JunctionDistancesAreInReferenceUnits) {
    // At scale 2 the ends lie 60 screen points apart: 30 canvas units, one junction.
    h.SetScaleFactor(2);
    Road({{100, 500}, kJunction});
    SplineContainer* next = Road({{kJunction.x + 30, 500}, {700, 500}});
    mover->joystick = {};
    h.Hold(Key::Right);
    Frames(80);
    EXPECT_EQ(mover->CurrentSegment(), 1);

    // Measured in a rectangle of one's own choosing instead: here half the canvas's scale.
    mover->ResetToStart();
    RectTransform* half = MakeCharacter(h);
    half->localScale = {0.5f, 0.5f, 1};
    mover->referenceRect = half;
    next->transform().anchoredPosition = {30, 0};  // now 60 canvas units, 240 in that rectangle
    Frames(80);
    EXPECT_EQ(mover->CurrentSegment(), 0);
}

TEST_F(MazeSplineNetworkControllerTest, EqualScoresGoToTheEarlierSegmentThenToEndZero) {
    Road({{400, 200}, kJunction});                        // heading up into the junction
    Road({kJunction, {kJunction.x + 30, kJunction.y}});  // short: both its ends lie within the radius
    Road({kJunction, {kJunction.x - 200, kJunction.y}});
    // Straight on (up): every branch scores 0; the short road is earlier, and its end 0 first.
    StartAt(296, {0, 1}, Key::Up);
    UntilOff();
    EXPECT_EQ(mover->CurrentSegment(), 1);
    EXPECT_EQ(mover->Distance(), 0.0f);
    EXPECT_EQ(mover->Facing(), 1);
}

TEST_F(MazeSplineNetworkControllerTest, ASmallPushNeitherMovesNorTurns) {
    Road({{100, 500}, kJunction});
    StartAt(150, {-1, 0});
    h.Step(kDt);
    ASSERT_EQ(mover->Facing(), -1);
    const float at = mover->Distance();
    LetGo(h, pad);
    h.Step(kDt);
    HoldStick(h, pad, {0.09f, 0});
    Frames(5);
    EXPECT_EQ(mover->Distance(), at);
    EXPECT_EQ(mover->Facing(), -1);
    EXPECT_LT(hero->localScale.x, 0.0f);
    LetGo(h, pad);
    h.Step(kDt);
    HoldStick(h, pad, {0.1f, 0});
    h.Step(kDt);
    EXPECT_NEAR(mover->Distance(), at + 0.1f * kStep, 1e-3f);
    EXPECT_EQ(mover->Facing(), 1);
}

TEST_F(MazeSplineNetworkControllerTest, StartSegmentIsClampedAndAnEmptyListLeavesTheCharacter) {
    struct Case {
        int start;
        int count;
        int segment;
    } cases[] = {{7, 3, 2}, {-1, 3, 0}, {1, 3, 1}, {0, 0, 0}, {4, 0, 0}};
    for (const auto& c : cases) {
        engine::testing::Harness fresh{1920, 1080};
        auto* m = GameObject::Create("Mover", &fresh.canvas()->gameObject())->AddComponent<MazeSplineNetworkController>();
        m->character = MakeCharacter(fresh, {-300, 250});
        for (int i = 0; i < c.count; ++i) {
            const float y = 100.0f + 200.0f * static_cast<float>(i);
            m->segments.push_back(MakeRoad(fresh, {{100, y}, {500, y}}));
        }
        m->startSegment = c.start;
        fresh.Hold(Key::Right);
        fresh.Step(kDt);
        EXPECT_EQ(m->CurrentSegment(), c.segment) << c.start << " of " << c.count;
        if (c.count == 0) {
            EXPECT_EQ(WorldXY(m->character.get()), (Vec2{660, 790})) << c.start;
        } else {
            EXPECT_EQ(WorldXY(m->character.get()).y, 100.0f + 200.0f * static_cast<float>(c.segment));
        }
    }
}

TEST_F(MazeSplineNetworkControllerTest, GoalNearTheStartWinsOnTheFirstFrameStandingStill) {
    struct Case {
        float away;
        bool wins;
    } cases[] = {{59, true}, {60, true}, {60.01f, false}};
    for (const auto& c : cases) {
        engine::testing::Harness fresh{1920, 1080};
        BusRecord record;
        auto* m = GameObject::Create("Mover", &fresh.canvas()->gameObject())->AddComponent<MazeSplineNetworkController>();
        m->character = MakeCharacter(fresh);
        m->segments = {MakeRoad(fresh, {{100, 500}, {400, 500}})};
        m->miniGameId = "JalanAman";
        GameObject* flag = GameObject::Create("Flag", &fresh.canvas()->gameObject());
        flag->transform().anchoredPosition = {100 - 960, 500 + c.away - 540};
        m->goalMarker = &flag->transform();
        fresh.Step(kDt);
        EXPECT_EQ(m->Finished(), c.wins) << c.away;
        EXPECT_EQ(record.ids, c.wins ? std::vector<std::string>{"JalanAman"} : std::vector<std::string>{}) << c.away;
    }
}

TEST_F(MazeSplineNetworkControllerTest, ARouteThroughTwoJunctionsToTheGoalAndReplay) {
    Road({{100, 500}, kJunction});
    Road({kJunction, {400, 800}});
    Road({kJunction, {700, 500}});  // straight on, to the goal
    Road({{700, 500}, {700, 200}});
    GameObject* flag = GameObject::Create("Flag", &h.canvas()->gameObject());
    flag->transform().anchoredPosition = {700 - 960, 200 - 540};
    mover->goalMarker = &flag->transform();
    mover->joystick = {};
    h.Step(kDt);
    h.Hold(Key::Right);
    Frames(140);
    // Straight on at the first junction (1 against 0 for the road up); at the corner, right alone
    // scores 0 against the road down, enough for the default threshold, where it stands still.
    ASSERT_EQ(mover->CurrentSegment(), 3);
    EXPECT_EQ(mover->Distance(), 0.0f);
    EXPECT_FALSE(mover->Finished());
    h.Lift(Key::Right);
    h.Hold(Key::Down);
    Frames(60);
    EXPECT_TRUE(mover->Finished());
    EXPECT_EQ(goals, 1);
    EXPECT_EQ(bus.ids, (std::vector<std::string>{"MazeSpline"}));
    // The goal is 60 short of the road's end: it won as it came within the radius.
    EXPECT_NEAR(WorldXY(hero).y, 260, kStep);

    mover->ResetToStart();
    EXPECT_FALSE(mover->Finished());
    EXPECT_EQ(mover->CurrentSegment(), 0);
    EXPECT_EQ(WorldXY(hero), (Vec2{100, 500}));
}

TEST_F(MazeSplineNetworkControllerTest, DestroyedAndEmptyRoadsAreNeverChosen) {
    Road({{100, 500}, kJunction});
    SplineContainer* gone = Road({kJunction, {600, 700}});
    SplineContainer* empty = Road({kJunction, {600, 300}});
    mover->segments.push_back({});
    Road({kJunction, {400, 200}});  // down: the only live branch
    empty->spline.SetKnots({});
    Destroy(&gone->gameObject());
    // The dead and empty roads would score higher than the road down.
    StartAt(296, {1, -0.2f});
    UntilOff();
    EXPECT_EQ(mover->CurrentSegment(), 4);
}

TEST_F(MazeSplineNetworkControllerTest, RotatedContainersTurnTheirRoadsDirection) {
    // A road drawn right in its own coordinates, in a container turned a quarter turn: it runs
    // upwards on screen and is steered upwards.
    SplineContainer* road = Road({{0, 0}, {300, 0}});
    road->transform().anchoredPosition = {500, 100};
    road->transform().localRotation = 90;
    mover->joystick = {};
    h.Step(kDt);
    h.Hold(Key::Right);
    Frames(3);
    EXPECT_EQ(mover->Distance(), 0.0f);
    h.Lift(Key::Right);
    h.Hold(Key::Up);
    h.Step(kDt);
    EXPECT_NEAR(mover->Distance(), kStep, 1e-4f);
    EXPECT_NEAR(WorldXY(hero).x, 500, 1e-3f);
    EXPECT_NEAR(WorldXY(hero).y, 100 + kStep, 1e-3f);
}

}  // namespace
