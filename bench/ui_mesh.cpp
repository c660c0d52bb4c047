// Rebuilding a custom graphic of 400 vertices (a strip of 200 columns, like a water surface),
// and a steady frame that rebuilds it every frame, which must not allocate.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/BenchSupport.h"
#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/MeshGraphic.h"
#include "engine/Core/RectTransform.h"

namespace {

using namespace engine;

// Draws a wavy strip whose shape depends on the rect, the colour and `phase`. Update advances the
// phase and marks the vertices dirty, so a stepped frame has a new mesh to build through
// PopulateMesh. One benchmark below forces rebuilds by hand, the other lets whole frames trigger
// them.
struct Strip : MeshGraphic {
    float phase = 0;
    void Update() override {
        phase += 0.1f;
        SetVerticesDirty();
    }
    void PopulateMesh(MeshBuilder& mb) override {
        Rect r = transform().rect();
        Color32 c = color().ToColor32();
        constexpr int kColumns = 200;
        for (int i = 0; i < kColumns; ++i) {
            // Dividing by 199 rather than 200 makes t reach exactly 1 at the last column, so the
            // strip ends on the rect's right edge.
            float t = static_cast<float>(i) / (kColumns - 1);
            float x = r.xMin() + r.width * t;
            mb.AddVert({x, r.yMin()}, c, {t, 0});
            mb.AddVert({x, r.yMin() + r.height * 0.5f + 10 * std::sin(phase + t * 6)}, c, {t, 1});
        }
        // Column k owns vertices 2k (bottom) and 2k + 1 (top), so k = 0 gives triangles 0, 1, 3
        // and 0, 3, 2. The loop stops one column early because b + 3 belongs to the next column.
        for (int k = 0; k + 1 < kColumns; ++k) {
            auto b = static_cast<std::uint32_t>(2 * k);
            mb.AddTriangle(b, b + 1, b + 3);
            mb.AddTriangle(b, b + 3, b + 2);
        }
    }
};

void BM_Rebuild400Vertices(benchmark::State& state) {
    engine::testing::Harness h(1920, 1080);
    auto* strip = GameObject::Create("Water", &h.canvas()->gameObject())->AddComponent<Strip>();
    strip->transform().Stretch();
    h.Step(1.0 / 60);
    for (auto _ : state) {
        // No step runs in this loop, so the phase stays put and the dirty mark has to be set by
        // hand before each rebuild.
        strip->SetVerticesDirty();
        strip->Rebuild();
        benchmark::DoNotOptimize(strip->mesh().vertices.data());
    }
}
BENCHMARK(BM_Rebuild400Vertices)->Unit(benchmark::kMicrosecond);

void BM_FrameRebuilding400Vertices(benchmark::State& state) {
    engine::testing::Harness h(1920, 1080);
    auto* strip = GameObject::Create("Water", &h.canvas()->gameObject())->AddComponent<Strip>();
    strip->transform().Stretch();
    for (int i = 0; i < 10; ++i) h.Step(1.0 / 60);
    bench::MeasureFrames(state, [&] { h.Step(1.0 / 60); });
}
BENCHMARK(BM_FrameRebuilding400Vertices)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
