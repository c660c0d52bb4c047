/*
 * Drives pointer drags over a small maze and checks what a route handle draws: the points it
 * keeps, the bars between them, how walls stop it, and what is left when the referee or the line
 * template is absent. The harness feeds the input, one frame per pointer move, and results are
 * read from the handle's line object, from the log after a remembered index and from the recorded
 * referee events. A maze has to be built before a handle can be dragged, and each build starts
 * with new handles and an empty event list. Checks on a line in mid-drag keep the pointer down,
 * because a release brings its own judgement and can lead to the line's removal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/UI/PointerHandlers.h"
#include "MazeFixture.h"

using namespace maze_test;
using Lines = std::vector<std::string>;

namespace {

// Something draggable that is not a route handle.
class PlainDraggable : public Component, public IDragHandler {
public:
    void OnDrag(PointerEventData&) override {}
};

// Splits a drag in two, so that a test can inspect the line or mark the log while the pointer is
// still down; DrawThrough runs straight on to the release.
class MazeDrawerTest : public MazeTest {
protected:
    // Presses on a point and moves through the others, one frame each, without releasing.
    void Hold(const std::vector<Vec2>& points) {
        h.Press(points.front());
        h.Step(kDt);
        // The press point is already used, so the moves start at index 1. Only moved-to points
        // enter the line: after a press on (200, 540) and a move to (500, 540) the first kept
        // point is (500, 540).
        for (std::size_t i = 1; i < points.size(); ++i) {
            h.Move(points[i]);
            h.Step(kDt);
        }
    }
    void Release(Vec2 at) {
        h.Release(at);
        h.Step(kDt);
    }
};

// A screen point in the line's coordinates (the line is stretched over the whole canvas).
Vec2 Local(Vec2 screen) { return screen - Vec2{960, 540}; }

TEST_F(MazeDrawerTest, SegmentsJoinConsecutivePointsAsTurnedRedBars) {
    Build();
    Hold({kHandleA, {500, 540}, {800, 840}, {800, 640}});

    GameObject* line = LineOf(s.handleA);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->parent(), &s.lines->gameObject());
    // The line fills its parent from corner to corner with no offset, so its centre is the canvas
    // centre. Local relies on this: the screen point (500, 540) becomes (-460, 0).
    const RectTransform& lr = line->transform();
    EXPECT_EQ(lr.anchorMin, (Vec2{0, 0}));
    EXPECT_EQ(lr.anchorMax, (Vec2{1, 1}));
    EXPECT_EQ(lr.sizeDelta, (Vec2{0, 0}));
    EXPECT_EQ(lr.anchoredPosition, (Vec2{0, 0}));

    UIMazeLine* ml = line->GetComponent<UIMazeLine>();
    EXPECT_EQ(ml->points, (std::vector<Vec2>{Local({500, 540}), Local({800, 840}), Local({800, 640})}));
    EXPECT_EQ(ml->color, Color(1, 0, 0, 1)) << "red whatever the template's colour";

    struct Expected {
        float length, rotation;
        Vec2 middle;
    };
    // From (500, 540) to (800, 840) is 300 across and 300 up: length 300 times the root of 2,
    // turned 45 degrees, middle (650, 690), which is (-310, 150) locally. From (800, 840) down to
    // (800, 640) is 200 long at -90 degrees, middle (800, 740), locally (-160, 200).
    const std::vector<Expected> expected = {{std::sqrt(2.0f) * 300, 45, {-310, 150}}, {200, -90, {-160, 200}}};
    auto segments = SegmentsOf(s.handleA);
    // Stops the test on a wrong count, since the loop indexes expected by segment number.
    ASSERT_EQ(segments.size(), expected.size());
    for (std::size_t i = 0; i < segments.size(); ++i) {
        SCOPED_TRACE(i);
        const RectTransform& rt = *segments[i];
        EXPECT_EQ(rt.gameObject().name, "Segment");
        auto* image = rt.gameObject().GetComponent<Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->color(), Color(1, 0, 0, 1));
        // A bar that took raycasts could cover the things under the pointer during the drag.
        EXPECT_FALSE(image->raycastTarget);
        EXPECT_EQ(rt.anchorMin, (Vec2{0.5f, 0.5f}));
        EXPECT_EQ(rt.anchorMax, (Vec2{0.5f, 0.5f}));
        EXPECT_EQ(rt.pivot, (Vec2{0.5f, 0.5f}));
        EXPECT_NEAR(rt.sizeDelta.x, expected[i].length, 1e-3);
        EXPECT_FLOAT_EQ(rt.sizeDelta.y, 15);
        EXPECT_NEAR(rt.localPosition().x, expected[i].middle.x, 1e-3);
        EXPECT_NEAR(rt.localPosition().y, expected[i].middle.y, 1e-3);
        EXPECT_FLOAT_EQ(rt.localPosition().z, 0);
        EXPECT_NEAR(rt.localRotation, expected[i].rotation, 1e-4);
    }
}

TEST_F(MazeDrawerTest, PointsFiveUnitsFromTheLastOrCloserAreDropped) {
    Build();
    // From the first point (500, 540): exactly 5 away (dropped), just over 5 (taken), then under
    // 5 from that one (dropped) though over 5 from the first, then over 5 again (taken).
    Hold({kHandleA, {500, 540}, {504, 543}, {504.1f, 543}, {507, 547}, {509, 547}});
    UIMazeLine* ml = LineComponentOf(s.handleA);
    ASSERT_NE(ml, nullptr);
    EXPECT_EQ(ml->points, (std::vector<Vec2>{Local({500, 540}), Local({504.1f, 543}), Local({509, 547})}));
    EXPECT_EQ(SegmentsOf(s.handleA).size(), 2u) << "n points, n - 1 segments";
}

TEST_F(MazeDrawerTest, ADragThatBarelyMovesLeavesOnePointAndStillFails) {
    Build();
    // The second move is (3, 1) from the first, about 3.2 units, so it is dropped and one point
    // gives no segment.
    Hold({kHandleA, {215, 540}, {218, 541}});
    ASSERT_NE(LineComponentOf(s.handleA), nullptr);
    EXPECT_EQ(LineComponentOf(s.handleA)->points.size(), 1u);
    EXPECT_TRUE(SegmentsOf(s.handleA).empty());
    // Marked after the drag, so the comparison covers the release alone.
    const std::size_t from = h.log().size();
    Release({218, 541});
    EXPECT_EQ(LogFrom(h, from), (Lines{"PopupParent was null, found Canvas: Root", "Popup instantiated: LosePopup",
                                       "Wall Hit! Lose Popup instantiated."}));
}

TEST_F(MazeDrawerTest, ACompletedRouteDrawsNothingAndItsDropsChangeNothing) {
    Build();
    DrawThrough(h, kRouteAToGoalA);
    GameObject* kept = LineOf(s.handleA);
    ASSERT_TRUE(s.handleA->isLocked);
    s.events.clear();
    // Own goal, wrong goal and open floor would each log something on an unlocked handle. Here the
    // log stays empty, the same line object survives and no second line appears in the container.
    for (const auto& path : {kRouteAToGoalA, kRouteAToGoalB, kRouteAToFloor}) {
        const std::size_t from = h.log().size();
        DrawThrough(h, path);
        EXPECT_EQ(LogFrom(h, from), Lines{});
        EXPECT_EQ(LineOf(s.handleA), kept);
        EXPECT_EQ(s.lines->childCount(), 1u);
    }
    EXPECT_TRUE(s.events.empty());
    EXPECT_EQ(s.manager->GetCurrentLives(), 3);
}

TEST_F(MazeDrawerTest, EveryWallEntryDuringTheDragIsLoggedButJudgedOnce) {
    Build();
    const std::size_t from = h.log().size();
    // The pointer enters the wall, leaves it to the right, enters again from there and leaves to
    // the left, which makes two entries in one drag.
    Hold({kHandleA, {700, 700}, kInThickWall, {1100, 840}, kInThickWall, {800, 840}});
    EXPECT_EQ(h.CountLogged("Hit Maze Wall!"), 2u);
    EXPECT_EQ(h.CountLogged("Wall Hit! Lose Popup instantiated."), 1u);
    // The second entry adds its contact message and nothing after it, so the judgement belongs to
    // the first.
    EXPECT_EQ(LogFrom(h, from).back(), "Hit Maze Wall!");
    EXPECT_EQ(LineComponentOf(s.handleA)->points.size(), 1u) << "nothing drawn after the wall";
    EXPECT_EQ(s.events, (Lines{"OnIncorrect"}));
}

TEST_F(MazeDrawerTest, HoveringOrDraggingSomethingElseIntoAWallDoesNothing) {
    GameObject* other = nullptr;
    Build([&](MazeScene& m) {
        other = MakeBox("Sticker", m.root, {1500, 900}, {100, 100});
        other->AddComponent<PlainDraggable>();
    });
    const std::size_t from = h.log().size();
    // First a bare hover, with no button pressed, then a drag of the sticker through the same
    // wall. A contact counts only while a route handle is being dragged.
    h.Move({700, 840});
    h.Step(kDt);
    h.Move(kInThickWall);
    h.Step(kDt);
    DrawThrough(h, {{1500, 900}, {1200, 880}, kInThickWall, {700, 840}});
    EXPECT_EQ(LogFrom(h, from), Lines{});
    EXPECT_TRUE(s.events.empty());
}

TEST_F(MazeDrawerTest, AFastSwipeCannotJumpAThinWall) {
    struct Case {
        float wallTurn;
        bool hits;
    };
    // A swipe at y 300 crosses the upright thin wall (y 140..340) between two frames; turned a
    // quarter, the wall lies along y 238..242 and the same swipe passes above it.
    for (const Case& c : {Case{0, true}, Case{90, false}}) {
        SCOPED_TRACE(c.wallTurn);
        // The turn is set while the scene is being built, before the components wake. Each case
        // gets its own maze, so the first hit leaves nothing behind for the second.
        Build([&](MazeScene& m) { m.thinWall->transform().localRotation = c.wallTurn; });
        const std::size_t from = h.log().size();
        Hold({kHandleB, {400, 300}, {900, 300}});
        UIMazeLine* ml = LineComponentOf(s.handleB);
        ASSERT_NE(ml, nullptr);
        if (c.hits) {
            EXPECT_EQ(LogFrom(h, from), (Lines{"Hit Maze Wall!", "PopupParent was null, found Canvas: Root",
                                               "Popup instantiated: LosePopup", "Wall Hit! Lose Popup instantiated."}));
            EXPECT_EQ(ml->points, (std::vector<Vec2>{Local({400, 300})})) << "the line stops before the wall";
            EXPECT_EQ(s.events, (Lines{"OnIncorrect"}));
        } else {
            EXPECT_EQ(LogFrom(h, from), Lines{});
            EXPECT_EQ(ml->points.size(), 2u);
        }
        // Finishes the swipe at the right goal in both cases. Only the drag that met no wall may
        // lock the handle.
        h.Move({1600, 280});
        h.Step(kDt);
        h.Move(kGoalB);
        h.Step(kDt);
        Release(kGoalB);
        EXPECT_EQ(s.handleB->isLocked, !c.hits);
    }
}

TEST_F(MazeDrawerTest, WithoutARefereeLinesAreDrawnAndRemovedAtTheRelease) {
    // With its object inactive the referee never becomes the shared instance, so handles and walls
    // have nobody to report to.
    Build([](MazeScene& m) { m.manager->gameObject().SetActive(false); });
    ASSERT_FALSE(MazeGameManager::Instance);
    Hold({kHandleA, {500, 540}, {900, 540}});
    EXPECT_EQ(SegmentsOf(s.handleA).size(), 1u);
    Release({900, 540});
    EXPECT_EQ(LineOf(s.handleA), nullptr);

    const std::size_t from = h.log().size();
    // The contact is logged without an outcome, and no removal is scheduled. The line goes at the
    // release instead.
    Hold({kHandleA, {700, 700}, kInThickWall});
    EXPECT_EQ(LogFrom(h, from), (Lines{"Hit Maze Wall!"}));
    EXPECT_NE(LineOf(s.handleA), nullptr) << "the wall only stops the drawing";
    Release(kInThickWall);
    EXPECT_EQ(LineOf(s.handleA), nullptr);

    // Even the right goal cannot lock the route, since completing it is the referee's decision.
    DrawThrough(h, kRouteAToGoalA);
    EXPECT_FALSE(s.handleA->isLocked);
    EXPECT_EQ(LineOf(s.handleA), nullptr);
}

TEST_F(MazeDrawerTest, WithoutALineTemplateADragDrawsAndReportsNothing) {
    Build([](MazeScene& m) { m.handleA->linePrefab = nullptr; });
    const std::size_t from = h.log().size();
    DrawThrough(h, kRouteAToFloor);
    // The contact message does not depend on a line, but the judgement does: neither the floor
    // release nor the wall raises an event here.
    DrawThrough(h, {kHandleA, {700, 700}, kInThickWall});
    EXPECT_EQ(s.lines->childCount(), 0u);
    EXPECT_EQ(LogFrom(h, from), (Lines{"Hit Maze Wall!"}));
    EXPECT_TRUE(s.events.empty());
}

TEST_F(MazeDrawerTest, AHandleOutsideAnyCanvasSaysSo) {
    Engine::Get().ReplaceScenes("NoCanvas", 0, [](Scene&) { GameObject::Create("Handle")->AddComponent<MazeDrawer>(); });
    h.Step(kDt);
    EXPECT_TRUE(h.Logged(LogLevel::Error, "MazeDrawer must be on a UI element inside a Canvas!"));

    // A full maze wakes two more handles, both under a canvas. The count staying at 1 shows that
    // neither of them reports the error.
    Build();
    EXPECT_EQ(h.CountLogged("MazeDrawer must be on a UI element inside a Canvas!"), 1u);
}

}  // namespace
