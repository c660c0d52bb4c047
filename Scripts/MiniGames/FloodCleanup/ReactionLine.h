#pragma once
#include <string>
#include <utility>

namespace Pelomar::MiniGames::FloodCleanup {

// One remark of Bima or Tara in the flood game's speech bubble. The speaker is matched exactly
// against a DialogCharacter's name for its colour and portrait.
struct ReactionLine {
    ReactionLine() = default;
    ReactionLine(std::string speaker_, std::string text_) : speaker(std::move(speaker_)), text(std::move(text_)) {}

    std::string speaker;
    std::string text;
};

}  // namespace Pelomar::MiniGames::FloodCleanup
