/*
 * Turns play, pause, stop and seek calls into voices of the mixer. voice_ is the id of the main
 * voice, and an id the mixer no longer holds counts as not playing. While there is no voice,
 * pausedTime_ holds the position from which the next Play starts.
 */
#include "engine/Media/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Media/AudioMixer.h"

namespace engine {

void AudioSource::Play() {
    AudioMixer& m = AudioMixer::Get();
    // A paused voice gives its own position, and without a voice pausedTime_ counts. This must be
    // read before StopVoices removes the voice.
    double start = paused_ && m.HasVoice(voice_) ? m.VoiceTime(voice_) : pausedTime_;
    if (m.HasVoice(voice_) && !paused_) start = 0;  // playing: start over
    m.StopVoices(*this, true, false);
    voice_ = 0;
    // One-shots held by the same pause are still in the mixer, so they resume here too.
    if (paused_) {
        m.PauseVoices(*this, false);
        paused_ = false;
    }
    if (!clip) return;
    voice_ = m.StartVoice(*this, *clip, false, 1.0f, start);
    pausedTime_ = 0;
    m.Record(AudioEvent::Kind::Play, *this, clip.get(), 1.0f);
}

void AudioSource::Stop() {
    AudioMixer& m = AudioMixer::Get();
    m.StopVoices(*this, true, true);
    m.Record(AudioEvent::Kind::Stop, *this, clip.get(), 1.0f);
    voice_ = 0;
    paused_ = false;
    pausedTime_ = 0;
}

void AudioSource::Pause() {
    AudioMixer& m = AudioMixer::Get();
    if (paused_) return;
    paused_ = true;
    m.PauseVoices(*this, true);
    m.Record(AudioEvent::Kind::Pause, *this, clip.get(), 1.0f);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    AudioMixer& m = AudioMixer::Get();
    paused_ = false;
    m.PauseVoices(*this, false);
    m.Record(AudioEvent::Kind::UnPause, *this, clip.get(), 1.0f);
}

void AudioSource::PlayOneShot(Ref<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) return;
    AudioMixer& m = AudioMixer::Get();
    m.StartVoice(*this, *oneShot, true, volumeScale, 0.0);
    m.Record(AudioEvent::Kind::OneShot, *this, oneShot.get(), volumeScale);
}

bool AudioSource::isPlaying() const { return !paused_ && AudioMixer::Get().HasVoice(voice_); }

float AudioSource::time() const {
    AudioMixer& m = AudioMixer::Get();
    if (m.HasVoice(voice_)) return static_cast<float>(m.VoiceTime(voice_));
    return static_cast<float>(pausedTime_);
}

void AudioSource::SetTime(float seconds) {
    AudioMixer& m = AudioMixer::Get();
    double len = clip ? clip->length() : 0.0;
    double t = std::clamp(static_cast<double>(seconds), 0.0, len);
    // A NaN comes through the clamp unchanged and would otherwise become the position.
    if (std::isnan(t)) t = 0;
    if (m.HasVoice(voice_)) {
        m.SeekVoice(voice_, t);
    } else {
        pausedTime_ = t;
    }
}

void AudioSource::OnEnable() {
    // Also when enabled again: the source plays from the start, as when first shown.
    if (playOnAwake && clip) Play();
}

// Clears the same state as Stop, so a later Play starts at 0, but writes no record entry.
void AudioSource::OnDisable() {
    AudioMixer& m = AudioMixer::Get();
    m.StopVoices(*this, true, true);
    voice_ = 0;
    paused_ = false;
    pausedTime_ = 0;
}

void AudioSource::OnDestroy() {
    AudioMixer::Get().StopVoices(*this, true, true);
    voice_ = 0;
}

}  // namespace engine
