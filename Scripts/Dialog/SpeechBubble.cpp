/*
 * Plays character remarks in a speech bubble: SpeakLines raises it, hands each line to Show,
 * waits, and lowers it after the last, while Show takes colour and portrait from FindCharacter.
 */
#include "Scripts/Dialog/SpeechBubble.h"

#include "engine/Media/Sprite.h"
#include "engine/UI/Image.h"
#include "engine/UI/TextLabel.h"

namespace Pelomar::Dialog {

DialogCharacter* SpeechBubble::FindCharacter(std::string_view speaker) const {
    for (const auto& c : characters) {
        // Unset entries are skipped, and of two characters with the same name the first in the
        // list wins.
        if (c && c->characterName == speaker) return c.get();
    }
    return nullptr;
}

void SpeechBubble::Show(const SpeakerLine& line) const {
    DialogCharacter* character = FindCharacter(line.speaker);
    if (nameText) {
        nameText->SetText(line.speaker);
        if (character) nameText->SetColor(character->nameColor);
    }
    if (text) text->SetText(line.text);
    if (image) {
        engine::Ref<engine::Sprite> portrait = character ? character->portrait : engine::Ref<engine::Sprite>();
        image->SetSprite(portrait);
        image->SetEnabled(static_cast<bool>(portrait));
    }
}

void SpeechBubble::SetVisible(bool visible) const {
    if (bubble) bubble->SetActive(visible);
}

// Both are taken by value, so they outlive the caller's own across the waits.
engine::Routine SpeakLines(SpeechBubble bubble, std::vector<SpeakerLine> lines, float secondsPerLine) {
    bubble.SetVisible(true);
    for (const SpeakerLine& line : lines) {
        bubble.Show(line);
        co_await engine::Wait(secondsPerLine);
    }
    bubble.SetVisible(false);
}

}  // namespace Pelomar::Dialog
