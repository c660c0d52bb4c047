/*
 * Builds the maze screen as a tree of UI objects under one canvas and wires the game's components
 * together. The layout constants and kRoutes drive the floor, walls, friends and goals; a route's
 * id is given to both its MazeDrawer and its MazeGoal, and its drawer is also handed to the goal's
 * badge. A MazeGameManager receives the number of routes, the lives and three popup builders,
 * while listeners on its events add sounds and the celebration. Buttons reach the manager through
 * MazeGameManager::Instance when pressed. Creation order matters, because later siblings are drawn
 * over earlier ones.
 */
#include "scenes/UIMaze/UIMazeScene.h"

#include <array>
#include <string>

#include "engine/Core/Engine.h"
#include "engine/Core/Prefab.h"
#include "engine/Core/Scene.h"
#include "engine/Media/AudioSource.h"
#include "engine/Media/Sprite.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/TextLabel.h"
#include "Scripts/UI Maze/MazeCollision.h"
#include "Scripts/UI Maze/MazeDrawer.h"
#include "Scripts/UI Maze/MazeGameManager.h"
#include "Scripts/UI Maze/MazeGoal.h"
#include "Scripts/UI Maze/UIMazeLine.h"
#include "scenes/Celebration.h"
#include "scenes/Navigation.h"
#include "scenes/SpokenHint.h"
#include "scenes/UIMaze/MazeGoalMark.h"
#include "scenes/UIMaze/MazeHearts.h"
#include "scenes/UIMaze/MazeLayout.h"
#include "scenes/UIMaze/MazeLoseMessage.h"
#include "scenes/UIMaze/MazePictures.h"
#include "scenes/Widgets.h"
#include "scenes/art/Portraits.h"
#include "scenes/art/Sounds.h"

