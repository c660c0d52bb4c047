#pragma once
#include <optional>
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace engine {
class GameObject;
class TextLabel;
}  // namespace engine

namespace scenes {

// What an item's card shows: a drawn picture stands for itself; without one the item's emoji
// stands on the plain card. The name is written below either.
struct CardFace {
    bool drawn = false;
    std::string emoji;
    std::string name;
};

// The face of an item card (a falling flood object, an emergency-bag item): once the game has
// bound the card to its item, the card's start writes the picture and the name.
class ItemCardFace : public engine::Component {
public:
    engine::Ref<engine::TextLabel> pictureLabel;
    engine::Ref<engine::TextLabel> nameLabel;
    // Reads the face from the card's own item component; nothing while the card is unbound.
    std::optional<CardFace> (*describe)(engine::GameObject& card) = nullptr;

    void Start() override;
};

}  // namespace scenes
