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
#include "scenes/DialogUi.h"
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

RectTransform* MakeBag(GameObject* root) {
    Image* bag = MakeImage(root, "TasSiaga", palette::paper, {745, -70}, {340, 400});
    bag->SetSprite(art::SiagaBagSprite());
    bag->raycastTarget = false;
    TextLabel* label =
        MakeLabel(&bag->gameObject(), "Label", "TAS SIAGA", 36, Color{0.70f, 0.33f, 0.05f, 1}, {0, -82}, {200, 60});
    label->bold = true;
    return &bag->transform();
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
    MakeImage(root, "Lantai", palette::sand, {0, -460}, {kReferenceSize.x, 160})->raycastTarget = false;

    TextLabel* title = MakeLabel(root, "Judul", "Tas Siaga Bencana", 80, palette::ink, {0, 470}, {1100, 100});
    title->bold = true;
    MakeLabel(root, "Petunjuk", "Ketuk benda yang penting dibawa saat bencana!", 42, palette::ink, {0, 392},
              {1100, 60});

    // The packed count, top right.
    Image* counter = MakeImage(root, "Progress", palette::paper, {745, 440}, {340, 150});
    counter->raycastTarget = false;
    MakeLabel(&counter->gameObject(), "Keterangan", "Di dalam tas", 36, palette::ink, {0, 40}, {320, 50});
    TextLabel* progress = MakeLabel(&counter->gameObject(), "Angka", "0/0", 64, palette::orange, {0, -22},
                                    {320, 80});
    progress->bold = true;

    Image* field = MakeImage(root, "PlayField", kField, {-200, 0}, {1440, 660});
    field->raycastTarget = false;
    RectTransform* bag = MakeBag(root);

    // The speech bubble for the remarks, along the bottom.
    Image* bubble = MakeImage(root, "Bubble", kBubble, {-200, -430}, {1440, 170});
    bubble->raycastTarget = false;
    Image* portrait = MakeImage(&bubble->gameObject(), "Potret", palette::paper, {-630, 0}, {140, 140});
    portrait->preserveAspect = true;
    portrait->raycastTarget = false;
    TextLabel* name = MakeLabel(&bubble->gameObject(), "Nama", "", 40, palette::ink, {20, 48}, {1160, 50},
                                TextAlignment::Left);
    name->bold = true;
    TextLabel* remark = MakeLabel(&bubble->gameObject(), "Reaksi", "", 38, palette::ink, {20, -22}, {1160, 90},
                                  TextAlignment::TopLeft);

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
    game->onComplete.AddListener([win, gameRef] {
        if (win && gameRef && (!gameRef->winDialog || gameRef->winDialog->Count() == 0)) win->SetActive(true);
    });
}

}  // namespace scenes
