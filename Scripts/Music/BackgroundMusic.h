#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"

namespace engine {
class AudioSource;
}

// The one background-music player of the run, kept across scene loads. Its source ignores the
// listener volume, so the music and the sound effects are set apart. The scene setup gives the
// object ("BackgroundMusic") its clip and makes the source play it; nothing here starts or stops
// playback, only the volume changes.
class BackgroundMusic : public engine::Component {
public:
    enum class Fade { In = 0, Out = 1 };

    // The live player; unset until the first one is created.
    static inline engine::Ref<BackgroundMusic> Instance;

    // The source's volume as given (no clamping); nothing without a source.
    void SetVolume(float volume);
    // The source's volume; 0 without a live source.
    float GetVolume() const;
    // When the music is on: from silence up to the music's volume, over a second.
    void FadeIn();
    // When the music is on: from the current volume down to silence, over a second.
    void FadeOut();
    // The fade itself, in game time; fades never stop each other, the last write in a frame wins.
    engine::Routine FadeAudio(float time, Fade fadeType);

    void Awake() override;

private:
    engine::Ref<engine::AudioSource> m_audioSource;
};
