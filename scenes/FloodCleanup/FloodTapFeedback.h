#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/UI/PointerHandlers.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace scenes {

// Sits beside a falling object's FallingItem (added after it, so it hears the tap second) and
// answers the tap the object took at once, at the object: rubbish gets a "+1" and the reward
// sound, anything else the soft sad sign, the "oops" and a reddish tint while it flies away. The
// round's own rules (score and flood on arrival at the bin) are the controller's, unchanged.
class FloodTapFeedback : public engine::Component, public engine::IPointerClickHandler {
public:
    // The screen's sound source for the feedback sounds; unset plays none.
    engine::Ref<engine::AudioSource> sound;
    // The object's disc, tinted on a wrong tap; unset leaves the picture alone.
    engine::Ref<engine::Image> disc;

    void OnPointerClick(engine::PointerEventData& e) override;

private:
    bool answered_ = false;
};

}  // namespace scenes
