#pragma once
#include "engine/Core/Ref.h"

namespace engine {
class Sprite;
}

// The video screen's pictures, drawn by code: the menu tile and the control panel's symbols.
namespace scenes::art {

engine::Ref<engine::Sprite> VideoMenuPicture();
engine::Ref<engine::Sprite> VideoPlayIcon();
engine::Ref<engine::Sprite> VideoPauseIcon();
engine::Ref<engine::Sprite> VideoStopIcon();
// A red cross laid over the loudspeaker (SpeakerPicture) while the sound is off.
engine::Ref<engine::Sprite> VideoMutedCross();
// A screen with a play sign and an arrow going out of it: the video on the site, outside the game.
engine::Ref<engine::Sprite> VideoSiteIcon();

}  // namespace scenes::art
