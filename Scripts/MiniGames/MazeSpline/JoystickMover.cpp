/*
 * Each frame reads the input, walks the character by it and then, if bounds are set, pulls it back
 * inside.
 */
#include "Scripts/MiniGames/MazeSpline/JoystickMover.h"

#include "engine/Core/Time.h"
#include "engine/Core/RectTransform.h"
#include "Scripts/MiniGames/MazeSpline/FreeMove.h"
#include "Scripts/MiniGames/MazeSpline/VirtualJoystick.h"

namespace Pelomar::MiniGames::MazeSpline {

void JoystickMover::Update() {
    if (!character) return;
    FreeMove::MoveCharacter(*character, FreeMove::ReadInput(joystick), moveSpeed, engine::Time::deltaTime(),
                            flipByDirection, facing_);
    // Runs after the move, so a step over the edge is cut back in the same frame.
    if (bounds) FreeMove::ClampToBounds(*character, *bounds);
}

}  // namespace Pelomar::MiniGames::MazeSpline
