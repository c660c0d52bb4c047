#include "scenes/FloodCleanup/FloodMultiplayerScene.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Prefab.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Statics.h"
#include "engine/Media/AudioSource.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/Slider.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/TextLabel.h"
#include "Scripts/MiniGames/FloodCleanup/FallingItemData.h"
#include "Scripts/MiniGames/FloodCleanup/FloodCleanupController.h"
#include "Scripts/MiniGames/FloodCleanup/MultiplayerFloodManager.h"
#include "Scripts/MiniGames/FloodCleanup/UIWaterSurface.h"
#include "scenes/Celebration.h"
#include "scenes/FloodCleanup/FloodContent.h"
#include "scenes/FloodCleanup/FloodItemLayout.h"
#include "scenes/FloodCleanup/FloodNameSpacer.h"
#include "scenes/FloodCleanup/FloodPictures.h"
#include "scenes/FloodCleanup/FloodReplayStarter.h"
#include "scenes/FloodCleanup/FloodTuning.h"
#include "scenes/HoldButton.h"
#include "scenes/Navigation.h"
#include "scenes/SpokenHint.h"
#include "scenes/Widgets.h"
#include "scenes/content/DialogContent.h"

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
constexpr Color kMeterTrack{1, 1, 1, 0.45f};
constexpr Color kGold{0.98f, 0.80f, 0.18f, 1};

// The strip along the top of the playing screen: the title and the way back, which must be held.
constexpr float kStripHeight = 84;
// In each panel: the header (name, score, flood meter, time), the remark row under it, then the
// field the objects fall in.
constexpr float kHeaderHeight = 64;
constexpr float kRemarkHeight = 50;
constexpr float kFieldTop = kHeaderHeight + kRemarkHeight + 6;

// ------------------------------------------------------------------ falling objects

// Sized for the smallest panel, a quarter of the screen.
constexpr Vec2 kItemSize{110, 110};

// One falling object, as in the single game but smaller: a soft disc that catches the taps, the
// kind's emoji on it and its name below.
Prefab* MakeItemTemplate(AudioSource* feedback) {
    return MakeFloodItemTemplate({.size = kItemSize,
                                  .pictureFontSize = 66,
                                  .picturePosition = {0, 3},
                                  .pictureSize = {110, 96},
                                  .nameFontSize = 22,
                                  .namePosition = {0, -68},
                                  .nameSize = {200, 30}},
                                 feedback);
}

// ------------------------------------------------------------------ one play field

// How each player's round ended, for the results: still playing, kept the water down, flooded.
enum class Ending { None, Won, Flooded };

struct Game {
    std::array<Ending, kPlayers> endings{};
    std::array<Ref<FloodCleanupController>, kPlayers> controllers{};
};

// The parts of one player's play field that the screen wires up.
struct FloodField {
    FloodCleanupController* controller = nullptr;
    GameObject* endCard = nullptr;
};

TextLabel* HeaderLabel(GameObject* parent, std::string name, std::string_view text, Vec2 anchor, Vec2 position,
                       Vec2 size, TextAlignment alignment, float fontSize = 36) {
    TextLabel* label = MakeLabel(parent, std::move(name), text, fontSize, palette::paper, {0, 0}, size, alignment);
    PinTo(&label->gameObject(), anchor, anchor, position);
    label->bold = true;
    return label;
}

