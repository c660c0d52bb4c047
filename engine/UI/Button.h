/*
 * A selectable control that receives pointer clicks and republishes them through an event.
 */
#pragma once
#include "engine/Core/Event.h"
#include "engine/UI/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;
    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine
