#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace engine {
class GameObject;
}

namespace scenes {

// Listens on the game's bus while the screen is open: when the food sorting game reports a full,
// right board, it shows the "Hebat!" panel and a short celebration over the screen.
class GIWinPanel : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;
    // Where the celebration bursts (the screen's canvas root).
    engine::Ref<engine::GameObject> stage;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();
};

}  // namespace scenes
