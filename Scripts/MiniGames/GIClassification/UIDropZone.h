#pragma once
#include "engine/Core/Component.h"
#include "engine/UI/PointerHandlers.h"
#include "Scripts/MiniGames/GIClassification/GICategory.h"

namespace Pelomar::MiniGames::GIClassification {

// A zone that food cards are dropped on. It takes any number of cards of any class and never
// locks them; whether they belong there is decided when the child submits.
class UIDropZone : public engine::Component, public engine::IDropHandler {
public:
    // Is this the High GI or Low GI zone?
    GICategory zoneCategory = GICategory::Unassigned;

    void OnDrop(engine::PointerEventData& e) override;
};

}  // namespace Pelomar::MiniGames::GIClassification
