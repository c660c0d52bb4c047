/*
 * Draws random numbers from one shared generator, or from a script while it lasts. Both Range
 * overloads and value go through NextUnit, so each takes one script entry, except an integer Range
 * that is empty and draws nothing.
 */
#include "engine/Core/Random.h"

#include <chrono>
#include <cmath>
#include <random>

namespace engine {

namespace {
std::mt19937& Generator() {
    static std::mt19937 gen(static_cast<std::uint32_t>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
    return gen;
}
std::vector<float> g_script;
std::size_t g_scriptPos = 0;
}  // namespace

float Random::NextUnit() {
    if (g_scriptPos < g_script.size()) {
        float u = g_script[g_scriptPos++];
        return u < 0 ? 0 : (u > 1 ? 1 : u);
    }
    // 24 random bits over 2^24 - 1 so that both ends are reachable.
    std::uint32_t bits = Generator()() >> 8;
    return static_cast<float>(bits) / 16777215.0f;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    float u = NextUnit();
    // The span is 64-bit because max - min can exceed an int.
    std::int64_t span = static_cast<std::int64_t>(max) - min;
    auto k = static_cast<std::int64_t>(std::floor(static_cast<double>(u) * static_cast<double>(span)));
    // A unit value of exactly 1 would give max: for Range(0, 10), k is 10 and is cut to 9.
    if (k > span - 1) k = span - 1;
    return static_cast<int>(min + k);
}

float Random::Range(float a, float b) { return a + (b - a) * NextUnit(); }

float Random::value() { return NextUnit(); }

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

void Random::Script(std::vector<float> units) {
    g_script = std::move(units);
    g_scriptPos = 0;
}

std::size_t Random::scriptedLeft() { return g_script.size() - g_scriptPos; }

void Random::ResetForTests() {
    g_script.clear();
    g_scriptPos = 0;
    // The fixed seed makes draws after a reset repeatable.
    Generator().seed(12345u);
}

}  // namespace engine
