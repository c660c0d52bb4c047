#pragma once
#include "engine/Core/Component.h"

// Starts the game's settings over: deletes every stored setting and reloads the screen, or only
// reloads it. Bound to buttons.
class GameResetter : public engine::Component {
public:
    void ResetEverything();
    void ReloadCurrentScene();
};