// A whole flood play field filling `parent`: the player's header with score, flood meter and
// time, the remark row, then the field with the water and the bin standing in front of it, and a
// card for the end of the round. Laid out from the panel's edges, so it fits a quarter of the
// narrowest screen as well as the whole of the widest. No end dialogue: a tap anywhere would
// drive another child's dialogue.
FloodField BuildFloodField(GameObject* parent, int player, Prefab* itemTemplate,
                           const std::vector<Ref<FallingItemData>>& pool, const std::shared_ptr<Game>& game) {
    FloodField f;
    const Color color = kPlayerColors[static_cast<std::size_t>(player) % kPlayerColors.size()];

    Image* sky = MakePanel(parent, "Langit", kFieldSky);
    sky->raycastTarget = false;
    // The objects fall, float and fill inside this field only, clipped to it: never behind the
    // header or the remarks.
    GameObject* field = MakeFill(parent, "PlayField");
    field->transform().SetOffsetMax({0, -kFieldTop});
    field->AddComponent<RectMask>();
    field->AddComponent<FloodNameSpacer>();

    GameObject* waterObject = MakeFill(field, "Air");
    auto* water = waterObject->AddComponent<UIWaterSurface>();
    water->columns = 40;
    water->raycastTarget = false;

    // The bin, drawn in front of the water so the rising flood never hides it.
    Image* bin = MakeImage(field, "TempatSampah", kBin, {0, 0}, {150, 150});
    bin->raycastTarget = false;
    PinTo(&bin->gameObject(), {1, 0}, {1, 0}, {-24, 24});
    Image* hole = MakeImage(&bin->gameObject(), "Lubang", kBinHole, {0, 0}, {126, 30});
    hole->raycastTarget = false;
    PinTo(&hole->gameObject(), {0.5f, 1}, {0.5f, 1}, {0, -10});
    MakeLabel(&bin->gameObject(), "Simbol", "\xE2\x99\xBB\xEF\xB8\x8F", 64, palette::paper, {0, -14}, {110, 90});

    // The header: who plays, the score, how high the water is and the time left.
    Image* header = MakeImage(parent, "Kepala", color, {0, 0}, {0, kHeaderHeight});
    header->raycastTarget = false;
    RectTransform& ht = header->transform();
    ht.anchorMin = {0, 1};
    ht.anchorMax = {1, 1};
    ht.pivot = {0.5f, 1};
    GameObject* head = &header->gameObject();
    HeaderLabel(head, "Nama", "Pemain " + std::to_string(player + 1), {0, 0.5f}, {16, 0}, {180, 60},
                TextAlignment::Left);
    HeaderLabel(head, "SkorJudul", "Skor:", {0, 0.5f}, {200, 0}, {90, 60}, TextAlignment::Left, 30);
    TextLabel* score = HeaderLabel(head, "Skor", "0", {0, 0.5f}, {290, 0}, {70, 60}, TextAlignment::Left);
    HeaderLabel(head, "WaktuJudul", "Waktu:", {1, 0.5f}, {-72, 0}, {110, 60}, TextAlignment::Right, 30);
    TextLabel* timer = HeaderLabel(head, "Waktu", "60", {1, 0.5f}, {-14, 0}, {58, 60}, TextAlignment::Center);
    // The flood meter between them, as wide as the panel allows.
    Slider* meter = MakeSlider(head, "MeterBanjir", {0, 0}, {0, 26}, palette::water);
    RectTransform& mt = meter->transform();
    mt.anchorMin = {0, 0.5f};
    mt.anchorMax = {1, 0.5f};
    mt.SetOffsetMin({370, -13});
    mt.SetOffsetMax({-200, 13});
    if (auto* track = meter->GetComponent<Image>()) track->SetColor(kMeterTrack);
    for (Image* part : meter->gameObject().GetComponentsInChildren<Image>(true)) part->raycastTarget = false;
    if (meter->handleRect) meter->handleRect->gameObject().SetActive(false);
    MakeLabel(&meter->gameObject(), "Gelombang", "\xF0\x9F\x8C\x8A", 30, palette::paper, {0, 0}, {40, 40})
        ->transform()
        .anchoredPosition = {0, 0};

    // Bima's and Tara's remarks, in their own row under the header: never over the falling objects.
    Image* bubble = MakeImage(parent, "Bubble", kBubble, {0, 0}, {0, kRemarkHeight - 4});
    bubble->raycastTarget = false;
    RectTransform& bt = bubble->transform();
    bt.anchorMin = {0, 1};
    bt.anchorMax = {1, 1};
    bt.pivot = {0.5f, 1};
    bt.anchoredPosition = {0, -kHeaderHeight - 4};
    bt.sizeDelta = {-16, kRemarkHeight - 4};
    TextLabel* speaker = MakeLabel(&bubble->gameObject(), "Nama", "", 26, palette::ink, {0, 0}, {110, 40},
                                   TextAlignment::Left);
    PinTo(&speaker->gameObject(), {0, 0.5f}, {0, 0.5f}, {12, 0});
    speaker->bold = true;
    TextLabel* remark = MakeLabel(&bubble->gameObject(), "Reaksi", "", 26, palette::ink, {0, 0}, {0, 40},
                                  TextAlignment::Left);
    RectTransform& rt = remark->transform();
    rt.anchorMin = {0, 0.5f};
    rt.anchorMax = {1, 0.5f};
    rt.SetOffsetMin({126, -20});
    rt.SetOffsetMax({-8, 20});

    // The end of this child's round; the others may still be playing.
    Image* card = MakeImage(parent, "Selesai", palette::paper, {0, -20}, {540, 200});
    card->raycastTarget = false;
    f.endCard = &card->gameObject();
    TextLabel* endTitle = MakeLabel(f.endCard, "Judul", "", 54, color, {0, 40}, {520, 80});
    endTitle->bold = true;
    MakeLabel(f.endCard, "Pesan", "Tunggu teman-temanmu, ya.", 34, palette::ink, {0, -44}, {520, 60});
    f.endCard->SetActive(false);

    auto* c = field->AddComponent<FloodCleanupController>();
    c->itemPool = pool;
    c->fallingItemPrefab = itemTemplate;
    c->playField = &field->transform();
    c->horizontalMargin = 100;  // the names (200 wide) stay inside the field too
    c->trashBin = &bin->transform();
    c->trashBinHole = &hole->transform();
    // The water fills its field by its fill level, so the flood covers any panel's height.
    c->floodWaterUI = water;
    c->waterUIUsePosition = false;
    // Stored at the level a round starts from, so the water lies still when the panel first shows.
    water->fillLevel = c->startFloodLevel;
    c->splashForce = 60;
    c->floodSlider = meter;
    TuneForYoungChildren(*c);
    // A quarter panel is short: slower objects give a small hand the same time to reach them.
    c->fallSpeedRange = {45, 85};
    c->scoreText = score;
    c->timerText = timer;
    c->reactionBubble = &bubble->gameObject();
    c->reactionNameText = speaker;
    c->reactionText = remark;
    c->reactionCharacters = content::DialogCharacters();
    f.controller = c;
    game->controllers[static_cast<std::size_t>(player)] = c;

    Ref<GameObject> endCard(f.endCard);
    Ref<TextLabel> endTitleRef(endTitle);
    Ref<GameObject> bubbleRef(&bubble->gameObject());
    auto showEnd = [endCard, endTitleRef, bubbleRef, game, player](Ending ending) {
        game->endings[static_cast<std::size_t>(player)] = ending;
        if (bubbleRef) bubbleRef->SetActive(false);  // one box at a time: the end card
        if (endTitleRef) endTitleRef->SetText(ending == Ending::Won ? "Hebat sekali!" : "Yah, kebanjiran!");
        if (endCard) endCard->SetActive(true);
    };
    c->onWin.AddListener([showEnd] { showEnd(Ending::Won); });
    c->onLose.AddListener([showEnd] { showEnd(Ending::Flooded); });
    return f;
}

