#pragma once
#include <string_view>

// The names of the screens that are not games. A game's own name stands in its folder's scene
// header (scenes/<Game>/<Game>Scene.h) and in the games table.
namespace scenes {

// Where the program starts: the persistent loader and its loading screen.
inline constexpr std::string_view kBootScene = "Boot";
// The menu every screen goes back to.
inline constexpr std::string_view kMainMenuScene = "MainMenu";
// A short dialogue to try the dialogue box on its own.
inline constexpr std::string_view kDialogDemoScene = "DialogDemo";
// The renderer's test screen; registered last and never offered to a child.
inline constexpr std::string_view kTestScreenScene = "TestScreen";

}  // namespace scenes
