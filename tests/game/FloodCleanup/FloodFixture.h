/*
 * Builds one complete flood play field on the harness canvas and gives tests the means to drive it
 * step by step. SetUp makes only data: items, characters, dialogues, the object template and the
 * bus subscription. A test must then call Build, which creates the chosen parts and wires them
 * into a controller through its public fields. After that SpawnNext, WaitUntilVisible and
 * TapAndLand, called in this order, carry one object from the spawn loop to the bin. Results are
 * read from the controller, the win and loss counters and the ids collected from the event bus.
 */
#pragma once
// A flood play field on the headless harness, built the way a scene would build it: a full-screen
// play field, the falling-object template, the bin with its opening, the interactive water, the
// labels, the slider, the speech bubble with Bima and Tara, and a dialogue box for the closing
// dialogues. Tests switch parts off to see the game go on without them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Dialog/DialogCharacter.h"
#include "Scripts/Dialog/DialogData.h"
#include "Scripts/Dialog/DialogManager.h"
#include "Scripts/Events/GameEventManager.h"
#include "Scripts/MiniGames/FloodCleanup/FallingItem.h"
#include "Scripts/MiniGames/FloodCleanup/FallingItemData.h"
#include "Scripts/MiniGames/FloodCleanup/FloodCleanupController.h"
#include "Scripts/MiniGames/FloodCleanup/UIWaterSurface.h"
#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Prefab.h"
#include "engine/Core/Time.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/Slider.h"
#include "engine/UI/TextLabel.h"
#include "scenes/DialogUi.h"
#include "scenes/Widgets.h"

namespace floodtest {

namespace fc = Pelomar::MiniGames::FloodCleanup;
using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;

// A power of two, so a double holds it exactly and added steps do not drift: 64 steps make exactly
// one second.
inline constexpr double kDt = 1.0 / 64;

// Read once, by BuildParts. `hole` counts only while `bin` is true, because the opening is created
// as a child of the bin. The pile container is the one part that is off by default.
struct Parts {
    bool water = true;
    bool bin = true;
    bool hole = true;
    bool pileContainer = false;
    bool labels = true;
    bool slider = true;
    bool floodImage = true;
    bool bubble = true;
    bool dialog = true;
};

class FloodFixture : public ::testing::Test {
protected:
    // Declared first, so it is constructed before the other members and destroyed after them. The
    // 930 in WaitUntilVisible is tied to the height of 1080 given here.
    engine::testing::Harness h{1920, 1080};

    // The scene pointers from here on are null until Build runs, and those of a part that is
    // switched off stay null. BuildParts hands them to the controller as they are, so a missing
    // part reaches it as a null field.
    GameObject* root = nullptr;
    fc::FloodCleanupController* ctl = nullptr;
    RectTransform* field = nullptr;
    RectTransform* bin = nullptr;
    RectTransform* hole = nullptr;
    RectTransform* pileBox = nullptr;
    RectTransform* floodImage = nullptr;
    fc::UIWaterSurface* water = nullptr;
    engine::TextLabel* scoreText = nullptr;
    engine::TextLabel* timerText = nullptr;
    engine::Slider* slider = nullptr;
    GameObject* bubble = nullptr;
    engine::TextLabel* bubbleName = nullptr;
    engine::TextLabel* bubbleText = nullptr;
    engine::Image* bubbleImage = nullptr;
    scenes::DialogUi dialog;
    engine::Prefab* prefab = nullptr;

    fc::FallingItemData* botol = nullptr;
    fc::FallingItemData* ikan = nullptr;
    // Stays null: SpawnNext(empty) gives the controller a pool whose only entry is a null pointer.
    fc::FallingItemData* empty = nullptr;
    Pelomar::Dialog::DialogCharacter* bima = nullptr;
    Pelomar::Dialog::DialogCharacter* tara = nullptr;
    Pelomar::Dialog::DialogData* winDialog = nullptr;
    Pelomar::Dialog::DialogData* loseDialog = nullptr;

    // Ids in the order OnMiniGameSuccess announced them. The controller's own onWin and onLose are
    // counted apart from this, in `wins` and `losses`.
    std::vector<std::string> bus;
    int wins = 0, losses = 0;
    // Its value is never used; its address is the owner key of the bus subscription.
    int busOwner = 0;

