#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Log.h"

namespace engine::testing {

struct LogLine {
    LogLevel level;
    std::string text;
};

// A fresh headless engine for one test: statics reset, the log recorded, time stepped by hand.
// A plain class, so that any test framework (or none) can drive it.
class Harness {
public:
    explicit Harness(int width = 1920, int height = 1080);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // One frame of dt seconds.
    void Step(double dt);
    // Frames of dt until at least `seconds` have passed (the last frame may end past it).
    void Advance(double seconds, double dt);
    long long frame() const;

    // The log, in order.
    const std::vector<LogLine>& log() const { return log_; }
    bool Logged(std::string_view text) const;
    bool Logged(LogLevel level, std::string_view text) const;
    std::size_t CountLogged(std::string_view text) const;
    void ClearLog() { log_.clear(); }

    // Random draws: seeded, or each draw takes the next scripted unit value.
    void Seed(unsigned seed);
    void ScriptRandom(std::vector<float> units);
    std::size_t scriptedRandomLeft() const;

    // Builds a registered scene now.
    bool LoadScene(std::string_view name);

    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_, height_;
    std::vector<LogLine> log_;
    int sink_ = 0;
};

}  // namespace engine::testing
