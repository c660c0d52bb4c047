#pragma once
#include "Scripts/Dialog/SpeakerLine.h"

namespace Pelomar::MiniGames::SiagaBag {

// One remark of a character about an item, shown in the speech bubble: the speech-bubble line
// every game with remarks shares.
using SiagaSpeech = Dialog::SpeakerLine;

}  // namespace Pelomar::MiniGames::SiagaBag
