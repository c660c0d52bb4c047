/*
 * Keeps the switch's state, the stored setting, the listener volume and the button picture in
 * step.
 */
#include "scenes/Settings/SoundEffectsSwitch.h"

#include "engine/Media/AudioListener.h"
#include "engine/Media/AudioSource.h"
#include "engine/Platform/Prefs.h"
#include "Scripts/Music/MusicSettings.h"
#include "Scripts/Music/SpriteSwapper.h"

namespace scenes {

void SoundEffectsSwitch::Start() {
    m_spriteSwapper = GetComponent<SpriteSwapper>();
    m_on = MusicSettings::SoundOn() > 0;
    // The button is built showing its on picture, so a stored off needs exactly one swap.
    if (!m_on && m_spriteSwapper) m_spriteSwapper->SwapSprite();
}

void SoundEffectsSwitch::Toggle() {
    m_on = !m_on;
    engine::Prefs::SetInt(MusicSettings::kSoundOnKey, m_on ? 1 : 0);
    engine::Prefs::Save();
    // Raised before the test sound plays.
    engine::AudioListener::volume = m_on ? 1.0f : 0.0f;
    if (m_spriteSwapper) m_spriteSwapper->SwapSprite();
    if (m_on && testSound) testSound->Play();
}

}  // namespace scenes
