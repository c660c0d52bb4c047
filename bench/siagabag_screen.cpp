// The emergency bag screen's frame cost: a steady frame with the cards laid out (which must not
// allocate), and the heaviest moment, every important item flying into the bag at once while a
// wrong one bounces.
#include <benchmark/benchmark.h>

#include "bench/BenchSupport.h"
#include "engine/Backends/Headless/Harness.h"
#include "tests/support/GameHarness.h"
#include "engine/Core/GameObject.h"
#include "Scripts/MiniGames/SiagaBag/SiagaBagController.h"
#include "Scripts/MiniGames/SiagaBag/SiagaBagItem.h"
#include "scenes/SiagaBag/SiagaBagScene.h"

namespace {

using namespace engine;
using Pelomar::MiniGames::SiagaBag::SiagaBagController;
using Pelomar::MiniGames::SiagaBag::SiagaBagItem;

constexpr double kDt = 1.0 / 60;

void Open(pelomar::testing::GameHarness& h) {
    h.LoadScene(scenes::kSiagaBagScene);
    for (int i = 0; i < 3; ++i) h.Step(kDt);
}

void BM_SiagaBagSteadyFrame(benchmark::State& state) {
    pelomar::testing::GameHarness h(1920, 1080);
    Open(h);
    for (int i = 0; i < 10; ++i) h.Step(kDt);
    bench::MeasureFrames(state, [&] { h.Step(kDt); });
}
BENCHMARK(BM_SiagaBagSteadyFrame)->Unit(benchmark::kMicrosecond);

void BM_SiagaBagEveryFlightAtOnce(benchmark::State& state) {
    pelomar::testing::GameHarness h(1920, 1080);
    // The frames in the air: after the taps' frame (the new texts are laid out once) and before the
    // landings (each item joins the bag once).
    constexpr int kFlightFrames = 21;
    std::size_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Open(h);
        auto* game = GameObject::FindObjectOfType<SiagaBagController>();
        auto cards = game->gameObject().parent()->GetComponentsInChildren<SiagaBagItem>();
        // The bounce first: once the last important item is packed, taps are ignored.
        for (SiagaBagItem* card : cards) {
            if (!card->Data()->isImportant) {
                game->OnItemTapped(card);
                break;
            }
        }
        for (SiagaBagItem* card : cards) {
            if (card->Data()->isImportant) game->OnItemTapped(card);
        }
        h.Step(kDt);
        state.ResumeTiming();
        const std::size_t before = bench::Allocations();
        for (int i = 0; i < kFlightFrames; ++i) h.Step(kDt);
        allocations += bench::Allocations() - before;
    }
    const double frames = static_cast<double>(kFlightFrames) * static_cast<double>(state.iterations());
    bench::ReportAllocationsPerFrame(state, allocations, frames);
    state.counters["time_per_frame"] = benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SiagaBagEveryFlightAtOnce)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
