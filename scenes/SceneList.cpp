#include "scenes/SceneList.h"

#include "engine/Platform/SceneManager.h"

namespace scenes {

void RegisterScenes() {
    static bool done = false;
    if (done) return;
    done = true;
    // Build order: the first scene is where the program starts.
}

}  // namespace scenes
