#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/UI/PointerHandlers.h"

class SubmitPuzzlePiece;

// An answer slot: holds one answer piece at a time; a newcomer sends the one there home.
class SubmitPuzzleSlot : public engine::Component, public engine::IDropHandler {
public:
    // The ID of the piece this slot expects. Used to verify correctness.
    int expectedPieceID = 0;
    // The piece held. (Hidden in the editor.)
    engine::Ref<SubmitPuzzlePiece> currentPiece;

    // The slot holds a piece and it is the one expected.
    bool IsCorrect() const;
    // Empties the slot; the piece no longer names it.
    void RemovePiece();

    void OnDrop(engine::PointerEventData& e) override;
};
