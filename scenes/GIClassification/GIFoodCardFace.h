#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace engine {
class TextLabel;
}

namespace scenes {

// The face of one food card: once the game has bound the card to its food, a food without a drawn
// picture gets its emoji written on the plain card (the game itself writes the name).
class GIFoodCardFace : public engine::Component {
public:
    engine::Ref<engine::TextLabel> pictureLabel;

    void Start() override;
};

}  // namespace scenes
