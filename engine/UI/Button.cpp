/*
 * Passes a click on to onClick once three guard checks accept it.
 */
#include "engine/UI/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& e) {
    if (!IsPrimary(e) || !isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
