#pragma once
#include <string_view>

#include "engine/Core/Ref.h"

namespace engine {
class Sprite;
}

// The answer puzzle's pictures, drawn by code: one per card of what to do in an earthquake.
namespace scenes::art {

// The card picture named `name` ("merunduk", "berlindung", "berpegangan", "keluar", "lift",
// "jendela"); unset for another name.
engine::Ref<engine::Sprite> QuakeCardPicture(std::string_view name);
// A magnifying glass, on the "Periksa" button.
engine::Ref<engine::Sprite> CheckButtonPicture();
// The menu tile: a card going into a numbered slot.
engine::Ref<engine::Sprite> SubmitPuzzleMenuPicture();

}  // namespace scenes::art
