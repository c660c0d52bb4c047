/*
 * Shows the win panel and starts the celebration when the success event carries the id
 * "GIMiniGame"; other ids are ignored, and an unset panel or stage skips just its own half.
 */
#include "scenes/GIClassification/GIWinPanel.h"

#include <string>

#include "engine/Core/GameObject.h"
#include "scenes/Celebration.h"
#include "Scripts/Events/GameEventManager.h"

namespace scenes {

using Pelomar::Events::GameEventManager;

void GIWinPanel::OnEnable() {
    GameEventManager::OnMiniGameSuccess.Subscribe(this, [this](const std::string& id) {
        if (id == "GIMiniGame") Show();
    });
}

// The bus outlives the screen: the listener goes with it.
void GIWinPanel::OnDisable() { GameEventManager::OnMiniGameSuccess.Unsubscribe(this); }

void GIWinPanel::Show() {
    if (panel) panel->SetActive(true);
    if (stage) Celebrate(stage.get());
}

}  // namespace scenes
