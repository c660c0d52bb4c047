#pragma once
#include <string_view>

namespace engine {
class Scene;
}

namespace scenes {

inline constexpr std::string_view kSettingsScene = "Settings";

// The settings screen ("Pengaturan"): the music on/off button and its volume slider, the sound
// effects switch with a test sound, and the way back to the menu.
void BuildSettingsScene(engine::Scene& scene);

}  // namespace scenes
