#pragma once
// A small food sorting board for the game tests, on a root canvas at scale factor 2 (so a screen
// pixel is half a canvas unit): a tray with a row layout, a low and a high zone, a submit button,
// the feedback popup with its labels, picture and next button, and a card template, all wired to
// one controller the way the screen wires them.
#include <functional>
#include <string>
#include <vector>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Prefab.h"
#include "engine/Core/Scene.h"
#include "engine/Math/Vec2.h"
#include "engine/Media/Sprite.h"
#include "engine/Media/Texture2D.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/TextLabel.h"
#include "Scripts/MiniGames/GIClassification/DraggableFoodItem.h"
#include "Scripts/MiniGames/GIClassification/GIMiniGameController.h"
#include "Scripts/MiniGames/GIClassification/GIMiniGameItemData.h"
#include "Scripts/MiniGames/GIClassification/UIDropZone.h"

namespace gi_test {

using namespace engine;
using namespace Pelomar::MiniGames::GIClassification;

inline constexpr double kDt = 1.0 / 64;
inline constexpr float kScale = 2.0f;

inline GIMiniGameItemData* MakeFood(std::string name, GICategory category, std::string note = {},
                                    Sprite* picture = nullptr) {
    auto* f = engine::New<GIMiniGameItemData>();
    f->id = name;
    f->itemName = std::move(name);
    f->correctCategory = category;
    f->educationalNote = std::move(note);
    f->itemImage = picture;
    return f;
}

inline Sprite* MakePicture(const std::string& name) {
    return Sprite::Create(Ref<Texture2D>(Texture2D::Create(4, 4)), name);
}

// Where an object's pivot lies on the screen.
inline Vec2 ScreenPoint(const Component& c) {
    const Vec3 p = c.transform().position();
    return {p.x, p.y};
}

struct GIBoard {
    GameObject* root = nullptr;
    GameObject* board = nullptr;
    RectTransform* tray = nullptr;
    UIDropZone* lowZone = nullptr;
    UIDropZone* highZone = nullptr;
    Button* submit = nullptr;
    GameObject* popup = nullptr;
    TextLabel* popupName = nullptr;
    TextLabel* popupNote = nullptr;
    Image* popupImage = nullptr;
    Button* next = nullptr;
    Prefab* cardPrefab = nullptr;
    GIMiniGameController* controller = nullptr;