namespace scenes {

using namespace engine;
using namespace scenes::maze;

namespace {

constexpr Color kFloor{0.98f, 0.94f, 0.80f, 1};
constexpr Color kWall{0.55f, 0.36f, 0.24f, 1};
// Size of the popup without its rim. The coloured backing is 16 larger each way (1016 x 536), and
// the paper is 16 shorter and sits 8 lower (1000 x 504). That leaves 8 units of colour at the
// sides and bottom and a 24 unit band on top.
constexpr Vec2 kPopupSize{1000, 520};
constexpr Vec2 kPopupButtonSize{400, 120};
// Drawn lines are thicker than a pencil, so a small finger's line reads well.
constexpr float kLineThickness = 22;

// The two children have portraits; any other name goes to MazePicture, which gives an unset
// picture when it does not know the name.
Ref<Sprite> HandlePicture(std::string_view name) {
    if (name == "bima" || name == "tara") return art::Portrait(name);
    return art::MazePicture(name);
}

// A button with its picture on the left and its word beside it.
Button* MakePictureButton(GameObject* parent, std::string name, std::string_view caption, Ref<Sprite> icon,
                          Vec2 position, Vec2 size, Color face, std::function<void()> onClick) {
    Button* button = MakeButton(parent, std::move(name), caption, position, size, face, std::move(onClick), 44);
    // Moves the caption's left edge to where the picture ends: 0.55 of the height to the picture's
    // centre plus 0.35 for half its width makes 0.9. On a 400 x 120 button the picture runs from
    // 24 to 108 units from the left, and the text begins at 108. Change these factors together.
    if (RectTransform* text = button->transform().Find("Text")) text->SetOffsetMin({size.y * 0.9f, 0});
    Image* picture = MakeImage(&button->gameObject(), "Gambar", Color::white(), {-size.x / 2 + size.y * 0.55f, 0},
                               {size.y * 0.7f, size.y * 0.7f});
    picture->SetSprite(icon);
    picture->preserveAspect = true;
    // The picture lies on top of the button's face, so it must let taps through.
    picture->raycastTarget = false;
    return button;
}

// Looks the manager up at the moment of the tap, so the popup builders need no pointer to it;
// without a manager the tap does nothing.
void ClosePopup() {
    if (MazeGameManager::Instance) MazeGameManager::Instance->ClosePopups();
}
void Restart() {
    if (MazeGameManager::Instance) MazeGameManager::Instance->RestartGame();
}

// A popup card: a coloured band on top, the title, a line of text; buttons are added by the caller.
struct PopupCard {
    // The coloured backing, not the paper: everything else on the card is its child, so this is
    // the object a popup builder returns.
    GameObject* root;
    TextLabel* title;
    TextLabel* message;
};
// The accent colours both the backing and the title. The paper is made before the labels so that
// they are drawn over it, and buttons the caller adds afterwards land on top as well.
PopupCard MakePopupCard(GameObject* parent, Color accent, std::string_view title, std::string_view message) {
    PopupCard card;
    Image* back = MakeImage(parent, "Popup", accent, {0, 0}, kPopupSize + Vec2{16, 16});
    card.root = &back->gameObject();
    MakeImage(card.root, "Kartu", palette::paper, {0, -8}, kPopupSize - Vec2{0, 16})->raycastTarget = false;
    card.title = MakeLabel(card.root, "Judul", title, 84, accent, {0, 160}, {920, 120});
    card.title->bold = true;
    card.message = MakeLabel(card.root, "Pesan", message, 42, palette::ink, {0, 30}, {900, 130});
    return card;
}

// Nothing is built here: the prefab keeps a function that makes the card under whatever parent it
// is given. The same holds for the other popups and the line template.
Prefab* MakeWinPopup() {
    return engine::New<Prefab>("PopupMenang", [](GameObject* parent) {
        PopupCard card = MakePopupCard(parent, palette::green, "Hebat!", "Semua teman sudah sampai di tempatnya!");
        MakePictureButton(card.root, "MainLagi", "Main lagi", art::RestartIcon(), {-225, -150}, kPopupButtonSize,
                          palette::green, Restart);
        MakePictureButton(card.root, "KeMenu", "Menu", art::MazePicture("rumah"), {225, -150}, kPopupButtonSize,
                          palette::blue, [] { GoToScene(kMainMenuScene); });
        return card.root;
    });
}

// Its one button closes the popup without restarting, so the lines and lives are not reset from
// here.
Prefab* MakeTryAgainPopup() {
    return engine::New<Prefab>("PopupCobaLagi", [](GameObject* parent) {
        PopupCard card =
            MakePopupCard(parent, palette::orange, "Coba lagi, ya!", "Itu bukan tempatnya.\nCari yang warnanya sama!");
        MakePictureButton(card.root, "Oke", "Oke", art::TickIcon(), {0, -150}, kPopupButtonSize, palette::green,
                          ClosePopup);
        return card.root;
    });
}

// Title and message start empty, and MazeLoseMessage is given both labels and both buttons. The
// buttons share one position, so they would cover each other if both were shown; one closes the
// popup, the other restarts the game.
Prefab* MakeLosePopup() {
    return engine::New<Prefab>("PopupKalah", [](GameObject* parent) {
        PopupCard card = MakePopupCard(parent, palette::red, "", "");
        auto* words = card.root->AddComponent<MazeLoseMessage>();
        words->title = card.title;
        words->message = card.message;
        words->tryAgainButton = &MakePictureButton(card.root, "CobaLagi", "Coba lagi", art::TickIcon(), {0, -150},
                                                   kPopupButtonSize, palette::green, ClosePopup)
                                     ->gameObject();
        words->restartButton = &MakePictureButton(card.root, "MulaiLagi", "Mulai lagi", art::RestartIcon(), {0, -150},
                                                  kPopupButtonSize, palette::orange, Restart)
                                    ->gameObject();
        return card.root;
    });
}

Prefab* MakeLineTemplate() {
    return engine::New<Prefab>("GarisRute", [](GameObject* parent) {
        GameObject* line = GameObject::Create("GarisRute", parent);
        line->AddComponent<UIMazeLine>()->thickness = kLineThickness;
        return line;
    });
}

// The collision component goes on the same object as the picture, so the wall a child sees and the
// one that counts have the same rectangle.
void MakeWall(GameObject* parent, Vec2 centre, Vec2 size) {
    Image* wall = MakeImage(parent, "Dinding", kWall, centre, size);
    wall->gameObject().AddComponent<MazeCollision>();
}

void MakeWalls(GameObject* root) {
    GameObject* walls = MakeFill(root, "Dinding");
    const Rect& b = kBox;
    const float t = kWallThickness;
    // Outer walls are moved inwards by half their thickness, so their outer faces end exactly at
    // the edge of kBox and the walls take their room from inside it.
    MakeWall(walls, {b.center().x, b.yMax() - t / 2}, {b.width, t});
    MakeWall(walls, {b.center().x, b.yMin() + t / 2}, {b.width, t});
    MakeWall(walls, {b.xMin() + t / 2, b.center().y}, {t, b.height});
    MakeWall(walls, {b.xMax() - t / 2, b.center().y}, {t, b.height});
    for (const InnerWall& w : kInnerWalls) {
        // A piece holds its lower end in x and its upper end in y, both heights on the screen. A
        // piece {-100, 60} becomes a wall centred at -20 and 160 tall. The stretches between
        // pieces are left open as doors.
        for (Vec2 piece : w.pieces) MakeWall(walls, {w.x, (piece.x + piece.y) / 2}, {t, piece.y - piece.x});
    }
}

// The coloured disc is the handle itself and carries the MazeDrawer. The paper disc is 20 smaller,
// which leaves a ring 10 wide, and both children ignore taps so that a touch reaches the disc.
MazeDrawer* MakeHandle(GameObject* root, const Route& r, Ref<Prefab> line, RectTransform* lines) {
    Image* ring = MakeImage(root, "Mulai_" + std::string(r.id), r.color, {kHandleX, kRows[r.handleRow]}, kHandleSize);
    ring->SetSprite(art::DiscSprite());
    Image* inner = MakeImage(&ring->gameObject(), "Latar", palette::paper, {0, 0}, kHandleSize - Vec2{20, 20});
    inner->SetSprite(art::DiscSprite());
    inner->raycastTarget = false;
    Image* picture = MakeImage(&ring->gameObject(), "Gambar", Color::white(), {0, 0}, kHandleSize - Vec2{30, 30});
    picture->SetSprite(HandlePicture(r.picture));
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    auto* drawer = ring->gameObject().AddComponent<MazeDrawer>();
    // MakeGoal writes the same id into MazeGoal::goalId. Keep the two equal, since the colour is
    // only what the child sees.
    drawer->activityId = std::string(r.id);
    drawer->linePrefab = line;
    drawer->lineContainer = lines;
    return drawer;
}

// Uses goalRow where the handle uses handleRow, so a friend and its place can stand at different
// heights. The route's drawer is passed in for the badge.
void MakeGoal(GameObject* root, const Route& r, MazeDrawer* route) {
    Image* ring = MakeImage(root, "Tujuan_" + std::string(r.id), r.color, {kGoalX, kRows[r.goalRow]}, kGoalSize);
    GameObject* goal = &ring->gameObject();
    MakeImage(goal, "Latar", palette::paper, {0, 0}, kGoalSize - Vec2{16, 16})->raycastTarget = false;
    Image* picture = MakeImage(goal, "Gambar", Color::white(), {0, 18}, {112, 112});
    picture->SetSprite(art::MazePicture(r.goalPicture));
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    TextLabel* name = MakeLabel(goal, "Nama", r.goalName, 28, palette::ink, {0, -56}, {kGoalSize.x - 16, 40});
    name->bold = true;
    name->raycastTarget = false;
    goal->AddComponent<MazeGoal>()->goalId = std::string(r.id);

    // The badge's centre is 20 in from the top-right corner and half its width is 36, so it sticks
    // out 16 past the frame on both sides.
    Image* badge = MakeImage(goal, "Selesai", Color::white(), {kGoalSize.x / 2 - 20, kGoalSize.y / 2 - 20}, {72, 72});
    badge->SetSprite(art::DoneBadge());
    badge->raycastTarget = false;
    badge->gameObject().SetActive(false);
    // The mark sits on the goal rather than on the badge, which starts inactive; the component
    // stays on an active object while the badge is hidden.
    auto* mark = goal->AddComponent<MazeGoalMark>();
    mark->route = route;
    mark->mark = &badge->gameObject();
}

// Pinned to the top-right corner, `down` below its top edge.
void PinTopRight(RectTransform& t, float down) {
    // With anchors and pivot all in the corner, the position is the gap between the two top-right
    // corners, whatever the element's size. It replaces the position given when the element was
    // made.
    t.anchorMin = {1, 1};
    t.anchorMax = {1, 1};
    t.pivot = {1, 1};
    t.anchoredPosition = {-32, -down};
}

MazeHearts* MakeHearts(GameObject* root, int count) {
    Image* back = MakeImage(root, "Nyawa", Color{1, 1, 1, 0.6f}, {0, 0}, {330, 110});
    back->raycastTarget = false;
    PinTopRight(back->transform(), 32);
    auto* hearts = back->gameObject().AddComponent<MazeHearts>();
    for (int i = 0; i < count; ++i) {
        // Centres the row with 100 between hearts: three stand at -100, 0 and 100, two at -50 and
        // 50. Three take 288 of the 330 wide back; four would take 388 and need a wider one.
        Image* heart = MakeImage(&back->gameObject(), "Hati", Color::white(),
                                 {(static_cast<float>(i) - (count - 1) / 2.0f) * 100, 0}, {88, 88});
        heart->SetSprite(art::HeartSprite());
        heart->raycastTarget = false;
        hearts->hearts.emplace_back(heart);
    }
    return hearts;
}

}  // namespace

void BuildUIMazeScene(Scene& /*scene*/) {
    Canvas* canvas = MakeCanvas(std::string(kUIMazeScene));
    GameObject* root = &canvas->gameObject();

    MakePanel(root, "Langit", palette::sky)->raycastTarget = false;
    TextLabel* title = MakeLabel(root, "Judul", "Labirin: Tarik Garis", 64, palette::ink, {0, 480}, {900, 90});
    title->bold = true;
    MakeSpokenHint(root, "maze_hint", {0, 370}, {900, 90}, 32);

    MakeImage(root, "Lantai", kFloor, kBox.center(), kBox.size())->raycastTarget = false;
    MakeWalls(root);

    // Lines lie over the floor and under the friends and their places.
    GameObject* lines = MakeFill(root, "Garis");
    // One template serves all routes. The drawers are given the Ref, not a pointer to this local.
    Ref<Prefab> lineTemplate(MakeLineTemplate());
    // Kept by route index, so that the second loop can give goal i the drawer of the same route.
    std::array<MazeDrawer*, kRoutes.size()> handles{};
    for (std::size_t i = 0; i < kRoutes.size(); ++i) {
        handles[i] = MakeHandle(root, kRoutes[i], lineTemplate, &lines->transform());
    }
    for (std::size_t i = 0; i < kRoutes.size(); ++i) MakeGoal(root, kRoutes[i], handles[i]);

    auto* game = GameObject::Create("Wasit", root)->AddComponent<MazeGameManager>();
    // Taken from the route table, so adding a route also raises the number needed to win.
    game->totalTargets = static_cast<int>(kRoutes.size());
    game->maxLives = 3;
    game->correctPrefab = MakeWinPopup();
    game->tryAgainPrefab = MakeTryAgainPopup();
    game->losePrefab = MakeLosePopup();
    GameObject* popups = MakeFill(root, "Popups");
    game->popupParent = &popups->transform();

    // maxLives must be set before this, because it decides how many hearts are made.
    MakeHearts(root, game->maxLives)->game = game;
    Button* restart = MakePictureButton(root, "MulaiLagi", "Mulai lagi", art::RestartIcon(), {0, 0}, {330, 100},
                                        palette::orange, Restart);
    // The hearts' back starts 32 down and is 110 tall, ending at 142, so 150 leaves a gap of 8.
    // Both are 330 wide and line up.
    PinTopRight(restart->transform(), 150);
    MakeBackButton(root);

    // Gentle sounds at every outcome, and a celebration over the whole maze at the win.
    auto* sound = GameObject::Create("Suara", root)->AddComponent<AudioSource>();
    Ref<AudioSource> soundRef(sound);
    game->OnOneCorrect.AddListener([soundRef] {
        if (soundRef) soundRef->PlayOneShot(art::RewardSound());
    });
    game->OnIncorrect.AddListener([soundRef] {
        if (soundRef) soundRef->PlayOneShot(art::OopsSound());
    });
    Ref<GameObject> rootRef(root);
    // The listeners run long after this function has returned, so they capture their Ref by value
    // and test it before use.
    game->OnAllCorrect.AddListener([rootRef] {
        if (rootRef) Celebrate(rootRef.get());
    });
}

}  // namespace scenes
