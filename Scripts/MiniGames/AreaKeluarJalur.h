#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/UI/PointerHandlers.h"

class IkutiPetugasManager;

// The area behind the footprints: a tap that lands here missed the path, and the manager may give
// a gentle hint.
class AreaKeluarJalur : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerClickHandler {
public:
    // The path manager to tell; left empty, the first one in the scene is taken at start.
    engine::Ref<IkutiPetugasManager> manager;

    void Start() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;

private:
    // The press of the current click began while the officer was still speaking: it closed the
    // dialogue and is no miss.
    bool tekanSaatDialog = false;
};