    void SetUp() override {
        botol = engine::New<fc::FallingItemData>();
        botol->id = "botol";
        botol->itemName = "Botol Plastik";
        ikan = engine::New<fc::FallingItemData>();
        ikan->id = "ikan";
        ikan->itemName = "Ikan";
        ikan->isTrash = false;
        empty = nullptr;

        bima = engine::New<Pelomar::Dialog::DialogCharacter>();
        bima->characterName = "Bima";
        bima->nameColor = {0.2f, 0.4f, 1, 1};
        tara = engine::New<Pelomar::Dialog::DialogCharacter>();
        tara->characterName = "Tara";
        tara->nameColor = {1, 0.3f, 0.6f, 1};

        winDialog = engine::New<Pelomar::Dialog::DialogData>();
        winDialog->lines.push_back({bima, "Hore, kita menang!", {}, false});
        loseDialog = engine::New<Pelomar::Dialog::DialogData>();
        loseDialog->lines.push_back({tara, "Ayo coba lagi!", {}, false});

        // The prefab holds a function, so every copy is built afresh by this lambda. The size of
        // 120 by 120 puts 60 units on each side of the centre, which is the point TapAndLand aims
        // at.
        prefab = engine::New<engine::Prefab>("FallingItem", [](GameObject* parent) {
            GameObject* go = GameObject::Create("Item", parent);
            go->transform().sizeDelta = {120, 120};
            go->AddComponent<engine::Image>();
            go->AddComponent<fc::FallingItem>();
            return go;
        });

        Pelomar::Events::GameEventManager::OnMiniGameSuccess.Subscribe(&busOwner,
                                                                       [this](const std::string& id) { bus.push_back(id); });
    }

    // Builds the play field as a scene setup does (every Awake after the settings are in place);
    // the controller starts in the next Step.
    void Build(Parts p = {}) {
        // The harness canvas itself is the root, so the parts become its children and share its
        // coordinates.
        root = &h.canvas()->gameObject();
        engine::Engine& e = engine::Engine::Get();
        e.BeginBuild();
        BuildParts(p);
        e.EndBuild();
        e.WakeTree(*root);
    }