// ------------------------------------------------------------------ the screens

GameObject* MakeChoosingScreen(GameObject* root, const std::function<void(int)>& start) {
    Image* bg = MakePanel(root, "PilihJumlah", palette::sky);
    GameObject* screen = &bg->gameObject();
    TextLabel* title = MakeLabel(screen, "Judul", "Main Bersama", 100, palette::ink, {0, 360}, {1200, 130});
    title->bold = true;
    // Asked aloud as well: a child who cannot read yet hears it, and the speaker says it again.
    MakeSpokenHint(screen, "floodsplit_hint", {0, 232}, {1300, 110}, 48);
    MakeLabel(screen, "Aturan", "Setiap anak membuang sampah di layarnya sendiri sebelum banjir naik.", 38,
              palette::ink, {0, -330}, {1560, 70});

    // One button per number of children, each with that many children drawn on it.
    constexpr float kWidth = 360;
    constexpr float kGap = 36;
    for (int n = 1; n <= kPlayers; ++n) {
        const float x = (static_cast<float>(n) - 2.5f) * (kWidth + kGap);
        const std::string caption = std::to_string(n) + " Pemain";
        Button* b = MakeButton(screen, "Tombol" + std::to_string(n), caption, {x, -40}, {kWidth, 320},
                               kPlayerColors[static_cast<std::size_t>(n - 1)], [start, n] { start(n); }, 56);
        if (auto* text = b->GetComponentInChildren<TextLabel>()) {
            text->transform().SetOffsetMax({0, -230});
        }
        Image* picture = MakeImage(&b->gameObject(), "Gambar", Color::white(), {0, 46}, {320, 200});
        picture->SetSprite(art::PlayerCountPicture(n));
        picture->preserveAspect = true;
        picture->raycastTarget = false;
    }
    MakeBackButton(screen);
    return screen;
}

