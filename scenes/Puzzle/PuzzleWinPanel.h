#pragma once
#include <string_view>

namespace engine {
class GameObject;
}

namespace scenes {

// The end of a puzzle round: "Hebat!", a message, "Main lagi" (the same screen again, fresh) and
// "Menu". Made hidden; the screen shows it on the win.
engine::GameObject* MakePuzzleWinPanel(engine::GameObject* root, std::string_view message,
                                       std::string_view replayScene);

}  // namespace scenes
