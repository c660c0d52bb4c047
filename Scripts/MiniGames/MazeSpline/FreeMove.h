#pragma once
#include "engine/Core/Ref.h"
#include "engine/Math/Vec2.h"

namespace engine {
class RectTransform;
}

namespace Pelomar::MiniGames::MazeSpline {

class VirtualJoystick;

// The free-move step shared by the free mover and the safe-place maze: read the stick (or the
// keyboard axes), walk the character, turn it to face the way it goes, keep it inside the bounds.
namespace FreeMove {

// The stick's direction while it is set and alive, else the raw "Horizontal" and "Vertical" axes.
engine::Vec2 ReadInput(const engine::Ref<VirtualJoystick>& joystick);

// One frame: input longer than 1 shortened to 1, the anchored position moved by input x speed x dt,
// the character mirrored to face the input when |x| > 0.01 (facing keeps its last value otherwise).
void MoveCharacter(engine::RectTransform& character, engine::Vec2 input, float moveSpeed, float dt,
                   bool flipByDirection, int& facing);

// Holds the character's pivot between the bounds' bottom-left and top-right world corners, each
// axis tested against the lower bound first.
void ClampToBounds(engine::RectTransform& character, const engine::RectTransform& bounds);

}  // namespace FreeMove

}  // namespace Pelomar::MiniGames::MazeSpline
