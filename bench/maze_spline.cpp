// The road network mover's frame with 30 roads while the character is held against a junction
// (the branch search runs every such frame), and the rebuild of a long stroked road. Neither may
// allocate once warm.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/BenchSupport.h"
#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/GameObject.h"
#include "engine/Math/Spline.h"
#include "engine/Core/SplineContainer.h"
#include "engine/Platform/Input.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/PolylineGraphic.h"
#include "engine/Core/RectTransform.h"
#include "Scripts/MiniGames/MazeSpline/MazeSplineNetworkController.h"

namespace {

using namespace engine;
using Pelomar::MiniGames::MazeSpline::MazeSplineNetworkController;

SplineContainer* Road(GameObject* parent, std::vector<BezierKnot> knots) {
    GameObject* o = GameObject::Create("Road", parent);
    o->transform().anchorMin = o->transform().anchorMax = {0, 0};
    o->transform().pivot = {0, 0};
    auto* c = o->AddComponent<SplineContainer>();
    c->spline.SetKnots(std::move(knots));
    return c;
}

void BM_NetworkFrameHeldAgainstAJunction(benchmark::State& state) {
    engine::testing::Harness h(1920, 1080);
    GameObject* root = &h.canvas()->gameObject();
    auto* mover = GameObject::Create("Mover", root)->AddComponent<MazeSplineNetworkController>();
    GameObject* hero = GameObject::Create("Hero", root);
    mover->character = &hero->transform();
    // The first road runs right into a junction whose two branches both lead back to the left, so
    // pushing right holds the character there; 27 more roads lie elsewhere, each one searched.
    mover->segments.push_back(Road(root, {BezierKnot({100, 500}), BezierKnot({400, 500})}));
    mover->segments.push_back(Road(root, {BezierKnot({400, 500}), BezierKnot({250, 650})}));
    mover->segments.push_back(Road(root, {BezierKnot({400, 500}), BezierKnot({250, 350})}));
    for (int i = 0; i < 27; ++i) {
        const float x = 600.0f + 40.0f * static_cast<float>(i % 9);
        const float y = 150.0f + 300.0f * static_cast<float>(i / 9);
        mover->segments.push_back(
            Road(root, {BezierKnot({x, y}), BezierKnot({x + 20, y + 120}, {-10, -30}, {10, 30}), BezierKnot({x, y + 240})}));
    }
    h.Hold(Key::Right);
    for (int i = 0; i < 120; ++i) h.Step(1.0 / 60);
    if (mover->CurrentSegment() != 0 || mover->Distance() != mover->Length()) {
        state.SkipWithError("the character is not held at the junction");
        return;
    }
    bench::MeasureFrames(state, [&] { h.Step(1.0 / 60); });
}
BENCHMARK(BM_NetworkFrameHeldAgainstAJunction)->Unit(benchmark::kMicrosecond);

void BM_RebuildLongRoad(benchmark::State& state) {
    engine::testing::Harness h(1920, 1080);
    GameObject* o = GameObject::Create("Road", &h.canvas()->gameObject());
    auto* line = o->AddComponent<PolylineGraphic>();
    line->SetWidth(60);
    line->SetCap(LineCap::Round);
    // A road winding across the screen and back: 24 curved pieces, about 6000 units, sampled
    // every 8.
    std::vector<BezierKnot> knots;
    for (int i = 0; i <= 24; ++i) {
        const float t = static_cast<float>(i) / 24.0f;
        knots.emplace_back(Vec2{100.0f + 1700.0f * t, 540.0f + 380.0f * std::sin(t * 12.0f)}, Vec2{-30, 0}, Vec2{30, 0});
    }
    line->SetPointsFromSpline(Spline(std::move(knots)), 8);
    state.counters["points"] = static_cast<double>(line->points().size());
    line->Rebuild();
    bench::MeasureFrames(state, [&] {
        line->SetVerticesDirty();
        line->Rebuild();
        benchmark::DoNotOptimize(line->mesh().vertices.data());
    });
    state.counters["triangles"] = static_cast<double>(line->mesh().triangleCount());
}
BENCHMARK(BM_RebuildLongRoad)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
