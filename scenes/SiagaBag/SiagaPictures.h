#pragma once
#include <string_view>

#include "engine/Core/Ref.h"

namespace engine {
class Sprite;
}

// The emergency bag game's pictures, drawn by code once per engine.
namespace scenes::art {

// The plain card every item stands on (the item template's own picture).
engine::Ref<engine::Sprite> SiagaCardSprite();
// An item's drawn picture on its card by name ("peluit", "selimut"); unset for a name it does not know.
engine::Ref<engine::Sprite> SiagaItemPicture(std::string_view name);
// The emergency backpack.
engine::Ref<engine::Sprite> SiagaBagSprite();

}  // namespace scenes::art
