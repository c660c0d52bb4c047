#pragma once
#include <cstdint>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Media/AudioClip.h"

namespace engine {

// Plays a clip through the engine's mixer, and one-shot clips on top of it.
//
// `isPlaying` and `time` describe the source's own clip only; one-shots overlap it and each other,
// leave `clip` alone, and end by themselves. Stop() ends the clip and silences the one-shots too;
// Pause() holds both. Volume, mute and the listener volume are read every frame. The mixer keeps
// playback advancing with unscaled time, so a time scale of 0 does not stop sound. Disabling the
// source or its object stops it; destroying it silences it at once.
class AudioSource : public Component {
public:
    Ref<AudioClip> clip;
    float volume = 1.0f;  // the mixer plays it clamped to 0..1
    bool loop = false;
    bool mute = false;
    bool ignoreListenerVolume = false;
    bool playOnAwake = true;  // plays `clip` when the source is first enabled

    // Plays `clip` from the start, or from where a seek (SetTime) or a Pause left it.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays `oneShot` once at volume x volumeScale, overlapping whatever plays.
    void PlayOneShot(Ref<AudioClip> oneShot, float volumeScale = 1.0f);

    bool isPlaying() const;
    // Seconds into the clip; setting it seeks (clamped to the clip).
    float time() const;
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioMixer;
    std::uint64_t voice_ = 0;   // the mixer's voice for `clip`, 0 when none
    bool paused_ = false;
    double pausedTime_ = 0;     // position kept while paused or after a seek when not playing
};

}  // namespace engine
