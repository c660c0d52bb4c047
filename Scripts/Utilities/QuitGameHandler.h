#pragma once
#include "engine/Core/Component.h"

namespace Pelomar::Utilities {

// Ends the game; bound to a quit button.
class QuitGameHandler : public engine::Component {
public:
    void Quit();
};

}  // namespace Pelomar::Utilities
