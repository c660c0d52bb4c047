#include "scenes/MazeSpline/MazeSplineRoads.h"

#include <array>

namespace scenes {

using engine::BezierKnot;
using engine::Vec2;

namespace {

// The junctions.
constexpr Vec2 kFork{-300, -190};      // home road splits: up to the school, on along the market
constexpr Vec2 kSchool{-20, 40};       // left to the river, right towards the hill
constexpr Vec2 kMarket{150, -190};     // on to the beach, up to the hill
constexpr Vec2 kHillFoot{330, 90};     // both ways meet at the foot of the hill
constexpr Vec2 kRiverBank{-420, 215};  // dead end
constexpr Vec2 kBeach{560, -215};      // dead end

constexpr std::array kDeadEnds{
    MazeDeadEnd{"TepiSungai", "Tepi Sungai", kRiverBank},
    MazeDeadEnd{"Pantai", "Pantai", kBeach},
};

}  // namespace

const std::vector<MazeRoad>& MazeSplineRoads() {
    static const std::vector<MazeRoad> roads{
        {"JalanRumah",
         {BezierKnot(kMazeSplineHome, {}, {70, 0}), BezierKnot({-460, -160}, {-60, 0}, {60, 0}),
          BezierKnot(kFork, {-70, 0}, {})}},
        {"JalanSekolah", {BezierKnot(kFork, {}, {90, 30}), BezierKnot(kSchool, {-70, -70}, {})}},
        {"JalanPasar",
         {BezierKnot(kFork, {}, {80, 0}), BezierKnot({-75, -220}, {-90, 0}, {90, 0}), BezierKnot(kMarket, {-80, 0}, {})}},
        {"JalanSungai", {BezierKnot(kRiverBank, {}, {140, 0}), BezierKnot(kSchool, {-90, 70}, {})}},
        {"JalanBukit",
         {BezierKnot(kSchool, {}, {70, 0}), BezierKnot({160, 20}, {-70, 0}, {70, 0}), BezierKnot(kHillFoot, {-60, -40}, {})}},
        {"JalanPantai",
         {BezierKnot(kMarket, {}, {80, 0}), BezierKnot({360, -165}, {-80, 0}, {80, 0}), BezierKnot(kBeach, {-70, 10}, {})}},
        {"JalanTanjakan", {BezierKnot(kMarket, {}, {40, 90}), BezierKnot(kHillFoot, {-50, -80}, {})}},
        {"JalanPuncak",
         {BezierKnot(kHillFoot, {}, {60, 50}), BezierKnot({470, 185}, {-60, -10}, {60, 10}),
          BezierKnot(kMazeSplineGoal, {-60, 0}, {})}},
    };
    return roads;
}

std::span<const MazeDeadEnd> MazeSplineDeadEnds() { return kDeadEnds; }

}  // namespace scenes
