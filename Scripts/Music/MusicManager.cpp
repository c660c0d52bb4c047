/*
 * Ties the slider to the stored volume: Start shows and applies it, each later change is applied
 * and saved, and OnDestroy detaches the listener.
 */
#include "Scripts/Music/MusicManager.h"

#include "engine/Core/GameObject.h"
#include "engine/Platform/Prefs.h"
#include "engine/UI/Slider.h"
#include "Scripts/Music/MusicButton.h"
#include "Scripts/Music/MusicSettings.h"
#include "Scripts/Music/MusicVolume.h"

void MusicManager::Start() {
    if (!volumeSlider) volumeSlider = GetComponent<engine::Slider>();
    m_musicButton = engine::GameObject::Find("MusicButton/Button");
    const float v = MusicSettings::StoredVolume();
    if (volumeSlider) {
        volumeSlider->SetMinValue(0);
        volumeSlider->SetMaxValue(1);
        volumeSlider->SetValue(v);
        // Added only now, so that showing the stored value writes nothing.
        m_listener = volumeSlider->onValueChanged.AddListener(this, [this](float value) { OnVolumeChanged(value); });
        m_listening = true;
    }
    ApplyVolume(v);
}

void MusicManager::OnDestroy() {
    // Start adds the listener only when there is a slider, and that slider may already be gone by
    // now.
    if (m_listening && volumeSlider) volumeSlider->onValueChanged.RemoveListener(m_listener);
    m_listening = false;
}

void MusicManager::OnVolumeChanged(float value) {
    ApplyVolume(value);
    engine::Prefs::SetFloat(VolumeKey, value);
    engine::Prefs::Save();
}

// The slider's value is stored before the toggle because the toggle reads it back: with the music
// off and the slider at 0.4, ApplyVolume plays 0, 0.4 is saved, then the button turns the music on
// at 0.4.
void MusicManager::SwitchMusic() {
    if (!volumeSlider) return;
    const float v = volumeSlider->value();
    ApplyVolume(v);
    engine::Prefs::SetFloat(VolumeKey, v);
    engine::Prefs::Save();
    if (!m_musicButton) return;
    if (auto* button = m_musicButton->GetComponent<MusicButton>()) button->ToggleSprite();
}

void MusicManager::ApplyVolume(float volume) {
    // Moving the slider while the music is off sets its volume for later, without bringing it back.
    ApplyMusicVolume(MusicSettings::MusicOn() ? volume : 0.0f);
}
