#pragma once
#include <string>
#include <utility>

namespace Pelomar::MiniGames::SiagaBag {

// One remark of a character about an item, shown in the speech bubble.
struct SiagaSpeech {
    SiagaSpeech() = default;
    SiagaSpeech(std::string speaker_, std::string text_) : speaker(std::move(speaker_)), text(std::move(text_)) {}

    // Matched exactly (case and spacing) against a character's name for its portrait and colour.
    std::string speaker;
    std::string text;
};

}  // namespace Pelomar::MiniGames::SiagaBag
