#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// One generator for the whole game, seeded from the clock. The game never seeds it; tests may
// seed it or script the exact unit values that the next draws take.
class Random {
public:
    // min included, max excluded; max <= min gives min.
    static int Range(int min, int max);
    // a + (b - a) x u for either order, both ends included.
    static float Range(float a, float b);
    // A unit value in [0, 1].
    static float value();

    static void InitState(std::uint32_t seed);
    // Each following draw takes the next value of the script until it runs out.
    static void Script(std::vector<float> units);
    static std::size_t scriptedLeft();
    static void ResetForTests();

private:
    static float NextUnit();
};

}  // namespace engine
