#pragma once

namespace scenes {

// Registers every screen of the game with the scene manager, in build order. Safe to call twice.
void RegisterScenes();

}  // namespace scenes
