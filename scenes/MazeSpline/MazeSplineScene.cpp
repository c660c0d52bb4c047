/*
 * Builds the maze screen by creating its objects in code and joining them with callbacks, all from
 * BuildMazeSplineScene. The map is made before the goal, the dead ends and the child, because they
 * are its children and share its coordinates. MakeRoads turns the road table into strokes and into
 * the spline containers handed to the network game. At run time a dead end brings a sound and a
 * hint, while the goal leads through the win dialogue to the win panel, whose buttons restart the
 * game or open the menu.
 */
#include "scenes/MazeSpline/MazeSplineScene.h"

#include <string>

#include "engine/Core/Engine.h"
#include "engine/Core/RectTransform.h"
#include "engine/Core/Scene.h"
#include "engine/Core/SplineContainer.h"
#include "engine/Media/AudioSource.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/PolylineGraphic.h"
#include "engine/UI/TextLabel.h"
#include "Scripts/MiniGames/MazeSpline/MazeSplineNetworkController.h"
#include "Scripts/MiniGames/MazeSpline/VirtualJoystick.h"
#include "scenes/Celebration.h"
#include "scenes/DialogUi.h"
#include "scenes/KeysBesideStick.h"
#include "scenes/MazeSpline/DeadEndWatch.h"
#include "scenes/MazeSpline/MazeSplinePictures.h"
#include "scenes/MazeSpline/MazeSplineRoads.h"
#include "scenes/Navigation.h"
#include "scenes/SceneNames.h"
#include "scenes/SpokenHint.h"
#include "scenes/Widgets.h"
#include "scenes/art/Sounds.h"
#include "scenes/content/DialogContent.h"

