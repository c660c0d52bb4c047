#pragma once
#include <string_view>

namespace engine {
class Scene;
}

namespace scenes {

inline constexpr std::string_view kFloodCleanupScene = "FloodCleanup";

// The flood clean-up game: rubbish and other things fall toward the flood water, the child taps
// the rubbish into the bin before the water fills the screen; Bima and Tara remark in a speech
// bubble, the round ends with a dialogue and a panel to play again or go back to the menu.
void BuildFloodCleanupScene(engine::Scene& scene);

}  // namespace scenes
