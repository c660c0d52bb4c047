#include "scenes/MainMenuScene.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/Core/Scene.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/SceneManager.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/Core/RectTransform.h"
#include "engine/Media/Sprite.h"
#include "scenes/Games.h"
#include "scenes/Navigation.h"
#include "scenes/SpokenHint.h"
#include "scenes/Widgets.h"

namespace scenes {

using namespace engine;

namespace {

constexpr Color kYellow{0.98f, 0.80f, 0.18f, 1};
// The area the buttons share, below the title (reference units, from the screen's centre).
constexpr float kGridTop = 170;
constexpr float kGridBottom = -440;
// Narrow enough for a 4:3 screen, whose canvas is about 1660 units wide.
constexpr float kGridWidth = 1560;
constexpr float kGap = 28;
constexpr float kMaxButtonHeight = 180;

// A short list reads best as one column of wide buttons, whose titles fit on one line.
constexpr float kSingleColumnWidth = 1100;

// The tile's picture sits on its left, the title beside it, so a child who cannot read yet still
// knows which game a tile opens.
void AddTilePicture(GameObject& tile, const GameEntry& game, Vec2 size) {
    if (!game.picture) return;
    engine::Ref<Sprite> sprite = game.picture();
    if (!sprite) return;
    const float side = size.y * 0.8f;
    Image* picture = MakeImage(&tile, "Picture", Color::white(), {-size.x / 2 + size.y / 2, 0}, {side, side});
    picture->SetSprite(sprite);
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    if (auto* caption = tile.GetComponentInChildren<TextLabel>()) {
        RectTransform& t = caption->transform();
        t.SetOffsetMin({size.y, 0});
        t.SetOffsetMax({-size.y * 0.1f, 0});
    }
}

// Enough columns that every tile stays tall enough for a small finger (at least 100 units).
int ColumnsFor(int count) {
    if (count <= 3) return 1;
    if (count <= 8) return 2;
    if (count <= 12) return 3;
    return 4;
}

void MakeGameButtons(GameObject* canvas, std::span<const GameEntry> games) {
    const int count = static_cast<int>(games.size());
    const int columns = ColumnsFor(count);
    const int rows = (count + columns - 1) / columns;
    const float width = columns == 1 ? kSingleColumnWidth
                                     : (kGridWidth - kGap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    const float height = std::min(
        kMaxButtonHeight, (kGridTop - kGridBottom - kGap * static_cast<float>(rows - 1)) / static_cast<float>(rows));
    // The title shares the tile with its picture; narrow tiles take a smaller font.
    const float fontSize = std::min({52.0f, height * 0.32f, (width - height) * 0.1f});
    const float blockHeight = height * static_cast<float>(rows) + kGap * static_cast<float>(rows - 1);
    const float top = (kGridTop + kGridBottom + blockHeight) / 2;

    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // A short last row stays centred.
        const int inRow = std::min(columns, count - row * columns);
        const int column = i % columns;
        const float rowWidth = width * static_cast<float>(inRow) + kGap * static_cast<float>(inRow - 1);
        const float x = -rowWidth / 2 + width / 2 + static_cast<float>(column) * (width + kGap);
        const float y = top - height / 2 - static_cast<float>(row) * (height + kGap);
        const GameEntry& game = games[static_cast<std::size_t>(i)];
        std::string scene(game.scene);
        Button* button = MakeButton(canvas, scene, game.title, {x, y}, {width, height}, game.color,
                                    [scene] { GoToScene(scene); }, fontSize);
        AddTilePicture(button->gameObject(), game, {width, height});
    }
}

// "Keluar" asks first: a stray tap of a small hand must not end the game. The question covers the
// menu (it catches every tap) until "Ya" quits or "Tidak" puts it away.
GameObject* MakeQuitQuestion(GameObject* canvas) {
    Image* shade = MakePanel(canvas, "KonfirmasiKeluar", palette::shade);
    GameObject* panel = &shade->gameObject();
    GameObject* card = &MakeImage(panel, "Kartu", palette::sand, {0, 0}, {900, 480})->gameObject();
    TextLabel* question = MakeLabel(card, "Pertanyaan", "Mau keluar?", 96, palette::ink, {0, 110}, {820, 130});
    question->bold = true;
    MakeButton(card, "Ya", "Ya", {-210, -110}, {340, 150}, palette::red, [] { Application::Quit(); }, 64);
    Ref<GameObject> panelRef(panel);
    MakeButton(card, "Tidak", "Tidak", {210, -110}, {340, 150}, palette::green,
               [panelRef] {
                   if (panelRef) panelRef->SetActive(false);
               },
               64);
    panel->SetActive(false);
    return panel;
}

void MakeQuitButton(GameObject* canvas, GameObject* question) {
    Ref<GameObject> questionRef(question);
    Button* quit = MakeButton(canvas, "Keluar", "Keluar", {0, 0}, {260, 100}, palette::red,
                              [questionRef] {
                                  if (questionRef) questionRef->SetActive(true);
                              },
                              48);
    RectTransform& t = quit->transform();
    t.anchorMin = {1, 1};
    t.anchorMax = {1, 1};
    t.pivot = {1, 1};
    t.anchoredPosition = {-32, -32};
}

}  // namespace

void BuildMainMenuScene(Scene& /*scene*/) {
    Canvas* canvas = MakeCanvas(std::string(kMainMenuScene));
    GameObject* root = &canvas->gameObject();

    MakePanel(root, "Background", palette::sky)->raycastTarget = false;
    MakeImage(root, "Ground", palette::grass, {0, -500}, {kReferenceSize.x, 80})->raycastTarget = false;

    // The title with a soft shadow, so it stands out on the sky.
    TextLabel* shadow = MakeLabel(root, "TitleShadow", "Pelomar", 150, Color{0, 0, 0, 0.25f}, {6, 374}, {1400, 180});
    shadow->bold = true;
    TextLabel* title = MakeLabel(root, "Title", "Pelomar", 150, kYellow, {0, 380}, {1400, 180});
    title->bold = true;
    // Said aloud as the menu opens, with the speaker to hear it again: a child who cannot read yet
    // learns to tap a game's picture.
    MakeSpokenHint(root, "menu_hint", {0, 258}, {1300, 90}, 46);

    std::span<const GameEntry> games = Games();
    if (games.empty()) {
        MakeLabel(root, "ComingSoon", "Permainan segera hadir!", 64, palette::ink, {0, -100}, {1400, 120});
    } else {
        MakeGameButtons(root, games);
    }
    GameObject* question = MakeQuitQuestion(root);
    MakeQuitButton(root, question);
    // Drawn over everything else on the menu.
    question->transform().SetAsLastSibling();
}

}  // namespace scenes
