/*
 * Fills in each switch only when its key is missing, so a stored 0 is left as it is.
 */
#include "Scripts/Music/InitialAudioSettings.h"

#include "engine/Platform/Prefs.h"
#include "Scripts/Music/MusicSettings.h"

void InitialAudioSettings::Awake() {
    if (!engine::Prefs::HasKey(MusicSettings::kMusicOnKey)) engine::Prefs::SetInt(MusicSettings::kMusicOnKey, 1);
    if (!engine::Prefs::HasKey(MusicSettings::kSoundOnKey)) engine::Prefs::SetInt(MusicSettings::kSoundOnKey, 1);
}
