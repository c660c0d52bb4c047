// Media and platform costs: a spline lookup (position and tangent) per call, mixing 16 playing
// sources for one second of 48 kHz stereo, and one stored-settings save to a real file. Allocation
// counts are reported for the paths that run every frame (spline lookups, the mixer's frame step).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/GameObject.h"
#include "engine/Math/Spline.h"
#include "engine/Media/AudioClip.h"
#include "engine/Media/AudioMixer.h"
#include "engine/Media/AudioSource.h"
#include "engine/Platform/Prefs.h"

namespace {

using namespace engine;

// A winding road of 12 curved pieces, like a maze path.
Spline Road() {
    std::vector<BezierKnot> knots;
    for (int i = 0; i <= 12; ++i) {
        float x = static_cast<float>(i) * 120.0f;
        float y = (i % 2 ? 80.0f : -80.0f);
        knots.emplace_back(Vec2{x, y}, Vec2{-40, 0}, Vec2{40, 0});
    }
    return Spline(std::move(knots));
}

void BM_SplineEvaluate(benchmark::State& state) {
    Spline s = Road();
    s.GetLength();  // the table is built once, outside the timing
    float t = 0;
    const std::size_t before = bench::Allocations();
    for (auto _ : state) {
        Vec2 p, d;
        s.Evaluate(t, p, d);
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(d);
        t += 0.000731f;
        if (t > 1) t -= 1;
    }
    state.counters["allocs"] = static_cast<double>(bench::Allocations() - before);
}
BENCHMARK(BM_SplineEvaluate);

void BM_SplineRebuild(benchmark::State& state) {
    Spline s = Road();
    for (auto _ : state) {
        s.SetKnot(3, BezierKnot({360, s.knot(3).position.y + 1}, {-40, 0}, {40, 0}));
        benchmark::DoNotOptimize(s.GetLength());
    }
}
BENCHMARK(BM_SplineRebuild)->Unit(benchmark::kMicrosecond);

void BM_MixSixteenSourcesOneSecond(benchmark::State& state) {
    engine::testing::Harness h(800, 600);
    constexpr int kRate = 48000;
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 16; ++i) {
        AudioClip* clip = AudioClip::Create("tone", kRate * 2, 1 + i % 2, i % 3 ? 44100 : 22050);
        std::vector<float> data(static_cast<std::size_t>(clip->samples()) * static_cast<std::size_t>(clip->channels()));
        for (std::size_t k = 0; k < data.size(); ++k) data[k] = 0.05f * std::sin(static_cast<float>(k) * 0.01f * (i + 1));
        clip->SetData(data, 0);
        auto* s = GameObject::Create("Source")->AddComponent<AudioSource>();
        s->clip = clip;
        s->loop = true;
        s->volume = 0.5f;
        s->Play();
        sources.push_back(s);
    }
    h.Step(1.0 / 60);
    std::vector<float> buffer(2 * 512);
    const std::size_t before = bench::Allocations();
    for (auto _ : state) {
        // One second as a sound card asks for it, 512 frames at a time, and the game's 60 frames.
        for (int done = 0; done < kRate; done += 512) AudioMixer::Get().Render(buffer, kRate);
        for (int f = 0; f < 60; ++f) AudioMixer::Get().Advance(1.0 / 60);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["allocs"] = static_cast<double>(bench::Allocations() - before);
}
BENCHMARK(BM_MixSixteenSourcesOneSecond)->Unit(benchmark::kMillisecond);

void BM_PrefsSave(benchmark::State& state) {
    engine::testing::Harness h(800, 600);
    const auto dir = std::filesystem::temp_directory_path() / ("pelomar-bench-prefs-" + std::to_string(::getpid()));
    Prefs::UseDataDirectory(dir);
    Prefs::SetInt("music_on", 1);
    Prefs::SetInt("sound_on", 1);
    Prefs::SetFloat("music_volume", 0.8f);
    for (auto _ : state) {
        if (!Prefs::Save()) state.SkipWithError("save failed");
    }
    Prefs::UseMemoryStore();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsSave)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
