/*
 * Builds one playable scene for the controller tests and records what happens in it. Listeners on
 * the dialogue manager, the controller and the mini-game event bus all write into one trace, so a
 * test can check the order of events that come from different objects. A test places destinations
 * with AddTarget, moves the hero or presses the pad, then calls Frames; the controller gets its
 * turn only as the harness steps.
 */
#pragma once
// A small safe-place map on the harness canvas at scale factor 2: a character, a stick, an
// inactive dialogue panel with its manager, and destinations placed by the test.
#include <string>
#include <utility>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/UI/TextLabel.h"
#include "JoystickFixture.h"
#include "Scripts/Dialog/DialogData.h"
#include "Scripts/Dialog/DialogManager.h"
#include "Scripts/Events/GameEventManager.h"
#include "Scripts/MiniGames/MazeSpline/MazeGameController.h"

namespace mazespline_test {

using Pelomar::Dialog::DialogData;
using Pelomar::Dialog::DialogLine;
using Pelomar::Dialog::DialogManager;
using Target = MazeGameController::MazeTarget;

inline DialogData* OneLine(std::string text) {
    auto* d = engine::New<DialogData>();
    DialogLine l;
    l.text = std::move(text);
    d->lines.push_back(std::move(l));
    return d;
}

struct MazeMap {
    // Held by reference, so the harness must be created before the map and outlive it.
    engine::testing::Harness& h;
    Pad pad;
    RectTransform* map = nullptr;
    RectTransform* hero = nullptr;
    GameObject* dialogObject = nullptr;
    DialogManager* dm = nullptr;
    TextLabel* dialogText = nullptr;
    MazeGameController* maze = nullptr;
    std::vector<std::string> trace;
    int wrongs = 0, wins = 0;

    explicit MazeMap(engine::testing::Harness& harness) : h(harness) {
        // The pad covers x from -850 to -550 and the map starts at x = -300, so the two do not
        // overlap.
        pad = MakePad(h, 2, {-700, -300}, {300, 300});
        GameObject* mapObj = GameObject::Create("Map", &h.canvas()->gameObject());
        mapObj->transform().anchoredPosition = {200, 0};
        mapObj->transform().sizeDelta = {1000, 500};
        map = &mapObj->transform();
        GameObject* heroObj = GameObject::Create("Hero", mapObj);
        heroObj->transform().sizeDelta = {60, 60};
        heroObj->AddComponent<Image>()->raycastTarget = false;
        hero = &heroObj->transform();

        dialogObject = GameObject::Create("Dialog", &h.canvas()->gameObject());
        dm = dialogObject->AddComponent<DialogManager>();
        GameObject* panel = GameObject::Create("Panel", dialogObject);
        dialogText = GameObject::Create("Text", panel)->AddComponent<TextLabel>();
        dialogText->raycastTarget = false;
        dm->dialogPanel = panel;
        dm->dialogText = dialogText;
        // Keeps the manager from opening with a dialogue of its own, which would add an entry to
        // the trace. One test turns it back on.
        dm->playOnStart = false;
        // The maze pointer is still null here and is read only when a dialogue starts, so no
        // dialogue may start before the controller is created below. The entry notes whether the
        // game already counted as finished at that moment.
        dm->onDialogStart.AddListener([this] {
            trace.push_back(std::string("dialog ") + (maze->finished() ? "after finish" : "while playing"));
        });
        // Switched off before the first frame is stepped, so the manager's own start is still to
        // come when the controller first switches it on.
        dialogObject->SetActive(false);

        maze = GameObject::Create("Maze", &h.canvas()->gameObject())->AddComponent<MazeGameController>();
        maze->character = hero;
        maze->joystick = pad.stick;
        maze->dialogManager = dm;
        maze->onReachWrong.AddListener([this] {
            ++wrongs;
            trace.push_back("wrong");
        });
        maze->onReachSafe.AddListener([this] {
            ++wins;
            trace.push_back("safe");
        });
        // The map's address is the key of this subscription, and the destructor unsubscribes with
        // the same key. Left in place, the bus would call into a destroyed map in a later test.
        Pelomar::Events::GameEventManager::OnMiniGameSuccess.Subscribe(this, [this](const std::string& id) {
            trace.push_back("bus " + id);
        });
    }
    ~MazeMap() { Pelomar::Events::GameEventManager::OnMiniGameSuccess.Unsubscribe(this); }
    // The listeners hold this object's address, so a copy would be recorded by nobody while the
    // original kept counting.
    MazeMap(const MazeMap&) = delete;
    MazeMap& operator=(const MazeMap&) = delete;

    // A destination at `at` (map units) on the map.
    Target& AddTarget(std::string label, Vec2 at, bool safe, DialogData* dialog = nullptr, float radius = 70) {
        GameObject* z = GameObject::Create(label, &map->gameObject());
        z->transform().anchoredPosition = at;
        // A point without size: what counts as reached comes from the radius alone.
        z->transform().sizeDelta = {0, 0};
        Target t;
        t.label = std::move(label);
        t.zone = &z->transform();
        t.radius = radius;
        t.isSafe = safe;
        t.dialog = dialog;
        maze->targets.push_back(std::move(t));
        // The reference points into the vector and may dangle after the next AddTarget, which can
        // move the elements. Finish changing a target before adding another.
        return maze->targets.back();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) h.Step(kDt);
    }
    // What the dialogue box says (the line in full, however far it has typed).
    const std::string& Said() const { return dialogText->text(); }
};

}  // namespace mazespline_test
