#pragma once
#include "scenes/SceneNames.h"

namespace engine {
class Scene;
}

namespace scenes {


// A screen to try the dialogue box on: Bima and Tara greet the child, ask a question and wait for
// the teacher's "Lanjut"; a button plays the dialogue again.
void BuildDialogDemoScene(engine::Scene& scene);

}  // namespace scenes
