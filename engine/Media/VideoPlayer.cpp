/*
 * Opens a video on a worker thread and then plays it from the owner's Update. Prepare checks the
 * source, records it as the key and starts the worker; PollPreparation later takes over the
 * decoder, and from then on time_ decides which frame ShowFrame reads and FeedAudio passes on the
 * sound decoded along the way. Transport calls and seeks only change time_ and flags, so their
 * picture appears in the next Update. Event listeners may call back into the player, so state is
 * settled before an event is raised and prepared_ is tested again afterwards.
 */
#include "engine/Media/VideoPlayer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"
#include "engine/Core/TextCase.h"
#include "engine/Core/Time.h"
#include "engine/Media/AudioListener.h"
#include "engine/Media/AudioMixer.h"

namespace engine {

namespace {

// A second of sound waiting is plenty for a frame's hiccup and small enough to make once.
constexpr double kAudioBufferSeconds = 1.0;

// A scheme is letters (then letters, digits, + - .) before a colon; a Windows drive letter is not one.
bool HasScheme(std::string_view s) {
    std::size_t colon = s.find(':');
    // In "C:\clips\a.mp4" the colon is at index 1, so the text counts as a path; in "rtsp:..." it
    // is at index 4 and the letters before it make a scheme.
    if (colon == std::string_view::npos || colon < 2) return false;
    for (std::size_t i = 0; i < colon; ++i) {
        const char c = s[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && (i == 0 || !((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'))) return false;
    }
    return true;
}

// What the decoder is asked to open: http(s) as it is, a local file as "file:PATH" (so that a colon
// in a file name never names another protocol); empty for anything else.
std::string OpenableSource(const std::string& url) {
    if (StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://")) return url;
    if (StartsWithNoCase(url, "file://")) return "file:" + url.substr(7);
    if (StartsWithNoCase(url, "file:")) return "file:" + url.substr(5);
    if (HasScheme(url)) return {};
    return "file:" + url;
}

bool HasControlCharacters(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

}  // namespace

// ---------------------------------------------------------------- source and preparation

bool VideoPlayer::SourceChanged() const {
    // With nothing prepared or pending the keys describe no live preparation. After a failed open
    // this also holds, so a new Prepare tries the same source again.
    if (!prepared_ && !pending_.valid()) return false;
    if (source != keySource_) return true;
    if (source == VideoSource::VideoClip) return clip.get() != keyClip_.get();
    return url != keyUrl_;
}

// Returns the player to its unprepared state. Volume, mute and the player's own texture survive
// for the next preparation.
void VideoPlayer::Drop() {
    if (pending_.valid()) {
        cancel_->store(true);
        pending_ = {};  // waits for the worker, which the cancel flag ends early
    }
    decoder_.reset();
    info_ = {};
    prepared_ = false;
    sayPreparedAgain_ = false;
    playing_ = running_ = atEnd_ = false;
    time_ = 0;
    shown_ = -1;
    if (stream_) {
        AudioMixer::Get().CloseStream(stream_);
        stream_.reset();
    }
}

void VideoPlayer::Fail(const std::string& message) {
    // Cleared before the event, so a listener that calls Play again is not undone on return.
    playing_ = running_ = false;
    if (errorReceived.listenerCount() == 0) Log::Error("VideoPlayer '" + gameObject().name + "': " + message);
    errorReceived.Invoke(*this, message);
}

void VideoPlayer::Prepare() {
    if (SourceChanged()) Drop();
    if (pending_.valid()) return;
    if (prepared_) {
        sayPreparedAgain_ = true;
        return;
    }
    std::string target;
    if (source == VideoSource::VideoClip) {
        if (!clip) {
            Fail("No video clip to prepare.");
            return;
        }
        target = "file:" + clip->file().string();
    } else {
        if (url.empty()) {
            Fail("No video URL to prepare.");
            return;
        }
        // Control characters give an empty target, so both kinds of refusal end in the same
        // message.
        target = HasControlCharacters(url) ? std::string() : OpenableSource(url);
        if (target.empty()) {
            Fail("Only http, https and local video files can be played: " + url);
            return;
        }
    }
    const VideoDecoderBackend& backend = GetVideoDecoderBackend();
    if (!backend.open) {
        Fail("No video decoder is installed.");
        return;
    }
    // The keys are set only once every check has passed, so SourceChanged compares against what
    // the worker really opens.
    keySource_ = source;
    keyClip_ = clip;
    keyUrl_ = url;
    frameErrorSaid_ = false;
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    auto open = backend.open;
    std::shared_ptr<std::atomic<bool>> cancel = cancel_;
    // The worker holds its own copies and never touches the player, whose fields may change
    // meanwhile. The async policy is needed: a deferred task would never report ready to the
    // zero-length wait in PollPreparation.
    pending_ = std::async(std::launch::async, [open, target, cancel]() {
        Opened r;
        r.decoder = open(target, *cancel, r.error);
        if (!r.decoder && r.error.empty()) r.error = "The video could not be opened.";
        return r;
    });
}

void VideoPlayer::PollPreparation() {
    if (!pending_.valid()) return;
    if (pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    Opened r = pending_.get();
    pending_ = {};
    if (!r.decoder) {
        Fail(r.error);
        return;
    }
    decoder_ = std::move(r.decoder);
    info_ = decoder_->info();
    prepared_ = true;
    // playing_ is left alone here, so a Play made while the source was opening takes effect in
    // this same Update.
    atEnd_ = false;
    time_ = 0;
    shown_ = -1;
    Texture2D* tex = targetTexture.get();
    if (!tex) {
        if (!ownTexture_) ownTexture_ = Ref<Texture2D>(Texture2D::Create(0, 0, gameObject().name + " video"));
        tex = ownTexture_.get();
    }
    // ShowFrame also sizes the texture, but it returns early for a video with no frames.
    if (tex->width() != info_.width || tex->height() != info_.height) tex->Reinitialize(info_.width, info_.height);
    if (info_.audioTracks > 0 && info_.audioFrequency > 0) {
        stream_ = AudioMixer::Get().OpenStream(info_.audioFrequency, kAudioBufferSeconds);
        // Room for one second of stereo: 48000 Hz gives 96000 floats.
        audio_.reserve(static_cast<std::size_t>(info_.audioFrequency) * 2);
    }
    // Read before the event, so listeners already find the first picture in the texture.
    ShowFrame(0);
    prepareCompleted.Invoke(*this);
}

// ---------------------------------------------------------------- transport

void VideoPlayer::Play() {
    // Must come before playing_ is set, because Drop clears it.
    if (SourceChanged()) Drop();
    playing_ = true;
    if (!prepared_) {
        // Plays as soon as the preparation completes.
        Prepare();
        return;
    }
    // At the end time_ equals the length, so without rewinding the next Advance would end playback
    // at once.
    if (atEnd_) {
        atEnd_ = false;
        time_ = 0;
        if (stream_) stream_->Clear();
    }
}

void VideoPlayer::Pause() { playing_ = running_ = false; }

void VideoPlayer::Stop() {
    playing_ = running_ = atEnd_ = false;
    time_ = 0;
    if (stream_) stream_->Clear();
    ApplyGain();
}

std::int64_t VideoPlayer::frame() const {
    if (!prepared_ || info_.frameCount <= 0) return 0;
    if (atEnd_) return info_.frameCount - 1;
    // A hair over the boundary, so times written as frame / rate land on their frame.
    const auto f = static_cast<std::int64_t>(std::floor(time_ * info_.frameRate + 1e-6));
    // With 100 frames at 25 per second, 3.999 s gives 99.975 and so frame 99; 4.0 s would give
    // 100, which is cut back to 99.
    return std::clamp<std::int64_t>(f, 0, info_.frameCount - 1);
}

void VideoPlayer::SetFrame(std::int64_t f) {
    if (!prepared_ || info_.frameCount <= 0) return;
    // Frame 250 of a 100-frame video at 25 per second becomes 99, so time_ is 3.96. Queued sound
    // is cleared because it belongs to the old position.
    f = std::clamp<std::int64_t>(f, 0, info_.frameCount - 1);
    time_ = static_cast<double>(f) / info_.frameRate;
    atEnd_ = false;
    if (stream_) stream_->Clear();
}

void VideoPlayer::SetTime(double seconds) {
    if (!prepared_ || info_.frameCount <= 0) return;
    // Checked first because clamp would let a NaN through into time_.
    if (!std::isfinite(seconds)) seconds = 0;
    // The limit is the start of the last frame, not the length: 3.96 s rather than 4.0 s in a
    // 100-frame video at 25 per second. A seek therefore never lands on the end itself.
    const double last = static_cast<double>(info_.frameCount - 1) / info_.frameRate;
    time_ = std::clamp(seconds, 0.0, last);
    atEnd_ = false;
    if (stream_) stream_->Clear();
}

std::uint64_t VideoPlayer::frameCount() const {
    return prepared_ ? static_cast<std::uint64_t>(std::max<std::int64_t>(info_.frameCount, 0)) : 0;
}
double VideoPlayer::length() const { return prepared_ ? info_.length : 0.0; }
double VideoPlayer::frameRate() const { return prepared_ ? info_.frameRate : 0.0; }

Texture2D* VideoPlayer::texture() const { return targetTexture ? targetTexture.get() : ownTexture_.get(); }

// ---------------------------------------------------------------- sound

void VideoPlayer::SetDirectAudioVolume(std::uint16_t track, float volume) {
    if (track != 0) return;
    // Infinity becomes 0 as well, not 1.
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    ApplyGain();
}

float VideoPlayer::GetDirectAudioVolume(std::uint16_t track) const { return track == 0 ? volume_ : 0.0f; }

void VideoPlayer::SetDirectAudioMute(std::uint16_t track, bool mute) {
    if (track != 0) return;
    mute_ = mute;
    ApplyGain();
}

bool VideoPlayer::GetDirectAudioMute(std::uint16_t track) const { return track == 0 && mute_; }

// Runs in each prepared Update through FeedAudio, which is how a changed listener volume or a
// Pause reaches the stream. Volume 0.5 under a listener volume of 0.5 gives a gain of 0.25.
void VideoPlayer::ApplyGain() {
    if (!stream_) return;
    float g = (mute_ || !playing_) ? 0.0f : volume_ * AudioListener::volume;
    stream_->SetGain(std::isfinite(g) ? std::clamp(g, 0.0f, 1.0f) : 0.0f);
}

void VideoPlayer::FeedAudio() {
    ApplyGain();
    // While it stands still the decoder keeps what it read (a seek drops it), so a start never
    // loses its first sound.
    if (!stream_ || !decoder_ || !running_) return;
    decoder_->TakeAudio(audio_);
    if (!audio_.empty()) stream_->Push(audio_);
    // TakeAudio appends, so leftovers would be played twice. Clearing keeps the capacity for the
    // next frame.
    audio_.clear();
}

// ---------------------------------------------------------------- the frame

void VideoPlayer::Start() {
    if (playOnAwake) Play();
}

void VideoPlayer::Advance(double dt) {
    time_ += dt;
    if (info_.frameCount <= 0 || time_ < info_.length) return;
    if (isLooping && info_.length > 0) {
        // Keeps the overshoot so looping holds its pace: 4.02 s in a 4 s video goes on at 0.02 s.
        time_ = std::fmod(time_, info_.length);
        if (stream_) stream_->Clear();
    } else {
        time_ = info_.length;
        atEnd_ = true;
        playing_ = running_ = false;
    }
    // The picture is brought up to date before listeners run, and the event comes last because
    // they may stop, restart or re-source the player.
    ShowFrame(frame());
    loopPointReached.Invoke(*this);
}

void VideoPlayer::ShowFrame(std::int64_t index) {
    if (!decoder_ || index == shown_ || info_.frameCount <= 0) return;
    Texture2D* tex = texture();
    if (!tex) return;
    if (tex->width() != info_.width || tex->height() != info_.height) tex->Reinitialize(info_.width, info_.height);
    std::string error;
    if (!decoder_->ReadFrame(index, tex->WholePictureForWriting(), error)) {
        // shown_ stays unchanged on failure, so later Updates try the frame again; the flag keeps
        // that to one report per preparation.
        if (!frameErrorSaid_) {
            frameErrorSaid_ = true;
            Fail(error);
        }
        return;
    }
    tex->Apply();
    shown_ = index;
}

void VideoPlayer::Update() {
    // Dropping comes before polling, so a result for an outdated source is never announced.
    if (SourceChanged()) Drop();
    PollPreparation();
    if (!prepared_) return;
    if (sayPreparedAgain_) {
        // Cleared before the event, so a listener that calls Prepare again is answered in the next
        // Update.
        sayPreparedAgain_ = false;
        prepareCompleted.Invoke(*this);
        if (!prepared_) return;
    }
    if (playing_ && running_) {
        Advance(Time::unscaledDeltaTime());
        if (!prepared_) return;
    }
    // Set after the Advance step, so the first playing Update adds no time and a long loading
    // frame cannot skip the opening.
    running_ = playing_;
    // Reading the frame is what decodes its sound, so this must come before FeedAudio.
    ShowFrame(frame());
    FeedAudio();
}

// Silences the stream at once but keeps the preparation and time_, so a later Play goes on from
// the same place.
void VideoPlayer::OnDisable() {
    playing_ = running_ = false;
    ApplyGain();
}

void VideoPlayer::OnDestroy() {
    Drop();
    // Only the player's own texture is destroyed; a targetTexture is left to whoever supplied it.
    if (ownTexture_) engine::Destroy(ownTexture_.get());
}

}  // namespace engine
