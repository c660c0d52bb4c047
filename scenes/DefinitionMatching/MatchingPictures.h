#pragma once
#include "engine/Core/Ref.h"

namespace engine {
class Sprite;
}

// The matching game's drawn pictures. The cards are white so that the screen tints them (pink for
// a term, green once matched).
namespace scenes::art {

// The menu tile: two terms joined to two definitions by lines.
engine::Ref<engine::Sprite> MatchingMenuPicture();
// A term card and a definition card, painted at their size on screen so the corners stay round.
engine::Ref<engine::Sprite> MatchTermCardSprite();
engine::Ref<engine::Sprite> MatchDefinitionCardSprite();
// The round knob where a line starts or ends.
engine::Ref<engine::Sprite> MatchDotSprite();
// A green badge with a white tick, shown on a matched card.
engine::Ref<engine::Sprite> MatchTickSprite();

}  // namespace scenes::art
