#pragma once
#include "engine/Core/Component.h"
#include "engine/UI/PointerHandlers.h"

namespace scenes {

// On an answer card: a card dropped onto this one, while it sits in a slot, goes to that slot,
// so a child can swap an answer by dropping the new card right on the old one.
class SlotDropRelay : public engine::Component, public engine::IDropHandler {
public:
    void OnDrop(engine::PointerEventData& e) override;
};

}  // namespace scenes
