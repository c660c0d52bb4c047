/*
 * Carries a food card with one pointer from the tray to a zone or back. Lifting clears the zone,
 * fades the card and moves it up a level in the hierarchy; SetAssignedZone may claim it during the
 * drag, and the end of the drag sends an unclaimed card home. The tray parent and position must be
 * recorded before the card is first reparented, since ReturnToOrigin only clears the zone when no
 * parent was saved.
 */
#include "Scripts/MiniGames/GIClassification/DraggableFoodItem.h"

#include <cmath>
#include <utility>

#include "engine/Core/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/PointerEventData.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/TextLabel.h"
#include "Scripts/MiniGames/GIClassification/UIDropZone.h"

namespace Pelomar::MiniGames::GIClassification {

using engine::RectTransform;

void DraggableFoodItem::Awake() {
    canvasGroup_ = GetComponent<engine::CanvasGroup>();
    rectTransform_ = &transform();
    // Read once and kept: TakeTraySlot compares these numbers later, when the live sibling indices
    // have shifted.
    traySlot_ = transform().GetSiblingIndex();
}

void DraggableFoodItem::Setup(engine::Ref<GIMiniGameItemData> data) {
    itemData_ = std::move(data);
    if (!itemData_) return;
    if (iconImage && itemData_->itemImage) iconImage->SetSprite(itemData_->itemImage);
    if (nameText) nameText->SetText(itemData_->itemName);
}

// ------------------------------------------------------------------ dragging

void DraggableFoodItem::OnBeginDrag(engine::PointerEventData& e) {
    // A second finger on a card already carried would take the card's drag-time parent for its
    // tray and lose the way home.
    if (dragging_) return;
    dragging_ = true;
    dragPointer_ = e.pointerId;

    // A card lifted out of a zone keeps the tray place saved earlier; saving again would make the
    // zone its home. The test has to come before the zone is cleared.
    if (!currentZone_) RememberTrayPlace();
    currentZone_.reset();

    if (canvasGroup_) {
        canvasGroup_->alpha = 0.6f;
        canvasGroup_->blocksRaycasts = false;
    }

    RectTransform& self = transform();
    self.SetAsLastSibling();
    RectTransform* parent = self.parent();
    if (parent && parent->parent()) self.SetParent(parent->parent(), true);
}

void DraggableFoodItem::OnDrag(engine::PointerEventData& e) {
    if (!IsDraggedBy(e.pointerId)) return;
    // Dividing by the root canvas scale keeps the card under the pointer: at scale 2 a delta of 10
    // moves it by 5.
    transform().anchoredPosition += e.delta / RootScaleFactor();
}

void DraggableFoodItem::OnEndDrag(engine::PointerEventData& e) {
    if (!IsDraggedBy(e.pointerId)) return;
    dragging_ = false;

    if (canvasGroup_) {
        canvasGroup_->alpha = 1.0f;
        canvasGroup_->blocksRaycasts = true;
    }
    if (!currentZone_) ReturnToOrigin();
}

void DraggableFoodItem::RememberTrayPlace() {
    RectTransform& self = transform();
    originalParent_ = self.parent();
    originalPosition_ = self.anchoredPosition;
}

float DraggableFoodItem::RootScaleFactor() const {
    const engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
    if (!canvas) return 1.0f;
    const float f = canvas->rootCanvas()->scaleFactor;
    return f > 0 && std::isfinite(f) ? f : 1.0f;
}

// ------------------------------------------------------------------ placing

void DraggableFoodItem::SetAssignedZone(UIDropZone* newZone) {
    currentZone_ = newZone;
    if (!newZone) return;
    RectTransform& self = transform();
    self.SetParent(&newZone->transform(), true);
    self.SetLocalPosition({0, 0, 0});
}

void DraggableFoodItem::ReturnToOrigin() {
    currentZone_.reset();
    if (!originalParent_) return;
    RectTransform& self = transform();
    self.SetParent(originalParent_.get(), true);
    TakeTraySlot();
    self.anchoredPosition = originalPosition_;
}

// Counts the tray's other children up to the first card with a higher slot. With slots 0 and 3 in
// the tray and slot 1 coming back, the 0 raises the count to 1 and the 3 ends the search, so the
// card goes to index 1. With no higher slot it goes last.
void DraggableFoodItem::TakeTraySlot() {
    RectTransform& self = transform();
    const RectTransform* tray = self.parent();
    if (!tray) return;
    int others = 0;  // the index among the tray's other children
    for (std::size_t i = 0; i < tray->childCount(); ++i) {
        const RectTransform* child = tray->GetChild(i);
        if (child == &self) continue;
        const DraggableFoodItem* card = child->gameObject().GetComponent<DraggableFoodItem>();
        if (card && card->traySlot_ > traySlot_) {
            self.SetSiblingIndex(others);
            return;
        }
        ++others;
    }
    self.SetAsLastSibling();
}

}  // namespace Pelomar::MiniGames::GIClassification
