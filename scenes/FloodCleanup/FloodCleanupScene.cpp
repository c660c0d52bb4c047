#include "scenes/FloodCleanup/FloodCleanupScene.h"

#include <memory>
#include <string>

#include "engine/Core/Engine.h"
#include "engine/Core/Prefab.h"
#include "engine/Core/Scene.h"
#include "engine/Media/Sprite.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/Slider.h"
#include "engine/UI/TextLabel.h"
#include "Scripts/Dialog/DialogData.h"
#include "Scripts/MiniGames/FloodCleanup/FloodCleanupController.h"
#include "Scripts/MiniGames/FloodCleanup/UIWaterSurface.h"
#include "scenes/DialogUi.h"
#include "scenes/FloodCleanup/FloodItemLayout.h"
#include "scenes/Navigation.h"
#include "scenes/Widgets.h"
#include "scenes/content/DialogContent.h"
#include "scenes/FloodCleanup/FloodContent.h"

namespace scenes {

using namespace engine;
using Pelomar::MiniGames::FloodCleanup::FloodCleanupController;
using Pelomar::MiniGames::FloodCleanup::UIWaterSurface;

namespace {

constexpr Color kCard{1, 1, 1, 0.92f};
constexpr Color kBubble{1, 1, 1, 0.96f};
constexpr Color kMeterTrack{0.78f, 0.85f, 0.93f, 1};
constexpr Color kBinBody{0.24f, 0.66f, 0.30f, 1};
constexpr Color kBinRim{0.13f, 0.45f, 0.20f, 1};
constexpr Color kBinOpening{0.07f, 0.16f, 0.10f, 1};
constexpr Vec2 kItemSize{150, 150};

void NoHits(Graphic* g) { g->raycastTarget = false; }

// One falling object: a soft disc that catches the taps, the kind's emoji on it and its name below.
Prefab* MakeItemTemplate() {
    return MakeFloodItemTemplate({.size = kItemSize,
                                  .pictureFontSize = 92,
                                  .picturePosition = {0, 4},
                                  .pictureSize = {150, 130},
                                  .nameFontSize = 28,
                                  .namePosition = {0, -94},
                                  .nameSize = {260, 40}});
}

// A small card with a caption and a big number.
TextLabel* MakeCounter(GameObject* root, const char* name, const char* caption, Vec2 position, Color numberColor) {
    Image* card = MakeImage(root, name, kCard, position, {230, 140});
    NoHits(card);
    NoHits(MakeLabel(&card->gameObject(), "Keterangan", caption, 34, palette::ink, {0, 38}, {220, 46}));
    TextLabel* number = MakeLabel(&card->gameObject(), "Angka", "0", 64, numberColor, {0, -22}, {220, 80});
    number->bold = true;
    NoHits(number);
    return number;
}

struct Bubble {
    GameObject* panel;
    TextLabel* name;
    TextLabel* text;
    Image* portrait;
};

Bubble MakeBubble(GameObject* root) {
    Image* bubble = MakeImage(root, "BubbleReaksi", kBubble, {-420, -410}, {900, 170});
    NoHits(bubble);
    Image* tail = MakeImage(&bubble->gameObject(), "Ekor", kBubble, {-300, 92}, {44, 44});
    tail->transform().localRotation = 45;
    NoHits(tail);
    Image* portrait = MakeImage(&bubble->gameObject(), "Potret", palette::paper, {-370, 0}, {140, 140});
    portrait->preserveAspect = true;
    NoHits(portrait);
    TextLabel* name = MakeLabel(&bubble->gameObject(), "Nama", "", 40, palette::ink, {80, 46}, {700, 50},
                                TextAlignment::Left);
    name->bold = true;
    NoHits(name);
    TextLabel* text = MakeLabel(&bubble->gameObject(), "Reaksi", "", 40, palette::ink, {80, -22}, {700, 80},
                                TextAlignment::TopLeft);
    NoHits(text);
    bubble->gameObject().SetActive(false);
    return {&bubble->gameObject(), name, text, portrait};
}

struct ResultPanel {
    GameObject* panel;
    TextLabel* title;
    TextLabel* message;
    Button* replay;
};

ResultPanel MakeResultPanel(GameObject* root) {
    Image* shade = MakePanel(root, "PanelHasil", palette::shade);
    GameObject* panel = &shade->gameObject();
    GameObject* card = &MakeImage(panel, "Kartu", palette::sand, {0, 40}, {1000, 560})->gameObject();
    TextLabel* title = MakeLabel(card, "Judul", "", 100, palette::orange, {0, 170}, {900, 130});
    title->bold = true;
    TextLabel* message = MakeLabel(card, "Pesan", "", 48, palette::ink, {0, 20}, {900, 160});
    Button* replay = MakeButton(card, "MainLagi", "Main lagi", {-220, -170}, {380, 120}, palette::green);
    MakeButton(card, "KeMenu", "Menu", {220, -170}, {380, 120}, palette::blue, [] { GoToScene(kMainMenuScene); });
    panel->SetActive(false);
    return {panel, title, message, replay};
}

}  // namespace

void BuildFloodCleanupScene(Scene& /*scene*/) {
    Canvas* canvas = MakeCanvas(std::string(kFloodCleanupScene));
    GameObject* root = &canvas->gameObject();

    NoHits(MakePanel(root, "Langit", palette::sky));
    NoHits(MakeImage(root, "Tanah", palette::grass, {0, -480}, {kReferenceSize.x, 120}));
    // The water is drawn behind the play field, so that a floating object stays easy to see and
    // to tap; the texts, counters and the bin are drawn in front of both.
    GameObject* waterGo = MakeFill(root, "AirBanjir");
    auto* water = waterGo->AddComponent<UIWaterSurface>();
    water->fillLevel = 1;  // the controller moves the whole body; a full body does not slosh at start
    water->raycastTarget = false;
    GameObject* field = MakeFill(root, "PlayField");

    TextLabel* title = MakeLabel(root, "Judul", "Ayo Bersihkan Sampah!", 64, palette::ink, {0, 474}, {1000, 90});
    title->bold = true;
    NoHits(title);
    // Under the counters, so that its ends stay clear of them; it names every kind that is not
    // rubbish, so a child does not take the book or the plant for rubbish.
    NoHits(MakeLabel(root, "Petunjuk", "Ketuk sampahnya! Hewan, tanaman, sepatu, dan buku jangan dibuang.", 36,
                     palette::ink, {0, 328}, {1240, 50}));

    // The flood meter under the back button, the counters top right.
    Image* meterCard = MakeImage(root, "Banjir", kCard, {-778, 330}, {300, 110});
    NoHits(meterCard);
    NoHits(MakeLabel(&meterCard->gameObject(), "Keterangan", "Banjir", 34, palette::ink, {0, 26}, {280, 46}));
    Slider* floodMeter = MakeSlider(&meterCard->gameObject(), "MeterBanjir", {0, -22}, {250, 30}, palette::blue);
    if (auto* track = floodMeter->GetComponent<Image>()) track->SetColor(kMeterTrack);
    // Only a meter: taps go through it to the objects falling behind.
    for (Image* part : floodMeter->gameObject().GetComponentsInChildren<Image>(true)) NoHits(part);
    // A meter shows a level, not a knob to drag: a handle would read as a gap in the bar.
    if (floodMeter->handleRect) floodMeter->handleRect->gameObject().SetActive(false);
    TextLabel* timer = MakeCounter(root, "Waktu", "Waktu", {560, 440}, palette::red);
    TextLabel* score = MakeCounter(root, "Skor", "Sampah", {810, 440}, palette::green);

    // The bin: a green body, its rim and the dark opening the objects fly into.
    Image* bin = MakeImage(root, "TempatSampah", kBinBody, {800, -340}, {220, 250});
    NoHits(bin);
    NoHits(MakeImage(&bin->gameObject(), "Bibir", kBinRim, {0, 125}, {256, 44}));
    Image* opening = MakeImage(&bin->gameObject(), "Lubang", kBinOpening, {0, 128}, {206, 22});
    NoHits(opening);
    RectTransform* hole = &opening->transform();
    NoHits(MakeLabel(&bin->gameObject(), "Simbol", "♻️", 90, palette::paper, {0, -10}, {130, 110}));

    Bubble bubble = MakeBubble(root);
    DialogUi dialog = BuildDialogUi(root, false);
    ResultPanel result = MakeResultPanel(root);
    MakeBackButton(root);

    auto* game = GameObject::Create("Permainan", root)->AddComponent<FloodCleanupController>();
    game->itemPool = content::FloodItemPool();
    game->fallingItemPrefab = MakeItemTemplate();
    game->playField = &field->transform();
    game->trashBin = &bin->transform();
    game->trashBinHole = hole;
    game->floodSlider = floodMeter;
    game->floodWaterUI = water;
    // The water body is as tall as the screen: at level 0 a strip stays at the bottom, at 1 it
    // reaches the top edge.
    game->waterUILowY = -980;
    game->waterUIHighY = 0;
    game->scoreText = score;
    game->timerText = timer;
    game->reactionBubble = bubble.panel;
    game->reactionNameText = bubble.name;
    game->reactionText = bubble.text;
    game->reactionImage = bubble.portrait;
    game->reactionCharacters = content::DialogCharacters();
    game->endDialogManager = dialog.manager;
    game->winDialog = content::LoadDialog("flood_win");
    game->loseDialog = content::LoadDialog("flood_lose");

    // The result panel follows the closing dialogue, or the end itself when there is none to play.
    struct Outcome {
        bool won = false;
        bool ended = false;
    };
    auto outcome = std::make_shared<Outcome>();
    Ref<FloodCleanupController> gameRef(game);
    Ref<GameObject> panel(result.panel);
    Ref<TextLabel> resultTitle(result.title);
    Ref<TextLabel> resultMessage(result.message);
    auto showResult = [=] {
        if (!panel || !gameRef || !outcome->ended) return;
        outcome->ended = false;
        const int n = gameRef->Score();
        // A round is won when the time is up, whatever the score; with nothing thrown away the
        // panel says so kindly instead of praising.
        std::string title = "Yah, banjir!";
        std::string message = "Airnya terlalu tinggi.\nAyo coba lagi!";
        if (outcome->won && n > 0) {
            title = "Hebat!";
            message = "Kamu membuang " + std::to_string(n) + " sampah.\nLingkungan jadi bersih!";
        } else if (outcome->won) {
            title = "Waktu habis!";
            message = "Belum ada sampah yang dibuang.\nAyo coba lagi!";
        }
        if (resultTitle) resultTitle->SetText(title);
        if (resultMessage) resultMessage->SetText(message);
        panel->SetActive(true);
    };
    auto ended = [=](bool won, const Ref<Pelomar::Dialog::DialogData>& closing) {
        outcome->won = won;
        outcome->ended = true;
        if (!closing || closing->Count() == 0) showResult();
    };
    game->onWin.AddListener([=] { ended(true, gameRef ? gameRef->winDialog : Ref<Pelomar::Dialog::DialogData>()); });
    game->onLose.AddListener([=] { ended(false, gameRef ? gameRef->loseDialog : Ref<Pelomar::Dialog::DialogData>()); });
    dialog.manager->onDialogComplete.AddListener(showResult);
    result.replay->onClick.AddListener([=] {
        if (panel) panel->SetActive(false);
        if (gameRef) gameRef->StartGame();
    });
}

}  // namespace scenes
