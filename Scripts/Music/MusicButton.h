#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

class SpriteSwapper;

// The music on/off button, stored as "music_on". One toggle keeps the sound, the setting, the
// settings file and the picture in agreement.
class MusicButton : public engine::Component {
public:
    // Bound to the button's click: flips the music on or off, plays it at its volume or silences
    // it, stores and saves "music_on", and shows the matching picture.
    void Toggle();
    // The same toggle, as the volume screen's switch asks for it.
    void ToggleSprite();

    void Start() override;

private:
    engine::Ref<SpriteSwapper> m_spriteSwapper;
    bool m_on = true;
};