struct ResultsScreen {
    GameObject* screen = nullptr;
    std::array<GameObject*, kPlayers> rows{};
    std::array<TextLabel*, kPlayers> scores{};
    std::array<Image*, kPlayers> stars{};
    std::array<TextLabel*, kPlayers> notes{};
    TextLabel* winners = nullptr;
};

ResultsScreen MakeResultsScreen(GameObject* root, const std::function<void()>& replay) {
    ResultsScreen r;
    Image* bg = MakePanel(root, "Hasil", palette::sand);
    r.screen = &bg->gameObject();
    TextLabel* title = MakeLabel(r.screen, "Judul", "Hasil Permainan", 90, palette::ink, {0, 420}, {1100, 110});
    title->bold = true;
    r.winners = MakeLabel(r.screen, "Pemenang", "", 50, palette::ink, {0, 318}, {1500, 70});
    r.winners->bold = true;

    for (int i = 0; i < kPlayers; ++i) {
        const float y = 190 - static_cast<float>(i) * 122;
        Image* row = MakeImage(r.screen, "Baris" + std::to_string(i + 1), kPlayerColors[static_cast<std::size_t>(i)],
                               {0, y}, {1100, 106});
        row->raycastTarget = false;
        Image* star = MakeImage(&row->gameObject(), "Bintang", Color::white(), {-480, 0}, {92, 92});
        star->SetSprite(art::WinnerStarPicture());
        star->preserveAspect = true;
        star->raycastTarget = false;
        TextLabel* name = MakeLabel(&row->gameObject(), "Nama", "Pemain " + std::to_string(i + 1) + ":", 52,
                                    palette::paper, {-230, 0}, {380, 90}, TextAlignment::Right);
        name->bold = true;
        TextLabel* score = MakeLabel(&row->gameObject(), "Skor", "0", 60, palette::paper, {30, 0}, {130, 90},
                                     TextAlignment::Left);
        score->bold = true;
        TextLabel* note = MakeLabel(&row->gameObject(), "Catatan", "", 44, palette::paper, {330, 0}, {420, 90},
                                    TextAlignment::Left);
        note->bold = true;
        r.rows[static_cast<std::size_t>(i)] = &row->gameObject();
        r.scores[static_cast<std::size_t>(i)] = score;
        r.stars[static_cast<std::size_t>(i)] = star;
        r.notes[static_cast<std::size_t>(i)] = note;
    }

    MakeButton(r.screen, "MainLagi", "Main lagi", {-250, -400}, {440, 130}, palette::green, replay, 56);
    MakeButton(r.screen, "GantiPemain", "Ganti pemain", {250, -400}, {440, 130}, palette::blue,
               [] { GoToScene(kFloodMultiplayerScene); }, 52);
    MakeBackButton(r.screen);
    return r;
}

// Names the winners with their stars and marks who flooded. A winner kept the water down and has
// the best score among those who did; when every child flooded, nobody gets a star.
void ShowWinners(const ResultsScreen& r, const Game& game, int players) {
    int best = -1;
    for (int i = 0; i < players; ++i) {
        const auto& c = game.controllers[static_cast<std::size_t>(i)];
        if (c && game.endings[static_cast<std::size_t>(i)] == Ending::Won) best = std::max(best, c->Score());
    }
    std::vector<std::string> names;
    for (int i = 0; i < kPlayers; ++i) {
        const auto s = static_cast<std::size_t>(i);
        const auto& c = game.controllers[s];
        const bool playing = i < players && c;
        const bool winner = playing && game.endings[s] == Ending::Won && c->Score() == best;
        if (winner) names.push_back("Pemain " + std::to_string(i + 1));
        if (r.stars[s]) r.stars[s]->SetEnabled(winner);
        if (r.notes[s]) {
            r.notes[s]->SetText(!playing                               ? ""
                                : winner                               ? "Juara!"
                                : game.endings[s] == Ending::Flooded ? "\xF0\x9F\x8C\x8A Kebanjiran"
                                                                       : "Selamat!");
        }
    }
    std::string line = "Semua kebanjiran. Ayo coba lagi!";
    if (!names.empty()) {
        line = names.size() == 1 ? "Pemenang: " : "Pemenang bersama: ";
        for (std::size_t i = 0; i < names.size(); ++i) line += (i == 0 ? "" : i + 1 == names.size() ? " dan " : ", ") + names[i];
    }
    if (r.winners) r.winners->SetText(line);
}

}  // namespace

