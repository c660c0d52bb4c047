// The backend's hush for the system libraries' own diagnostics: standard error is held back while
// SDL probes devices and comes back unchanged afterwards.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Backends/Sdl/QuietStderr.h"

namespace {

// Runs `body` with standard error written into a file and returns what reached it.
template <typename F>
std::string StderrOf(F body) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("pelomar-quiet-" + std::to_string(getpid()) + ".txt")).string();
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, STDERR_FILENO);
    close(file);
    body();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::filesystem::remove(path);
    return text.str();
}

TEST(QuietStderr, HoldsBackWhatIsWrittenWhileItLivesAndNothingAfter) {
    const std::string out = StderrOf([] {
        std::fputs("before\n", stderr);
        {
            engine::QuietStderr quiet;
            std::fputs("ALSA lib noise\n", stderr);
            // Libraries write to the descriptor itself too.
            [[maybe_unused]] const auto written = ::write(STDERR_FILENO, "raw noise\n", 10);
        }
        std::fputs("after\n", stderr);
    });
    EXPECT_EQ(out, "before\nafter\n");
}

TEST(QuietStderr, NestedHushesRestoreInTurn) {
    const std::string out = StderrOf([] {
        engine::QuietStderr outer;
        {
            engine::QuietStderr inner;
            std::fputs("inner\n", stderr);
        }
        std::fputs("outer\n", stderr);
    });
    EXPECT_EQ(out, "");
    EXPECT_EQ(StderrOf([] { std::fputs("back\n", stderr); }), "back\n");
}

}  // namespace