    void BuildParts(const Parts& p) {
        GameObject* fieldGo = scenes::MakeFill(root, "PlayField");
        field = &fieldGo->transform();

        if (p.floodImage) {
            floodImage = &scenes::MakeImage(root, "FloodImage", {0, 0, 1, 0.3f}, {0, 0}, {1920, 60})->transform();
            floodImage->anchorMin = {0, 0};
            floodImage->anchorMax = {1, 0};
            floodImage->pivot = {0.5f, 0};
            // With the anchors spread over the full width, the width is the parent's width plus
            // sizeDelta.x. It therefore has to go from 1920 to 0, or the image would be 1920 units
            // too wide. The pivot at y = 0 keeps the lower edge in place when the height changes.
            floodImage->sizeDelta = {0, 60};
            floodImage->gameObject().GetComponent<engine::Image>()->raycastTarget = false;
        }
        if (p.water) {
            GameObject* w = scenes::MakeFill(root, "Water");
            water = w->AddComponent<fc::UIWaterSurface>();
            // The water fills the screen and is created after the play field, so as a raycast
            // target it would lie over the falling objects and take their taps.
            water->raycastTarget = false;
            water->fillLevel = 1;
        }
        if (p.bin) {
            bin = &scenes::MakeImage(root, "Bin", {0.3f, 0.6f, 0.3f, 1}, {760, -380}, {220, 260})->transform();
            if (p.hole) hole = &scenes::MakeRect(&bin->gameObject(), "Hole", {0, 100}, {180, 60})->transform();
        }
        if (p.pileContainer) pileBox = &scenes::MakeRect(root, "Pile", {760, -300}, {200, 100})->transform();
        if (p.labels) {
            scoreText = scenes::MakeLabel(root, "Score", "", 48, scenes::palette::ink, {-800, 480}, {200, 80});
            timerText = scenes::MakeLabel(root, "Timer", "", 48, scenes::palette::ink, {800, 480}, {200, 80});
            scoreText->raycastTarget = timerText->raycastTarget = false;
        }
        if (p.slider) slider = scenes::MakeSlider(root, "FloodSlider", {0, 480}, {400, 40}, scenes::palette::blue);
        if (p.bubble) {
            bubble = scenes::MakeRect(root, "Bubble", {0, 300}, {600, 200});
            bubbleName = scenes::MakeLabel(bubble, "Name", "", 40, scenes::palette::ink, {0, 60}, {500, 60});
            bubbleText = scenes::MakeLabel(bubble, "Text", "", 36, scenes::palette::ink, {0, -20}, {500, 80});
            bubbleImage = scenes::MakeImage(bubble, "Portrait", scenes::palette::paper, {-250, 0}, {100, 100});
            bubbleName->raycastTarget = bubbleText->raycastTarget = bubbleImage->raycastTarget = false;
        }
        // With the dialogue off, `dialog` keeps its default value, and the check further down
        // leaves endDialogManager untouched. The two closing dialogues are assigned either way.
        if (p.dialog) dialog = scenes::BuildDialogUi(root, false);

        // The controller sits on the canvas root and reaches the play field only through
        // `playField`. It is added last, when the pointers it needs are filled.
        ctl = root->AddComponent<fc::FloodCleanupController>();
        ctl->itemPool = {botol};
        ctl->fallingItemPrefab = prefab;
        ctl->playField = field;
        ctl->trashBin = bin;
        ctl->trashBinHole = hole;
        ctl->pileContainer = pileBox;
        ctl->floodWater = floodImage;
        ctl->floodSlider = slider;
        ctl->floodWaterUI = water;
        ctl->scoreText = scoreText;
        ctl->timerText = timerText;
        ctl->reactionBubble = bubble;
        ctl->reactionNameText = bubbleName;
        ctl->reactionText = bubbleText;
        ctl->reactionImage = bubbleImage;
        ctl->reactionCharacters = {bima, tara};
        if (p.dialog) ctl->endDialogManager = dialog.manager;
        ctl->winDialog = winDialog;
        ctl->loseDialog = loseDialog;
        ctl->onWin.AddListener([this] { ++wins; });
        ctl->onLose.AddListener([this] { ++losses; });
    }

    // Searches below the play field only, so an object that has been moved to another parent is
    // not in the list.
    std::vector<fc::FallingItem*> Items() const { return field->gameObject().GetComponentsInChildren<fc::FallingItem>(); }

    // Lets the spawn loop make one object of `kind` (the pool holds only it for that spawn), then
    // empties the pool so nothing else falls.
    fc::FallingItem* SpawnNext(fc::FallingItemData* kind) {
        // A spawn is recognised by the child count going up, so no other child may leave the field
        // during the wait. The limit of 400 steps is 6.25 seconds. If nothing came by then the
        // result is null, and the pool is emptied in that case too.
        const std::size_t before = field->childCount();
        ctl->itemPool = {kind};
        for (int i = 0; i < 400 && field->childCount() == before; ++i) h.Step(kDt);
        ctl->itemPool.clear();
        if (field->childCount() == before) return nullptr;
        // New children are appended, so the last one is the object just spawned.
        return field->GetChild(field->childCount() - 1)->gameObject().GetComponent<fc::FallingItem>();
    }

    // Steps until the object has come down onto the screen (its centre 150 below the top edge).
    void WaitUntilVisible(fc::FallingItem* item) {
        // 1080 - 150 = 930. The template is 120 high, so at that height its top edge is at 990 and
        // the whole object is on the screen. After 400 steps the loop gives up without a failure.
        for (int i = 0; i < 400 && item->transform().position().y > 930; ++i) h.Step(kDt);
    }

    // Taps the object where it is now and lets its flight to the bin finish.
    void TapAndLand(fc::FallingItem* item) {
        // The object must already be on the screen, so call WaitUntilVisible first. The point is
        // read once, before the two steps in which the object goes on falling.
        h.Tap(item->transform().position().xy());
        h.Step(kDt);  // press
        h.Step(kDt);  // release: the click starts the flight
        h.Advance(0.5, kDt);
    }

    Vec3 WorldOf(RectTransform* r) const { return r->position(); }
};

}  // namespace floodtest
