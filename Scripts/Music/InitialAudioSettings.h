#pragma once
#include "engine/Core/Component.h"

// Writes the music and sound switches as on (1) into the stored settings where they are missing,
// without saving, so every later reader finds them.
class InitialAudioSettings : public engine::Component {
public:
    void Awake() override;
};
