#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "engine/Math/Color.h"
#include "engine/Math/Rect.h"
#include "engine/Math/Vec2.h"

// Where the drawn-line maze's pieces stand, in canvas units from the screen's centre (the canvas
// fits 1920 x 1080 to the window). The screen builds from it, and its tests draw along it.
namespace scenes::maze {

// The box every route stays in: its walls run along these edges, inside them.
inline constexpr engine::Rect kBox{-825, -525, 1650, 790};
inline constexpr float kWallThickness = 36;

// Start handles on the left, goals on the right, one per row.
inline constexpr float kHandleX = -712;
inline constexpr float kGoalX = 712;
inline constexpr std::array<float, 4> kRows{144, -38, -220, -402};
inline constexpr engine::Vec2 kHandleSize{140, 140};
inline constexpr engine::Vec2 kGoalSize{150, 164};

struct Route {
    std::string_view id;         // the route's and its goal's ID
    std::string_view picture;    // the handle's picture ("bima"/"tara" are portraits)
    std::string_view goalName;   // written under the goal's picture
    std::string_view goalPicture;
    int handleRow;
    int goalRow;
    engine::Color color;         // the ring around both ends, so a child can match them
};

inline constexpr std::array<Route, 4> kRoutes{{
    {"bima", "bima", "Sekolah", "sekolah", 0, 2, {0.25f, 0.45f, 0.85f, 1}},
    {"tara", "tara", "Rumah", "rumah", 1, 0, {0.85f, 0.35f, 0.65f, 1}},
    {"kucing", "kucing", "Keranjang", "keranjang", 2, 3, {0.98f, 0.60f, 0.20f, 1}},
    {"bebek", "bebek", "Kolam", "kolam", 3, 1, {0.30f, 0.72f, 0.40f, 1}},
}};

// The inner walls: four upright walls, each with two doors at different heights, so every line
// winds up and down on its way across. Each is its x and the y ranges of its pieces.
struct InnerWall {
    float x;
    std::array<engine::Vec2, 2> pieces;  // (bottom, top) of each piece
};
inline constexpr std::array<InnerWall, 4> kInnerWalls{{
    {-420, {{{40, 247}, {-300, -130}}}},
    {-140, {{{-80, 65}, {-507, -250}}}},
    {140, {{{40, 247}, {-300, -130}}}},
    {420, {{{-80, 65}, {-507, -250}}}},
}};

// A way through every door, from the left corridor to the right one (the doors' middles).
inline constexpr std::array<engine::Vec2, 8> kThroughTheDoors{{
    {-560, -45}, {-280, -45}, {-280, 150}, {0, 150}, {0, -45}, {280, -45}, {280, 150}, {560, 150}}};

// The corners of a way from the start on `fromRow` through every door to the goal on `toRow`.
inline std::vector<engine::Vec2> WayThroughTheDoors(int fromRow, int toRow) {
    std::vector<engine::Vec2> way{{kHandleX, kRows[fromRow]}, {-560, kRows[fromRow]}};
    way.insert(way.end(), kThroughTheDoors.begin(), kThroughTheDoors.end());
    way.push_back({560, kRows[toRow]});
    way.push_back({kGoalX, kRows[toRow]});
    return way;
}

}  // namespace scenes::maze
