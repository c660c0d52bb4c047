/*
 * Slides the left edge of the dialogue labels when the portrait appears or goes, and does nothing
 * on frames where that has not changed.
 */
#include "scenes/DialogTextLayout.h"

#include "engine/Core/RectTransform.h"
#include "engine/UI/Image.h"
#include "engine/UI/TextLabel.h"

namespace scenes {

namespace {

// Moves the label's left edge to `left`, keeping its right edge.
void SetLeft(engine::TextLabel* label, float left) {
    if (!label) return;
    engine::RectTransform& t = label->transform();
    // Treats the position as the label's centre: x 90 and width 1200 span -510 to 690, so a left
    // edge of -760 gives width 1450 and centre -35.
    const float right = t.anchoredPosition.x + t.sizeDelta.x / 2;
    t.sizeDelta = {right - left, t.sizeDelta.y};
    t.anchoredPosition = {(left + right) / 2, t.anchoredPosition.y};
}

}  // namespace

void DialogTextLayout::LateUpdate() {
    const bool beside = portrait && portrait->enabled() && portrait->sprite();
    if (beside == placedBeside_) return;
    placedBeside_ = beside;
    const float left = beside ? besidePortrait : withoutPortrait;
    SetLeft(nameText.get(), left);
    SetLeft(dialogText.get(), left);
}

}  // namespace scenes
