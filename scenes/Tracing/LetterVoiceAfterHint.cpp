/*
 * Waits each frame while the hint plays, then sets the manager's audio source before asking it to
 * speak, and disables itself.
 */
#include "scenes/Tracing/LetterVoiceAfterHint.h"

#include "engine/Media/AudioSource.h"
#include "Scripts/MiniGames/Tracing/HijaiyahTracingManager.h"

namespace scenes {

void LetterVoiceAfterHint::Update() {
    if (hintVoice && hintVoice->isPlaying()) return;
    if (manager) {
        manager->audioSource = letterVoice;
        manager->PlayCurrentLetterAudio();
    }
    SetEnabled(false);
}

}  // namespace scenes
