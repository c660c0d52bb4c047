#include "scenes/SiagaBag/SiagaBagScene.h"

#include "engine/Core/Engine.h"
#include "engine/Core/Prefab.h"
#include "engine/Core/Scene.h"
#include "engine/Media/Sprite.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/TextLabel.h"
#include "Scripts/Dialog/DialogData.h"
#include "scenes/Celebration.h"
#include "scenes/DialogUi.h"
#include "scenes/SpokenHint.h"
#include "scenes/Navigation.h"
#include "scenes/ItemCardFace.h"
#include "scenes/Widgets.h"
#include "scenes/content/DialogContent.h"
#include "scenes/SiagaBag/SiagaBagContent.h"
#include "scenes/SiagaBag/SiagaPictures.h"
#include "Scripts/MiniGames/SiagaBag/SiagaBagController.h"
#include "Scripts/MiniGames/SiagaBag/SiagaBagItem.h"

namespace scenes {

using namespace engine;
using Pelomar::MiniGames::SiagaBag::SiagaBagController;
using Pelomar::MiniGames::SiagaBag::SiagaBagItem;

namespace {

constexpr Color kBubble{1, 1, 1, 0.96f};
constexpr Color kField{1, 1, 1, 0.35f};
constexpr Vec2 kCardSize{220, 220};

// One item card: the card picture (the icon the game swaps for a drawn picture), an emoji and the
// item's name, written on the card when the game binds it.
Prefab* MakeItemTemplate() {
    return engine::New<Prefab>("SiagaItem", [](GameObject* parent) {
        GameObject* card = GameObject::Create("SiagaItem", parent);
        card->transform().sizeDelta = kCardSize;
        auto* icon = card->AddComponent<Image>();
        icon->SetSprite(art::SiagaCardSprite());
        card->AddComponent<SiagaBagItem>()->iconImage = icon;
        auto* face = card->AddComponent<ItemCardFace>();
        face->describe = content::SiagaItemCardFace;
        face->pictureLabel = MakeLabel(card, "Gambar", "", 100, palette::ink, {0, 30}, {200, 130});
        face->nameLabel = MakeLabel(card, "Nama", "", 26, palette::ink, {0, -74}, {206, 64});
        face->nameLabel->bold = true;
        return card;
    });
}

// The bag stands at the right edge, whatever the screen's shape.
RectTransform* MakeBag(GameObject* root) {
    Image* bag = MakeImage(root, "TasSiaga", palette::paper, {0, 0}, {340, 400});
    PinTo(&bag->gameObject(), {1, 0.5f}, {1, 0.5f}, {-40, -40});
    bag->SetSprite(art::SiagaBagSprite());
    bag->raycastTarget = false;
    TextLabel* label =
        MakeLabel(&bag->gameObject(), "Label", "TAS SIAGA", 36, Color{0.70f, 0.33f, 0.05f, 1}, {0, -82}, {200, 60});
    label->bold = true;
    return &bag->transform();
}

// Stretches `o` over its parent, `left`, `right`, `bottom` and `top` units in from the edges.
void Inset(GameObject* o, float left, float right, float bottom, float top) {
    RectTransform& t = o->transform();
    t.Stretch();
    t.SetOffsetMin({left, bottom});
    t.SetOffsetMax({-right, -top});
}

GameObject* MakeWinPanel(GameObject* root) {
    Image* shade = MakePanel(root, "PanelMenang", palette::shade);
    GameObject* panel = &shade->gameObject();
    GameObject* card = &MakeImage(panel, "Kartu", palette::sand, {0, 40}, {1000, 560})->gameObject();
    TextLabel* title = MakeLabel(card, "Judul", "Hebat!", 110, palette::orange, {0, 170}, {900, 140});
    title->bold = true;
    MakeLabel(card, "Pesan", "Tas siagamu sudah lengkap.\nKamu siap menghadapi bencana!", 50, palette::ink,
              {0, 20}, {900, 150});
    MakeButton(card, "MainLagi", "Main lagi", {-220, -170}, {380, 120}, palette::green,
               [] { GoToScene(kSiagaBagScene); });
    MakeButton(card, "KeMenu", "Menu", {220, -170}, {380, 120}, palette::blue, [] { GoToScene(kMainMenuScene); });
    panel->SetActive(false);
    return panel;
}

}  // namespace

void BuildSiagaBagScene(Scene& /*scene*/) {
    Canvas* canvas = MakeCanvas(std::string(kSiagaBagScene));
    GameObject* root = &canvas->gameObject();

    MakePanel(root, "Langit", palette::sky)->raycastTarget = false;
    // The floor along the bottom edge, whatever the screen's height.
    Image* floor = MakeImage(root, "Lantai", palette::sand, {0, 0}, {0, 160});
    floor->raycastTarget = false;
    floor->transform().anchorMin = {0, 0};
    floor->transform().anchorMax = {1, 0};
    floor->transform().pivot = {0.5f, 0};

    // Laid out from the edges: the bag and the count at the right, the cards' field and the bubble
    // taking the rest, so every shape of screen shows it whole.
    constexpr float kBagColumn = 340 + 80;
    TextLabel* title = MakeLabel(root, "Judul", "Tas Siaga Bencana", 76, palette::ink, {0, 0}, {900, 100});
    title->bold = true;
    PinTo(&title->gameObject(), {0.5f, 1}, {0.5f, 1}, {0, -26});
    // What to do, written and spoken as the screen opens; the speaker button says it again.
    SpokenHint hint = MakeSpokenHint(root, "bag_hint", {0, 0}, {880, 96}, 38);
    PinTo(hint.root, {0.5f, 1}, {0.5f, 1}, {0, -132});

    // The packed count, top right.
    Image* counter = MakeImage(root, "Progress", palette::paper, {0, 0}, {300, 140});
    PinTo(&counter->gameObject(), {1, 1}, {1, 1}, {-32, -32});
    counter->raycastTarget = false;
    MakeLabel(&counter->gameObject(), "Keterangan", "Di dalam tas", 34, palette::ink, {0, 38}, {290, 50});
    TextLabel* progress = MakeLabel(&counter->gameObject(), "Angka", "0/0", 64, palette::orange, {0, -22},
                                    {290, 80});
    progress->bold = true;

    Image* field = MakeImage(root, "PlayField", kField, {0, 0}, {0, 0});
    Inset(&field->gameObject(), 40, kBagColumn, 220, 250);
    field->raycastTarget = false;
    RectTransform* bag = MakeBag(root);

    // The speech bubble for the remarks, along the bottom, under the cards.
    Image* bubble = MakeImage(root, "Bubble", kBubble, {0, 0}, {0, 0});
    Inset(&bubble->gameObject(), 40, kBagColumn, 30, 0);
    bubble->transform().anchorMax = {1, 0};
    bubble->transform().SetOffsetMax({-kBagColumn, 200});
    bubble->raycastTarget = false;
    Image* portrait = MakeImage(&bubble->gameObject(), "Potret", palette::paper, {0, 0}, {140, 140});
    PinTo(&portrait->gameObject(), {0, 0.5f}, {0, 0.5f}, {16, 0});
    portrait->preserveAspect = true;
    portrait->raycastTarget = false;
    TextLabel* name = MakeLabel(&bubble->gameObject(), "Nama", "", 40, palette::ink, {0, 0}, {0, 0},
                                TextAlignment::Left);
    Inset(&name->gameObject(), 176, 24, 100, 14);
    name->bold = true;
    TextLabel* remark = MakeLabel(&bubble->gameObject(), "Reaksi", "", 38, palette::ink, {0, 0}, {0, 0},
                                  TextAlignment::TopLeft);
    Inset(&remark->gameObject(), 176, 24, 10, 70);

    MakeBackButton(root);

    // Drawn over the game: the dialogue box, then the win panel.
    DialogUi dialog = BuildDialogUi(root);
    GameObject* winPanel = MakeWinPanel(root);

    auto* game = GameObject::Create("Permainan", root)->AddComponent<SiagaBagController>();
    game->itemPool = content::SiagaItemPool();
    game->itemPrefab = MakeItemTemplate();
    game->playField = &field->transform();
    game->margin = 110;
    game->bag = bag;
    game->reactionBubble = &bubble->gameObject();
    game->reactionNameText = name;
    game->reactionText = remark;
    game->reactionImage = portrait;
    game->reactionCharacters = content::DialogCharacters();
    game->progressText = progress;
    game->dialogManager = dialog.manager;
    game->winDialog = content::LoadDialog("bag_win");

    // The win dialogue takes over from the remarks; the win panel follows it, or the win itself when
    // there is no dialogue to play.
    Ref<GameObject> bubbleRef(&bubble->gameObject());
    dialog.manager->onDialogStart.AddListener([bubbleRef] {
        if (bubbleRef) bubbleRef->SetActive(false);
    });
    Ref<GameObject> win(winPanel);
    Ref<SiagaBagController> gameRef(game);
    dialog.manager->onDialogComplete.AddListener([win] {
        if (win) win->SetActive(true);
    });
    Ref<GameObject> rootRef(root);
    game->onComplete.AddListener([win, gameRef, rootRef] {
        // A packed bag is a win: its short celebration, over whatever follows.
        if (rootRef) Celebrate(rootRef.get(), {0, 150});
        if (win && gameRef && (!gameRef->winDialog || gameRef->winDialog->Count() == 0)) win->SetActive(true);
    });
}

}  // namespace scenes
