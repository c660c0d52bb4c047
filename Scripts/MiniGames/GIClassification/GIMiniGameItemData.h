#pragma once
#include <string>

#include "engine/Core/Asset.h"
#include "engine/Core/Ref.h"
#include "Scripts/MiniGames/GIClassification/GICategory.h"

namespace engine {
class Sprite;
}

namespace Pelomar::MiniGames::GIClassification {

// One food of the sorting game. Authored as data and only read by the game.
class GIMiniGameItemData : public engine::Asset {
public:
    GIMiniGameItemData() : engine::Asset("NewGIItem") {}

    // Authoring identifier; the game does not read it.
    std::string id;
    // The food's name on its card and in the feedback.
    std::string itemName;
    // The food's picture on its card and in the feedback.
    engine::Ref<engine::Sprite> itemImage;
    // The zone the food belongs in.
    GICategory correctCategory = GICategory::Unassigned;
    // Why it belongs there; added to the feedback after a mistake.
    std::string educationalNote;
};

}  // namespace Pelomar::MiniGames::GIClassification
