#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Color.h"

namespace engine {
class Image;
}

namespace Pelomar::MiniGames::DefinitionMatching {
class UIDefinitionNode;
class UITermNode;
}  // namespace Pelomar::MiniGames::DefinitionMatching

namespace scenes {

// The look of a matching card as the game goes: a term glows while its line is dragged, and a card
// turns green and a tick pops up on it the moment it is matched.
class MatchCardFace : public engine::Component {
public:
    // The card picture to tint.
    engine::Ref<engine::Image> card;
    // The tick badge, shown once matched.
    engine::Ref<engine::Image> tick;
    // The node the card belongs to: a term or a definition.
    engine::Ref<Pelomar::MiniGames::DefinitionMatching::UITermNode> term;
    engine::Ref<Pelomar::MiniGames::DefinitionMatching::UIDefinitionNode> definition;

    engine::Color idleColor{1, 1, 1, 1};
    engine::Color draggingColor{1, 1, 1, 1};
    engine::Color matchedColor{0.80f, 0.95f, 0.80f, 1};
    // Seconds of the tick's pop when matched.
    float hopSeconds = 0.3f;

    bool matched() const { return matched_; }

    void Start() override;
    void Update() override;

private:
    bool IsMatched() const;

    bool matched_ = false;
    float hop_ = -1;  // seconds into the hop; negative when there is none
};

}  // namespace scenes
