#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace engine {
class TextLabel;
}

namespace scenes {

// The face of one emergency-bag card: once the game has bound the card to its item, it writes the
// item's picture (an emoji, when the item has no drawn picture) and its name on the card.
class SiagaItemCard : public engine::Component {
public:
    engine::Ref<engine::TextLabel> pictureLabel;
    engine::Ref<engine::TextLabel> nameLabel;

    void Start() override;
};

}  // namespace scenes
