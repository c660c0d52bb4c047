// Raycasts over a screen of 1,000 graphics (a grid of tiles under a few panels), and a steady
// frame with the mouse over it, which must not allocate.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchSupport.h"
#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"
#include "engine/Core/RectTransform.h"

namespace {

using namespace engine;

// Fills the canvas with ten stretched panels of 100 tiles each, every panel shifted a little from
// the one before so that the tiles overlap in layers. Each benchmark builds this screen and steps
// it before timing; two then query the EventSystem directly, and the third times whole frames with
// a resting pointer.
void BuildTiles(engine::testing::Harness& h) {
    GameObject* root = &h.canvas()->gameObject();
    for (int p = 0; p < 10; ++p) {
        GameObject* panel = GameObject::Create("Panel", root);
        panel->transform().Stretch();
        for (int i = 0; i < 100; ++i) {
            GameObject* tile = GameObject::Create("Tile", panel);
            tile->transform().anchorMin = tile->transform().anchorMax = {0, 0};
            // Panel 2, tile 37 lands at 7 * 120 + 14 + 60 = 914 across and 3 * 100 + 10 + 50 = 360
            // up. The farthest, panel 9, tile 99, is at 1203, 995, still inside the 1280 x 1080
            // screen.
            tile->transform().anchoredPosition = {static_cast<float>((i % 10) * 120 + p * 7 + 60),
                                                  static_cast<float>((i / 10) * 100 + p * 5 + 50)};
            tile->transform().sizeDelta = {110, 90};
            // Rotations run from 0 to 18 in steps of 3, so most tiles are not axis-aligned.
            tile->transform().localRotation = static_cast<float>(i % 7) * 3.0f;
            tile->AddComponent<Image>();
        }
    }
}

void BM_Raycast1000(benchmark::State& state) {
    engine::testing::Harness h(1280, 1080);
    BuildTiles(h);
    h.Step(1.0 / 60);
    Vec2 points[4] = {{300, 300}, {900, 700}, {5, 5}, {640, 540}};
    std::size_t i = 0;
    for (auto _ : state) {
        // The mask cycles the index through 0 to 3, which works because the array holds four
        // points, a power of two.
        RaycastResult r = EventSystem::Raycast(points[i++ & 3]);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Raycast1000)->Unit(benchmark::kMicrosecond);

void BM_RaycastAll1000(benchmark::State& state) {
    engine::testing::Harness h(1280, 1080);
    BuildTiles(h);
    h.Step(1.0 / 60);
    std::vector<RaycastResult> hits;
    // The vector lives outside the loop and gets its room up front, so the timed calls can reuse
    // its storage.
    hits.reserve(64);
    for (auto _ : state) {
        EventSystem::RaycastAll({640, 540}, hits);
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(BM_RaycastAll1000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithMouseOver1000(benchmark::State& state) {
    engine::testing::Harness h(1280, 1080);
    BuildTiles(h);
    // The pointer is placed before the ten untimed frames, so its arrival over the tiles is not
    // measured.
    h.Move({640, 540});
    for (int i = 0; i < 10; ++i) h.Step(1.0 / 60);
    bench::MeasureFrames(state, [&] { h.Step(1.0 / 60); });
}
BENCHMARK(BM_FrameWithMouseOver1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
