#pragma once
#include "engine/Core/Component.h"

namespace engine {

// The ears of the scene. Its `volume` is global: it scales every audio source except those that
// ignore the listener volume (the background music).
class AudioListener : public Component {
public:
    static inline float volume = 1.0f;  // 0..1; reset to 1 with a fresh engine
};

}  // namespace engine
