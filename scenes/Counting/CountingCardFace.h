#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"
#include "engine/UI/PointerHandlers.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

namespace scenes {

// The feedback at a number card, for a child who cannot read the count: a tick on the card once it
// is counted, a little wobble when it was pressed too early. It sits on the card after the button,
// so it sees each press after the game has answered it, and tells right from wrong by the count.
class CountingCardFace : public engine::Component, public engine::IPointerClickHandler {
public:
    // The card's own number label, written by the game.
    engine::Ref<engine::TextLabel> numberLabel;
    // The screen's count.
    engine::Ref<engine::TextLabel> countLabel;
    // Shown once the card is counted.
    engine::Ref<engine::Image> tick;

    void OnPointerClick(engine::PointerEventData& e) override;

private:
    engine::Routine Wobble();
    engine::RoutineHandle wobble_;
};

}  // namespace scenes
