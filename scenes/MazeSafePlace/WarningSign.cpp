/*
 * Show raises the sign and starts a countdown that Update runs down, hiding the sign at zero,
 * while LateUpdate keeps this object at the followed rectangle's place plus the offset.
 */
#include "scenes/MazeSafePlace/WarningSign.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/RectTransform.h"
#include "engine/Core/Time.h"

namespace scenes {

void WarningSign::Awake() {
    if (sign) sign->SetActive(false);
}

void WarningSign::Show() {
    left_ = showSeconds;
    if (sign) sign->SetActive(true);
    // Takes the place at once, so the sign does not appear where it last stood.
    LateUpdate();
}

void WarningSign::Update() {
    if (left_ <= 0) return;
    left_ -= engine::Time::deltaTime();
    if (left_ <= 0 && sign) sign->SetActive(false);
}

void WarningSign::LateUpdate() {
    if (follow) transform().anchoredPosition = follow->anchoredPosition + offset;
}

}  // namespace scenes
