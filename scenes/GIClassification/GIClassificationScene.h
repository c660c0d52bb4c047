#pragma once
#include <string_view>

namespace engine {
class Scene;
}

namespace scenes {

inline constexpr std::string_view kGIClassificationScene = "GIClassification";

// The food sorting game: a tray of food cards, two big zones for foods of low and of high
// glycaemic index, a check button, the feedback popup that explains each mistake, and a "Hebat!"
// panel with a celebration when every food lies in its right zone.
void BuildGIClassificationScene(engine::Scene& scene);

}  // namespace scenes
