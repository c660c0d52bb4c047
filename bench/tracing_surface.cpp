// The finger-paint surface at its real size (512 x 512, brush radius 16): a 100-pixel stroke (a
// press, one drag event, a release), with and without the paint held to a letter's mask; the same
// stroke followed by a drawn frame, whose upload takes only the rows the stroke changed; the
// coverage query; a clear. Beside them, plain memory passes over the same pixels for scale.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "bench/BenchSupport.h"
#include "engine/Backends/Headless/Harness.h"
#include "engine/Backends/Sdl/SdlApp.h"
#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Media/Texture2D.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/PointerEventData.h"
#include "engine/UI/RawImage.h"
#include "engine/Core/RectTransform.h"
#include "Scripts/MiniGames/Tracing/UITracingCanvas.h"

namespace {

using namespace engine;
using Tukavio::MiniGames::Tracing::UITracingCanvas;

constexpr int kSide = 512;

// A ring-shaped letter stand-in: opaque between radius 120 and 200 of the middle.
Texture2D* RingMask() {
    Texture2D* t = Texture2D::Create(kSide, kSide, "Ring");
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const int dx = x - kSide / 2, dy = y - kSide / 2, d2 = dx * dx + dy * dy;
            if (d2 >= 120 * 120 && d2 <= 200 * 200) t->SetPixel32(x, y, {255, 255, 255, 255});
        }
    }
    t->Apply();
    return t;
}

// A surface of 512 x 512 canvas units on a 640 x 640 screen, one texture pixel per screen pixel.
UITracingCanvas* BuildSurface(bool restricted) {
    UITracingCanvas* canvas = nullptr;
    Texture2D* mask = restricted ? RingMask() : nullptr;
    Engine::Get().ReplaceScenes("TracingBench", 0, [&](Scene&) {
        GameObject* root = GameObject::Create("Root");
        root->AddComponent<Canvas>()->UpdatePlacement();
        GameObject* o = GameObject::Create("Surface", root);
        o->transform().sizeDelta = {kSide, kSide};
        o->AddComponent<RawImage>();
        canvas = o->AddComponent<UITracingCanvas>();
        canvas->restrictToMask = restricted;
        canvas->activeMaskTexture = mask;
    });
    return canvas;
}

// A press, one drag event 100 pixels across the ring's lower half, and the release.
void Stroke(UITracingCanvas& c, PointerEventData& e) {
    e.position = {64 + 206, 64 + 96};
    c.OnPointerDown(e);
    e.position = {64 + 306, 64 + 96};
    c.OnDrag(e);
    c.OnPointerUp(e);
}

// Each stroke on a clear surface (a repeated stroke over its own paint asks the mask nothing), so
// the time includes one clear: BM_TracingClear below.
void BM_TracingStroke(benchmark::State& state) {
    engine::testing::Harness h(640, 640);
    UITracingCanvas* c = BuildSurface(state.range(0) != 0);
    h.Step(1.0 / 64);
    PointerEventData e;
    c->ClearCanvas();
    const std::uint64_t seen = c->drawingTexture()->version();
    Stroke(*c, e);
    std::vector<Texture2D::RowRange> runs;
    c->drawingTexture()->ChangedRowRunsSince(seen, runs);
    int rows = 0;
    for (auto r : runs) rows += r.count;
    bench::MeasureFrames(state, [&] {
        c->ClearCanvas();
        Stroke(*c, e);
    });
    state.counters["rows_changed"] = rows;
    state.SetLabel(state.range(0) ? "clear + stroke held to the mask" : "clear + free stroke");
}
BENCHMARK(BM_TracingStroke)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same stroke and one drawn frame; the frame alone is measured beside it.
void BM_TracingStrokeDrawn(benchmark::State& state) {
    engine::testing::Harness h(640, 640);
    SdlApp app;
    SdlAppOptions o;
    o.headless = true;
    o.width = o.height = 640;
    if (!app.Open(o)) {
        state.SkipWithError("no offscreen window");
        return;
    }
    UITracingCanvas* c = BuildSurface(false);
    app.RunFrames(5);
    PointerEventData e;
    const bool stroke = state.range(0) != 0;
    const std::uint64_t rowsBefore = app.uploadedTextureRows();
    // Two applys a frame (press and drag), as a child's first move makes: the frame still uploads
    // only the stroke's rows.
    bench::MeasureFrames(state, [&] {
        if (stroke) Stroke(*c, e);
        app.RunFrames(1, /*keepLastPicture=*/false);
    });
    state.counters["rows_uploaded_per_frame"] =
        static_cast<double>(app.uploadedTextureRows() - rowsBefore) / static_cast<double>(state.iterations());
    state.SetLabel(stroke ? "stroke + frame" : "frame alone");
}
BENCHMARK(BM_TracingStrokeDrawn)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_TracingCoverage(benchmark::State& state) {
    engine::testing::Harness h(640, 640);
    UITracingCanvas* c = BuildSurface(false);
    c->activeMaskTexture = RingMask();
    h.Step(1.0 / 64);
    PointerEventData e;
    Stroke(*c, e);
    bench::MeasureFrames(state, [&] { benchmark::DoNotOptimize(c->CalculateCoveragePercentage()); });
}
BENCHMARK(BM_TracingCoverage)->Unit(benchmark::kMicrosecond);

void BM_TracingClear(benchmark::State& state) {
    engine::testing::Harness h(640, 640);
    UITracingCanvas* c = BuildSurface(false);
    h.Step(1.0 / 64);
    bench::MeasureFrames(state, [&] { c->ClearCanvas(); });
}
BENCHMARK(BM_TracingClear)->Unit(benchmark::kMicrosecond);

// For scale: one write of every pixel of the texture (what a clear must at least do), and one
// read of every 16th pixel (what the coverage query reads of the painting).
void BM_PlainMemoryFill(benchmark::State& state) {
    std::vector<Color32> pixels(static_cast<std::size_t>(kSide) * kSide);
    for (auto _ : state) {
        std::fill(pixels.begin(), pixels.end(), Color32{0, 0, 0, 0});
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainMemoryFill)->Unit(benchmark::kMicrosecond);

void BM_PlainMemoryReadEvery16th(benchmark::State& state) {
    std::vector<Color32> pixels(static_cast<std::size_t>(kSide) * kSide, Color32{1, 2, 3, 4});
    for (auto _ : state) {
        long sum = 0;
        for (int y = 0; y < kSide; y += 4) {
            for (int x = 0; x < kSide; x += 4) sum += pixels[static_cast<std::size_t>(y * kSide + x)].a;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PlainMemoryReadEvery16th)->Unit(benchmark::kMicrosecond);

// A plain pass over the pixels the stroke paints: 101 discs of radius 16 written straight.
void BM_PlainMemoryStrokeDiscs(benchmark::State& state) {
    std::vector<Color32> pixels(static_cast<std::size_t>(kSide) * kSide);
    for (auto _ : state) {
        for (int i = 0; i <= 100; ++i) {
            const int cx = 206 + i, cy = 96;
            for (int y = cy - 16; y <= cy + 16; ++y) {
                for (int x = cx - 16; x <= cx + 16; ++x) {
                    if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= 256) {
                        pixels[static_cast<std::size_t>(y * kSide + x)] = Color32{51, 204, 102, 255};
                    }
                }
            }
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainMemoryStrokeDiscs)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
