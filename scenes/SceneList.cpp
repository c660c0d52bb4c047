/*
 * Hands the scene manager its pairs of scene name and build function. A static flag makes this
 * happen once per process, so later calls return at once.
 */
#include "scenes/SceneList.h"

#include "engine/Platform/SceneManager.h"
#include "scenes/BootScene.h"
#include "scenes/DialogDemoScene.h"
#include "scenes/FloodCleanupScene.h"
#include "scenes/FloodMultiplayerScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SiagaBagScene.h"
#include "scenes/TestScreenScene.h"

namespace scenes {

void RegisterScenes() {
    static bool done = false;
    if (done) return;
    // Set before registering, so a call made during registration would return too.
    done = true;
    // Build order: the first scene is where the program starts.
    engine::SceneManager::Register(kBootScene, BuildBootScene);
    // This literal has to match kMainMenuScene in Navigation.h, the name the back buttons load.
    engine::SceneManager::Register("MainMenu", BuildMainMenuScene);

    engine::SceneManager::Register(kDialogDemoScene, BuildDialogDemoScene);
    engine::SceneManager::Register(kFloodCleanupScene, BuildFloodCleanupScene);
    engine::SceneManager::Register(kSiagaBagScene, BuildSiagaBagScene);
    engine::SceneManager::Register(kFloodMultiplayerScene, BuildFloodMultiplayerScene);
    // Last: the renderer's test screen.
    engine::SceneManager::Register(kTestScreenScene, BuildTestScreenScene);
}

}  // namespace scenes
