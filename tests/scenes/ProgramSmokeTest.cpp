// Runs the built program as a player's machine would, offscreen: every registered scene for 120
// frames, and the command line's errors.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/Backends/Sdl/Screenshot.h"
#include "engine/Platform/SceneManager.h"
#include "scenes/SceneList.h"

namespace {

// Starts the built program through the shell and judges it from outside, by its exit code, its
// printed text and the picture it saves. `RunProgram` does this for each test, and `SceneNames`
// registers the scenes in the test process to learn which ones to ask for. The exit codes expected
// are 0 for success, 1 for a picture that cannot be written and 2 for a bad command line.
const std::string kProgram = std::string(PELOMAR_BINARY_DIR) + "/pelomar";

struct Result {
    // Stays -1 when the program could not be started or did not exit normally, so it matches none
    // of the expected codes.
    int exitCode = -1;
    std::string output;
};

// Each run keeps its stored settings in a folder of its own, never in the user's.
std::filesystem::path DataDir() {
    return std::filesystem::temp_directory_path() / ("pelomar-smoke-" + std::to_string(getpid()) + "-data");
}

// `env` is put before the program (for example "env -u DISPLAY").
Result RunProgram(const std::string& args, const std::string& env = "") {
    Result r;
    std::string cmd = env + " " + kProgram + " --data-dir '" + DataDir().string() + "' " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::error_code ignored;
    std::filesystem::remove_all(DataDir(), ignored);
    return r;
}

// Runs once to create the scene tests and again in the help test, so registering the scenes must
// bear repeating.
std::vector<std::string> SceneNames() {
    scenes::RegisterScenes();
    return engine::SceneManager::RegisteredNames();
}

std::string TempPng(const std::string& name) {
    // The process id keeps two test runs at once (two checkouts) from sharing a picture.
    return (std::filesystem::temp_directory_path() /
            ("pelomar-smoke-" + std::to_string(getpid()) + "-" + name + ".png")).string();
}

class EveryScene : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryScene, RunsOffscreenAndDrawsAPicture) {
    std::string png = TempPng(GetParam());
    // A picture left from an earlier run must not pass for this one's.
    std::filesystem::remove(png);
    Result r = RunProgram("--headless --scene '" + GetParam() + "' --frames 120 --screenshot '" + png + "'");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    engine::Screenshot shot = engine::Screenshot::LoadPng(png);
    ASSERT_FALSE(shot.Empty()) << r.output;
    EXPECT_EQ(shot.width, 1280);
    EXPECT_EQ(shot.height, 720);
    // Not one flat colour: something was drawn.
    EXPECT_GT(shot.CountDiffering(), shot.pixels.size() / 100) << r.output;
    std::filesystem::remove(png);
}

INSTANTIATE_TEST_SUITE_P(Program, EveryScene, ::testing::ValuesIn(SceneNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string n;
                             // googletest allows only letters, digits and underscores in these
                             // names, so a scene called `A-B` becomes `A_B`. The cast is needed
                             // because `isalnum` is undefined for negative values.
                             for (char c : info.param) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return n;
                         });
// Without any registered scene there are no cases, which googletest would otherwise report as a
// failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryScene);

TEST(Program, HelpListsTheFlagsAndTheGamesScreens) {
    Result r = RunProgram("--help");
    EXPECT_EQ(r.exitCode, 0);
    for (const char* flag : {"--scene", "--size", "--data-dir", "--fullscreen", "--headless", "--frames",
                             "--screenshot"}) {
        EXPECT_NE(r.output.find(flag), std::string::npos) << flag;
    }
    for (const std::string& name : SceneNames()) {
        const bool listed = r.output.find("  " + name + "\n") != std::string::npos;
        // The renderer's test screen is no screen of the game's (it still opens with --scene).
        EXPECT_EQ(listed, name != "TestScreen") << name;
    }
}

// Where there is no display a window cannot open: one line that says what to do, exit code 1,
// none of the system libraries' own complaints, and no invisible game left running.
TEST(Program, WithoutADisplayItSaysSoAndStops) {
    const char* cases[] = {
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",  // SDL falls back to drawing into memory
        "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11",  // the display system does not start
    };
    for (const char* env : cases) {
        Result r = RunProgram("--frames 600", std::string("timeout 20 ") + env);
        EXPECT_EQ(r.exitCode, 1) << env << "\n" << r.output;
        EXPECT_EQ(r.output, "No display found; use --headless to run without a window\n") << env;
    }
}

TEST(Program, SizeSetsTheOffscreenPicturesSize) {
    std::string png = TempPng("size");
    for (auto [w, h] : {std::pair{800, 600}, std::pair{1920, 1080}}) {
        std::filesystem::remove(png);
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        Result r = RunProgram("--headless --frames 2 --size " + size + " --screenshot '" + png + "'");
        ASSERT_EQ(r.exitCode, 0) << r.output;
        engine::Screenshot shot = engine::Screenshot::LoadPng(png);
        EXPECT_EQ(shot.width, w) << size;
        EXPECT_EQ(shot.height, h) << size;
    }
    std::filesystem::remove(png);
}

TEST(Program, BadCommandLinesPrintTheUsageAndExitTwo) {
    const char* cases[] = {"--bogus", "--scene NoSuchScene", "--scene", "--frames 0", "--frames ten",
                           "--frames 12x", "--screenshot", "--size", "--size 800", "--size 800x", "--size 0x600",
                           "--size 800x600x2"};
    for (const char* args : cases) {
        Result r = RunProgram(args);
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_NE(r.output.find("Usage: pelomar"), std::string::npos) << args;
        EXPECT_NE(r.output.find("Scenes:"), std::string::npos) << args;
    }
}

TEST(Program, HeadlessRunWritesAPictureOfTheRequestedFrame) {
    std::string png = TempPng("default");
    std::filesystem::remove(png);
    Result r = RunProgram("--headless --frames 3 --screenshot '" + png + "' --print-startup");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("startup: "), std::string::npos) << r.output;
    engine::Screenshot shot = engine::Screenshot::LoadPng(png);
    EXPECT_EQ(shot.width, 1280);
    EXPECT_EQ(shot.height, 720);
    std::filesystem::remove(png);
}

TEST(Program, UnwritablePictureFails) {
    // The command line itself is valid here, hence exit code 1 and not 2.
    Result r = RunProgram("--headless --frames 1 --screenshot /nonexistent-dir/x.png");
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("Cannot write the picture /nonexistent-dir/x.png"), std::string::npos) << r.output;
}

}  // namespace
