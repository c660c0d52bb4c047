// The drawn-line maze's frame cost while a child draws: three routes finished with 400 segments
// each on screen and a fourth being drawn with as many. A frame in which the finger moves without
// adding a segment must not allocate; a frame that adds one allocates only that segment.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchSupport.h"
#include "engine/Backends/Headless/Harness.h"
#include "Scripts/UI Maze/MazeDrawer.h"
#include "engine/Core/GameObject.h"
#include "scenes/SceneList.h"
#include "scenes/UIMaze/MazeLayout.h"
#include "scenes/UIMaze/UIMazeScene.h"

namespace {

using namespace engine;
using namespace scenes::maze;

constexpr double kDt = 1.0 / 60;
constexpr int kSegments = 400;

Vec2 Screen(Vec2 canvas) { return canvas + Vec2{960, 540}; }

// The way from a route's start through every door to its goal, cut into kSegments equal steps
// (about 6 units each, so every step adds a point).
std::vector<Vec2> Way(const Route& r) {
    const std::vector<Vec2> corners = WayThroughTheDoors(r.handleRow, r.goalRow);
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += Vec2::Distance(corners[i - 1], corners[i]);
    std::vector<Vec2> way;
    std::size_t piece = 1;
    float startOfPiece = 0;
    for (int k = 0; k <= kSegments; ++k) {
        const float at = length * static_cast<float>(k) / kSegments;
        while (piece + 1 < corners.size() &&
               startOfPiece + Vec2::Distance(corners[piece - 1], corners[piece]) < at) {
            startOfPiece += Vec2::Distance(corners[piece - 1], corners[piece]);
            ++piece;
        }
        const float pieceLength = Vec2::Distance(corners[piece - 1], corners[piece]);
        way.push_back(Vec2::Lerp(corners[piece - 1], corners[piece], (at - startOfPiece) / pieceLength));
    }
    return way;
}

// Opens the maze, finishes the first three routes along their ways and leaves the fourth's
// finger down at the end of its way, before its goal.
bool OpenWithLongLines(engine::testing::Harness& h) {
    scenes::RegisterScenes();
    h.LoadScene(scenes::kUIMazeScene);
    h.Step(kDt);
    for (std::size_t r = 0; r < kRoutes.size(); ++r) {
        const std::vector<Vec2> way = Way(kRoutes[r]);
        h.Press(Screen(way.front()));
        h.Step(kDt);
        // The drag begins past the press threshold; every later step adds a point.
        for (std::size_t i = 2; i < way.size(); ++i) {
            h.Move(Screen(way[i]));
            h.Step(kDt);
        }
        if (r + 1 == kRoutes.size()) break;
        h.Release(Screen(way.back()));
        h.Step(kDt);
    }
    // Every finished route is locked, and no way touched a wall.
    int locked = 0;
    for (MazeDrawer* d : GameObject::FindObjectsOfType<MazeDrawer>()) locked += d->isLocked;
    return locked == static_cast<int>(kRoutes.size()) - 1;
}

// The fourth route's finger goes back and forth by `wiggle` every frame.
void MeasureDrawing(benchmark::State& state, Vec2 wiggle) {
    engine::testing::Harness h(1920, 1080);
    if (!OpenWithLongLines(h)) {
        state.SkipWithError("the maze's ways did not finish their routes");
        return;
    }
    const Vec2 held = Screen(Way(kRoutes.back()).back());
    bool side = false;
    auto frame = [&] {
        side = !side;
        h.Move(side ? held + wiggle : held);
        h.Step(kDt);
    };
    for (int i = 0; i < 10; ++i) frame();
    bench::MeasureFrames(state, frame);
}

// Dragged by 3 units: never far enough for a new point.
void BM_UIMazeFingerMovesWithoutANewPoint(benchmark::State& state) { MeasureDrawing(state, {3, 0}); }
BENCHMARK(BM_UIMazeFingerMovesWithoutANewPoint)->Unit(benchmark::kMicrosecond);

// Dragged by 8 units in the open corridor before the goal: a new point every frame.
void BM_UIMazeFingerAddsASegmentEachFrame(benchmark::State& state) { MeasureDrawing(state, {0, 8}); }
BENCHMARK(BM_UIMazeFingerAddsASegmentEachFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
