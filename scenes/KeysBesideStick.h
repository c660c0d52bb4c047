#pragma once
#include <functional>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Pelomar::MiniGames::MazeSpline {
class VirtualJoystick;
}  // namespace Pelomar::MiniGames::MazeSpline

namespace scenes {

// Lets the arrow keys and WASD steer alongside the on-screen stick. The joystick games read their
// stick whenever one is set and the keyboard axes only without one, so while the stick rests and a
// key is held the game is handed no stick, and the stick again otherwise. Put it before the game
// on the game's object, so the choice is made in the same frame, before the game moves.
class KeysBesideStick : public engine::Component {
public:
    engine::Ref<Pelomar::MiniGames::MazeSpline::VirtualJoystick> stick;
    // Sets the game's stick setting: the stick, or none for the keys.
    std::function<void(engine::Ref<Pelomar::MiniGames::MazeSpline::VirtualJoystick>)> give;

    void Update() override;
};

}  // namespace scenes
