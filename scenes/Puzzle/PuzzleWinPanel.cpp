/*
 * Builds the hidden win panel: a shade over the whole screen holding a card with the praise and
 * two buttons that change scene.
 */
#include "scenes/Puzzle/PuzzleWinPanel.h"

#include <string>

#include "engine/Core/GameObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/TextLabel.h"
#include "scenes/Navigation.h"
#include "scenes/Widgets.h"

namespace scenes {

using namespace engine;

GameObject* MakePuzzleWinPanel(GameObject* root, std::string_view message, std::string_view replayScene) {
    Image* shade = MakePanel(root, "PanelMenang", palette::shade);
    GameObject* panel = &shade->gameObject();
    GameObject* card = &MakeImage(panel, "Kartu", palette::sand, {0, 0}, {1000, 560})->gameObject();
    TextLabel* title = MakeLabel(card, "Judul", "Hebat!", 110, palette::orange, {0, 170}, {900, 140});
    title->bold = true;
    MakeLabel(card, "Pesan", message, 46, palette::ink, {0, 20}, {900, 160});
    // The click comes long after this call returns, when the viewed characters may be gone, so the
    // listener keeps its own copy.
    const std::string again(replayScene);
    MakeButton(card, "MainLagi", "Main lagi", {-220, -170}, {380, 120}, palette::green, [again] { GoToScene(again); });
    MakeButton(card, "KeMenu", "Menu", {220, -170}, {380, 120}, palette::blue, [] { GoToScene(kMainMenuScene); });
    // Hidden only once its content is in place; the caller activates it on the win.
    panel->SetActive(false);
    return panel;
}

}  // namespace scenes
