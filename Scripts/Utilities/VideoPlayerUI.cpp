#include "Scripts/Utilities/VideoPlayerUI.h"

#include <cmath>
#include <cstdio>

#include "Scripts/Utilities/PointerEventRelay.h"
#include "Scripts/Utilities/VideoPlayerController.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/UI/Button.h"
#include "engine/UI/Slider.h"
#include "engine/UI/TextLabel.h"

namespace Pelomar::Utilities {

void VideoPlayerUI::Start() {
    if (!controller) {
        engine::Log::Warning("[VideoPlayerUI] No VideoPlayerController assigned.");
        return;
    }
    // The listeners check the controller at each call: a destroyed one counts as unset.
    if (playPauseButton) playPauseButton->onClick.AddListener(this, [this] {
        if (controller) controller->TogglePlay();
    });
    if (stopButton) stopButton->onClick.AddListener(this, [this] {
        if (controller) controller->Stop();
    });
    if (muteButton) muteButton->onClick.AddListener(this, [this] { ToggleMute(); });
    if (closeButton) closeButton->onClick.AddListener(this, [this] { ClosePanel(); });

    if (seekBar) {
        seekBar->SetMinValue(0.0f);
        seekBar->SetMaxValue(1.0f);
        seekBar->onValueChanged.AddListener(this, [this](float v) { OnSeekBarChanged(v); });
        AddSeekBarTriggers();
    }
    if (volumeSlider) {
        volumeSlider->SetMinValue(0.0f);
        volumeSlider->SetMaxValue(1.0f);
        volumeSlider->SetValue(controller->volume);  // before the controller listens
        volumeSlider->onValueChanged.AddListener(this, [this](float v) {
            if (controller) controller->SetVolume(v);
        });
    }

    auto refresh = [this] { RefreshPlayPauseIcons(); };
    controller->OnVideoStarted.AddListener(this, refresh);
    controller->OnVideoPaused.AddListener(this, refresh);
    controller->OnVideoStopped.AddListener(this, refresh);
    controller->OnVideoFinished.AddListener(this, refresh);
    controller->OnProgressChanged.AddListener(this, [this](float p) { OnProgressChanged(p); });

    RefreshPlayPauseIcons();
    RefreshMuteIcons();
}

void VideoPlayerUI::AddSeekBarTriggers() {
    engine::GameObject& bar = seekBar->gameObject();
    PointerEventRelay* relay = bar.GetComponent<PointerEventRelay>();
    if (!relay) relay = bar.AddComponent<PointerEventRelay>();
    relay->onPointerDown.AddListener(this, [this](engine::PointerEventData&) { _seekBarDragging = true; });
    relay->onPointerUp.AddListener(this, [this](engine::PointerEventData&) {
        _seekBarDragging = false;
        if (controller && seekBar) controller->SeekNormalized(seekBar->value());
    });
}

void VideoPlayerUI::OnSeekBarChanged(float value) {
    if (!_seekBarDragging || !controller) return;
    controller->SeekNormalized(value);
}

void VideoPlayerUI::OnProgressChanged(float progress) {
    if (seekBar && !_seekBarDragging) seekBar->SetValueWithoutNotify(progress);
    if (!controller) return;
    if (currentTimeLabel) currentTimeLabel->SetText(FormatTime(controller->CurrentTime()));
    if (totalTimeLabel) totalTimeLabel->SetText(FormatTime(controller->Duration()));
}

void VideoPlayerUI::RefreshPlayPauseIcons() {
    const bool playing = controller && controller->IsPlaying();
    if (iconPlay) iconPlay->SetActive(!playing);
    if (iconPause) iconPause->SetActive(playing);
}

void VideoPlayerUI::RefreshMuteIcons() {
    if (iconMuted) iconMuted->SetActive(_isMuted);
    if (iconUnmuted) iconUnmuted->SetActive(!_isMuted);
}

void VideoPlayerUI::ToggleMute() {
    _isMuted = !_isMuted;
    if (controller) controller->SetMute(_isMuted);
    RefreshMuteIcons();
}

engine::GameObject& VideoPlayerUI::PanelRoot() { return videoPanelRoot ? *videoPanelRoot : gameObject(); }

void VideoPlayerUI::ClosePanel() {
    if (controller) controller->Stop();
    PanelRoot().SetActive(false);
}

void VideoPlayerUI::OpenPanel(bool playImmediately) {
    PanelRoot().SetActive(true);
    if (playImmediately && controller) controller->Play();
}

std::string VideoPlayerUI::FormatTime(double seconds) {
    // Minutes must fit an int; past that (and for what is no time at all) the label reads zero.
    if (!std::isfinite(seconds) || seconds < 0 || seconds >= 2147483647.0 * 60.0) return "00:00";
    const auto minutes = static_cast<long long>(seconds / 60.0);
    const auto rest = static_cast<long long>(std::fmod(seconds, 60.0));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld", minutes, rest);
    return buf;
}

}  // namespace Pelomar::Utilities
