#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "engine/Math/Spline.h"
#include "engine/Math/Vec2.h"

// The road network of the evacuation screen: a small town whose roads meet at junctions and lead
// from the child's home up to the assembly point on the hill; two of them end at dead ends, one at
// the river bank and one at the low beach. Points are in the map's units, from its centre.
//
// The network mover has quirks the layout keeps clear of (a test guards it): every road is longer
// than the junction radius, the ends that meet at a junction are exactly equal, different
// junctions lie further apart than the radius, and each road runs left to right (or straight up),
// so the child faces the way it walks.
namespace scenes {

struct MazeRoad {
    std::string_view name;
    std::vector<engine::BezierKnot> knots;
};

// The roads in the order the mover lists them; the first starts at the home.
const std::vector<MazeRoad>& MazeSplineRoads();

inline constexpr engine::Vec2 kMazeSplineHome{-620, -190};
inline constexpr engine::Vec2 kMazeSplineGoal{610, 205};

struct MazeDeadEnd {
    std::string_view name;   // the object's name on the map
    std::string_view label;  // the board beside it
    engine::Vec2 at;
};

// Where the two dead ends stop.
std::span<const MazeDeadEnd> MazeSplineDeadEnds();

}  // namespace scenes
