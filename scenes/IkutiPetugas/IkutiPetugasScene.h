#pragma once
#include <string_view>

namespace engine {
class Scene;
}

namespace scenes {

inline constexpr std::string_view kIkutiPetugasScene = "IkutiPetugas";

// The follow-the-officer game: a calm street, the officer walking ahead, footprints to tap one by
// one to the aid tent, the officer's introduction, praise and gentle hints in the dialogue box, a
// celebration on arrival and a panel to play a new path or go back to the menu.
void BuildIkutiPetugasScene(engine::Scene& scene);

}  // namespace scenes
