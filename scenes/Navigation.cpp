/*
 * Moves between screens through the loader when one exists, and gives screens a shared button that
 * leads back to the main menu.
 */
#include "scenes/Navigation.h"

#include <string>

#include "Scripts/UI/LoadingScreenManager.h"
#include "engine/Core/Log.h"
#include "engine/Platform/SceneManager.h"
#include "engine/UI/Button.h"
#include "engine/Core/RectTransform.h"
#include "scenes/Widgets.h"

namespace scenes {

void GoToScene(std::string_view name) {
    if (LoadingScreenManager* loader = LoadingScreenManager::Instance) {
        loader->LoadSceneByName(std::string(name));
        return;
    }
    if (!engine::SceneManager::LoadScene(name)) engine::Log::Error("Failed to load scene " + std::string(name));
}

engine::Button* MakeBackButton(engine::GameObject* parent) {
    constexpr engine::Vec2 size{300, 110};
    engine::Button* button = MakeButton(parent, "Kembali", "Kembali", {0, 0}, size, palette::orange,
                                        [] { GoToScene(kMainMenuScene); }, 52);
    engine::RectTransform& t = button->transform();
    // Pinned to the top-left corner, clear of the play field's centre.
    t.anchorMin = {0, 1};
    t.anchorMax = {0, 1};
    // With the pivot on the button's own top-left corner, the offset below is a plain margin: 32
    // units in and 32 down from the parent's corner.
    t.pivot = {0, 1};
    t.anchoredPosition = {32, -32};
    // Last among the siblings made so far, so it draws over them.
    t.SetAsLastSibling();
    return button;
}

}  // namespace scenes
