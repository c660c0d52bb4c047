/*
 * Passes a drop on a card to the slot its piece sits in; without a piece or a current slot nothing
 * happens.
 */
#include "scenes/SubmitPuzzle/SlotDropRelay.h"

#include "Scripts/MiniGames/SubmitPuzzle/SubmitPuzzlePiece.h"
#include "Scripts/MiniGames/SubmitPuzzle/SubmitPuzzleSlot.h"
#include "engine/Core/GameObject.h"

namespace scenes {

void SlotDropRelay::OnDrop(engine::PointerEventData& e) {
    const SubmitPuzzlePiece* self = GetComponent<SubmitPuzzlePiece>();
    if (self && self->currentSlot) self->currentSlot->OnDrop(e);
}

}  // namespace scenes
