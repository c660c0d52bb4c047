#include "Scripts/MiniGames/MazeSpline/FreeMove.h"

#include <cmath>

#include "engine/Platform/Input.h"
#include "engine/Core/RectTransform.h"
#include "Scripts/MiniGames/MazeSpline/VirtualJoystick.h"

namespace Pelomar::MiniGames::MazeSpline::FreeMove {

using engine::Vec2;
using engine::Vec3;

Vec2 ReadInput(const engine::Ref<VirtualJoystick>& joystick) {
    if (joystick) return joystick->Direction();
    return {engine::Input::GetAxisRaw("Horizontal"), engine::Input::GetAxisRaw("Vertical")};
}

void MoveCharacter(engine::RectTransform& character, Vec2 input, float moveSpeed, float dt, bool flipByDirection,
                   int& facing) {
    // Two keys together walk as fast as one.
    if (input.sqrMagnitude() > 1) input = input.normalized();
    character.anchoredPosition += input * moveSpeed * dt;

    if (flipByDirection && std::abs(input.x) > 0.01f) {
        facing = input.x < 0 ? -1 : 1;
        character.localScale.x = std::abs(character.localScale.x) * static_cast<float>(facing);
    }
}

void ClampToBounds(engine::RectTransform& character, const engine::RectTransform& bounds) {
    const auto corners = bounds.GetWorldCorners();
    const Vec3 lo = corners[0];
    const Vec3 hi = corners[2];
    const Vec3 was = character.position();
    auto clampAxis = [](float v, float low, float high) {
        if (v < low) return low;
        if (v > high) return high;
        return v;
    };
    const Vec3 p{clampAxis(was.x, lo.x, hi.x), clampAxis(was.y, lo.y, hi.y), was.z};
    // Writing back an unchanged position would round-trip it through the parent's inverse and let
    // it drift; only a clamped position is written.
    if (p.x != was.x || p.y != was.y) character.SetPosition(p);
}

}  // namespace Pelomar::MiniGames::MazeSpline::FreeMove
