#pragma once
#include "engine/Core/Ref.h"

namespace engine {
class AudioClip;
}

// The footprint game's own sounds, made by code once per engine.
namespace scenes::art {

// A soft, low footstep: a short muffled thump.
engine::Ref<engine::AudioClip> FootstepSound();
// Arriving at the tent: a warm chord that rings out gently.
engine::Ref<engine::AudioClip> ArrivalSound();

}  // namespace scenes::art
