#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace engine {
class GameObject;
class Slider;
}  // namespace engine

// The music-volume slider of the settings screen, stored as "music_volume".
class MusicManager : public engine::Component {
public:
    static constexpr const char* VolumeKey = "music_volume";
    static constexpr float DefaultVolume = 1.0f;

    // References
    // The volume slider; the one on this object when unset.
    engine::Ref<engine::Slider> volumeSlider;

    // The slider's listener: plays the music at `value`, stores and saves it.
    void OnVolumeChanged(float value);
    // Bound to a button: applies and saves the slider's value, then toggles the music button.
    void SwitchMusic();
    // Plays the music at `volume`, or keeps it silent while the music is switched off.
    void ApplyVolume(float volume);

    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> m_musicButton;
    engine::ListenerId m_listener{};
    bool m_listening = false;
};
