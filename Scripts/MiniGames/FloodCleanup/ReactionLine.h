#pragma once
#include "Scripts/Dialog/SpeakerLine.h"

namespace Pelomar::MiniGames::FloodCleanup {

// One remark of Bima or Tara in the flood game's speech bubble: the speech-bubble line every game
// with remarks shares.
using ReactionLine = Dialog::SpeakerLine;

}  // namespace Pelomar::MiniGames::FloodCleanup
