#pragma once
#include <string>
#include <utility>

namespace Pelomar::Dialog {

// One remark of a character in a game's speech bubble: who says it and what. The speaker is
// matched exactly (case and spacing) against a DialogCharacter's name for its colour and portrait.
struct SpeakerLine {
    SpeakerLine() = default;
    SpeakerLine(std::string speaker_, std::string text_) : speaker(std::move(speaker_)), text(std::move(text_)) {}

    std::string speaker;
    std::string text;
};

}  // namespace Pelomar::Dialog
