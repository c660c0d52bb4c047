// The SDL backend's cost: drawing the test screen offscreen with the software renderer at 1280x720
// (frames per second, and heap allocations per steady frame), and the program's start-up to its
// first presented frame, in-process and as a whole process.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/BenchSupport.h"
#include "engine/Backends/Headless/Harness.h"
#include "tests/support/GameHarness.h"
#include "engine/Backends/Sdl/SdlApp.h"
#include "scenes/TestScreenScene.h"

namespace {

void BM_DrawTestScreen(benchmark::State& state) {
    pelomar::testing::GameHarness h(1280, 720);
    engine::SdlApp app;
    engine::SdlAppOptions o;
    o.headless = true;
    if (!app.Open(o) || !h.LoadScene(scenes::kTestScreenScene)) {
        state.SkipWithError("no offscreen window");
        return;
    }
    app.RunFrames(10);  // warm-up: fonts open, pictures cached
    bench::MeasureFrames(state, [&] { app.RunFrames(1, /*keepLastPicture=*/false); });
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrawTestScreen)->Unit(benchmark::kMillisecond);

// Open the window, build the screen, draw and present its first frame.
void BM_StartupInProcess(benchmark::State& state) {
    for (auto _ : state) {
        pelomar::testing::GameHarness h(1280, 720);
        auto t0 = std::chrono::steady_clock::now();
        engine::SdlApp app;
        engine::SdlAppOptions o;
        o.headless = true;
        if (!app.Open(o)) {
            state.SkipWithError("no offscreen window");
            return;
        }
        h.LoadScene(scenes::kTestScreenScene);
        app.RunFrames(1);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
}
BENCHMARK(BM_StartupInProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The whole program: process start, flags, window, first scene, first frame, exit. The program's
// own figure (--print-startup, to the first present) is reported beside the wall time.
void BM_StartupProgram(benchmark::State& state) {
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "pelomar";
    std::string cmd = program.string() + " --headless --frames 1 --print-startup 2>/dev/null";
    double reported = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) {
            state.SkipWithError("cannot start the program");
            return;
        }
        char line[256] = {};
        double ms = 0;
        while (std::fgets(line, sizeof line, p)) std::sscanf(line, "startup: %lf ms", &ms);
        if (pclose(p) != 0) {
            state.SkipWithError("the program failed");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        reported += ms;
    }
    state.counters["first_present_ms"] = reported / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StartupProgram)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
