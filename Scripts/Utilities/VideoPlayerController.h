#pragma once
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Media/VideoClip.h"
#include "engine/Media/VideoPlayer.h"

namespace Pelomar::Utilities {

// The one way a screen plays a video: wraps the video player on the same object (adding the
// controller adds a player when there is none), picks the source (the URL wins over the clip),
// prepares it at creation and reports starts, pauses, stops, the end and the progress.
class VideoPlayerController : public engine::Component {
public:
    // ---- Video
    // Direct stream URL (mp4, webm and the like); when not empty it takes priority over videoClip.
    std::string videoUrl;
    // The clip played when videoUrl is empty.
    engine::Ref<engine::VideoClip> videoClip;
    // Start playing as soon as a preparation completes.
    bool autoPlay = false;
    // Loop the video.
    bool loop = false;

    // ---- Audio
    // Volume of the player's first direct audio track (0..1).
    float volume = 1.0f;

    // ---- Events
    engine::Event<> OnVideoStarted;
    engine::Event<> OnVideoPaused;
    engine::Event<> OnVideoStopped;
    engine::Event<> OnVideoFinished;
    // Progress from 0 to 1: every frame while the video plays, 0 at a stop, 1 at the end.
    engine::Event<float> OnProgressChanged;

    bool IsPlaying() const;
    bool IsPaused() const;
    bool IsReady() const { return _isReady; }
    float Progress() const;
    double CurrentTime() const;
    double Duration() const;

    void LoadUrl(const std::string& url);
    void LoadClip(engine::Ref<engine::VideoClip> clip);
    void Play();
    void Pause();
    void TogglePlay();
    void Stop();
    void SeekNormalized(float normalizedTime);
    void SeekToTime(double seconds);
    void SetVolume(float v);
    void SetMute(bool mute);
    void SetLoop(bool v);

    void Awake() override;
    void OnDestroy() override;

private:
    void PrepareUrl(const std::string& url);
    void PrepareClip(const engine::Ref<engine::VideoClip>& clip);
    void OnPrepareCompleted(engine::VideoPlayer& vp);
    void OnLoopPointReached(engine::VideoPlayer& vp);
    void OnErrorReceived(engine::VideoPlayer& vp, const std::string& message);
    void StartProgressTracking();
    void StopProgressTracking();
    engine::Routine TrackProgress();

    engine::Ref<engine::VideoPlayer> _vp;
    bool _isReady = false;
    engine::RoutineHandle _progressRoutine;
    engine::ListenerId preparedId_ = 0, loopId_ = 0, errorId_ = 0;
};

}  // namespace Pelomar::Utilities