void BuildFloodMultiplayerScene(Scene& /*scene*/) {
    Canvas* canvas = MakeCanvas(std::string(kFloodMultiplayerScene));
    GameObject* root = &canvas->gameObject();
    auto* feedback = root->AddComponent<AudioSource>();
    feedback->playOnAwake = false;
    MakePanel(root, "Latar", palette::ink)->raycastTarget = false;

    auto* manager = GameObject::Create("MultiplayerFloodManager", root)->AddComponent<MultiplayerFloodManager>();
    auto game = std::make_shared<Game>();

    // The playing screen's strip: the title, and the way back, held so a stray tap cannot end
    // four children's game.
    GameObject* strip = MakeRect(root, "Strip", {0, 0}, {0, kStripHeight});
    RectTransform& st = strip->transform();
    st.anchorMin = {0, 1};
    st.anchorMax = {1, 1};
    st.pivot = {0.5f, 1};
    TextLabel* stripTitle = MakeLabel(strip, "Judul", "Main Bersama: Ayo Bersihkan Sampah!", 44, palette::paper,
                                      {0, 0}, {1000, 70});
    stripTitle->bold = true;
    PinTo(&stripTitle->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {80, 0});
    HoldButton* back = MakeHoldButton(strip, "KembaliTahan", "Kembali", {0, 0}, {280, 72}, palette::orange,
                                      [] { GoToScene(kMainMenuScene); });
    PinTo(&back->gameObject(), {0, 0.5f}, {0, 0.5f}, {10, 0});
    // Always there: the choosing and results screens, drawn after it, cover it (and its taps).

    // The player panels share this area under the strip; each clips its field, so objects falling
    // above one panel are neither seen nor tapped in the panel above it.
    GameObject* area = MakeFill(root, "AreaPemain");
    area->transform().SetOffsetMax({0, -kStripHeight});
    Prefab* itemTemplate = MakeItemTemplate(feedback);
    const std::vector<Ref<FallingItemData>> pool = content::FloodItemPool();
    std::vector<Ref<GameObject>> endCards;
    for (int i = 0; i < kPlayers; ++i) {
        GameObject* panel = MakeFill(area, "Pemain" + std::to_string(i + 1));
        panel->AddComponent<RectMask>();
        FloodField field = BuildFloodField(panel, i, itemTemplate, pool, game);
        endCards.emplace_back(field.endCard);
        manager->panelPemain[static_cast<std::size_t>(i)] = &panel->transform();
        manager->pemain[static_cast<std::size_t>(i)] = field.controller;
        // Stored hidden: each controller starts its first round when its panel is first shown.
        panel->SetActive(false);
    }

    Ref<MultiplayerFloodManager> m(manager);
    // A new game starts with every end card put away and every ending forgotten.
    std::function<void(int)> start = [m, endCards, game](int n) {
        for (const auto& card : endCards) {
            if (card) card->SetActive(false);
        }
        game->endings = {};
        if (m) m->Mulai(n);
    };
    // "Main lagi": the screen again, fresh, starting at once with the same children.
    std::function<void()> replay = [m] {
        FloodReplayStarter::PendingPlayers() = m ? m->JumlahMain() : 0;
        GoToScene(kFloodMultiplayerScene);
    };

    GameObject* choosing = MakeChoosingScreen(root, start);
    ResultsScreen results = MakeResultsScreen(root, replay);
    results.screen->SetActive(false);

    manager->panelPilihJumlah = choosing;
    manager->panelHasil = results.screen;
    for (std::size_t i = 0; i < kPlayers; ++i) {
        manager->barisHasil[i] = results.rows[i];
        manager->teksSkorHasil[i] = results.scores[i];
    }
    Ref<GameObject> rootRef(root);
    manager->onSemuaSelesai.AddListener([results, game, m, rootRef] {
        const int players = m ? m->JumlahMain() : 0;
        ShowWinners(results, *game, players);
        bool anyWinner = false;
        for (int i = 0; i < players; ++i) anyWinner = anyWinner || game->endings[static_cast<std::size_t>(i)] == Ending::Won;
        if (anyWinner && rootRef) Celebrate(rootRef.get(), {0, 200});
    });

    // After "Main lagi" the same number of children plays again straight away.
    if (const int players = FloodReplayStarter::PendingPlayers(); players > 0) {
        FloodReplayStarter::PendingPlayers() = 0;
        auto* starter = root->AddComponent<FloodReplayStarter>();
        starter->players = players;
        starter->start = start;
    }
}

}  // namespace scenes
