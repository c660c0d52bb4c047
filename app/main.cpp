// The `pelomar` program: reads the flags, opens the window (or an offscreen one), starts the first
// scene and runs the frame loop.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Backends/Sdl/SdlApp.h"
#include "engine/Backends/Sdl/SdlImageCodec.h"
#include "engine/Backends/Video/FfmpegVideoDecoder.h"
#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"
#include "engine/Media/AudioMixer.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Prefs.h"
#include "engine/Platform/SceneManager.h"
#include "scenes/SceneList.h"
#include "scenes/SceneNames.h"

namespace {

// The defaults describe a run without flags: an empty string or a 0 means the flag was not given,
// and main tests for exactly that. ParseCount and ParseSize never accept 0, so it stays free for
// this meaning.
struct Options {
    std::string scene;
    std::string dataDir;
    bool fullscreen = false;
    bool headless = false;
    int width = 0, height = 0;  // 0: the window's default size
    long frames = 0;
    std::string screenshot;
    bool printStartup = false;
    bool help = false;
};

// The caller picks the stream: stdout for --help, stderr after a mistake. The scene list comes
// from the scene manager, so the scenes must be registered before this runs.
void PrintUsage(std::FILE* out) {
    std::fputs(
        "Usage: pelomar [options]\n"
        "\n"
        "  --scene NAME         start on the scene NAME (default: the first one)\n"
        "  --data-dir DIR       keep the stored settings in DIR\n"
        "  --fullscreen         fill the screen\n"
        "  --size WxH           the window's (or the offscreen picture's) size in pixels, e.g. 800x600\n"
        "  --headless           draw offscreen with the software renderer (no display, no sound)\n"
        "  --frames N           stop after N frames (headless: default 1)\n"
        "  --screenshot FILE    write the last frame as a PNG picture\n"
        "  --print-startup      print the time from start to the first frame on the screen\n"
        "  --help               show this text\n"
        "\n"
        "Scenes:\n",
        out);
    // The renderer's test screen still starts with --scene, but it is no screen of the game's.
    for (const std::string& name : engine::SceneManager::RegisteredNames()) {
        if (name != scenes::kTestScreenScene) std::fprintf(out, "  %s\n", name.c_str());
    }
}

// Accepts a number only when it uses up the whole text: "12" gives 12, while "12x" stops at the x
// and gives nothing. Empty text, "0", "-3" and a number too large for a long give nothing too.
std::optional<long> ParseCount(std::string_view s) {
    long v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < 1) return std::nullopt;
    return v;
}

// "800x600": both sides whole numbers from 64 to 8192.
bool ParseSize(std::string_view s, int& width, int& height) {
    // Splits at the first x, so "800x600x2" leaves "600x2" as the height, which fails because
    // digits must fill the whole part.
    const std::size_t x = s.find('x');
    if (x == std::string_view::npos) return false;
    // The number is stored before its range is tested: "800x10" returns false with 10 already in
    // height. Use the two sides only after a true result.
    auto side = [](std::string_view part, int& out) {
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
        return ec == std::errc() && end == part.data() + part.size() && out >= 64 && out <= 8192;
    };
    return side(s.substr(0, x), width) && side(s.substr(x + 1), height);
}

