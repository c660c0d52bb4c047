#pragma once
// A stick on the harness canvas: a round pad that takes the pointer, a knob on it that does not.
#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/Core/RectTransform.h"
#include "Scripts/MiniGames/MazeSpline/VirtualJoystick.h"

namespace mazespline_test {

using namespace engine;
using namespace Pelomar::MiniGames::MazeSpline;

inline constexpr double kDt = 1.0 / 64;

struct Pad {
    GameObject* object = nullptr;
    RectTransform* knob = nullptr;
    VirtualJoystick* stick = nullptr;
    float scale = 1;

    // The screen point `units` canvas units away from the pad's centre.
    Vec2 At(Vec2 units) const {
        const Vec3 c = object->transform().position();
        return Vec2{c.x, c.y} + units * scale;
    }
};

// A pad of `size` units at `position` on the harness canvas, at the harness's scale factor.
inline Pad MakePad(engine::testing::Harness& h, float scale, Vec2 position = {-500, -200}, Vec2 size = {400, 400}) {
    h.SetScaleFactor(scale);
    Pad p;
    p.scale = scale;
    p.object = GameObject::Create("Pad", &h.canvas()->gameObject());
    p.object->transform().anchoredPosition = position;
    p.object->transform().sizeDelta = size;
    p.object->AddComponent<Image>();
    GameObject* knob = GameObject::Create("Knob", p.object);
    knob->transform().sizeDelta = {80, 80};
    knob->AddComponent<Image>()->raycastTarget = false;
    p.knob = &knob->transform();
    p.stick = p.object->AddComponent<VirtualJoystick>();
    p.stick->handle = p.knob;
    return p;
}

}  // namespace mazespline_test
