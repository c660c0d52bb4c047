#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Vec2.h"
#include "engine/Platform/Input.h"
#include "engine/Media/AudioMixer.h"
#include "engine/Platform/Prefs.h"

namespace engine {
class Canvas;
}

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

    // Audio: every play, one-shot, stop, pause and end, with clip, time and volume.
    const std::vector<AudioEvent>& audio() const { return AudioMixer::Get().record(); }
    // Addresses handed to the system's browser.
    const std::vector<std::string>& openedUrls() const;
    // Stored settings: the in-memory store and how often it was saved.
    struct PrefsView {
        const std::map<std::string, Prefs::Value, std::less<>>& values() const { return Prefs::values(); }
        int saveCount() const { return Prefs::saveCount(); }
    };
    PrefsView prefs() const { return {}; }

    // Builds a registered scene now.
    bool LoadScene(std::string_view name);

    int width() const { return width_; }
    int height() const { return height_; }

    // An overlay canvas of the harness size in the active scene, made when first asked for (and
    // made again when the scene changed), at the scale factor of SetScaleFactor (1 at first).
    engine::Canvas* canvas();
    void SetScaleFactor(float f);

    // Pointers at screen points (y-up from the bottom-left): the mouse is id -1, touches have
    // their finger ids. Press, Move and Release take effect in the next Step; Tap presses in the
    // next Step and releases in the one after; taps of several pointers queued before one Step
    // all press in that Step (each pointer's release waits on its own press only). Drag presses at `from` (one Step), moves in
    // `steps` equal Steps to `to`, and releases there (one more Step).
    void Press(Vec2 p, int id = -1);
    void Move(Vec2 p, int id = -1);
    void Release(Vec2 p, int id = -1);
    // A touch the system took away (a cancelled touch).
    void Cancel(Vec2 p, int id);
    void Tap(Vec2 p, int id = -1);
    void Drag(Vec2 from, Vec2 to, int steps, double dt, int id = -1);
    // Keys, taking effect in the next Step.
    void Hold(Key k);
    void Lift(Key k);

private:
    int width_, height_;
    float scaleFactor_ = 1.0f;
    Ref<Canvas> canvas_;
    std::vector<LogLine> log_;
    int sink_ = 0;
};

}  // namespace engine::testing
