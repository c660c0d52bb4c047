#pragma once
#include <atomic>
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Media/AudioStream.h"
#include "engine/Media/Texture2D.h"
#include "engine/Media/VideoClip.h"
#include "engine/Media/VideoDecoder.h"

namespace engine {

enum class VideoSource { VideoClip, Url };

// Plays a video: its pictures into a texture (shown by a RawImage), its first sound track as a
// streamed voice of the mixer with its own volume and mute (the listener volume applies too).
//
// Preparing opens the source on a worker thread; the player looks for the result in its Update,
// so `prepareCompleted` (and an open's failure, `errorReceived`) always arrives in a later frame
// than the Prepare that asked for it. Preparing the source it already prepares does nothing; asking
// a prepared player to prepare again says `prepareCompleted` again in its next Update. Changing
// `source`, `clip` or `url` drops the old preparation.
//
// `isPlaying` is true from the play request on (also while it still prepares), and false again
// before `loopPointReached` of a clip that does not loop, which stops on its last frame (the next
// Play starts it over). `loopPointReached` comes at the end and at every loop point. Stop puts time
// and frame back to 0 and keeps the preparation. Playback advances with unscaled time. Seeks clamp
// to the first and last frame. A URL source is an http(s) address or a local file (a path or
// "file:"); anything else is refused with `errorReceived`. An error nobody listens to is logged.
class VideoPlayer : public Component {
public:
    VideoSource source = VideoSource::VideoClip;
    Ref<VideoClip> clip;
    std::string url;
    // Plays by itself when the player starts.
    bool playOnAwake = true;
    bool isLooping = false;
    // Where the pictures go; unset, the player makes its own texture (texture()).
    Ref<Texture2D> targetTexture;

    Event<VideoPlayer&> prepareCompleted;
    Event<VideoPlayer&> loopPointReached;
    Event<VideoPlayer&, const std::string&> errorReceived;

    void Prepare();
    void Play();
    void Pause();
    void Stop();

    bool isPlaying() const { return playing_; }
    bool isPrepared() const { return prepared_; }
    // Seconds from the start; setting it seeks (only while prepared).
    double time() const { return time_; }
    void SetTime(double seconds);
    // The frame shown; setting it seeks (only while prepared).
    std::int64_t frame() const;
    void SetFrame(std::int64_t frame);
    // 0 until prepared.
    std::uint64_t frameCount() const;
    double length() const;
    double frameRate() const;
    int width() const { return info_.width; }
    int height() const { return info_.height; }

    // The direct sound tracks: the first is the one played (volume 0..1, mute); others are ignored.
    std::uint16_t audioTrackCount() const { return static_cast<std::uint16_t>(info_.audioTracks); }
    void SetDirectAudioVolume(std::uint16_t track, float volume);
    float GetDirectAudioVolume(std::uint16_t track) const;
    void SetDirectAudioMute(std::uint16_t track, bool mute);
    bool GetDirectAudioMute(std::uint16_t track) const;
    // The sound while prepared and the source has some (else null): for tests and meters.
    const AudioStream* audioStream() const { return stream_.get(); }

    // The texture the pictures go to: `targetTexture`, else the player's own (null before the
    // first preparation).
    Texture2D* texture() const;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Opened {
        std::unique_ptr<VideoDecoder> decoder;
        std::string error;
    };
    bool SourceChanged() const;
    void Drop();
    void Fail(const std::string& message);
    void PollPreparation();
    void Advance(double dt);
    void ShowFrame(std::int64_t index);
    void FeedAudio();
    void ApplyGain();

    // What was prepared (or is being prepared).
    VideoSource keySource_ = VideoSource::VideoClip;
    Ref<VideoClip> keyClip_;
    std::string keyUrl_;

    std::future<Opened> pending_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    std::unique_ptr<VideoDecoder> decoder_;
    VideoInfo info_;
    bool prepared_ = false;
    bool sayPreparedAgain_ = false;
    bool playing_ = false;
    bool running_ = false;  // advancing: set by the first Update that sees it playing
    bool atEnd_ = false;
    double time_ = 0;
    std::int64_t shown_ = -1;
    bool frameErrorSaid_ = false;

    Ref<Texture2D> ownTexture_;
    std::shared_ptr<AudioStream> stream_;
    std::vector<float> audio_;
    float volume_ = 1.0f;
    bool mute_ = false;
};

}  // namespace engine
