#pragma once
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class TextLabel;
}  // namespace engine

namespace Pelomar::Utilities {

class VideoPlayerController;

// The on-screen control panel of one VideoPlayerController: play/pause, stop, mute and close
// buttons, a seek bar that shows and sets the position, a volume slider, the play/pause and mute
// icons and two time labels. Every control is optional; the panel wires those that are set when it
// starts, and its listeners are bound to it, so a destroyed panel is never called.
class VideoPlayerUI : public engine::Component {
public:
    // ---- Controller
    engine::Ref<VideoPlayerController> controller;

    // ---- Buttons (optional)
    engine::Ref<engine::Button> playPauseButton;
    engine::Ref<engine::Button> stopButton;
    engine::Ref<engine::Button> muteButton;
    // Stops playback and hides the panel.
    engine::Ref<engine::Button> closeButton;

    // ---- Play / Pause Icons (optional)
    // Shown while the video plays (a pause symbol).
    engine::Ref<engine::GameObject> iconPause;
    // Shown while the video is paused or stopped (a play symbol).
    engine::Ref<engine::GameObject> iconPlay;

    // ---- Seek Bar (optional)
    engine::Ref<engine::Slider> seekBar;

    // ---- Volume (optional)
    engine::Ref<engine::Slider> volumeSlider;
    engine::Ref<engine::GameObject> iconMuted;
    engine::Ref<engine::GameObject> iconUnmuted;

    // ---- Time Labels (optional)
    engine::Ref<engine::TextLabel> currentTimeLabel;
    engine::Ref<engine::TextLabel> totalTimeLabel;

    // ---- Panel
    // Root of the whole video panel; the panel's own object when not set.
    engine::Ref<engine::GameObject> videoPanelRoot;

    void OpenPanel(bool playImmediately);
    void ClosePanel();

    // "MM:SS" of truncated minutes and seconds, at least two digits each ("100:00" for 6000 s);
    // a time that is not finite, negative or too large for the minutes reads "00:00".
    static std::string FormatTime(double seconds);

    void Start() override;

private:
    void ToggleMute();
    void OnSeekBarChanged(float value);
    void OnProgressChanged(float progress);
    void RefreshPlayPauseIcons();
    void RefreshMuteIcons();
    void AddSeekBarTriggers();
    engine::GameObject& PanelRoot();

    bool _seekBarDragging = false;
    bool _isMuted = false;
};

}  // namespace Pelomar::Utilities
