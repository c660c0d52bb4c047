#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Media/AudioClip.h"
#include "engine/Media/AudioStream.h"

namespace engine {

class AudioSource;

// One entry of the mixer's record (kept only while recording is on: the headless harness turns it on).
struct AudioEvent {
    enum class Kind { Play, OneShot, Stop, Pause, UnPause, End };
    Kind kind = Kind::Play;
    std::string source;     // the source's object name
    std::string clip;       // the clip's name
    double time = 0;        // unscaled seconds when it happened
    std::int64_t frame = 0;
    float volume = 0;       // the source's volume (x the one-shot's scale)
    float gain = 0;         // what is heard: mute and the listener volume applied, clamped to 0..1
};

// The one mixer of the engine.
//
// Two sides share it. The main thread owns the voices: sources start and stop them, and Advance()
// (an engine hook right after the clock, with unscaled time) moves their playback positions, ends
// clips that do not loop and works out each voice's gain. At the end of Advance, and of each frame,
// it hands the sound card's side a copy of what to play (clip samples are shared pointers, so
// nothing is copied but gains and flags), under a small mutex. Render() is the sound card's side:
// it may be called from an audio callback thread, takes the same mutex for the length of one
// buffer, and reads nothing else of the engine. Headless runs never call Render(); tests may.
class AudioMixer {
public:
    static AudioMixer& Get();
    // Plugs Advance into the frame. Once per process; the harness and the program call it.
    static void Install();

    // Main thread.
    void Advance(double dt);
    void Publish();
    std::size_t voiceCount() const { return voices_.size(); }

    // Sound card thread (or any thread): `out` receives interleaved stereo float samples, its size
    // / 2 frames at `sampleRate`, mixed from the playing voices and clamped to -1..1.
    void Render(std::span<float> out, int sampleRate);

    // The record of starts, one-shots, stops and ends (main thread).
    void SetRecording(bool on) { recording_ = on; }
    const std::vector<AudioEvent>& record() const { return record_; }
    void ClearRecord() { record_.clear(); }

    // Drops every voice (a fresh engine).
    void Reset();

    // Streamed voices (a video's sound): mixed while they are open, fed by their owner.
    std::shared_ptr<AudioStream> OpenStream(int frequency, double bufferSeconds);
    void CloseStream(const std::shared_ptr<AudioStream>& stream);
    std::size_t streamCount() const;

    // Used by AudioSource.
    std::uint64_t StartVoice(AudioSource& owner, const AudioClip& clip, bool oneShot, float scale, double startTime);
    void StopVoices(const AudioSource& owner, bool mainToo, bool oneShotsToo);
    void PauseVoices(const AudioSource& owner, bool paused);
    bool HasVoice(std::uint64_t id) const;
    double VoiceTime(std::uint64_t id) const;
    void SeekVoice(std::uint64_t id, double time);
    void Record(AudioEvent::Kind kind, const AudioSource& owner, const AudioClip* clip, float scale);

private:
    AudioMixer();
    struct Voice {
        std::uint64_t id = 0;
        Ref<AudioSource> owner;
        Ref<AudioClip> clip;
        std::shared_ptr<const std::vector<float>> data;
        std::string clipName;
        int channels = 1, frequency = 44100;
        std::int64_t frames = 0;
        double time = 0;
        float scale = 1;
        bool oneShot = false;
        bool paused = false;
        bool seek = true;  // the sound card side takes its position from `time`
        float gain = 0;
        bool loop = false;
    };
    struct RenderVoice {
        std::uint64_t id = 0;
        std::shared_ptr<const std::vector<float>> data;
        int channels = 1, frequency = 44100;
        std::int64_t frames = 0;
        double cursor = 0;  // in the clip's frames
        float gain = 0;
        bool loop = false;
        bool paused = false;
        bool seen = false;
    };
    float GainOf(const Voice& v) const;
    Voice* Find(std::uint64_t id);
    const Voice* Find(std::uint64_t id) const;

    std::vector<Voice> voices_;
    std::uint64_t nextId_ = 0;
    bool recording_ = false;
    std::vector<AudioEvent> record_;

    mutable std::mutex mutex_;  // guards render_ and streams_
    std::vector<RenderVoice> render_;
    std::vector<std::shared_ptr<AudioStream>> streams_;
};

}  // namespace engine
