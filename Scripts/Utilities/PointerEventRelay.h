#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/UI/PointerHandlers.h"

namespace Pelomar::Utilities {

// Hands the presses and releases that reach its object to listeners added by code, beside the
// object's own handlers (a slider keeps working while a panel learns when it is held).
class PointerEventRelay : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    engine::Event<engine::PointerEventData&> onPointerDown;
    engine::Event<engine::PointerEventData&> onPointerUp;

    void OnPointerDown(engine::PointerEventData& e) override { onPointerDown.Invoke(e); }
    void OnPointerUp(engine::PointerEventData& e) override { onPointerUp.Invoke(e); }
};

}  // namespace Pelomar::Utilities
