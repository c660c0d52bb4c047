#pragma once
#include "engine/Core/Ref.h"

namespace engine {
class Sprite;
}

// The footprint game's pictures, drawn by code once per engine.
namespace scenes::art {

// A right footprint pointing up, white with a grey rim, so the game's tint colours it.
engine::Ref<engine::Sprite> FootprintPicture();
// The safe place: an aid tent with a red and white flag.
engine::Ref<engine::Sprite> TentPicture();
// The officer standing and waving: orange helmet, orange jacket with shining stripes.
engine::Ref<engine::Sprite> OfficerPicture();
// The street behind the path: two kinds of house, a round tree and the sun.
engine::Ref<engine::Sprite> HousePicture(int kind);
engine::Ref<engine::Sprite> TreePicture();
engine::Ref<engine::Sprite> SunPicture();
// The menu tile: footprints leading to the tent.
engine::Ref<engine::Sprite> IkutiPetugasMenuPicture();

}  // namespace scenes::art
