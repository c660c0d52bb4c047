#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace engine {
class AudioSource;
}

namespace Tukavio::MiniGames::Tracing {
class HijaiyahTracingManager;
}

namespace scenes {

// Keeps the first letter's name from talking over the screen's spoken instruction: the tracing
// manager gets its voice only once the instruction has finished, and then says the letter shown.
class LetterVoiceAfterHint : public engine::Component {
public:
    engine::Ref<engine::AudioSource> hintVoice;
    engine::Ref<engine::AudioSource> letterVoice;
    engine::Ref<Tukavio::MiniGames::Tracing::HijaiyahTracingManager> manager;

    void Update() override;
};

}  // namespace scenes
