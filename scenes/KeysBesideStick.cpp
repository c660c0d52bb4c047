/*
 * Decides every frame whether the game is handed its stick or none.
 */
#include "scenes/KeysBesideStick.h"

#include "engine/Platform/Input.h"
#include "Scripts/MiniGames/MazeSpline/VirtualJoystick.h"

namespace scenes {

void KeysBesideStick::Update() {
    if (!give) return;
    const bool keyHeld = engine::Input::GetAxisRaw("Horizontal") != 0 || engine::Input::GetAxisRaw("Vertical") != 0;
    // An unset stick counts as resting; any nonzero deflection wins over held keys.
    const bool stickResting = !stick || stick->Direction() == engine::Vec2{0, 0};
    give(keyHeld && stickResting ? engine::Ref<Pelomar::MiniGames::MazeSpline::VirtualJoystick>() : stick);
}

}  // namespace scenes
