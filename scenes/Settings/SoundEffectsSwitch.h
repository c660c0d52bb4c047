#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace engine {
class AudioSource;
}
class SpriteSwapper;

namespace scenes {

// The sound-effects switch of the settings screen: "sound_on" is the listener volume, which every
// sound but the music follows. A tap flips it, stores and saves it, shows the matching picture and,
// when switched on, plays a test sound so the child hears what came back.
class SoundEffectsSwitch : public engine::Component {
public:
    engine::Ref<engine::AudioSource> testSound;

    void Toggle();

    void Start() override;

private:
    engine::Ref<SpriteSwapper> m_spriteSwapper;
    bool m_on = true;
};

}  // namespace scenes
