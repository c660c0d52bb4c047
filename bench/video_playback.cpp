// Video: decoding one 720p frame into a texture (converted to RGBA straight into its pixels and
// handed to the renderer), and a frame of the film screen while it plays, whose own allocations
// must be none (the decoder's buffers are FFmpeg's, made with its own allocator, and not counted).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "Scripts/Utilities/VideoPlayerController.h"
#include "bench/BenchSupport.h"
#include "engine/Core/GameObject.h"
#include "engine/Media/Texture2D.h"
#include "engine/Media/VideoDecoder.h"
#include "scenes/VideoPlayer/VideoPlayerScene.h"
#include "tests/support/GameHarness.h"
#include "tools/video/ClipWriter.h"

namespace {

using namespace engine;

// Removes the clip when the program ends (each benchmark runs several times over it).
struct TempFile {
    std::string path;
    ~TempFile() {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
};

// A 720p clip of moving stripes, two seconds at 25 frames a second, written once per run.
std::string Clip720p() {
    static const TempFile clip{[] {
        const auto file = std::filesystem::temp_directory_path() / ("pelomar_bench_720p_" + std::to_string(::getpid()) + ".mp4");
        ClipSpec spec;
        spec.width = 1280;
        spec.height = 720;
        spec.frameRate = 25;
        spec.frameCount = 50;
        spec.keyframeEvery = 25;
        spec.quality = 4;
        std::string error;
        WriteClip(file.string(), spec, [&](int n, std::span<std::uint8_t> rgba) {
            for (int y = 0; y < spec.height; ++y) {
                for (int x = 0; x < spec.width; ++x) {
                    std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * spec.width + x) * 4;
                    p[0] = static_cast<std::uint8_t>((x + 8 * n) & 0xff);
                    p[1] = static_cast<std::uint8_t>(y & 0xff);
                    p[2] = static_cast<std::uint8_t>(((x + y) / 4) & 0xff);
                    p[3] = 255;
                }
            }
        }, error);
        if (!error.empty()) std::fprintf(stderr, "720p clip: %s\n", error.c_str());
        return file.string();
    }()};
    return clip.path;
}

void BM_VideoDecodeOneFrame720p(benchmark::State& state) {
    pelomar::testing::GameHarness h(320, 240);
    const std::string path = Clip720p();
    std::atomic<bool> cancel{false};
    std::string error;
    auto decoder = GetVideoDecoderBackend().open("file:" + path, cancel, error);
    if (!decoder) {
        state.SkipWithError(error.c_str());
        return;
    }
    Texture2D* tex = Texture2D::Create(decoder->info().width, decoder->info().height, "bench");
    const std::int64_t frames = decoder->info().frameCount;
    std::int64_t next = 0;
    for (auto _ : state) {
        // Forward, as playback goes; the wrap to the start seeks back once per pass.
        decoder->ReadFrame(next, tex->WholePictureForWriting(), error);
        tex->Apply();
        next = (next + 1) % frames;
    }
}
BENCHMARK(BM_VideoDecodeOneFrame720p)->Unit(benchmark::kMillisecond);

void BM_VideoScreenFrameWhilePlaying(benchmark::State& state) {
    pelomar::testing::GameHarness h(1920, 1080);
    h.LoadScene(scenes::kVideoPlayerScene);
    auto* film = GameObject::FindObjectOfType<Pelomar::Utilities::VideoPlayerController>();
    for (int i = 0; i < 5000 && !film->IsReady(); ++i) {
        h.Step(1.0 / 60);
        usleep(1000);
    }
    film->SetLoop(true);
    film->Play();
    for (int i = 0; i < 120; ++i) h.Step(1.0 / 60);  // warm: buffers at their size, labels laid out
    bench::MeasureFrames(state, [&] { h.Step(1.0 / 60); });
}
BENCHMARK(BM_VideoScreenFrameWhilePlaying)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
