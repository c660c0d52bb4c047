#pragma once
#include <span>
#include <string_view>

#include "engine/Math/Color.h"

namespace engine {
class Scene;
}

namespace scenes {

// One game screen the menu can open: its scene name, the title on its button, the button's colour.
struct MenuEntry {
    std::string_view scene;
    std::string_view title;
    engine::Color color;
};

// Every game screen the menu knows, in menu order. A button appears only for the screens that are
// registered, so a new game needs one line here and its registration in SceneList.cpp.
std::span<const MenuEntry> MenuEntries();

// The main menu: the game's title and one large button per registered game screen, each loading
// its screen through the loader, and a way to quit.
void BuildMainMenuScene(engine::Scene& scene);

}  // namespace scenes
