/*
 * Sets up the engine without a window and drives it by hand: input calls queue events, and Step
 * runs the frame that takes them. Almost all state sits behind static calls (engine, input,
 * random, preferences, audio), so two harnesses alive at once would share it. The harness itself
 * keeps only its size, the recorded log, the canvas and its scale.
 */
#include "engine/Backends/Headless/Harness.h"

#include <cstdlib>

#include "engine/Backends/Sdl/SdlImageCodec.h"
#include "engine/Backends/Video/FfmpegVideoDecoder.h"
#include "engine/Core/Engine.h"
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Core/GameObject.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/SceneManager.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/UiSystem.h"

namespace engine::testing {

Harness::Harness(int width, int height) : width_(width), height_(height) {
    SceneManager::Install();
    InstallUi();
    AudioMixer::Install();
    Application::Install();
    Engine::Reset();
    Canvas::SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    // Settings live in memory and audio is recorded, so tests read both and touch no user file.
    Prefs::UseMemoryStore();
    // Pictures decode as in the program; web addresses are recorded and count as opened.
    InstallSdlImageCodec();
    InstallFfmpegVideoDecoder();
    Application::SetUrlOpener([](const std::string&) { return true; });
    AudioMixer::Get().SetRecording(true);
    // Standard error stays quiet unless asked for, so a failing test shows its own output.
    Log::SetStderrEnabled(std::getenv("PELOMAR_TEST_LOG") != nullptr);
    // The sink captures this, so it must be removed before log_ goes. The text arrives as a view
    // and is copied, so the record owns its strings.
    sink_ = Log::AddSink([this](LogLevel level, std::string_view text) { log_.push_back({level, std::string(text)}); });
}

Harness::~Harness() {
    // The sink goes first, so nothing logged during the reset below is recorded.
    Log::RemoveSink(sink_);
    Engine::Reset();
    Log::SetStderrEnabled(true);
}

void Harness::Step(double dt) { Engine::Get().Step(dt); }

void Harness::Advance(double seconds, double dt) {
    // The end is fixed on the unscaled clock, so a changed time scale does not alter the span.
    // Zero or negative seconds run no frame.
    double end = Time::unscaledTimeAsDouble() + seconds;
    while (Time::unscaledTimeAsDouble() < end) Step(dt);
}

long long Harness::frame() const { return Time::frameCount(); }

bool Harness::Logged(std::string_view text) const { return CountLogged(text) > 0; }

bool Harness::Logged(LogLevel level, std::string_view text) const {
    for (auto& l : log_) {
        if (l.level == level && l.text == text) return true;
    }
    return false;
}

// Compares the whole text, so a line that merely contains it does not count.
std::size_t Harness::CountLogged(std::string_view text) const {
    std::size_t n = 0;
    for (auto& l : log_) n += l.text == text ? 1 : 0;
    return n;
}

void Harness::Seed(unsigned seed) { Random::InitState(seed); }
void Harness::ScriptRandom(std::vector<float> units) { Random::Script(std::move(units)); }
std::size_t Harness::scriptedRandomLeft() const { return Random::scriptedLeft(); }

const std::vector<std::string>& Harness::openedUrls() const { return Application::openedUrls(); }

bool Harness::LoadScene(std::string_view name) { return SceneManager::LoadSceneNow(name); }

Canvas* Harness::canvas() {
    Canvas* c = canvas_.get();
    // A canvas already marked for destruction, or left in another scene, is replaced rather than
    // handed out.
    if (!c || c->pendingDestroy() || c->gameObject().scene() != Engine::Get().activeScene()) {
        GameObject* root = GameObject::Create("Canvas");
        c = root->AddComponent<Canvas>();
        c->scaleFactor = scaleFactor_;
        c->UpdatePlacement();
        canvas_ = c;
    }
    return c;
}

void Harness::SetScaleFactor(float f) {
    // Stored before canvas() is called, so a canvas made there, or later, starts at this scale.
    scaleFactor_ = f;
    Canvas* c = canvas();
    c->scaleWithScreenSize = false;
    c->scaleFactor = f;
    c->UpdatePlacement();
}

void Harness::Press(Vec2 p, int id) {
    if (id == -1) {
        Input::QueueMouseButton(0, true, p);
    } else {
        Input::QueueTouch(id, TouchPhase::Began, p);
    }
}

void Harness::Move(Vec2 p, int id) {
    if (id == -1) {
        Input::QueueMouseMove(p);
    } else {
        Input::QueueTouch(id, TouchPhase::Moved, p);
    }
}

void Harness::Release(Vec2 p, int id) {
    if (id == -1) {
        Input::QueueMouseButton(0, false, p);
    } else {
        Input::QueueTouch(id, TouchPhase::Ended, p);
    }
}

// There is no mouse branch here: the id goes out as a touch whatever its value.
void Harness::Cancel(Vec2 p, int id) { Input::QueueTouch(id, TouchPhase::Canceled, p); }

void Harness::Tap(Vec2 p, int id) {
    // The input phase takes a release in a later frame than its press.
    Press(p, id);
    Release(p, id);
}

void Harness::Drag(Vec2 from, Vec2 to, int steps, double dt, int id) {
    // Keeps the division below off zero; a drag of 0 steps becomes one move straight to the end.
    if (steps < 1) steps = 1;
    Press(from, id);
    Step(dt);
    for (int i = 1; i <= steps; ++i) {
        // Counting from 1 makes the last move land on the end point: 4 steps give 0.25, 0.5, 0.75
        // and 1, and six frames with the press and release.
        float t = static_cast<float>(i) / static_cast<float>(steps);
        Move(Vec2::LerpUnclamped(from, to, t), id);
        Step(dt);
    }
    Release(to, id);
    Step(dt);
}

void Harness::Hold(Key k) { Input::QueueKey(k, true); }
void Harness::Lift(Key k) { Input::QueueKey(k, false); }

}  // namespace engine::testing
