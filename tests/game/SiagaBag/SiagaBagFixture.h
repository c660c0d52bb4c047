/*
 * Supplies the scene, the item data and the taps that the item and controller tests share.
 * BuildBagScene replaces the running scene and returns a BagScene of pointers into it; a test then
 * steps one frame before it looks at the items. ItemFor finds an item by its data, and TapItem
 * clicks it and runs the frames that the click needs.
 */
#pragma once
// A small emergency-bag scene for the game tests: a play field, a bag, a bubble with its labels and
// portrait, a progress label and an item template, wired to one controller.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Prefab.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/PointerEventData.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/TextLabel.h"
#include "Scripts/MiniGames/SiagaBag/SiagaBagController.h"
#include "Scripts/MiniGames/SiagaBag/SiagaBagItem.h"
#include "Scripts/MiniGames/SiagaBag/SiagaItemData.h"

namespace siagabag_test {

using namespace engine;
using namespace Pelomar::MiniGames::SiagaBag;

// A power of two, so sums of steps are exact and a time limit falls on a predictable frame: 0.4 s
// is passed at 26 steps (0.40625), not at 25 (0.390625).
inline constexpr double kDt = 1.0 / 64;

// The pointers are borrowed from the scene. Once an object is destroyed or the scene replaced, its
// pointer here is stale but not null.
struct BagScene {
    GameObject* root = nullptr;
    RectTransform* playField = nullptr;
    RectTransform* bag = nullptr;
    GameObject* bubble = nullptr;
    TextLabel* nameText = nullptr;
    TextLabel* remarkText = nullptr;
    Image* portrait = nullptr;
    TextLabel* progress = nullptr;
    Prefab* itemPrefab = nullptr;
    SiagaBagController* controller = nullptr;

    // The items in the order the controller laid them out (the play field's children).
    std::vector<SiagaBagItem*> Items() const {
        std::vector<SiagaBagItem*> out;
        // Landed items are children of the bag and drop out of this list, so an index matches the
        // layout order only until the first landing.
        for (std::size_t i = 0; i < playField->childCount(); ++i) {
            if (auto* it = playField->GetChild(i)->gameObject().GetComponent<SiagaBagItem>()) out.push_back(it);
        }
        return out;
    }
    // Compares data by address, so equal names do not clash. Searching the field and then the bag
    // finds an item before and after its landing; null means neither holds it. Look items up
    // before destroying the bag, since the second search reads it.
    SiagaBagItem* ItemFor(const SiagaItemData* data) const {
        for (auto* it : Items()) {
            if (it->Data().get() == data) return it;
        }
        if (bag) {
            for (std::size_t i = 0; i < bag->childCount(); ++i) {
                auto* it = bag->GetChild(i)->gameObject().GetComponent<SiagaBagItem>();
                if (it && it->Data().get() == data) return it;
            }
        }
        return nullptr;
    }
};

inline SiagaItemData* MakeItem(std::string name, bool important, std::vector<SiagaSpeech> reaction = {}) {
    auto* d = engine::New<SiagaItemData>();
    // Copied before the next line moves the name away; in the other order the id would come from a
    // moved-from string.
    d->id = name;
    d->itemName = std::move(name);
    d->isImportant = important;
    d->reaction = std::move(reaction);
    return d;
}

// A child's tap on the item's centre: pressed in one frame, released (the click) in the next.
inline void TapItem(engine::testing::Harness& h, const SiagaBagItem* item) {
    // The position is read once, before the press. On return the click's frame has run, so a
    // flight or bounce has made its first pass, and the tests count their steps from there.
    h.Tap(item->transform().position());
    h.Step(kDt);
    h.Step(kDt);
}

// Builds the scene; `configure` sets the controller's settings before it starts.
inline BagScene BuildBagScene(Vec2 fieldSize, std::vector<Ref<SiagaItemData>> pool,
                              const std::function<void(BagScene&)>& configure = {}, Vec2 templateSize = {200, 200}) {
    BagScene s;
    // The size is captured by value because the prefab keeps this function and may call it after
    // the builder's parameters are gone.
    s.itemPrefab = engine::New<Prefab>("Item", [templateSize](GameObject* parent) {
        GameObject* o = GameObject::Create("Item", parent);
        o->transform().sizeDelta = templateSize;
        o->AddComponent<Image>();
        o->AddComponent<SiagaBagItem>();
        return o;
    });
    Engine::Get().ReplaceScenes("SiagaTest", 0, [&](Scene&) {
        s.root = GameObject::Create("Root");
        s.root->AddComponent<Canvas>()->UpdatePlacement();
        GameObject* field = GameObject::Create("PlayField", s.root);
        field->transform().sizeDelta = fieldSize;
        s.playField = &field->transform();
        GameObject* bagObj = GameObject::Create("Bag", s.root);
        bagObj->transform().anchoredPosition = {700, -300};
        bagObj->transform().sizeDelta = {200, 160};
        s.bag = &bagObj->transform();
        s.bubble = GameObject::Create("Bubble", s.root);
        s.nameText = GameObject::Create("Name", s.bubble)->AddComponent<TextLabel>();
        s.remarkText = GameObject::Create("Remark", s.bubble)->AddComponent<TextLabel>();
        s.portrait = GameObject::Create("Portrait", s.bubble)->AddComponent<Image>();
        s.progress = GameObject::Create("Progress", s.root)->AddComponent<TextLabel>();
        // Only the items take taps.
        for (Graphic* g : std::initializer_list<Graphic*>{s.nameText, s.remarkText, s.portrait, s.progress}) {
            g->raycastTarget = false;
        }

        s.controller = GameObject::Create("Controller", s.root)->AddComponent<SiagaBagController>();
        SiagaBagController& c = *s.controller;
        c.itemPool = std::move(pool);
        c.itemPrefab = s.itemPrefab;
        c.playField = s.playField;
        c.bag = s.bag;
        c.reactionBubble = s.bubble;
        c.reactionNameText = s.nameText;
        c.reactionText = s.remarkText;
        c.reactionImage = s.portrait;
        c.progressText = s.progress;
        // Runs last so that it can overwrite the wiring above, for example clear the controller's
        // field, while s keeps its own pointers. The default is an empty function, and calling
        // that would throw.
        if (configure) configure(s);
    });
    return s;
}

}  // namespace siagabag_test
