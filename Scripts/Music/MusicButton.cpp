/*
 * Flips the stored music switch and makes the volume and the picture follow it.
 */
#include "Scripts/Music/MusicButton.h"

#include "engine/Core/Log.h"
#include "engine/Platform/Prefs.h"
#include "Scripts/Music/MusicSettings.h"
#include "Scripts/Music/MusicVolume.h"
#include "Scripts/Music/SpriteSwapper.h"

void MusicButton::Start() {
    m_spriteSwapper = GetComponent<SpriteSwapper>();
    if (!m_spriteSwapper) engine::Log::Error("[MusicButton] No SpriteSwapper on the button; its picture is not swapped.");
    m_on = MusicSettings::MusicOn();
    // The picture starts out as on, so music stored as off needs one swap to match.
    if (!m_on && m_spriteSwapper) m_spriteSwapper->SwapSprite();
}

void MusicButton::Toggle() {
    m_on = !m_on;
    engine::Prefs::SetInt(MusicSettings::kMusicOnKey, m_on ? 1 : 0);
    engine::Prefs::Save();
    // EffectiveVolume reads the switch back from the settings, so the new value has to be stored
    // first.
    ApplyMusicVolume(MusicSettings::EffectiveVolume());
    if (m_spriteSwapper) m_spriteSwapper->SwapSprite();
}

void MusicButton::ToggleSprite() { Toggle(); }
