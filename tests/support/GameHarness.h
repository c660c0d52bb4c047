#pragma once
#include "engine/Backends/Headless/Harness.h"
#include "scenes/SceneList.h"

namespace pelomar::testing {

// The headless harness with the game's screens registered, as the program has them. A bare
// engine harness holds no scenes: the engine knows nothing of the game.
class GameHarness : public engine::testing::Harness {
public:
    explicit GameHarness(int width = 1920, int height = 1080) : Harness(width, height) { scenes::RegisterScenes(); }
};

}  // namespace pelomar::testing
