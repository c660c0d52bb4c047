#pragma once
#include <string_view>

#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Vec2.h"

namespace engine {
class AudioSource;
class Button;
class Sprite;
class TextLabel;
}  // namespace engine

// A screen's instruction for a child who cannot read yet: the line is written on screen and
// spoken as the screen opens, and a speaker button beside it says it again.
namespace scenes {

struct SpokenHint {
    engine::GameObject* root = nullptr;  // "Hint"
    engine::TextLabel* label = nullptr;
    engine::Button* speaker = nullptr;   // "HintSpeaker", at the hint's left end
    engine::AudioSource* voice = nullptr;
};

// The hint is the first line of the dialogue file assets/dialog/NAME.json (a narrator line with
// its voice-over). `position` and `size` place the whole hint (speaker button included) from the
// parent's centre. A missing file or voice leaves the label empty or the speaker silent; the
// content loader has already logged why.
SpokenHint MakeSpokenHint(engine::GameObject* parent, std::string_view dialogName, engine::Vec2 position,
                          engine::Vec2 size, float fontSize = 40);

// The hint's loudspeaker picture, white, for any button that says something again.
engine::Ref<engine::Sprite> SpeakerPicture();

}  // namespace scenes
