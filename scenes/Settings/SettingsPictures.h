#pragma once
#include "engine/Core/Ref.h"

namespace engine {
class Sprite;
}

// The settings screen's pictures, drawn by code once per engine: the music and sound switches in
// their on and off states, and the menu tile's cog.
namespace scenes::art {

engine::Ref<engine::Sprite> MusicOnPicture();
engine::Ref<engine::Sprite> MusicOffPicture();
engine::Ref<engine::Sprite> SoundOnPicture();
engine::Ref<engine::Sprite> SoundOffPicture();
engine::Ref<engine::Sprite> SettingsMenuPicture();

}  // namespace scenes::art
