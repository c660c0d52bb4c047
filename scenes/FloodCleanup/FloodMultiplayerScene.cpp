#include "scenes/FloodCleanup/FloodMultiplayerScene.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Prefab.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectMask.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/TextLabel.h"
#include "Scripts/MiniGames/FloodCleanup/FallingItemData.h"
#include "Scripts/MiniGames/FloodCleanup/FloodCleanupController.h"
#include "Scripts/MiniGames/FloodCleanup/MultiplayerFloodManager.h"
#include "Scripts/MiniGames/FloodCleanup/UIWaterSurface.h"
#include "scenes/FloodCleanup/FloodItemLayout.h"
#include "scenes/Navigation.h"
#include "scenes/Widgets.h"
#include "scenes/content/DialogContent.h"
#include "scenes/FloodCleanup/FloodContent.h"

namespace scenes {

using namespace engine;
using Pelomar::MiniGames::FloodCleanup::FallingItemData;
using Pelomar::MiniGames::FloodCleanup::FloodCleanupController;
using Pelomar::MiniGames::FloodCleanup::MultiplayerFloodManager;
using Pelomar::MiniGames::FloodCleanup::UIWaterSurface;

namespace {

constexpr int kPlayers = 4;
constexpr std::array<Color, kPlayers> kPlayerColors{palette::blue, palette::orange, palette::green, palette::purple};
constexpr Color kFieldSky{0.78f, 0.91f, 0.99f, 1};
constexpr Color kBin{0.20f, 0.58f, 0.30f, 1};
constexpr Color kBinHole{0.08f, 0.25f, 0.12f, 1};
constexpr Color kBubble{1, 1, 1, 0.95f};

// ------------------------------------------------------------------ falling objects

// Sized for the smallest panel, a quarter of the screen.
constexpr Vec2 kItemSize{110, 110};

// One falling object, as in the single game but smaller: a soft disc that catches the taps, the
// kind's emoji on it and its name below.
Prefab* MakeItemTemplate() {
    return MakeFloodItemTemplate({.size = kItemSize,
                                  .pictureFontSize = 66,
                                  .picturePosition = {0, 3},
                                  .pictureSize = {110, 96},
                                  .nameFontSize = 22,
                                  .namePosition = {0, -68},
                                  .nameSize = {200, 30}});
}

// ------------------------------------------------------------------ one play field

// The parts of one player's play field that the screen wires up.
struct FloodField {
    FloodCleanupController* controller = nullptr;
    GameObject* endCard = nullptr;
    TextLabel* endTitle = nullptr;
};

RectTransform* Pin(GameObject* o, Vec2 anchor, Vec2 pivot, Vec2 position) {
    RectTransform& t = o->transform();
    t.anchorMin = anchor;
    t.anchorMax = anchor;
    t.pivot = pivot;
    t.anchoredPosition = position;
    return &t;
}

TextLabel* HeaderLabel(GameObject* parent, std::string name, std::string_view text, Vec2 anchor, Vec2 position,
                       Vec2 size, TextAlignment alignment, float fontSize = 40) {
    TextLabel* label = MakeLabel(parent, std::move(name), text, fontSize, palette::paper, {0, 0}, size, alignment);
    Pin(&label->gameObject(), anchor, anchor, position);
    label->bold = true;
    return label;
}

// A whole flood play field filling `parent`: sky, the player's header with score and time, the
// bin in the lower right, the water, the speech bubble and a card for the end of the round. Laid
// out for the smallest panel (a quarter of the screen) and anchored to the edges, so it also fits
// a half or a third of the screen at full height. No end dialogue: a tap anywhere would drive
// another child's dialogue.
FloodField BuildFloodField(GameObject* parent, int player, Prefab* itemTemplate,
                           const std::vector<Ref<FallingItemData>>& pool) {
    FloodField f;
    const Color color = kPlayerColors[static_cast<std::size_t>(player) % kPlayerColors.size()];

    Image* sky = MakePanel(parent, "Langit", kFieldSky);
    sky->raycastTarget = false;
    GameObject* field = MakeFill(parent, "PlayField");

    // The bin, drawn behind the water so the flood rises over it.
    Image* bin = MakeImage(field, "TempatSampah", kBin, {0, 0}, {150, 150});
    bin->raycastTarget = false;
    // Standing above the water of a new round.
    Pin(&bin->gameObject(), {1, 0}, {1, 0}, {-24, 70});
    Image* hole = MakeImage(&bin->gameObject(), "Lubang", kBinHole, {0, 0}, {126, 30});
    hole->raycastTarget = false;
    Pin(&hole->gameObject(), {0.5f, 1}, {0.5f, 1}, {0, -10});
    MakeLabel(&bin->gameObject(), "Simbol", "\xE2\x99\xBB\xEF\xB8\x8F", 64, palette::paper, {0, -14}, {110, 90});

    GameObject* waterObject = MakeFill(field, "Air");
    auto* water = waterObject->AddComponent<UIWaterSurface>();
    water->columns = 40;
    water->raycastTarget = false;

    // The header: who plays, the score and the time left.
    Image* header = MakeImage(parent, "Kepala", color, {0, 0}, {0, 64});
    header->raycastTarget = false;
    RectTransform& ht = header->transform();
    ht.anchorMin = {0, 1};
    ht.anchorMax = {1, 1};
    ht.pivot = {0.5f, 1};
    ht.anchoredPosition = {0, 0};
    GameObject* head = &header->gameObject();
    HeaderLabel(head, "Nama", "Pemain " + std::to_string(player + 1), {0, 0.5f}, {18, 0}, {220, 60},
                TextAlignment::Left);
    HeaderLabel(head, "SkorJudul", "Skor:", {0.5f, 0.5f}, {-60, 0}, {120, 60}, TextAlignment::Right, 34);
    TextLabel* score = HeaderLabel(head, "Skor", "0", {0.5f, 0.5f}, {50, 0}, {90, 60}, TextAlignment::Left);
    HeaderLabel(head, "WaktuJudul", "Waktu:", {1, 0.5f}, {-135, 0}, {140, 60}, TextAlignment::Right, 34);
    TextLabel* timer = HeaderLabel(head, "Waktu", "60", {1, 0.5f}, {-48, 0}, {70, 60}, TextAlignment::Center);

    // Bima's and Tara's remarks, under the header.
    Image* bubble = MakeImage(parent, "Bubble", kBubble, {0, 0}, {560, 100});
    bubble->raycastTarget = false;
    Pin(&bubble->gameObject(), {0.5f, 1}, {0.5f, 1}, {0, -76});
    TextLabel* speaker = MakeLabel(&bubble->gameObject(), "Nama", "", 30, palette::ink, {0, 26}, {520, 40},
                                   TextAlignment::Left);
    speaker->bold = true;
    TextLabel* remark = MakeLabel(&bubble->gameObject(), "Reaksi", "", 30, palette::ink, {0, -16}, {520, 50},
                                  TextAlignment::Left);

    // The end of this child's round; the others may still be playing.
    Image* card = MakeImage(parent, "Selesai", palette::paper, {0, 10}, {540, 200});
    card->raycastTarget = false;
    f.endCard = &card->gameObject();
    f.endTitle = MakeLabel(f.endCard, "Judul", "", 54, color, {0, 40}, {520, 80});
    f.endTitle->bold = true;
    MakeLabel(f.endCard, "Pesan", "Tunggu teman-temanmu, ya.", 34, palette::ink, {0, -44}, {520, 60});
    f.endCard->SetActive(false);

    auto* c = field->AddComponent<FloodCleanupController>();
    c->itemPool = pool;
    c->fallingItemPrefab = itemTemplate;
    c->playField = &field->transform();
    c->fallSpeedRange = {90, 170};
    c->horizontalMargin = 70;
    c->trashBin = &bin->transform();
    c->trashBinHole = &hole->transform();
    // The water fills its panel by its fill level, so the flood covers any panel's height.
    c->floodWaterUI = water;
    c->waterUIUsePosition = false;
    // Stored at the level a round starts from, so the water lies still when the panel first shows.
    water->fillLevel = c->startFloodLevel;
    c->splashForce = 60;
    c->scoreText = score;
    c->timerText = timer;
    c->reactionBubble = &bubble->gameObject();
    c->reactionNameText = speaker;
    c->reactionText = remark;
    c->reactionCharacters = content::DialogCharacters();
    f.controller = c;

    Ref<GameObject> endCard(f.endCard);
    Ref<TextLabel> endTitle(f.endTitle);
    auto showEnd = [endCard, endTitle](std::string_view title) {
        if (endTitle) endTitle->SetText(title);
        if (endCard) endCard->SetActive(true);
    };
    c->onWin.AddListener([showEnd] { showEnd("Hebat sekali!"); });
    c->onLose.AddListener([showEnd] { showEnd("Yah, kebanjiran!"); });
    return f;
}

// ------------------------------------------------------------------ the screens

GameObject* MakeChoosingScreen(GameObject* root, const std::vector<Ref<GameObject>>& endCards,
                               MultiplayerFloodManager* manager) {
    Image* bg = MakePanel(root, "PilihJumlah", palette::sky);
    GameObject* screen = &bg->gameObject();
    TextLabel* title = MakeLabel(screen, "Judul", "Main Bersama", 100, palette::ink, {0, 360}, {1400, 130});
    title->bold = true;
    MakeLabel(screen, "Petunjuk", "Berapa anak yang ikut bermain?", 56, palette::ink, {0, 230}, {1500, 80});
    MakeLabel(screen, "Aturan", "Setiap anak membuang sampah di layarnya sendiri sebelum banjir naik.", 40,
              palette::ink, {0, -330}, {1600, 70});

    Ref<MultiplayerFloodManager> m(manager);
    constexpr float kWidth = 380;
    constexpr float kGap = 40;
    for (int n = 1; n <= kPlayers; ++n) {
        const float x = (static_cast<float>(n) - 2.5f) * (kWidth + kGap);
        const std::string caption = std::to_string(n) + " Pemain";
        MakeButton(screen, "Tombol" + std::to_string(n), caption, {x, -40}, {kWidth, 300},
                   kPlayerColors[static_cast<std::size_t>(n - 1)],
                   [m, endCards, n] {
                       // A new game starts with every end card put away.
                       for (const auto& card : endCards) {
                           if (card) card->SetActive(false);
                       }
                       if (m) m->Mulai(n);
                   },
                   64);
    }
    MakeBackButton(screen);
    return screen;
}

struct ResultsScreen {
    GameObject* screen = nullptr;
    std::array<GameObject*, kPlayers> rows{};
    std::array<TextLabel*, kPlayers> scores{};
};

ResultsScreen MakeResultsScreen(GameObject* root, MultiplayerFloodManager* manager) {
    ResultsScreen r;
    Image* bg = MakePanel(root, "Hasil", palette::sand);
    r.screen = &bg->gameObject();
    TextLabel* title = MakeLabel(r.screen, "Judul", "Hasil Permainan", 96, palette::ink, {0, 410}, {1400, 120});
    title->bold = true;
    MakeLabel(r.screen, "Keterangan", "Jumlah sampah yang dibuang", 46, palette::ink, {0, 310}, {1400, 70});

    for (int i = 0; i < kPlayers; ++i) {
        const float y = 180 - static_cast<float>(i) * 125;
        Image* row = MakeImage(r.screen, "Baris" + std::to_string(i + 1), kPlayerColors[static_cast<std::size_t>(i)],
                               {0, y}, {760, 105});
        row->raycastTarget = false;
        TextLabel* name = MakeLabel(&row->gameObject(), "Nama", "Pemain " + std::to_string(i + 1) + ":", 56,
                                    palette::paper, {-110, 0}, {440, 90}, TextAlignment::Right);
        name->bold = true;
        TextLabel* score = MakeLabel(&row->gameObject(), "Skor", "0", 64, palette::paper, {230, 0}, {220, 90},
                                     TextAlignment::Left);
        score->bold = true;
        r.rows[static_cast<std::size_t>(i)] = &row->gameObject();
        r.scores[static_cast<std::size_t>(i)] = score;
    }

    Ref<MultiplayerFloodManager> m(manager);
    MakeButton(r.screen, "MainLagi", "Main lagi", {0, -400}, {460, 130}, palette::green, [m] {
        if (m) m->MainLagi();
    }, 60);
    MakeBackButton(r.screen);
    return r;
}

}  // namespace

void BuildFloodMultiplayerScene(Scene& /*scene*/) {
    Canvas* canvas = MakeCanvas(std::string(kFloodMultiplayerScene));
    GameObject* root = &canvas->gameObject();
    MakePanel(root, "Latar", palette::ink)->raycastTarget = false;

    auto* manager = GameObject::Create("MultiplayerFloodManager", root)->AddComponent<MultiplayerFloodManager>();

    // The player panels share this area; each clips its field, so objects falling above one
    // panel are neither seen nor tapped in the panel above it.
    GameObject* area = MakeFill(root, "AreaPemain");
    Prefab* itemTemplate = MakeItemTemplate();
    const std::vector<Ref<FallingItemData>> pool = content::FloodItemPool();
    std::vector<Ref<GameObject>> endCards;
    for (int i = 0; i < kPlayers; ++i) {
        GameObject* panel = MakeFill(area, "Pemain" + std::to_string(i + 1));
        panel->AddComponent<RectMask>();
        FloodField field = BuildFloodField(panel, i, itemTemplate, pool);
        endCards.emplace_back(field.endCard);
        manager->panelPemain[static_cast<std::size_t>(i)] = &panel->transform();
        manager->pemain[static_cast<std::size_t>(i)] = field.controller;
        // Stored hidden: each controller starts its first round when its panel is first shown.
        panel->SetActive(false);
    }

    GameObject* choosing = MakeChoosingScreen(root, endCards, manager);
    ResultsScreen results = MakeResultsScreen(root, manager);
    results.screen->SetActive(false);

    manager->panelPilihJumlah = choosing;
    manager->panelHasil = results.screen;
    for (std::size_t i = 0; i < kPlayers; ++i) {
        manager->barisHasil[i] = results.rows[i];
        manager->teksSkorHasil[i] = results.scores[i];
    }
}

}  // namespace scenes
