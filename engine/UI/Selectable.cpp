/*
 * Turns pointer events and interactability into one state, and that state into a tint on the
 * target graphic. Event handlers only set flags and call ApplyState, which picks the tint and
 * either sets it at once or records a fade. Update then advances the fade, and also catches
 * changes that arrive without an event by comparing the present target, state and tint with those
 * last applied.
 */
#include "engine/UI/Selectable.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    // A press does not survive disabling, while the hover flag does: enabled again under the
    // pointer, the control comes back Highlighted, not Pressed.
    if (!on) pressed_ = false;
    ApplyState(false);
}

bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    // The walk starts at the control's own object, so a group beside it counts too; disabled
    // groups are passed over.
    for (const GameObject* o = &gameObject(); o; o = o->parent()) {
        for (auto& c : o->components()) {
            if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled() && !g->interactable) return false;
        }
    }
    return true;
}

Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (pressed_) return State::Pressed;
    if (hovered_) return State::Highlighted;
    return State::Normal;
}

Color Selectable::TargetTint(State s) const {
    Color c = colors.normalColor;
    switch (s) {
        case State::Normal: c = colors.normalColor; break;
        case State::Highlighted: c = colors.highlightedColor; break;
        case State::Pressed: c = colors.pressedColor; break;
        case State::Selected: c = colors.selectedColor; break;
        case State::Disabled: c = colors.disabledColor; break;
    }
    return c * colors.colorMultiplier;
}

void Selectable::ApplyState(bool instant) {
    State s = currentState();
    Graphic* g = targetGraphic.get();
    applied_ = s;
    // Stored even when null, so Update does not reapply every frame without a target, yet notices
    // one assigned later.
    appliedTo_ = g;
    Color target = TargetTint(s);
    appliedTint_ = target;
    if (!g) {
        fading_ = false;
        return;
    }
    if (instant || colors.fadeDuration <= 0) {
        fading_ = false;
        g->SetTint(target);
        return;
    }
    // A fade already heading for this tint keeps its start time; restarting it on each call would
    // delay its end.
    if (fading_ && fadeTo_ == target) return;
    // Starting from the tint now shown lets a fade interrupt another without a jump in colour.
    fadeFrom_ = g->tint();
    fadeTo_ = target;
    fadeStart_ = Time::unscaledTimeAsDouble();
    fading_ = true;
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (!IsPrimary(e) || !IsInteractable()) return;
    pressed_ = true;
    ApplyState(false);
}

void Selectable::OnPointerUp(PointerEventData& e) {
    // Interactability is not checked here, so a press still ends if a group was switched off while
    // it was held.
    if (!IsPrimary(e)) return;
    pressed_ = false;
    ApplyState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    ApplyState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    ApplyState(false);
}

void Selectable::Awake() { ApplyState(true); }

void Selectable::OnEnable() {
    pressed_ = false;
    hovered_ = false;
    ApplyState(true);
}

void Selectable::Update() {
    // The target may have been set after the control woke (a control added at run time);
    // a group above may have changed whether the control can be used; the scene or a game may
    // have given the control new colours.
    if (targetGraphic.get() != appliedTo_) ApplyState(true);
    if (currentState() != applied_ || TargetTint(applied_) != appliedTint_) ApplyState(false);
    if (!fading_) return;
    Graphic* g = targetGraphic.get();
    if (!g) {
        fading_ = false;
        return;
    }
    // With a fadeDuration of 0.1, 0.025 seconds after the start gives t = 0.25, a quarter of the
    // way.
    double t = (Time::unscaledTimeAsDouble() - fadeStart_) / colors.fadeDuration;
    if (t >= 1) {
        g->SetTint(fadeTo_);
        fading_ = false;
        return;
    }
    g->SetTint(Color::Lerp(fadeFrom_, fadeTo_, static_cast<float>(t)));
}

}  // namespace engine
