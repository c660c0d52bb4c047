#include "engine/Backends/Headless/Harness.h"

#include <cstdlib>

#include "engine/Core/Engine.h"
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Platform/SceneManager.h"
#include "scenes/SceneList.h"

namespace engine::testing {

Harness::Harness(int width, int height) : width_(width), height_(height) {
    scenes::RegisterScenes();
    SceneManager::Install();
    Engine::Reset();
    // Standard error stays quiet unless asked for, so a failing test shows its own output.
    Log::SetStderrEnabled(std::getenv("PELOMAR_TEST_LOG") != nullptr);
    sink_ = Log::AddSink([this](LogLevel level, std::string_view text) { log_.push_back({level, std::string(text)}); });
}

Harness::~Harness() {
    Log::RemoveSink(sink_);
    Engine::Reset();
    Log::SetStderrEnabled(true);
}

void Harness::Step(double dt) { Engine::Get().Step(dt); }

void Harness::Advance(double seconds, double dt) {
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

std::size_t Harness::CountLogged(std::string_view text) const {
    std::size_t n = 0;
    for (auto& l : log_) n += l.text == text ? 1 : 0;
    return n;
}

void Harness::Seed(unsigned seed) { Random::InitState(seed); }
void Harness::ScriptRandom(std::vector<float> units) { Random::Script(std::move(units)); }
std::size_t Harness::scriptedRandomLeft() const { return Random::scriptedLeft(); }

bool Harness::LoadScene(std::string_view name) { return SceneManager::LoadSceneNow(name); }

}  // namespace engine::testing
