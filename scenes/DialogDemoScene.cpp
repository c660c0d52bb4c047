/*
 * Puts the shared dialogue box on a plain titled screen, with a replay button and a way back.
 */
#include "scenes/DialogDemoScene.h"

#include "engine/Core/Scene.h"
#include "engine/UI/Canvas.h"
#include "scenes/DialogUi.h"
#include "scenes/Navigation.h"
#include "scenes/Widgets.h"
#include "scenes/content/DialogContent.h"

namespace scenes {

using namespace engine;

void BuildDialogDemoScene(Scene&) {
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* root = &canvas->gameObject();
    MakePanel(root, "Background", palette::sky);
    MakeLabel(root, "Title", "Ayo Mengobrol!", 84, palette::ink, {0, 380}, {1400, 120})->bold = true;

    DialogUi ui = BuildDialogUi(root, /*playOnStart=*/true);
    // Assigned during the build, since the manager plays this data when it starts.
    ui.manager->dialogData = content::LoadDialog("demo");
    // The button's callback outlives this function, so it captures the manager's pointer and not
    // the local struct.
    Pelomar::Dialog::DialogManager* manager = ui.manager;
    MakeButton(root, "Ulangi", "Ulangi", {0, 150}, {380, 120}, palette::purple, [manager] { manager->Play(); });
    MakeBackButton(root);
}

}  // namespace scenes
