#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Pelomar::MiniGames::MazeSpline {
class MazeGameController;
class VirtualJoystick;
}  // namespace Pelomar::MiniGames::MazeSpline

namespace scenes {

// Lets the arrow keys and WASD steer alongside the on-screen stick: the game reads its stick when
// one is set, so while the stick rests and a key is held the game is handed the keyboard instead.
// It sits before the game on the same object, so the choice is made before the game moves.
class StickOrKeys : public engine::Component {
public:
    engine::Ref<Pelomar::MiniGames::MazeSpline::MazeGameController> game;
    engine::Ref<Pelomar::MiniGames::MazeSpline::VirtualJoystick> stick;

    void Update() override;
};

}  // namespace scenes
