#include "Scripts/Utilities/VideoPlayerController.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Format.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"

namespace Pelomar::Utilities {

using engine::VideoPlayer;

void VideoPlayerController::Awake() {
    VideoPlayer* vp = GetComponent<VideoPlayer>();
    if (!vp) vp = gameObject().AddComponent<VideoPlayer>();
    _vp = engine::Ref<VideoPlayer>(vp);

    vp->playOnAwake = false;
    vp->isLooping = loop;
    vp->SetDirectAudioVolume(0, volume);

    preparedId_ = vp->prepareCompleted.AddListener(this, [this](VideoPlayer& p) { OnPrepareCompleted(p); });
    loopId_ = vp->loopPointReached.AddListener(this, [this](VideoPlayer& p) { OnLoopPointReached(p); });
    errorId_ = vp->errorReceived.AddListener(this, [this](VideoPlayer& p, const std::string& m) { OnErrorReceived(p, m); });

    if (!videoUrl.empty()) PrepareUrl(videoUrl);
    else if (videoClip) PrepareClip(videoClip);
}

void VideoPlayerController::OnDestroy() {
    if (VideoPlayer* vp = _vp.get()) {
        vp->prepareCompleted.RemoveListener(preparedId_);
        vp->loopPointReached.RemoveListener(loopId_);
        vp->errorReceived.RemoveListener(errorId_);
    }
}

// ---------------------------------------------------------------- properties

bool VideoPlayerController::IsPlaying() const { return _vp && _vp->isPlaying(); }

bool VideoPlayerController::IsPaused() const { return _vp && !_vp->isPlaying() && _isReady; }

float VideoPlayerController::Progress() const {
    if (!_vp || _vp->frameCount() == 0) return 0.0f;
    const float p = static_cast<float>(_vp->frame()) / static_cast<float>(_vp->frameCount());
    // A frame number the player reports outside its clip never shows as progress outside 0..1.
    return std::isfinite(p) ? std::clamp(p, 0.0f, 1.0f) : 0.0f;
}

double VideoPlayerController::CurrentTime() const { return _vp ? _vp->time() : 0.0; }

double VideoPlayerController::Duration() const { return _vp && _isReady ? _vp->length() : 0.0; }

// ---------------------------------------------------------------- sources

void VideoPlayerController::PrepareUrl(const std::string& url) {
    if (url.empty() || !_vp) return;
    _vp->source = engine::VideoSource::Url;
    _vp->url = url;
    _vp->clip = {};
    engine::Log::Info("[VideoPlayerController] Preparing URL: " + url);
    _vp->Prepare();
}

void VideoPlayerController::PrepareClip(const engine::Ref<engine::VideoClip>& clip) {
    if (!clip || !_vp) return;
    _vp->source = engine::VideoSource::VideoClip;
    _vp->clip = clip;
    _vp->url.clear();
    _vp->Prepare();
}

void VideoPlayerController::LoadUrl(const std::string& url) {
    if (url.empty()) return;
    Stop();
    _isReady = false;
    videoUrl = url;
    videoClip = {};
    PrepareUrl(url);
}

void VideoPlayerController::LoadClip(engine::Ref<engine::VideoClip> clip) {
    if (!clip) return;
    Stop();
    _isReady = false;
    videoClip = clip;
    videoUrl.clear();
    PrepareClip(clip);
}

// ---------------------------------------------------------------- transport

void VideoPlayerController::Play() {
    if (!_vp) return;
    if (_isReady) {
        _vp->Play();
        OnVideoStarted.Invoke();
        StartProgressTracking();
        return;
    }
    // Not ready: prepared again, not played; autoPlay decides whether the preparation plays.
    if (videoUrl.empty()) PrepareClip(videoClip);
    else PrepareUrl(videoUrl);
}

void VideoPlayerController::Pause() {
    if (!_vp || !_vp->isPlaying()) return;
    _vp->Pause();
    OnVideoPaused.Invoke();
    StopProgressTracking();
}

void VideoPlayerController::TogglePlay() {
    if (_vp && _vp->isPlaying()) Pause();
    else Play();
}

void VideoPlayerController::Stop() {
    if (!_vp) return;
    _vp->Stop();
    OnVideoStopped.Invoke();
    StopProgressTracking();
    OnProgressChanged.Invoke(0.0f);
}

void VideoPlayerController::SeekNormalized(float normalizedTime) {
    if (!_vp || !_isReady || _vp->frameCount() == 0) return;
    const float t = std::isfinite(normalizedTime) ? std::clamp(normalizedTime, 0.0f, 1.0f) : 0.0f;
    const float frame = t * static_cast<float>(_vp->frameCount());
    _vp->SetFrame(static_cast<std::int64_t>(frame));
}

void VideoPlayerController::SeekToTime(double seconds) {
    if (!_vp || !_isReady) return;
    float t = static_cast<float>(seconds);
    const auto length = static_cast<float>(_vp->length());
    if (t > length) t = length;
    if (t < 0.0f) t = 0.0f;
    _vp->SetTime(t);
}

void VideoPlayerController::SetVolume(float v) {
    volume = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
    if (_vp) _vp->SetDirectAudioVolume(0, volume);
}

void VideoPlayerController::SetMute(bool mute) {
    if (_vp) _vp->SetDirectAudioMute(0, mute);
}

void VideoPlayerController::SetLoop(bool v) {
    loop = v;
    if (_vp) _vp->isLooping = v;
}

// ---------------------------------------------------------------- the player's notifications

void VideoPlayerController::OnPrepareCompleted(VideoPlayer& vp) {
    _isReady = true;
    const std::string name = !vp.url.empty() ? vp.url : (vp.clip ? vp.clip->name : std::string());
    engine::Log::Info("[VideoPlayerController] Ready: " + name + "  Duration: " + engine::FormatFloat(vp.length(), 1) + "s");
    if (autoPlay) Play();
}

void VideoPlayerController::OnLoopPointReached(VideoPlayer&) {
    if (loop) return;
    OnVideoFinished.Invoke();
    StopProgressTracking();
    OnProgressChanged.Invoke(1.0f);
    engine::Log::Info("[VideoPlayerController] Video finished.");
}

void VideoPlayerController::OnErrorReceived(VideoPlayer&, const std::string& message) {
    engine::Log::Error("[VideoPlayerController] Error: " + message);
}

// ---------------------------------------------------------------- progress

void VideoPlayerController::StartProgressTracking() {
    StopProgressTracking();
    _progressRoutine = StartRoutine(TrackProgress());
}

void VideoPlayerController::StopProgressTracking() {
    if (_progressRoutine) {
        StopRoutine(_progressRoutine);
        _progressRoutine = {};
    }
}

engine::Routine VideoPlayerController::TrackProgress() {
    while (true) {
        if (!_vp || !_vp->isPlaying()) co_return;
        OnProgressChanged.Invoke(Progress());
        co_await engine::NextFrame();
    }
}

}  // namespace Pelomar::Utilities
