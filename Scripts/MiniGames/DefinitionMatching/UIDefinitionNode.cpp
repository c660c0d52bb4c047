/*
 * Gives a definition node its id and text and clears its matched flag, so ValidateMatch can accept
 * it.
 */
#include "Scripts/MiniGames/DefinitionMatching/UIDefinitionNode.h"

#include <utility>

#include "engine/UI/TextLabel.h"

namespace Pelomar::MiniGames::DefinitionMatching {

void UIDefinitionNode::Setup(std::string id, const std::string& text) {
    assignedId_ = std::move(id);
    if (itemText) itemText->SetText(text);
    isMatched_ = false;
}

}  // namespace Pelomar::MiniGames::DefinitionMatching
