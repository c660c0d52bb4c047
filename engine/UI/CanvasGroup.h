#pragma once
#include "engine/Core/Component.h"

namespace engine {

// Fades its members (alpha multiplies their colours) and can stop them from taking pointer hits.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
};

}  // namespace engine
