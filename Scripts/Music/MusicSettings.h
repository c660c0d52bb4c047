#pragma once

// The stored music settings, read the same way by every music component: "music_on" (1 = on,
// 1 when missing), "sound_on" (the listener volume, 1 when missing) and "music_volume" (1.0 when
// missing). What is used as a volume is clamped to 0..1 and a value that is not a number reads as
// the default, so a damaged or foreign settings file never makes the music loud.
namespace MusicSettings {

inline constexpr const char* kMusicOnKey = "music_on";
inline constexpr const char* kSoundOnKey = "sound_on";
inline constexpr const char* kVolumeKey = "music_volume";

bool MusicOn();
float SoundOn();
float StoredVolume();
// What the music plays at: the stored volume when the music is on, silence when it is off.
float EffectiveVolume();

}  // namespace MusicSettings
