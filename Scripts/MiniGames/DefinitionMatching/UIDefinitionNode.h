#pragma once
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace engine {
class RectTransform;
class TextLabel;
}  // namespace engine

namespace Pelomar::MiniGames::DefinitionMatching {

// A definition in the right column. It has no pointer handling of its own: a term's drag that
// ends over it (or over any of its children that take hits) asks the controller about it.
class UIDefinitionNode : public engine::Component {
public:
    // Shows the definition text.
    engine::Ref<engine::TextLabel> itemText;
    // The point where an accepted line ends.
    engine::Ref<engine::RectTransform> connectionAnchor;

    void Setup(std::string id, const std::string& text);
    void MarkAsMatched() { isMatched_ = true; }

    const std::string& assignedId() const { return assignedId_; }
    bool isMatched() const { return isMatched_; }

private:
    std::string assignedId_;
    bool isMatched_ = false;
};

}  // namespace Pelomar::MiniGames::DefinitionMatching
