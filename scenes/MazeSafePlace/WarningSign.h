#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Vec2.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace scenes {

// A small warning sign that pops up over the walking child when it reaches a wrong place, and
// goes away by itself. It follows the child without being its child, so mirroring the child to
// face left never mirrors the sign.
class WarningSign : public engine::Component {
public:
    // The sign's picture, shown only while it is up.
    engine::Ref<engine::GameObject> sign;
    // Whom it floats over; a sibling of this object.
    engine::Ref<engine::RectTransform> follow;
    engine::Vec2 offset{0, 110};
    // Seconds of game time the sign stays up.
    float showSeconds = 1.5f;

    void Show();

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    float left_ = 0;
};

}  // namespace scenes
