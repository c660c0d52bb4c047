#pragma once
// A small matching board for the game tests: a canvas of the harness size, a term column on the
// left and a definition column on the right (both stacked by a layout group), a line container over
// the whole canvas drawn above them, the three templates and the two clips, wired to one controller.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Prefab.h"
#include "engine/Media/AudioClip.h"
#include "engine/Media/AudioMixer.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/TextLabel.h"
#include "Scripts/MiniGames/DefinitionMatching/MatchItemData.h"
#include "Scripts/MiniGames/DefinitionMatching/MatchingGameController.h"
#include "Scripts/MiniGames/DefinitionMatching/UIDefinitionNode.h"
#include "Scripts/MiniGames/DefinitionMatching/UILineConnection.h"
#include "Scripts/MiniGames/DefinitionMatching/UITermNode.h"
#include "Scripts/Events/GameEventManager.h"

namespace matching_test {

using namespace engine;
using namespace Pelomar::MiniGames::DefinitionMatching;

inline constexpr double kDt = 1.0 / 64;

inline Vec2 At(const RectTransform& rt) {
    const Vec3 p = rt.position();
    return {p.x, p.y};
}

struct Board {
    GameObject* root = nullptr;
    GameObject* terms = nullptr;
    GameObject* definitions = nullptr;
    RectTransform* lines = nullptr;
    Prefab* termPrefab = nullptr;
    Prefab* definitionPrefab = nullptr;
    Prefab* linePrefab = nullptr;
    AudioClip* success = nullptr;
    AudioClip* error = nullptr;
    MatchingGameController* controller = nullptr;

