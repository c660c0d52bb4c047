#pragma once

namespace engine {
class Scene;
}

namespace scenes {

inline constexpr const char* kDialogDemoScene = "DialogDemo";

// A screen to try the dialogue box on: Bima and Tara greet the child, ask a question and wait for
// the teacher's "Lanjut"; a button plays the dialogue again.
void BuildDialogDemoScene(engine::Scene& scene);

}  // namespace scenes
