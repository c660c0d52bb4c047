#include "scenes/SceneList.h"

#include <string>

#include "engine/Platform/SceneManager.h"
#include "scenes/BootScene.h"
#include "scenes/DialogDemoScene.h"
#include "scenes/Games.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SceneNames.h"
#include "scenes/TestScreenScene.h"

namespace scenes {

void RegisterScenes() {
    // The registry is the engine's and starts empty in every fresh engine (a test's harness), so
    // this asks it rather than keeping its own flag.
    if (engine::SceneManager::IsRegistered(kBootScene)) return;
    // Build order: the first scene is where the program starts.
    engine::SceneManager::Register(std::string(kBootScene), BuildBootScene);
    engine::SceneManager::Register(std::string(kMainMenuScene), BuildMainMenuScene);
    for (const GameEntry& game : Games()) engine::SceneManager::Register(std::string(game.scene), game.build);
    engine::SceneManager::Register(std::string(kDialogDemoScene), BuildDialogDemoScene);
    // Last: the renderer's test screen.
    engine::SceneManager::Register(std::string(kTestScreenScene), BuildTestScreenScene);
}

}  // namespace scenes