// Nothing on a bad command line: the caller prints the usage and exits 2.
std::optional<Options> ParseArgs(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Takes the argument after the flag, whatever it looks like: "--scene --headless" asks for
        // a scene named "--headless". It moves the loop's own index, so the value is not read
        // again as an option.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "pelomar: %s needs a value\n", argv[i]);
                return false;
            }
            into = argv[++i];
            return true;
        };
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so "--help --foo" still ends as a bad command line with
            // exit code 2.
            o.help = true;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--size") {
            std::string size;
            if (!value(size)) return std::nullopt;
            if (!ParseSize(size, o.width, o.height)) {
                std::fprintf(stderr, "pelomar: --size needs WIDTHxHEIGHT in pixels (64 to 8192), not \"%s\"\n",
                             size.c_str());
                return std::nullopt;
            }
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            std::string n;
            if (!value(n)) return std::nullopt;
            auto count = ParseCount(n);
            if (!count) {
                std::fprintf(stderr, "pelomar: --frames needs a whole number of at least 1, not \"%s\"\n", n.c_str());
                return std::nullopt;
            }
            o.frames = *count;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--print-startup") {
            o.printStartup = true;
        } else {
            std::fprintf(stderr, "pelomar: unknown option \"%s\"\n", argv[i]);
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace

// Exit codes: 0 for a normal run or --help, 1 when the window cannot open or the screenshot cannot
// be written, 2 for a bad command line or an unknown scene.
int main(int argc, char** argv) {
    auto started = std::chrono::steady_clock::now();
    // Comes before the parsing because both the usage text and the --scene check need the
    // registered names.
    scenes::RegisterScenes();
    engine::SceneManager::Install();

    std::optional<Options> parsed = ParseArgs(argc, argv);
    if (!parsed) {
        PrintUsage(stderr);
        return 2;
    }
    Options& o = *parsed;
    if (o.help) {
        PrintUsage(stdout);
        return 0;
    }
    if (!o.scene.empty() && !engine::SceneManager::IsRegistered(o.scene)) {
        std::fprintf(stderr, "pelomar: no scene is called \"%s\"\n", o.scene.c_str());
        PrintUsage(stderr);
        return 2;
    }
    // A windowed run passes its 0 on unchanged; a headless run with --frames 30 keeps 30.
    if (o.headless && o.frames == 0) o.frames = 1;

    // Platform services: the mixer's clock, the end-of-frame quit, stored settings, web addresses,
    // video decoding.
    engine::AudioMixer::Install();
    engine::Application::Install();
    if (!o.dataDir.empty()) engine::Prefs::UseDataDirectory(o.dataDir);
    if (!o.headless) engine::Application::SetUrlOpener(engine::OpenUrlWithSystem);
    engine::InstallFfmpegVideoDecoder();

    engine::SdlAppOptions windowOptions;
    windowOptions.headless = o.headless;
    windowOptions.fullscreen = o.fullscreen;
    // ParseSize fills both sides or the program exits, so the width alone tells whether --size was
    // given.
    if (o.width > 0) {
        windowOptions.width = o.width;
        windowOptions.height = o.height;
    }
    engine::SdlApp app;
    // Read just before Open, so registration and parsing count towards the startup time: 0.02 s
    // here and 0.18 s from the app print as 200.0 ms.
    double beforeOpen = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!app.Open(windowOptions)) {
        if (app.noDisplay()) std::fputs("No display found; use --headless to run without a window\n", stderr);
        return 1;
    }

    // Without --scene the build list's first entry is used. If that list is empty too, nothing is
    // loaded and the frame loop still runs.
    std::string first = o.scene;
    if (first.empty() && engine::SceneManager::sceneCountInBuildSettings() > 0) {
        first = engine::SceneManager::NameOfBuildIndex(0);
    }
    if (!first.empty()) engine::SceneManager::LoadSceneNow(first);

    if (o.headless) {
        app.RunFrames(o.frames);
    } else {
        app.Run(o.frames);
    }
    if (o.printStartup) {
        // From the program's start to the first frame on the screen, the wait a player sees.
        double ms = (beforeOpen + app.secondsToFirstPresent()) * 1000.0;
        std::printf("startup: %.1f ms\n", ms);
    }
    // Closing the window is an orderly quit too: the settings are kept (Application::Quit saved already).
    if (!o.headless && engine::Application::isPlaying()) engine::Prefs::Save();
    int code = 0;
    // Must come before Close, while the app still has its picture. A failure only sets the exit
    // code, so the shutdown below still runs.
    if (!o.screenshot.empty() && !app.SaveScreenshot(o.screenshot)) code = 1;
    app.Close();
    engine::Engine::Reset();
    return code;
}