    // The cards in the order the controller made them.
    std::vector<DraggableFoodItem*> Cards() const {
        std::vector<DraggableFoodItem*> out;
        for (const auto& c : controller->spawnedItems()) out.push_back(c.get());
        return out;
    }
    DraggableFoodItem* Card(const std::string& name) const {
        for (auto* c : Cards()) {
            if (c->ItemData() && c->ItemData()->itemName == name) return c;
        }
        return nullptr;
    }
    // The cards lying in the tray, in its order.
    std::vector<DraggableFoodItem*> TrayCards() const {
        std::vector<DraggableFoodItem*> out;
        for (std::size_t i = 0; i < tray->childCount(); ++i) {
            if (auto* c = tray->GetChild(i)->gameObject().GetComponent<DraggableFoodItem>()) out.push_back(c);
        }
        return out;
    }
};

// A child's drag of a card from its centre to a screen point, then the frame that lays out.
inline void DragCard(engine::testing::Harness& h, const DraggableFoodItem* card, Vec2 to, int id = -1) {
    h.Drag(ScreenPoint(*card), to, 4, kDt, id);
    h.Step(kDt);
}
inline void DragCard(engine::testing::Harness& h, const DraggableFoodItem* card, const UIDropZone* zone) {
    DragCard(h, card, ScreenPoint(*zone));
}
inline void TapButton(engine::testing::Harness& h, const Button* b) {
    h.Tap(ScreenPoint(*b));
    h.Step(kDt);
    h.Step(kDt);
}

// A card template: a 100 x 100 picture that takes the drags, its name below, its fading group.
inline Prefab* MakeCardPrefab(bool withCard = true) {
    return engine::New<Prefab>("FoodCard", [withCard](GameObject* parent) {
        GameObject* o = GameObject::Create("FoodCard", parent);
        o->transform().sizeDelta = {100, 100};
        Image* icon = o->AddComponent<Image>();
        o->AddComponent<CanvasGroup>();
        GameObject* label = GameObject::Create("Name", o);
        TextLabel* name = label->AddComponent<TextLabel>();
        name->raycastTarget = false;
        if (withCard) {
            auto* card = o->AddComponent<DraggableFoodItem>();
            card->iconImage = icon;
            card->nameText = name;
        }
        return o;
    });
}

// Builds the board; `configure` sets the controller's settings before it starts. Nothing has
// started until the first Step.
inline GIBoard BuildBoard(std::vector<Ref<GIMiniGameItemData>> foods,
                          const std::function<void(GIBoard&)>& configure = {}) {
    GIBoard s;
    s.cardPrefab = MakeCardPrefab();
    Engine::Get().ReplaceScenes("GITest", 0, [&](Scene&) {
        s.root = GameObject::Create("Root");
        Canvas* canvas = s.root->AddComponent<Canvas>();
        canvas->scaleFactor = kScale;
        canvas->UpdatePlacement();  // 960 x 540 units

        s.board = GameObject::Create("Board", s.root);
        s.board->transform().Stretch();

        GameObject* tray = GameObject::Create("Tray", s.board);
        tray->transform().anchoredPosition = {0, -190};
        tray->transform().sizeDelta = {900, 140};
        auto* row = tray->AddComponent<HorizontalLayoutGroup>();
        row->padding = {20, 20, 20, 20};
        row->spacing = 20;
        s.tray = &tray->transform();

        auto makeZone = [&](const char* name, GICategory category, float x) {
            GameObject* z = GameObject::Create(name, s.board);
            z->transform().anchoredPosition = {x, 80};
            z->transform().sizeDelta = {300, 220};
            z->AddComponent<Image>();
            auto* zone = z->AddComponent<UIDropZone>();
            zone->zoneCategory = category;
            return zone;
        };
        s.lowZone = makeZone("LowZone", GICategory::LowGI, -250);
        s.highZone = makeZone("HighZone", GICategory::HighGI, 250);

        GameObject* submit = GameObject::Create("Submit", s.root);
        submit->transform().anchoredPosition = {380, 235};
        submit->transform().sizeDelta = {160, 60};
        submit->AddComponent<Image>();
        s.submit = submit->AddComponent<Button>();

        s.popup = GameObject::Create("Popup", s.root);
        s.popup->transform().anchoredPosition = {0, 60};
        s.popup->transform().sizeDelta = {360, 200};
        s.popupImage = GameObject::Create("Picture", s.popup)->AddComponent<Image>();
        s.popupName = GameObject::Create("Name", s.popup)->AddComponent<TextLabel>();
        s.popupNote = GameObject::Create("Note", s.popup)->AddComponent<TextLabel>();
        GameObject* next = GameObject::Create("Next", s.popup);
        next->transform().anchoredPosition = {0, -70};
        next->transform().sizeDelta = {120, 50};
        next->AddComponent<Image>();
        s.next = next->AddComponent<Button>();
        for (Graphic* g : {static_cast<Graphic*>(s.popupImage), static_cast<Graphic*>(s.popupName),
                           static_cast<Graphic*>(s.popupNote)}) {
            g->raycastTarget = false;
        }
        s.popup->SetActive(false);

        s.controller = GameObject::Create("Controller", s.root)->AddComponent<GIMiniGameController>();
        GIMiniGameController& c = *s.controller;
        c.allGameItems = std::move(foods);
        c.draggableItemPrefab = s.cardPrefab;
        c.draggableItemContainer = s.tray;
        c.submitButton = s.submit;
        c.feedbackPopup = s.popup;
        c.feedbackItemNameText = s.popupName;
        c.feedbackNoteText = s.popupNote;
        c.feedbackItemImage = s.popupImage;
        c.feedbackNextButton = s.next;
        GIMiniGameController* ctl = s.controller;
        s.next->onClick.AddListener([ctl] { ctl->OnFeedbackNextClicked(); });
        if (configure) configure(s);
    });
    return s;
}

}  // namespace gi_test
