/*
 * Answers a press on a number card by comparing the number in its label with the count on the
 * screen. An equal pair shows the tick, a number still ahead of the count starts the wobble, and
 * one already passed does nothing. The comparison holds only if the game has raised the count
 * before this handler runs.
 */
#include "scenes/Counting/CountingCardFace.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/UI/Image.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/TextLabel.h"

namespace scenes {

namespace {

// The leading whole number of a label ("3" of "3", or of "3\ntiga"); -1 when there is none.
int LeadingNumber(const engine::TextLabel* label) {
    if (!label) return -1;
    const std::string& t = label->text();
    int value = -1;
    // On a text with no leading number from_chars leaves value alone, so the -1 stands.
    std::from_chars(t.data(), t.data() + t.size(), value);
    return value;
}

}  // namespace

void CountingCardFace::OnPointerClick(engine::PointerEventData&) {
    const int number = LeadingNumber(numberLabel.get());
    const int count = LeadingNumber(countLabel.get());
    if (number < 1 || count < 0) return;
    if (number == count) {
        if (tick) tick->gameObject().SetActive(true);
    } else if (number > count) {
        // Ends a wobble still running, so that two never write the rotation together.
        StopRoutine(wobble_);
        wobble_ = StartRoutine(Wobble());
    }
}

engine::Routine CountingCardFace::Wobble() {
    engine::RectTransform& self = transform();
    const float duration = 0.45f;
    float t = 0;
    while (t < duration) {
        t += engine::Time::deltaTime();
        const float k = t / duration;
        // Three swings that die away: "not yet".
        self.localRotation = 9 * (1 - k) * std::sin(6 * 3.14159265f * k);
        co_await engine::NextFrame();
    }
    // The last step can carry t past the duration, so the card is set straight here.
    self.localRotation = 0;
}

}  // namespace scenes
