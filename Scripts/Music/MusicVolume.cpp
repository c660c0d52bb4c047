/*
 * Passes the volume on as given, neither clamped nor stored, so range and saving are the caller's
 * part; a live player makes the search by name unnecessary.
 */
#include "Scripts/Music/MusicVolume.h"

#include "engine/Core/GameObject.h"
#include "engine/Media/AudioSource.h"
#include "Scripts/Music/BackgroundMusic.h"

void ApplyMusicVolume(float volume) {
    if (BackgroundMusic::Instance) {
        BackgroundMusic::Instance->SetVolume(volume);
        return;
    }
    engine::GameObject* music = engine::GameObject::Find("BackgroundMusic");
    if (!music) return;
    if (auto* source = music->GetComponent<engine::AudioSource>()) source->volume = volume;
}
