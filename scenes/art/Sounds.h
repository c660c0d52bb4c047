#pragma once
#include "engine/Core/Ref.h"

namespace engine {
class AudioClip;
}

// The game's small feedback sounds, made by code once per engine and shared by every screen, so a
// right move, a wrong move and a win sound the same in every game.
namespace scenes::art {

// A bright two-note "ding" for a right move.
engine::Ref<engine::AudioClip> RewardSound();
// A soft, low, falling "oops" for a wrong move: gentle, never a buzzer.
engine::Ref<engine::AudioClip> OopsSound();
// A soft short "pop" for picking something up (a puzzle piece, a card).
engine::Ref<engine::AudioClip> GrabSound();
// A short rising tune for a win.
engine::Ref<engine::AudioClip> CheerSound();

}  // namespace scenes::art
