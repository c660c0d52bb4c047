#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Color.h"
#include "engine/Math/Vec2.h"
#include "engine/UI/PointerHandlers.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// A button that a stray tap cannot trigger: it acts only once it has been held down for
// `holdSeconds`. A bar fills across it while it is held and empties when it is let go early, so a
// teacher sees how long to hold; a child brushing it by chance changes nothing.
namespace scenes {

class HoldButton : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    // Seconds the button must be held.
    float holdSeconds = 1.2f;
    // The bar that grows from the left edge with the hold; unset shows none.
    engine::Ref<engine::RectTransform> fill;
    // Raised once per full hold.
    engine::Event<> onHeld;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void Update() override;
    void OnDisable() override;

    float progress() const { return progress_; }

private:
    void ShowProgress();

    bool holding_ = false;
    float progress_ = 0;
};

// A hold button with a coloured face, its caption and a small "tahan" (hold) note under it.
HoldButton* MakeHoldButton(engine::GameObject* parent, std::string name, std::string_view caption,
                           engine::Vec2 position, engine::Vec2 size, engine::Color face, std::function<void()> onHeld);

}  // namespace scenes
