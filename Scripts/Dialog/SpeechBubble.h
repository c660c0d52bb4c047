#pragma once
#include <string_view>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"
#include "Scripts/Dialog/DialogCharacter.h"
#include "Scripts/Dialog/SpeakerLine.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

namespace Pelomar::Dialog {

// The speech bubble of the games whose characters remark on play (the flood round, the emergency
// bag): the parts a game's settings name, and how a line is shown in them. How many lines a game
// shows, for how long and how often stays the game's own; this is only the showing.
struct SpeechBubble {
    engine::Ref<engine::GameObject> bubble;
    engine::Ref<engine::TextLabel> nameText;  // optional
    engine::Ref<engine::TextLabel> text;
    engine::Ref<engine::Image> image;  // optional: the speaker's portrait
    std::vector<engine::Ref<DialogCharacter>> characters;

    // The character whose name is exactly `speaker`; none when no set character has it.
    DialogCharacter* FindCharacter(std::string_view speaker) const;
    // Writes the speaker's name (in the character's colour; an unmatched speaker keeps the label's
    // colour), the line and the portrait (hidden when there is none).
    void Show(const SpeakerLine& line) const;
    void SetVisible(bool visible) const;
};

// Shows the bubble with each line in turn for `secondsPerLine`, then hides it. Await it from the
// game's own routine, so that stopping that routine stops this one too.
engine::Routine SpeakLines(SpeechBubble bubble, std::vector<SpeakerLine> lines, float secondsPerLine);

}  // namespace Pelomar::Dialog
