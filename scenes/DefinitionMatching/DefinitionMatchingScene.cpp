#include "scenes/DefinitionMatching/DefinitionMatchingScene.h"

#include <string>
#include <utility>

#include "engine/Core/Engine.h"
#include "engine/Core/Prefab.h"
#include "engine/Core/Scene.h"
#include "engine/Media/AudioSource.h"
#include "engine/Media/Sprite.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/TextLabel.h"
#include "Scripts/Dialog/DialogData.h"
#include "Scripts/MiniGames/DefinitionMatching/MatchingGameController.h"
#include "Scripts/MiniGames/DefinitionMatching/UIDefinitionNode.h"
#include "Scripts/MiniGames/DefinitionMatching/UILineConnection.h"
#include "Scripts/MiniGames/DefinitionMatching/UITermNode.h"
#include "scenes/Celebration.h"
#include "scenes/DefinitionMatching/MatchCardFace.h"
#include "scenes/DefinitionMatching/MatchingContent.h"
#include "scenes/DefinitionMatching/MatchingPictures.h"
#include "scenes/Navigation.h"
#include "scenes/SpokenHint.h"
#include "scenes/Widgets.h"
#include "scenes/art/Sounds.h"
#include "scenes/content/DialogContent.h"

namespace scenes {

using namespace engine;
using Pelomar::MiniGames::DefinitionMatching::MatchingGameController;
using Pelomar::MiniGames::DefinitionMatching::UIDefinitionNode;
using Pelomar::MiniGames::DefinitionMatching::UILineConnection;
using Pelomar::MiniGames::DefinitionMatching::UITermNode;

namespace {

constexpr Color kBackground{0.99f, 0.90f, 0.94f, 1};
constexpr Color kTermIdle{1.0f, 0.84f, 0.91f, 1};
constexpr Color kTermDragging{0.99f, 0.70f, 0.83f, 1};
constexpr Color kMatched{0.78f, 0.94f, 0.78f, 1};
constexpr Color kLine{0.80f, 0.25f, 0.52f, 1};
constexpr Color kTermInk{0.45f, 0.10f, 0.28f, 1};

constexpr Vec2 kTermSize{380, 160};
constexpr Vec2 kDefinitionSize{860, 160};
constexpr float kRowGap = 26;
constexpr float kColumnHeight = kMatchPairsPerRound * kTermSize.y + (kMatchPairsPerRound - 1) * kRowGap;
constexpr float kBoardY = -60;
constexpr float kTermX = -520;
constexpr float kDefinitionX = 300;
constexpr float kDot = 40;
constexpr float kTick = 64;
// Seconds from the last match to the win panel, so the child sees the full board first.
constexpr float kWinPanelDelay = 1.5f;

// A card of either column: its picture, the knob on one edge (the node's anchor for its lines, at
// x from the centre), the tick badge in a top corner and the look that follows its node.
struct Card {
    GameObject* card = nullptr;
    RectTransform* knob = nullptr;
    MatchCardFace* look = nullptr;
};

Card MakeCard(GameObject* parent, const char* name, Vec2 size, Ref<Sprite> picture, float knobX, Color idle,
              Color dragging) {
    Card c;
    c.card = GameObject::Create(name, parent);
    c.card->transform().sizeDelta = size;
    auto* face = c.card->AddComponent<Image>();
    face->SetSprite(std::move(picture));
    Image* knob = MakeImage(c.card, "Titik", Color::white(), {knobX, 0}, {kDot, kDot});
    knob->SetSprite(art::MatchDotSprite());
    knob->raycastTarget = false;
    c.knob = &knob->transform();
    // The tick sits in the top corner away from the knob.
    const float tickX = knobX > 0 ? -size.x / 2 + 10 : size.x / 2 - 10;
    Image* tick = MakeImage(c.card, "Centang", Color::white(), {tickX, size.y / 2 - 10}, {kTick, kTick});
    tick->SetSprite(art::MatchTickSprite());
    tick->raycastTarget = false;
    c.look = c.card->AddComponent<MatchCardFace>();
    c.look->card = face;
    c.look->tick = tick;
    c.look->idleColor = idle;
    c.look->draggingColor = dragging;
    c.look->matchedColor = kMatched;
    return c;
}

Prefab* MakeTermTemplate() {
    return engine::New<Prefab>("Kata", [](GameObject* parent) {
        Card c = MakeCard(parent, "Kata", kTermSize, art::MatchTermCardSprite(), kTermSize.x / 2, kTermIdle,
                          kTermDragging);
        auto* node = c.card->AddComponent<UITermNode>();
        node->itemText = MakeLabel(c.card, "Teks", "", 46, kTermInk, {0, 0}, {320, 140});
        node->itemText->bold = true;
        // The card takes the drag; its words do not get in the way.
        node->itemText->raycastTarget = false;
        node->connectionAnchor = c.knob;
        c.look->term = node;
        return c.card;
    });
}

Prefab* MakeDefinitionTemplate() {
    return engine::New<Prefab>("Arti", [](GameObject* parent) {
        Card c = MakeCard(parent, "Arti", kDefinitionSize, art::MatchDefinitionCardSprite(), -kDefinitionSize.x / 2,
                          Color::white(), Color::white());
        auto* node = c.card->AddComponent<UIDefinitionNode>();
        // The words take hits too: a line dropped on them lands on the card.
        node->itemText = MakeLabel(c.card, "Teks", "", 38, palette::ink, {20, 0}, {760, 140});
        node->connectionAnchor = c.knob;
        c.look->definition = node;
        return c.card;
    });
}

Prefab* MakeLineTemplate() {
    return engine::New<Prefab>("Garis", [](GameObject* parent) {
        GameObject* line = GameObject::Create("Garis", parent);
        // Anchored at the container's centre, its pivot, so its anchored position is its place in it.
        line->transform().sizeDelta = {0, 14};
        line->AddComponent<Image>();
        auto* connection = line->AddComponent<UILineConnection>();
        connection->defaultColor = kLine;
        connection->successColor = palette::green;
        connection->errorColor = palette::red;
        return line;
    });
}

// A column the layout stacks from the top, one card under another.
GameObject* MakeColumn(GameObject* root, std::string name, float x, float width) {
    GameObject* column = MakeRect(root, std::move(name), {x, kBoardY}, {width, kColumnHeight});
    column->AddComponent<VerticalLayoutGroup>()->spacing = kRowGap;
    return column;
}

struct WinPanel {
    GameObject* panel = nullptr;
    Button* again = nullptr;
};

WinPanel MakeWinPanel(GameObject* root) {
    Image* shade = MakePanel(root, "PanelMenang", palette::shade);
    GameObject* panel = &shade->gameObject();
    GameObject* card = &MakeImage(panel, "Kartu", palette::paper, {0, 40}, {1000, 560})->gameObject();
    TextLabel* title = MakeLabel(card, "Judul", "Hebat!", 110, palette::pink, {0, 170}, {900, 140});
    title->bold = true;
    MakeLabel(card, "Pesan", "Semua kata sudah cocok\ndengan artinya.", 50, palette::ink, {0, 20}, {900, 150});
    Button* again = MakeButton(card, "MainLagi", "Main lagi", {-220, -170}, {380, 120}, palette::green);
    MakeButton(card, "KeMenu", "Menu", {220, -170}, {380, 120}, palette::blue, [] { GoToScene(kMainMenuScene); });
    panel->SetActive(false);
    // Spoken as the panel shows; added while it is off so that it waits for that.
    Ref<Pelomar::Dialog::DialogData> win = content::LoadDialog("matching_win");
    auto* voice = panel->AddComponent<AudioSource>();
    voice->playOnAwake = true;
    if (win && !win->lines.empty()) voice->clip = win->lines.front().voiceOver;
    return {panel, again};
}

}  // namespace

void BuildDefinitionMatchingScene(Scene& /*scene*/) {
    Canvas* canvas = MakeCanvas(std::string(kDefinitionMatchingScene));
    GameObject* root = &canvas->gameObject();

    MakePanel(root, "Latar", kBackground)->raycastTarget = false;
    TextLabel* title = MakeLabel(root, "Judul", "Cocokkan Kata dan Artinya", 64, palette::ink, {0, 475}, {900, 80});
    title->bold = true;
    MakeSpokenHint(root, "matching_hint", {40, 380}, {1200, 80}, 40);

    GameObject* terms = MakeColumn(root, "KolomKata", kTermX, kTermSize.x);
    GameObject* definitions = MakeColumn(root, "KolomArti", kDefinitionX, kDefinitionSize.x);
    // After the columns, so the lines are drawn over the cards.
    GameObject* lines = MakeFill(root, "Garis");

    MakeBackButton(root);

    auto* game = GameObject::Create("Permainan", root)->AddComponent<MatchingGameController>();
    const std::vector<Ref<Pelomar::MiniGames::DefinitionMatching::MatchItemData>> pool = content::MatchPairPool();
    game->matchingPairs = content::PickMatchRound(pool, kMatchPairsPerRound);
    game->termContainerLeft = terms;
    game->definitionContainerRight = definitions;
    game->lineDrawingContainer = &lines->transform();
    game->termNodePrefab = MakeTermTemplate();
    game->definitionNodePrefab = MakeDefinitionTemplate();
    game->lineConnectionPrefab = MakeLineTemplate();
    game->successSound = art::RewardSound();
    game->errorSound = art::OopsSound();

    // Drawn over the board; the celebration goes over it in its turn.
    const WinPanel win = MakeWinPanel(root);
    Ref<MatchingGameController> gameRef(game);
    Ref<GameObject> panelRef(win.panel);
    Ref<GameObject> rootRef(root);
    game->OnMatchingComplete.AddListener([gameRef, panelRef, rootRef] {
        if (rootRef) Celebrate(rootRef.get());
        if (!gameRef) return;
        gameRef->Invoke("ShowWinPanel", kWinPanelDelay, [panelRef] {
            if (panelRef) panelRef->SetActive(true);
        });
    });
    // A new round: other pairs from the pool and a fresh order of the definitions.
    win.again->onClick.AddListener([gameRef, panelRef, pool] {
        if (panelRef) panelRef->SetActive(false);
        if (!gameRef) return;
        gameRef->matchingPairs = content::PickMatchRound(pool, kMatchPairsPerRound);
        gameRef->InitializeGame();
    });
}

}  // namespace scenes
