#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Vec2.h"
#include "engine/UI/PointerHandlers.h"
#include "Scripts/MiniGames/GIClassification/GIMiniGameItemData.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class TextLabel;
}  // namespace engine

namespace Pelomar::MiniGames::GIClassification {

class UIDropZone;

// A food card the child drags from the tray onto a zone. While carried it is see-through and lets
// the drop reach the zone under the finger; dropped anywhere else it goes back to its tray place.
// The card's object also carries the CanvasGroup that fades it and stops it taking hits.
class DraggableFoodItem : public engine::Component,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
public:
    // ---- UI Elements
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::TextLabel> nameText;

    // The food this card stands for.
    const engine::Ref<GIMiniGameItemData>& ItemData() const { return itemData_; }
    // The zone the card lies in; unset while it is in the tray or being carried.
    const engine::Ref<UIDropZone>& CurrentZone() const { return currentZone_; }

    void Setup(engine::Ref<GIMiniGameItemData> data);
    void SetAssignedZone(UIDropZone* newZone);
    void ReturnToOrigin();

    // Whether this pointer is the one carrying the card right now.
    bool IsDraggedBy(int pointerId) const { return dragging_ && dragPointer_ == pointerId; }

    void Awake() override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

private:
    void RememberTrayPlace();
    void TakeTraySlot();
    float RootScaleFactor() const;

    engine::Ref<GIMiniGameItemData> itemData_;
    engine::Ref<UIDropZone> currentZone_;
    engine::Ref<engine::CanvasGroup> canvasGroup_;
    engine::Ref<engine::RectTransform> rectTransform_;

    // The tray place, taken whenever the card is lifted out of the tray.
    engine::Ref<engine::RectTransform> originalParent_;
    engine::Vec2 originalPosition_;
    // The place the card was made in among its tray's children. The tray's layout closes the gap
    // while a card is away, so a card coming back goes in front of the first card made after it:
    // the tray keeps its order whichever cards come back first.
    int traySlot_ = 0;

    // One finger carries the card at a time.
    bool dragging_ = false;
    int dragPointer_ = 0;
};

}  // namespace Pelomar::MiniGames::GIClassification
