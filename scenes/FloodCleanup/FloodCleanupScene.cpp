#include "scenes/FloodCleanup/FloodCleanupScene.h"

#include <memory>
#include <string>

#include "engine/Core/Engine.h"
#include "engine/Core/Prefab.h"
#include "engine/Core/Scene.h"
#include "engine/Media/AudioSource.h"
#include "engine/Media/Sprite.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectMask.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/Slider.h"
#include "engine/UI/TextLabel.h"
#include "Scripts/Dialog/DialogData.h"
#include "Scripts/MiniGames/FloodCleanup/FloodCleanupController.h"
#include "Scripts/MiniGames/FloodCleanup/UIWaterSurface.h"
#include "scenes/Celebration.h"
#include "scenes/DialogUi.h"
#include "scenes/FloodCleanup/FloodContent.h"
#include "scenes/FloodCleanup/FloodItemLayout.h"
#include "scenes/FloodCleanup/FloodNameSpacer.h"
#include "scenes/FloodCleanup/FloodTuning.h"
#include "scenes/Navigation.h"
#include "scenes/SpokenHint.h"
#include "scenes/Widgets.h"
#include "scenes/content/DialogContent.h"

namespace scenes {

using namespace engine;
using Pelomar::MiniGames::FloodCleanup::FloodCleanupController;
using Pelomar::MiniGames::FloodCleanup::UIWaterSurface;

namespace {

constexpr Color kBand{1, 1, 1, 0.55f};
constexpr Color kCard{1, 1, 1, 0.92f};
constexpr Color kBubble{1, 1, 1, 0.96f};
constexpr Color kMeterTrack{0.78f, 0.85f, 0.93f, 1};
constexpr Color kBinBody{0.24f, 0.66f, 0.30f, 1};
constexpr Color kBinRim{0.13f, 0.45f, 0.20f, 1};
constexpr Color kBinOpening{0.07f, 0.16f, 0.10f, 1};
constexpr Vec2 kItemSize{150, 150};

// The header band along the top: the way back, the title, the time and the score on the first
// row; the flood meter, the spoken hint and the remark bubble on the second. Nothing of the play
// reaches into it: the play field starts below it. Laid out from the corners, so it fits the
// narrowest screen (4:3, 1663 units wide) as well as the widest.
constexpr float kBandHeight = 262;
constexpr float kEdge = 32;
constexpr float kRowTwoTop = 152;
constexpr float kRowTwoHeight = 100;
constexpr Vec2 kHintSize{620, kRowTwoHeight};
constexpr Vec2 kBubbleSize{640, kRowTwoHeight};

void NoHits(Graphic* g) { g->raycastTarget = false; }

// One falling object: a soft disc that catches the taps, the kind's emoji on it and its name below.
Prefab* MakeItemTemplate(AudioSource* feedback) {
    return MakeFloodItemTemplate({.size = kItemSize,
                                  .pictureFontSize = 92,
                                  .picturePosition = {0, 4},
                                  .pictureSize = {150, 130},
                                  .nameFontSize = 28,
                                  .namePosition = {0, -94},
                                  .nameSize = {260, 40}},
                                 feedback);
}

// A small card with a caption and a big number, pinned to the top-right corner.
TextLabel* MakeCounter(GameObject* band, const char* name, const char* caption, float fromRight, Color numberColor) {
    Image* card = MakeImage(band, name, kCard, {0, 0}, {200, 110});
    NoHits(card);
    PinTo(&card->gameObject(), {1, 1}, {1, 1}, {-fromRight, -kEdge});
    NoHits(MakeLabel(&card->gameObject(), "Keterangan", caption, 30, palette::ink, {0, 32}, {190, 40}));
    TextLabel* number = MakeLabel(&card->gameObject(), "Angka", "0", 58, numberColor, {0, -16}, {190, 70});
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

// Bima's and Tara's remarks, in the header's second row at the right: never over the play.
Bubble MakeBubble(GameObject* band) {
    Image* bubble = MakeImage(band, "BubbleReaksi", kBubble, {0, 0}, kBubbleSize);
    NoHits(bubble);
    PinTo(&bubble->gameObject(), {1, 1}, {1, 1}, {-kEdge, -kRowTwoTop});
    Image* portrait = MakeImage(&bubble->gameObject(), "Potret", palette::paper, {-270, 10}, {76, 76});
    portrait->preserveAspect = true;
    NoHits(portrait);
    TextLabel* name = MakeLabel(&bubble->gameObject(), "Nama", "", 22, palette::ink, {-270, -38}, {96, 26});
    name->bold = true;
    NoHits(name);
    TextLabel* text = MakeLabel(&bubble->gameObject(), "Reaksi", "", 30, palette::ink, {52, 0}, {520, 90},
                                TextAlignment::Left);
    NoHits(text);
    bubble->gameObject().SetActive(false);
    return {&bubble->gameObject(), name, text, portrait};
}

struct ResultPanel {
    GameObject* panel;
    TextLabel* title;
    TextLabel* message;
};

ResultPanel MakeResultPanel(GameObject* root) {
    Image* shade = MakePanel(root, "PanelHasil", palette::shade);
    GameObject* panel = &shade->gameObject();
    GameObject* card = &MakeImage(panel, "Kartu", palette::sand, {0, 40}, {1000, 560})->gameObject();
    TextLabel* title = MakeLabel(card, "Judul", "", 100, palette::orange, {0, 170}, {900, 130});
    title->bold = true;
    TextLabel* message = MakeLabel(card, "Pesan", "", 48, palette::ink, {0, 20}, {900, 160});
    // A fresh round: the screen again through the loader, nothing left of the last one.
    MakeButton(card, "MainLagi", "Main lagi", {-220, -170}, {380, 120}, palette::green,
               [] { GoToScene(kFloodCleanupScene); });
    MakeButton(card, "KeMenu", "Menu", {220, -170}, {380, 120}, palette::blue, [] { GoToScene(kMainMenuScene); });
    panel->SetActive(false);
    return {panel, title, message};
}

}  // namespace

void BuildFloodCleanupScene(Scene& /*scene*/) {
    Canvas* canvas = MakeCanvas(std::string(kFloodCleanupScene));
    GameObject* root = &canvas->gameObject();
    auto* feedback = root->AddComponent<AudioSource>();
    feedback->playOnAwake = false;

    NoHits(MakePanel(root, "Langit", palette::sky));

    // The play: everything that falls, floats and fills stays inside this area below the band, and
    // is clipped to it (objects come into view falling from its top edge).
    GameObject* area = MakeFill(root, "Lapangan");
    area->transform().SetOffsetMax({0, -kBandHeight});
    area->AddComponent<RectMask>();
    Image* ground = MakeImage(area, "Tanah", palette::grass, {0, 0}, {0, 90});
    NoHits(ground);
    ground->transform().anchorMin = {0, 0};
    ground->transform().anchorMax = {1, 0};
    ground->transform().pivot = {0.5f, 0};
    // The water behind the bin and the objects, so a floating object stays easy to see and to tap.
    GameObject* waterGo = MakeFill(area, "AirBanjir");
    auto* water = waterGo->AddComponent<UIWaterSurface>();
    water->fillLevel = 1;  // the controller moves the whole body; a full body does not slosh at start
    water->raycastTarget = false;

    // The bin in the lower right: a green body, its rim and the dark opening the objects fly into.
    Image* bin = MakeImage(area, "TempatSampah", kBinBody, {0, 0}, {220, 250});
    NoHits(bin);
    PinTo(&bin->gameObject(), {1, 0}, {1, 0}, {-48, 30});
    NoHits(MakeImage(&bin->gameObject(), "Bibir", kBinRim, {0, 125}, {256, 44}));
    Image* opening = MakeImage(&bin->gameObject(), "Lubang", kBinOpening, {0, 128}, {206, 22});
    NoHits(opening);
    NoHits(MakeLabel(&bin->gameObject(), "Simbol", "♻️", 90, palette::paper, {0, -10}, {130, 110}));

    GameObject* field = MakeFill(area, "PlayField");
    field->AddComponent<FloodNameSpacer>();

    // The band: drawn after the play, so nothing of it is ever covered.
    Image* bandImage = MakeImage(root, "Kepala", kBand, {0, 0}, {0, kBandHeight});
    NoHits(bandImage);
    RectTransform& bt = bandImage->transform();
    bt.anchorMin = {0, 1};
    bt.anchorMax = {1, 1};
    bt.pivot = {0.5f, 1};
    GameObject* band = &bandImage->gameObject();
    TextLabel* title = MakeLabel(band, "Judul", "Ayo Bersihkan Sampah!", 56, palette::ink, {0, 0}, {820, 100});
    title->bold = true;
    PinTo(&title->gameObject(), {0.5f, 1}, {0.5f, 1}, {0, -kEdge});
    TextLabel* timer = MakeCounter(band, "Waktu", "Waktu", kEdge + 200 + 16, palette::red);
    TextLabel* score = MakeCounter(band, "Skor", "Sampah", kEdge, palette::green);

    // The flood meter under the way back.
    Image* meterCard = MakeImage(band, "Banjir", kCard, {0, 0}, {300, kRowTwoHeight});
    NoHits(meterCard);
    PinTo(&meterCard->gameObject(), {0, 1}, {0, 1}, {kEdge, -kRowTwoTop});
    NoHits(MakeLabel(&meterCard->gameObject(), "Keterangan", "Banjir", 32, palette::ink, {0, 24}, {280, 44}));
    Slider* floodMeter = MakeSlider(&meterCard->gameObject(), "MeterBanjir", {0, -22}, {250, 30}, palette::blue);
    if (auto* track = floodMeter->GetComponent<Image>()) track->SetColor(kMeterTrack);
    for (Image* part : floodMeter->gameObject().GetComponentsInChildren<Image>(true)) NoHits(part);
    // A meter shows a level, not a knob to drag: a handle would read as a gap in the bar.
    if (floodMeter->handleRect) floodMeter->handleRect->gameObject().SetActive(false);

    // What to do, written and spoken as the screen opens; the speaker button says it again. It
    // names every kind that is not rubbish, so a child does not take the book for rubbish.
    SpokenHint hint = MakeSpokenHint(band, "flood_hint", {0, 0}, kHintSize, 27);
    PinTo(hint.root, {0, 1}, {0, 1}, {kEdge + 300 + 18, -kRowTwoTop});

    Bubble bubble = MakeBubble(band);
    MakeBackButton(root);
    DialogUi dialog = BuildDialogUi(root, false);
    ResultPanel result = MakeResultPanel(root);

    auto* game = GameObject::Create("Permainan", root)->AddComponent<FloodCleanupController>();
    game->itemPool = content::FloodItemPool();
    game->fallingItemPrefab = MakeItemTemplate(feedback);
    game->playField = &field->transform();
    game->horizontalMargin = 130;  // the names (260 wide) stay inside the field too
    game->trashBin = &bin->transform();
    game->trashBinHole = &opening->transform();
    game->floodSlider = floodMeter;
    game->floodWaterUI = water;
    // The water body is as tall as the play field: at level 0 a strip stays at the bottom, at 1 it
    // reaches the field's top edge, just under the band.
    const float fieldHeight = field->transform().rect().height;
    game->waterUILowY = -(fieldHeight - 70);
    game->waterUIHighY = 0;
    TuneForYoungChildren(*game);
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

    // The closing dialogue takes over from the remarks: one box at a time.
    Ref<GameObject> bubbleRef(bubble.panel);
    dialog.manager->onDialogStart.AddListener([bubbleRef] {
        if (bubbleRef) bubbleRef->SetActive(false);
    });

    // The result panel follows the closing dialogue, or the end itself when there is none to play.
    struct Outcome {
        bool won = false;
        bool ended = false;
    };
    auto outcome = std::make_shared<Outcome>();
    Ref<FloodCleanupController> gameRef(game);
    Ref<GameObject> panel(result.panel);
    Ref<GameObject> rootRef(root);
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
        // A real win (something thrown away) gets its short celebration as the round ends.
        if (won && gameRef && gameRef->Score() > 0 && rootRef) Celebrate(rootRef.get(), {0, 120});
        if (!closing || closing->Count() == 0) showResult();
    };
    game->onWin.AddListener([=] { ended(true, gameRef ? gameRef->winDialog : Ref<Pelomar::Dialog::DialogData>()); });
    game->onLose.AddListener([=] { ended(false, gameRef ? gameRef->loseDialog : Ref<Pelomar::Dialog::DialogData>()); });
    dialog.manager->onDialogComplete.AddListener(showResult);
}

}  // namespace scenes
