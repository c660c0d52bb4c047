/*
 * Turns presses and drags into a value between two bounds and shows it through the anchors of the
 * fill and handle. Pointer positions pass through SetFromPointer into Set, the same path that
 * values set from code take. Set limits and stores the value, moves the visuals and then notifies.
 * The base class keeps the pressed look and decides whether input counts.
 */
#include "engine/UI/Slider.h"

#include <cmath>

#include "engine/Math/Mathf.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/RectTransformUtility.h"

namespace engine {

void Slider::SetMinValue(float v) {
    if (v == min_) return;
    min_ = v;
    Set(value_, true);
    // Needed even when Set returns early: with value 0.5, raising the maximum from 1 to 2 leaves
    // the value alone but moves its normalized position from 0.5 to 0.25.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    if (v == max_) return;
    max_ = v;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    if (max_ == min_) return 0.0f;
    return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    if (std::isnan(v)) return;
    // The bounds may be given in reverse, so they are ordered before clamping.
    float lo = min_ < max_ ? min_ : max_, hi = min_ < max_ ? max_ : min_;
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::nearbyint(v);
    if (v == value_) return;
    value_ = v;
    // Runs before the event, so listeners find the fill and handle already in place.
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(v);
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin = {0, 0};
        fill->anchorMax = {n, 1};
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->anchorMin = {n, 0};
        handle->anchorMax = {n, 1};
    }
}

void Slider::SetFromPointer(const PointerEventData& e) {
    // The handle moves over its parent's rectangle (the slide area), else the fill's, else ours.
    const RectTransform* area = &transform();
    if (RectTransform* h = handleRect.get(); h && h->parent()) {
        area = h->parent();
    } else if (RectTransform* f = fillRect.get(); f && f->parent()) {
        area = f->parent();
    }
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, e.position, e.pressEventCamera.get(), local)) {
        return;
    }
    Rect r = area->rect();
    if (r.width <= 0) return;
    // For an area with x -100 and width 200, a local x of 50 gives n = 0.75; bounds 0 and 10 then
    // give 7.5.
    float n = Mathf::Clamp01((local.x - r.x) / r.width);
    Set(Mathf::LerpUnclamped(min_, max_, n), true);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsPrimary(e) || !IsInteractable()) return;
    SetFromPointer(e);
}

void Slider::OnBeginDrag(PointerEventData& e) {
    if (!IsPrimary(e) || !IsInteractable()) return;
    SetFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (!IsPrimary(e) || !IsInteractable()) return;
    SetFromPointer(e);
}

void Slider::Awake() {
    Selectable::Awake();
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

}  // namespace engine
