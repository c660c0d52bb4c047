// The frame cost of the engine core: 1,000 objects with a component each and 1,000 routines
// waiting on time, and the number of heap allocations a steady-state frame makes (should be 0).
#include <benchmark/benchmark.h>

#include "bench/BenchSupport.h"
#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"

namespace {

struct Spinner : engine::Component {
    float angle = 0;
    void Update() override { angle += 1.0f; }
    engine::Routine Tick() {
        for (;;) co_await engine::Wait(0.25);
    }
};

void BuildWorld() {
    auto* root = engine::GameObject::Create("Root");
    for (int i = 0; i < 1000; ++i) {
        auto* s = engine::GameObject::Create("Spinner", root)->AddComponent<Spinner>();
        s->StartRoutine(s->Tick());
    }
}

void BM_CoreFrame(benchmark::State& state) {
    engine::testing::Harness h(1280, 720);
    BuildWorld();
    for (int i = 0; i < 10; ++i) h.Step(1.0 / 60);  // warm-up: every Start has run
    bench::MeasureFrames(state, [&] { h.Step(1.0 / 60); });
}
BENCHMARK(BM_CoreFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
