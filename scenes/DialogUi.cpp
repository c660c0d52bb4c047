/*
 * Assembles the dialogue box as a tree of objects, then hands the pieces to the DialogManager,
 * which runs the dialogue. The manager and its audio source sit on the root, while the visible
 * parts hang under the panel, so hiding the panel leaves the manager active. A DialogTextLayout on
 * the box shares the portrait and both labels with the manager.
 */
#include "scenes/DialogUi.h"

#include <cmath>
#include <vector>

#include "engine/Media/AudioClip.h"
#include "engine/Media/AudioSource.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/TextLabel.h"
#include "scenes/DialogTextLayout.h"
#include "scenes/Widgets.h"

namespace scenes {

using namespace engine;

namespace {

// A soft, short tick for the typewriter: a fading high tone of 12 ms.
AudioClip* MakeTypingClick() {
    constexpr int kRate = 22050;
    // Multiplying before dividing matters in whole numbers: 22050 * 12 / 1000 gives 264 samples,
    // while 12 / 1000 on its own would be 0.
    constexpr int kSamples = kRate * 12 / 1000;
    std::vector<float> data(kSamples);
    for (int i = 0; i < kSamples; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The fade brings the tone from 0.25 to about 0.002 by 12 ms, so the clip ends near
        // silence instead of with a pop.
        data[static_cast<std::size_t>(i)] = 0.25f * std::exp(-t * 400.0f) * std::sin(2.0f * 3.14159265f * 1800.0f * t);
    }
    AudioClip* clip = AudioClip::Create("Ketik", kSamples, 1, kRate);
    clip->SetData(data, 0);
    return clip;
}

}  // namespace

DialogUi BuildDialogUi(GameObject* parent, bool playOnStart) {
    DialogUi ui;
    GameObject* root = MakeFill(parent, "Dialog");
    ui.manager = root->AddComponent<Pelomar::Dialog::DialogManager>();
    ui.audioSource = root->AddComponent<AudioSource>();
    ui.audioSource->playOnAwake = false;

    ui.panel = MakeFill(root, "DialogPanel");
    ui.box = MakeImage(ui.panel, "Box", palette::paper, {0, -370}, {1640, 300});

    ui.portrait = MakeImage(&ui.box->gameObject(), "Portrait", palette::paper, {-670, 0}, {240, 240});
    ui.portrait->preserveAspect = true;
    ui.portrait->raycastTarget = false;

    // Centre 90 and width 1200 put the left edge at -510, the same as DialogTextLayout's
    // besidePortrait. That component starts out assuming this placement, so change the two
    // together. The portrait ends at -550, which leaves a gap of 40.
    ui.nameText = MakeLabel(&ui.box->gameObject(), "Name", "", 46, palette::paper, {90, 105}, {1200, 60},
                            TextAlignment::Left);
    ui.nameText->bold = true;
    ui.dialogText = MakeLabel(&ui.box->gameObject(), "Text", "", 42, palette::ink, {90, -25}, {1200, 190},
                              TextAlignment::TopLeft);

    // A small orange diamond in the box's corner: "tap to go on".
    auto* marker = MakeImage(&ui.box->gameObject(), "ContinueIndicator", palette::orange, {760, -110}, {36, 36});
    marker->transform().localRotation = 45;
    marker->raycastTarget = false;
    ui.continueIndicator = &marker->gameObject();

    ui.panelJeda = MakeRect(ui.panel, "PanelJeda", {640, -170}, {320, 110});
    // The button's action keeps this copy of the pointer, since `ui` is a local that is gone once
    // the function returns.
    Pelomar::Dialog::DialogManager* manager = ui.manager;
    ui.lanjutButton = MakeButton(ui.panelJeda, "Lanjut", "Lanjut", {0, 0}, {300, 100}, palette::green,
                                 [manager] { manager->LanjutkanSetelahJeda(); });

    manager->dialogPanel = ui.panel;
    manager->nameText = ui.nameText;
    manager->dialogText = ui.dialogText;
    manager->portraitImage = ui.portrait;
    manager->continueIndicator = ui.continueIndicator;
    manager->panelJeda = ui.panelJeda;
    manager->audioSource = ui.audioSource;
    manager->typingSound = MakeTypingClick();
    manager->playOnStart = playOnStart;

    auto* layout = ui.box->gameObject().AddComponent<DialogTextLayout>();
    layout->portrait = ui.portrait;
    layout->nameText = ui.nameText;
    layout->dialogText = ui.dialogText;

    // The marker and the pause panel are switched off separately from their parent panel, so
    // showing the panel does not bring them up with it.
    ui.continueIndicator->SetActive(false);
    ui.panelJeda->SetActive(false);
    ui.panel->SetActive(false);
    return ui;
}

}  // namespace scenes
