// The evacuation screen's road network keeps clear of the network mover's quirks: a later edit of
// the roads that breaks one of these rules would let a child re-enter a road at its own end, jump
// between junctions or walk mirrored.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/GameObject.h"
#include "Scripts/MiniGames/MazeSpline/MazeSplineNetworkController.h"
#include "scenes/MazeSpline/MazeSplineRoads.h"

namespace {

using namespace engine;
using Pelomar::MiniGames::MazeSpline::MazeSplineNetworkController;
using scenes::MazeSplineRoads;

struct End {
    std::size_t road;
    int end;
    Vec2 at;
};

std::vector<End> Ends() {
    std::vector<End> ends;
    const auto& roads = MazeSplineRoads();
    for (std::size_t r = 0; r < roads.size(); ++r) {
        ends.push_back({r, 0, roads[r].knots.front().position});
        ends.push_back({r, 1, roads[r].knots.back().position});
    }
    return ends;
}

// How many other ends lie on this one.
int Joined(const std::vector<End>& ends, const End& e) {
    return static_cast<int>(std::count_if(ends.begin(), ends.end(), [&](const End& o) {
        return (o.road != e.road || o.end != e.end) && o.at == e.at;
    }));
}

class MazeSplineRoadsTest : public ::testing::Test {
protected:
    engine::testing::Harness h{1920, 1080};
    // The mover's own defaults are the rules' measures.
    MazeSplineNetworkController* mover = GameObject::Create("Mover")->AddComponent<MazeSplineNetworkController>();
};

TEST_F(MazeSplineRoadsTest, RoadsAreLongerThanTheJunctionRadiusAndRunLeftToRight) {
    const auto& roads = MazeSplineRoads();
    ASSERT_GE(roads.size(), 6u);
    ASSERT_LE(roads.size(), 12u);
    for (const auto& road : roads) {
        const Spline spline(road.knots);
        EXPECT_GT(spline.GetLength(), mover->junctionRadius) << road.name;
        // Both ends further apart than the radius too, or the road would be its own branch.
        EXPECT_GT(Vec2::Distance(road.knots.front().position, road.knots.back().position), mover->junctionRadius)
            << road.name;
        EXPECT_GE(road.knots.back().position.x, road.knots.front().position.x) << road.name;
    }
}

TEST_F(MazeSplineRoadsTest, EndsMeetExactlyOrLieFurtherApartThanTheRadius) {
    const std::vector<End> ends = Ends();
    for (const End& a : ends) {
        for (const End& b : ends) {
            if (a.road == b.road && a.end == b.end) continue;
            const float d = Vec2::Distance(a.at, b.at);
            EXPECT_TRUE(d == 0 || d > mover->junctionRadius)
                << MazeSplineRoads()[a.road].name << " end " << a.end << " and " << MazeSplineRoads()[b.road].name
                << " end " << b.end << " are " << d << " apart";
        }
    }
}

TEST_F(MazeSplineRoadsTest, ThereAreForksDeadEndsAndAGoalAwayFromHome) {
    const std::vector<End> ends = Ends();
    int forks = 0;
    std::vector<Vec2> loose;
    for (const End& e : ends) {
        const int n = Joined(ends, e);
        if (n >= 2 && std::none_of(ends.begin(), ends.end(), [&](const End& o) {
                return &o < &e && o.at == e.at;  // count each junction once
            })) {
            ++forks;
        }
        if (n == 0) loose.push_back(e.at);
    }
    EXPECT_GE(forks, 2);  // a Y and a T at least

    // The loose ends are the home, the goal and the dead ends the screen marks.
    std::vector<Vec2> expected{scenes::kMazeSplineHome, scenes::kMazeSplineGoal};
    for (const auto& d : scenes::MazeSplineDeadEnds()) expected.push_back(d.at);
    const auto byXY = [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; };
    std::sort(loose.begin(), loose.end(), byXY);
    std::sort(expected.begin(), expected.end(), byXY);
    EXPECT_EQ(loose, expected);
    EXPECT_GE(scenes::MazeSplineDeadEnds().size(), 1u);

    EXPECT_EQ(MazeSplineRoads().front().knots.front().position, scenes::kMazeSplineHome);
    EXPECT_GT(Vec2::Distance(scenes::kMazeSplineHome, scenes::kMazeSplineGoal), mover->goalRadius);
    // The goal is reached only at the end of the last road up the hill, not on the way past.
    for (const End& e : ends) {
        if (e.at == scenes::kMazeSplineGoal) continue;
        EXPECT_GT(Vec2::Distance(e.at, scenes::kMazeSplineGoal), mover->goalRadius);
    }
}

}  // namespace
