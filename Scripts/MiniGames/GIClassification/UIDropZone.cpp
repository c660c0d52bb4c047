#include "Scripts/MiniGames/GIClassification/UIDropZone.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/PointerEventData.h"
#include "Scripts/MiniGames/GIClassification/DraggableFoodItem.h"

namespace Pelomar::MiniGames::GIClassification {

void UIDropZone::OnDrop(engine::PointerEventData& e) {
    engine::GameObject* dragged = e.pointerDrag.get();
    if (!dragged) return;
    DraggableFoodItem* card = dragged->GetComponent<DraggableFoodItem>();
    // A second finger that once pressed the card also ends in a drop naming it; only the finger
    // that carries the card puts it down.
    if (!card || !card->IsDraggedBy(e.pointerId)) return;
    card->SetAssignedZone(this);
}

}  // namespace Pelomar::MiniGames::GIClassification