    // The live nodes of a column in sibling order (those on their way out are left out).
    template <class Node>
    static std::vector<Node*> Live(GameObject* column) {
        std::vector<Node*> out;
        for (std::size_t i = 0; i < column->childCount(); ++i) {
            GameObject* o = column->GetChild(i);
            if (o->pendingDestroy()) continue;
            if (auto* n = o->GetComponent<Node>()) out.push_back(n);
        }
        return out;
    }
    std::vector<UITermNode*> Terms() const { return Live<UITermNode>(terms); }
    std::vector<UIDefinitionNode*> Definitions() const { return Live<UIDefinitionNode>(definitions); }
    UIDefinitionNode* DefinitionFor(const std::string& id) const {
        for (auto* d : Definitions()) {
            if (d->assignedId() == id && !d->isMatched()) return d;
        }
        return nullptr;
    }
    std::string DefinitionIds() const {
        std::string out;
        for (auto* d : Definitions()) out += (out.empty() ? "" : ",") + d->assignedId();
        return out;
    }
    int ActiveLines() const {
        int n = 0;
        for (const auto& l : controller->linePool()) n += l && l->gameObject().activeSelf() ? 1 : 0;
        return n;
    }
    // The line container's local point of a node's anchor.
    Vec2 InLines(const RectTransform& anchor) const { return lines->InverseTransformPoint(At(anchor)); }
};

inline MatchItemData* Pair(std::string id, std::string term, std::string definition) {
    auto* d = engine::New<MatchItemData>();
    d->id = std::move(id);
    d->term = std::move(term);
    d->definition = std::move(definition);
    return d;
}

// A node template: a card that takes hits, a label, and an anchor at the given x (its edge).
inline Prefab* NodeTemplate(const char* name, Vec2 size, float anchorX, bool labelTakesHits,
                            const std::function<void(GameObject*, TextLabel*, RectTransform*)>& attach) {
    return engine::New<Prefab>(name, [=](GameObject* parent) {
        GameObject* card = GameObject::Create(name, parent);
        card->transform().sizeDelta = size;
        card->AddComponent<Image>();
        GameObject* label = GameObject::Create("Label", card);
        label->transform().sizeDelta = {size.x * 0.5f, size.y * 0.5f};
        auto* text = label->AddComponent<TextLabel>();
        text->raycastTarget = labelTakesHits;
        GameObject* anchor = GameObject::Create("Anchor", card);
        anchor->transform().anchoredPosition = {anchorX, 0};
        anchor->transform().sizeDelta = {10, 10};
        attach(card, text, &anchor->transform());
        return card;
    });
}

// Builds the board; `configure` sets the controller's settings before it starts.
inline Board BuildBoard(std::vector<Ref<MatchItemData>> pairs, const std::function<void(Board&)>& configure = {}) {
    Board b;
    b.termPrefab = NodeTemplate("Term", {300, 100}, 150, false, [](GameObject* o, TextLabel* t, RectTransform* a) {
        auto* n = o->AddComponent<UITermNode>();
        n->itemText = t;
        n->connectionAnchor = a;
    });
    // The definition's label takes hits, as a label over a card may.
    b.definitionPrefab =
        NodeTemplate("Definition", {400, 100}, -200, true, [](GameObject* o, TextLabel* t, RectTransform* a) {
            auto* n = o->AddComponent<UIDefinitionNode>();
            n->itemText = t;
            n->connectionAnchor = a;
        });
    b.linePrefab = engine::New<Prefab>("Line", [](GameObject* parent) {
        GameObject* line = GameObject::Create("Line", parent);
        line->transform().sizeDelta = {0, 8};
        line->AddComponent<Image>();
        line->AddComponent<UILineConnection>();
        return line;
    });
    b.success = AudioClip::Create("benar", 800, 1, 8000);
    b.error = AudioClip::Create("salah", 800, 1, 8000);

    Engine::Get().ReplaceScenes("MatchingTest", 0, [&](Scene&) {
        b.root = GameObject::Create("Root");
        b.root->AddComponent<Canvas>()->UpdatePlacement();
        auto column = [&](const char* name, Vec2 position, Vec2 size) {
            GameObject* o = GameObject::Create(name, b.root);
            o->transform().anchoredPosition = position;
            o->transform().sizeDelta = size;
            o->AddComponent<VerticalLayoutGroup>()->spacing = 40;
            return o;
        };
        b.terms = column("Terms", {-500, 0}, {300, 1000});
        b.definitions = column("Definitions", {500, 0}, {400, 1000});
        GameObject* lines = GameObject::Create("Lines", b.root);
        lines->transform().Stretch();
        b.lines = &lines->transform();

        b.controller = GameObject::Create("Controller", b.root)->AddComponent<MatchingGameController>();
        MatchingGameController& c = *b.controller;
        c.matchingPairs = std::move(pairs);
        c.termContainerLeft = b.terms;
        c.definitionContainerRight = b.definitions;
        c.lineDrawingContainer = b.lines;
        c.termNodePrefab = b.termPrefab;
        c.definitionNodePrefab = b.definitionPrefab;
        c.lineConnectionPrefab = b.linePrefab;
        c.successSound = b.success;
        c.errorSound = b.error;
        if (configure) configure(b);
    });
    return b;
}

// The one-shots the controller's source played, by clip name, in order.
inline std::vector<std::string> OneShots(const engine::testing::Harness& h) {
    std::vector<std::string> out;
    for (const AudioEvent& e : h.audio()) {
        if (e.kind == AudioEvent::Kind::OneShot) out.push_back(e.clip);
    }
    return out;
}

// A child's drag from a term's centre to a screen point: press, four moves, release.
inline void DragTermTo(engine::testing::Harness& h, const UITermNode* term, Vec2 to, int id = -1) {
    h.Drag(At(term->transform()), to, 4, kDt, id);
}

// The base of the matching tests: a harness, the bus and completion counted.
class MatchingTest : public ::testing::Test {
protected:
    engine::testing::Harness h{1920, 1080};
    std::vector<std::string> busIds;
    int completions = 0;

    void SetUp() override {
        Pelomar::Events::GameEventManager::OnMiniGameSuccess.Subscribe(
            this, [this](const std::string& id) { busIds.push_back(id); });
    }
    void TearDown() override { Pelomar::Events::GameEventManager::OnMiniGameSuccess.Unsubscribe(this); }

    static std::vector<Ref<MatchItemData>> ThreePairs() {
        return {Pair("banjir", "Banjir", "Air meluap"), Pair("gempa", "Gempa bumi", "Tanah berguncang"),
                Pair("p3k", "P3K", "Pertolongan pertama")};
    }

    // Builds the board with the given shuffle draws and runs its first frame.
    Board Start(std::vector<Ref<MatchItemData>> pairs, std::vector<float> draws,
                const std::function<void(Board&)>& configure = {}) {
        h.ScriptRandom(std::move(draws));
        Board b = BuildBoard(std::move(pairs), configure);
        b.controller->OnMatchingComplete.AddListener([this] { ++completions; });
        h.Step(kDt);
        return b;
    }
};

}  // namespace matching_test
