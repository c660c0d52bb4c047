/*
 * Reads the settings afresh on each call, so a switch or volume just stored counts at once.
 */
#include "Scripts/Music/MusicSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/Platform/Prefs.h"

namespace MusicSettings {

bool MusicOn() { return std::clamp(engine::Prefs::GetInt(kMusicOnKey, 1), 0, 1) == 1; }

float SoundOn() { return static_cast<float>(std::clamp(engine::Prefs::GetInt(kSoundOnKey, 1), 0, 1)); }

float StoredVolume() {
    const float v = engine::Prefs::GetFloat(kVolumeKey, 1.0f);
    // Tested before clamping because clamp lets NaN through; infinity also gives 1, while -0.5
    // gives 0.
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
}

float EffectiveVolume() { return MusicOn() ? StoredVolume() : 0.0f; }

}  // namespace MusicSettings
