#include "Scripts/Music/BackgroundMusic.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Log.h"
#include "engine/Core/Statics.h"
#include "engine/Core/Time.h"
#include "engine/Math/Mathf.h"
#include "engine/Media/AudioListener.h"
#include "engine/Media/AudioSource.h"
#include "Scripts/Music/MusicSettings.h"

namespace {
ENGINE_STATIC_RESET([] { BackgroundMusic::Instance = {}; });
}  // namespace

void BackgroundMusic::Awake() {
    // A second player (the boot screen loaded again) leaves at once and changes nothing: its own
    // tune must not start over the one already playing, not even for the frame it has left.
    if (Instance && Instance.get() != this) {
        if (auto* source = GetComponent<engine::AudioSource>()) {
            source->playOnAwake = false;
            if (source->isPlaying()) source->Stop();
        }
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(&gameObject());
    m_audioSource = GetComponent<engine::AudioSource>();
    if (m_audioSource) {
        m_audioSource->ignoreListenerVolume = true;
        m_audioSource->volume = MusicSettings::EffectiveVolume();
    } else {
        engine::Log::Error("[BackgroundMusic] No AudioSource on the music's object; the music stays silent.");
    }
    engine::AudioListener::volume = MusicSettings::SoundOn();
}

void BackgroundMusic::SetVolume(float volume) {
    if (m_audioSource) m_audioSource->volume = volume;
}

float BackgroundMusic::GetVolume() const { return m_audioSource ? m_audioSource->volume : 0.0f; }

void BackgroundMusic::FadeIn() {
    if (MusicSettings::MusicOn()) StartRoutine(FadeAudio(1.0f, Fade::In));
}

void BackgroundMusic::FadeOut() {
    if (MusicSettings::MusicOn()) StartRoutine(FadeAudio(1.0f, Fade::Out));
}

engine::Routine BackgroundMusic::FadeAudio(float time, Fade fadeType) {
    // In: up to the music's own volume, not a fixed 1; out: down from wherever it is now.
    const float start = fadeType == Fade::In ? 0.0f : GetVolume();
    const float end = fadeType == Fade::In ? MusicSettings::EffectiveVolume() : 0.0f;
    const float step = 1.0f / time;
    float i = 0;
    while (i <= 1) {
        i += step * engine::Time::deltaTime();
        SetVolume(engine::Mathf::Lerp(start, end, std::clamp(i, 0.0f, 1.0f)));
        co_await engine::Wait(step * engine::Time::deltaTime());
    }
}