namespace scenes {

using namespace engine;
using Pelomar::MiniGames::MazeSpline::MazeSplineNetworkController;
using Pelomar::MiniGames::MazeSpline::VirtualJoystick;

namespace {

// The map's size in units and its centre on the screen: below the hint, above the stick and the
// dialogue strip.
constexpr Vec2 kMapSize{1560, 590};
// Half the map's height is 295, so it reaches from -207 to 383 around the screen's middle. The
// ground picture is painted for exactly this size at half scale, so resizing the map alone would
// shift the drawn ground against the roads.
constexpr Vec2 kMapCentre{0, 88};
constexpr float kRoadWidth = 50;
constexpr float kRoadEdge = 8;
constexpr Color kRoadEdgeColor{0.36f, 0.36f, 0.40f, 1};
constexpr Color kRoadColor{0.66f, 0.66f, 0.70f, 1};

TextLabel* MakeEmoji(GameObject* parent, std::string name, std::string_view emoji, float size, Vec2 at) {
    // The box is 1.3 times the font size, 104 units for size 80, which leaves room around the
    // glyph.
    TextLabel* label = MakeLabel(parent, std::move(name), emoji, size, Color::white(), at, {size * 1.3f, size * 1.3f});
    label->raycastTarget = false;
    return label;
}

// A place's name on a small board, so a teacher can name it with the child.
void MakeBoard(GameObject* parent, std::string_view text, Vec2 at, Color face, Color ink) {
    // The width grows by 19 units for each byte of text, so "Rumah" gives 5 * 19 + 40 = 135. A
    // letter outside ASCII takes several bytes and would widen the board more than it needs.
    Image* board = MakeImage(parent, "Papan", face, at, {static_cast<float>(text.size()) * 19 + 40, 52});
    board->raycastTarget = false;
    TextLabel* label = MakeLabel(&board->gameObject(), "Nama", text, 32, ink, {0, 0}, board->transform().sizeDelta);
    label->bold = true;
    label->raycastTarget = false;
}

PolylineGraphic* StrokeRoad(GameObject* parent, std::string name, const Spline& spline, float width, Color color) {
    // The stroke's rectangle sits at the parent's origin with no offset, so the spline's points
    // can be used as they are.
    GameObject* o = MakeRect(parent, std::move(name), {0, 0}, {0, 0});
    auto* line = o->AddComponent<PolylineGraphic>();
    line->SetWidth(width);
    line->SetCap(LineCap::Round);
    line->SetJoin(LineJoin::Round);
    line->SetColor(color);
    line->raycastTarget = false;
    line->SetPointsFromSpline(spline);
    return line;
}

// The roads: every edge first, then every surface over them, so where roads meet they run into
// one another. Each road's surface carries its spline container; the map is neither turned nor
// mirrored, so the roads' own coordinates are the map's.
std::vector<Ref<SplineContainer>> MakeRoads(GameObject* map) {
    GameObject* edges = MakeRect(map, "TepiJalan", {0, 0}, {0, 0});
    GameObject* surfaces = MakeRect(map, "Jalan", {0, 0}, {0, 0});
    std::vector<Ref<SplineContainer>> segments;
    for (const MazeRoad& road : MazeSplineRoads()) {
        const Spline spline(road.knots);
        // The edge is 50 + 2 * 8 = 66 wide under a surface of 50, which leaves a rim of 8 showing
        // on both sides.
        StrokeRoad(edges, std::string(road.name), spline, kRoadWidth + 2 * kRoadEdge, kRoadEdgeColor);
        PolylineGraphic* surface = StrokeRoad(surfaces, std::string(road.name), spline, kRoadWidth, kRoadColor);
        auto* container = surface->gameObject().AddComponent<SplineContainer>();
        // The walking game gets the same spline that was just stroked, so the path cannot drift
        // from the painted road. The segments keep the table's order, with the road from home
        // first.
        container->spline = spline;
        segments.emplace_back(container);
    }
    return segments;
}

// The town: the drawn ground, the roads, then the houses and places along them.
RectTransform* MakeMap(GameObject* root, std::vector<Ref<SplineContainer>>& segments) {
    Image* map = MakeImage(root, "Peta", Color::white(), kMapCentre, kMapSize);
    map->SetSprite(art::MazeSplineMapSprite());
    map->raycastTarget = false;
    GameObject* m = &map->gameObject();
    // The roads go in before the houses and trees, so these are drawn over a road where they touch
    // it.
    segments = MakeRoads(m);

    for (Vec2 at : {Vec2{-690, -100}, Vec2{-560, -90}, Vec2{-480, -250}}) MakeEmoji(m, "Rumah", "🏠", 80, at);
    MakeBoard(m, "Rumah", {-620, -255}, palette::paper, palette::ink);
    MakeEmoji(m, "Sekolah", "🏫", 90, {70, 175});
    MakeEmoji(m, "Pasar", "🏪", 80, {40, -100});
    MakeEmoji(m, "Pohon", "🌳", 80, {-200, -30});
    MakeEmoji(m, "Pohon", "🌳", 70, {260, -40});
    MakeEmoji(m, "Pohon", "🌳", 70, {500, 60});
    return &map->transform();
}

// The assembly point on the hill: the flag, its green board, and the marker the game aims at.
RectTransform* MakeGoal(GameObject* map) {
    // The marker has no size and stands exactly on the last knot of the final road. The flag and
    // board are offset from it, so moving them does not move the point the game aims at.
    GameObject* goal = MakeRect(map, "TitikKumpul", kMazeSplineGoal, {0, 0});
    Image* flag = MakeImage(goal, "Bendera", Color::white(), {34, 62}, {96, 120});
    flag->SetSprite(art::MazeSplineFlagSprite());
    flag->raycastTarget = false;
    MakeBoard(goal, "Titik Kumpul", {-150, 40}, palette::green, palette::paper);
    return &goal->transform();
}

void MakeDeadEnds(GameObject* map, DeadEndWatch& watch) {
    for (const MazeDeadEnd& end : MazeSplineDeadEnds()) {
        GameObject* spot = MakeRect(map, std::string(end.name), end.at, {0, 0});
        MakeBoard(spot, end.label, {0, -60}, palette::paper, palette::ink);
        TextLabel* sign = MakeEmoji(spot, "Tanda", "⚠️", 70, {0, 80});
        // Only the warning label is handed over to be shown and hidden; the board stays visible.
        // The spot itself lies on the road's end and is the point the distance is measured to.
        watch.spots.push_back({&spot->transform(), &sign->gameObject()});
    }
}

VirtualJoystick* MakePad(GameObject* root) {
    Image* pad = MakeImage(root, "Joystick", Color::white(), {0, 0}, {290, 290});
    pad->SetSprite(art::MazeSplinePadSprite());
    RectTransform& t = pad->transform();
    // Bottom-left, where a thumb rests, clear of the map and the dialogue box.
    t.anchorMin = {0, 0};
    t.anchorMax = {0, 0};
    // Both anchors are in the corner, so this offset counts from there and the pad keeps its
    // distance to the corner on a screen of another shape.
    t.anchoredPosition = {180, 175};
    Image* knob = MakeImage(&pad->gameObject(), "Knob", Color::white(), {0, 0}, {130, 130});
    knob->SetSprite(art::MazeSplineKnobSprite());
    knob->raycastTarget = false;  // the pad takes the finger, the knob only shows the way
    auto* stick = pad->gameObject().AddComponent<VirtualJoystick>();
    stick->handle = &knob->transform();
    stick->handleRange = 90;
    return stick;
}

// The dialogue box shrunk to the bottom strip right of the pad, so it never covers the stick.
void PlaceDialogBox(DialogUi& dialog) {
    RectTransform& box = dialog.box->transform();
    box.anchorMin = {0.5f, 0};
    box.anchorMax = {0.5f, 0};
    box.anchoredPosition = {190, 155};
    // Scaling shrinks the text and buttons together with the box, so its inner layout needs no
    // second set of sizes.
    box.localScale = {0.768f, 0.768f, 1};
}

GameObject* MakeWinPanel(GameObject* root, std::function<void()> again) {
    Image* shade = MakePanel(root, "PanelMenang", palette::shade);
    GameObject* panel = &shade->gameObject();
    GameObject* card = &MakeImage(panel, "Kartu", palette::sand, {0, 40}, {1000, 560})->gameObject();
    TextLabel* title = MakeLabel(card, "Judul", "Hebat!", 110, palette::red, {0, 170}, {900, 140});
    title->bold = true;
    MakeLabel(card, "Pesan", "Kamu sampai di titik kumpul.\nIkuti jalur evakuasi ke tempat tinggi!", 46,
              palette::ink, {0, 20}, {900, 150});
    MakeButton(card, "MainLagi", "Main lagi", {-220, -170}, {380, 120}, palette::green, std::move(again));
    MakeButton(card, "KeMenu", "Menu", {220, -170}, {380, 120}, palette::blue, [] { GoToScene(kMainMenuScene); });
    // Hidden from the start; the win callbacks in BuildMazeSplineScene open it.
    panel->SetActive(false);
    return panel;
}

}  // namespace

void BuildMazeSplineScene(Scene& /*scene*/) {
    Canvas* canvas = MakeCanvas(std::string(kMazeSplineScene));
    GameObject* root = &canvas->gameObject();

    MakePanel(root, "Langit", palette::sky)->raycastTarget = false;
    std::vector<Ref<SplineContainer>> segments;
    RectTransform* map = MakeMap(root, segments);
    RectTransform* goal = MakeGoal(&map->gameObject());

    // The watch has an object of its own, so hiding a sign never stops the countdown that hides
    // it.
    GameObject* watchObj = GameObject::Create("JalanBuntu", root);
    auto* watch = watchObj->AddComponent<DeadEndWatch>();
    MakeDeadEnds(&map->gameObject(), *watch);

    // 72 x 96 is three quarters of the 96 x 128 picture, which keeps its proportions. Added after
    // the roads and places, the child is drawn over them.
    Image* child = MakeImage(&map->gameObject(), "Anak", Color::white(), kMazeSplineHome, {72, 96});
    child->SetSprite(art::MazeSplineChildSprite());
    child->raycastTarget = false;
    // The feet stand on the road.
    child->transform().pivot = {0.5f, 0.2f};
    RectTransform* hero = &child->transform();
    watch->character = hero;
    // Measuring in the map's units keeps the arrival radius the same on the roads however large
    // the canvas appears on screen.
    watch->space = map;

    VirtualJoystick* stick = MakePad(root);

    SpokenHint hint = MakeSpokenHint(root, "mazespline_hint", {0, 0}, {1270, 110}, 40);
    RectTransform& hintPlace = hint.root->transform();
    hintPlace.anchorMin = {0.5f, 1};
    hintPlace.anchorMax = {0.5f, 1};
    hintPlace.anchoredPosition = {165, -80};

    MakeBackButton(root);

    DialogUi dialog = BuildDialogUi(root);
    PlaceDialogBox(dialog);

    GameObject* gameObj = GameObject::Create("Permainan", root);
    // Added ahead of the game on the same object, so that the input can be chosen before the game
    // reads it.
    auto* keys = gameObj->AddComponent<KeysBesideStick>();
    auto* game = gameObj->AddComponent<MazeSplineNetworkController>();
    auto* sounds = gameObj->AddComponent<AudioSource>();
    sounds->playOnAwake = false;
    // This empties the local list, so nothing below may use segments.
    game->segments = std::move(segments);
    game->character = hero;
    game->joystick = stick;
    game->goalMarker = goal;

    // The callbacks below run long after this function has returned, so they hold Refs and test
    // them before use instead of keeping the raw pointers.
    Ref<MazeSplineNetworkController> gameRef(game);
    keys->stick = stick;
    keys->give = [gameRef](Ref<VirtualJoystick> input) {
        // Replaces the stick assigned above, which is only the input the game starts with.
        if (gameRef) gameRef->joystick = input;
    };
    Ref<Pelomar::Dialog::DialogManager> dialogRef(dialog.manager);
    Ref<Pelomar::Dialog::DialogData> deadEndDialog = content::LoadDialog("mazespline_deadend");
    Ref<Pelomar::Dialog::DialogData> winDialog = content::LoadDialog("mazespline_win");
    Ref<AudioSource> soundsRef(sounds);
    watch->onArrive.AddListener([soundsRef, dialogRef, deadEndDialog, gameRef] {
        if (soundsRef) soundsRef->PlayOneShot(art::OopsSound());
        // The sound plays on every arrival, but the hint only while the game is unfinished, so it
        // cannot take the dialogue box away from the win dialogue.
        if (dialogRef && deadEndDialog && gameRef && !gameRef->Finished()) {
            dialogRef->gameObject().SetActive(true);
            dialogRef->Play(deadEndDialog);
        }
    });

    GameObject* winPanel = MakeWinPanel(root, [gameRef] {
        if (gameRef) gameRef->ResetToStart();
    });
    Ref<GameObject> win(winPanel);
    // "Main lagi" also closes the panel.
    if (auto* again = winPanel->transform().Find("Kartu/MainLagi")) {
        // The lookup goes by object name: if "Kartu" or "MainLagi" is renamed in MakeWinPanel,
        // this block is skipped silently and the panel stays open after a restart.
        again->gameObject().GetComponent<Button>()->onClick.AddListener([win] {
            if (win) win->SetActive(false);
        });
    }

    Ref<GameObject> rootRef(root);
    Ref<RectTransform> heroRef(hero);
    game->onReachGoal.AddListener([rootRef, heroRef, dialogRef, winDialog, win] {
        if (rootRef && heroRef) {
            // The child lives inside the map but the celebration is placed in the root, so its
            // position goes through world space; the extra 60 lifts the effect above the feet.
            const Vec3 at = heroRef->position();
            Celebrate(rootRef.get(), rootRef->transform().InverseTransformPoint({at.x, at.y}) + Vec2{0, 60});
        }
        // With a win dialogue to play, the panel waits for it to complete. If it is missing or has
        // no entries, no completion would follow, so the panel opens directly.
        if (dialogRef && winDialog && winDialog->Count() > 0) {
            dialogRef->gameObject().SetActive(true);
            dialogRef->Play(winDialog);
        } else if (win) {
            win->SetActive(true);
        }
    });
    // The win panel follows the win dialogue; the dead ends' hints change nothing.
    dialog.manager->onDialogComplete.AddListener([win, gameRef] {
        // Hints and the win dialogue share one manager and end in this same event, so Finished()
        // is what tells them apart.
        if (win && gameRef && gameRef->Finished()) win->SetActive(true);
    });
    // As the last sibling the panel covers the pad, the hint and the dialogue box when it opens.
    winPanel->transform().SetAsLastSibling();
}

}  // namespace scenes
