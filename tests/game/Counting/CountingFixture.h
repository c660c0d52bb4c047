#pragma once
// A small counting scene for the game tests: a row container, a button template with a chosen set
// of labels, a count label and an audio source with one silent clip per number, wired to one game.
#include <functional>
#include <string>
#include <vector>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Prefab.h"
#include "engine/Media/AudioClip.h"
#include "engine/Media/AudioSource.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/UI/PlainTextLabel.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/TextLabel.h"
#include "Scripts/MiniGames/Counting/CountingGame.h"

namespace counting_test {

using namespace engine;

inline constexpr double kDt = 1.0 / 16;

inline const std::vector<std::string> kNames = {"satu", "dua", "tiga", "empat", "lima",
                                                "enam", "tujuh", "delapan", "sembilan", "sepuluh"};

// The template's own colours: every one distinct, so a test sees which one a button got.
inline ColorBlock TemplateColors() {
    ColorBlock c;
    c.normalColor = {0.1f, 0.8f, 0.2f, 1};
    c.highlightedColor = {0.2f, 0.9f, 0.3f, 1};
    c.pressedColor = {0.05f, 0.5f, 0.1f, 1};
    c.selectedColor = {0.3f, 0.7f, 0.4f, 1};
    c.disabledColor = {0.5f, 0.5f, 0.5f, 0.4f};
    c.colorMultiplier = 1.25f;
    c.fadeDuration = 0;
    return c;
}

// Which labels the template's button carries, in hierarchy order.
enum class Label { Rich, Plain, HiddenRich };

struct CountingScene {
    GameObject* root = nullptr;
    GameObject* container = nullptr;
    TextLabel* count = nullptr;
    AudioSource* source = nullptr;
    Prefab* buttonPrefab = nullptr;
    CountingGame* game = nullptr;
    AudioClip* error = nullptr;

    // The container's children that are not on their way out.
    std::vector<GameObject*> Live() const {
        std::vector<GameObject*> out;
        for (std::size_t i = 0; i < container->childCount(); ++i) {
            if (!container->GetChild(i)->pendingDestroy()) out.push_back(container->GetChild(i));
        }
        return out;
    }
    Button* ButtonFor(int number) const {
        auto live = Live();
        return number >= 1 && number <= static_cast<int>(live.size())
                   ? live[static_cast<std::size_t>(number - 1)]->GetComponent<Button>()
                   : nullptr;
    }
};

inline Prefab* MakeButtonTemplate(std::vector<Label> labels, bool withButton = true) {
    return engine::New<Prefab>("NumberButton", [labels, withButton](GameObject* parent) {
        GameObject* o = GameObject::Create("NumberButton", parent);
        o->transform().sizeDelta = {150, 150};
        auto* face = o->AddComponent<Image>();
        if (withButton) {
            auto* b = o->AddComponent<Button>();
            b->targetGraphic = face;
            b->colors = TemplateColors();
        }
        for (std::size_t i = 0; i < labels.size(); ++i) {
            GameObject* l = GameObject::Create("Label" + std::to_string(i), o);
            TextGraphic* g = nullptr;
            if (labels[i] == Label::Plain) {
                g = l->AddComponent<PlainTextLabel>();
            } else {
                g = l->AddComponent<TextLabel>();
            }
            g->raycastTarget = false;
            if (labels[i] == Label::HiddenRich) l->SetActive(false);
        }
        return o;
    });
}

// Builds the scene; `configure` changes the game's settings before it starts.
inline CountingScene BuildCountingScene(const std::function<void(CountingScene&)>& configure = {},
                                        std::vector<Label> labels = {Label::Rich, Label::Rich}) {
    CountingScene s;
    s.buttonPrefab = MakeButtonTemplate(std::move(labels));
    s.error = AudioClip::Create("salah", 441, 1, 44100);
    Engine::Get().ReplaceScenes("CountingTest", 0, [&](Scene&) {
        s.root = GameObject::Create("Root");
        s.root->AddComponent<Canvas>()->UpdatePlacement();
        s.container = GameObject::Create("Buttons", s.root);
        s.container->transform().sizeDelta = {1800, 200};
        auto* row = s.container->AddComponent<HorizontalLayoutGroup>();
        row->spacing = 20;
        s.count = GameObject::Create("Count", s.root)->AddComponent<TextLabel>();
        s.count->raycastTarget = false;
        s.count->transform().anchoredPosition = {0, 400};
        s.source = GameObject::Create("Sound", s.root)->AddComponent<AudioSource>();

        s.game = GameObject::Create("Game", s.root)->AddComponent<CountingGame>();
        CountingGame& g = *s.game;
        g.buttonPrefab = s.buttonPrefab;
        g.buttonContainer = s.container;
        g.countText = s.count;
        g.audioSource = s.source;
        for (const std::string& n : kNames) g.numberSounds.emplace_back(AudioClip::Create(n, 441, 1, 44100));
        g.errorSound = s.error;
        g.numberNames = kNames;
        if (configure) configure(s);
    });
    return s;
}

// A child's press on a button: down in one frame, up (the click) in the next.
inline void Press(engine::testing::Harness& h, const Button* button) {
    h.Tap(button->transform().position());
    h.Step(kDt);
    h.Step(kDt);
}

}  // namespace counting_test
