/*
 * Polls the card's node each frame and turns its state into a tint and a tick badge. Update
 * compares the fresh state with the stored one, so the pop starts once per change to matched.
 */
#include "scenes/DefinitionMatching/MatchCardFace.h"

#include "engine/Core/Time.h"
#include "engine/UI/Image.h"
#include "engine/Core/RectTransform.h"
#include "Scripts/MiniGames/DefinitionMatching/UIDefinitionNode.h"
#include "Scripts/MiniGames/DefinitionMatching/UITermNode.h"

namespace scenes {

bool MatchCardFace::IsMatched() const {
    // A set term decides alone; with neither node the card counts as unmatched.
    if (term) return term->isMatched();
    if (definition) return definition->isMatched();
    return false;
}

void MatchCardFace::Start() {
    if (tick) tick->SetEnabled(false);
    if (card) card->SetColor(idleColor);
}

void MatchCardFace::Update() {
    const bool now = IsMatched();
    if (now && !matched_) {
        hop_ = 0;
        if (tick) tick->SetEnabled(true);
    }
    matched_ = now;

    if (card) {
        const bool dragging = term && term->activeLine() != nullptr;
        card->SetColor(matched_ ? matchedColor : dragging ? draggingColor : idleColor);
    }

    // The tick pops in past its size and settles; the card itself stays put, so the line's ends
    // stay on its knob.
    if (hop_ >= 0 && tick) {
        hop_ += engine::Time::deltaTime();
        const float k = hop_ / (hopSeconds > 0 ? hopSeconds : 0.3f);
        // With hopSeconds at 0.3, the scale is 0.625 after 0.09 s, peaks at 1.25 after 0.18 s and
        // is back to 1 at 0.3 s.
        const float s = k >= 1 ? 1.0f : k < 0.6f ? 1.25f * k / 0.6f : 1.25f - 0.25f * (k - 0.6f) / 0.4f;
        tick->transform().localScale = {s, s, 1};
        if (k >= 1) hop_ = -1;
    }
}

}  // namespace scenes
