#include "scenes/MazeSafePlace/MazeSafePlaceScene.h"

#include <array>
#include <string>

#include "engine/Core/Engine.h"
#include "engine/Core/RectTransform.h"
#include "engine/Core/Scene.h"
#include "engine/Media/AudioClip.h"
#include "engine/Media/AudioSource.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/TextLabel.h"
#include "Scripts/Dialog/DialogData.h"
#include "Scripts/MiniGames/MazeSpline/MazeGameController.h"
#include "Scripts/MiniGames/MazeSpline/VirtualJoystick.h"
#include "scenes/Celebration.h"
#include "scenes/DialogUi.h"
#include "scenes/MazeSafePlace/SafePlacePictures.h"
#include "scenes/MazeSafePlace/StickOrKeys.h"
#include "scenes/MazeSafePlace/WarningSign.h"
#include "scenes/Navigation.h"
#include "scenes/SceneNames.h"
#include "scenes/SpokenHint.h"
#include "scenes/Widgets.h"
#include "scenes/art/Sounds.h"
#include "scenes/content/DialogContent.h"

namespace scenes {

using namespace engine;
using Pelomar::MiniGames::MazeSpline::MazeGameController;
using Pelomar::MiniGames::MazeSpline::VirtualJoystick;

namespace {

// The map's size in units; places are given from its centre.
constexpr Vec2 kMapSize{1560, 590};
constexpr Vec2 kMapCentre{0, 88};
constexpr Vec2 kHome{-200, -130};
// A child reaches a place when its middle is this close to the place's middle.
constexpr float kReach = 80;

struct Place {
    const char* object;
    const char* label;
    Vec2 at;
    bool safe;
    const char* dialog;
    Vec2 labelAt;  // the name's place, from the place's centre
};

// The wrong places come first: the order does not matter here (none of them overlaps the hill),
// but a wrong place is what a child should hear about first if two were ever near.
constexpr std::array kPlaces{
    Place{"TepiSungai", "Tepi Sungai", {-500, -40}, false, "mazesafeplace_river", {0, -100}},
    Place{"Pantai", "Pantai", {520, -150}, false, "mazesafeplace_beach", {0, -100}},
    Place{"BawahPohon", "Pohon Besar", {-60, 130}, false, "mazesafeplace_tree", {150, -40}},
    Place{"TitikKumpul", "Titik Kumpul", {540, 150}, true, "mazesafeplace_win", {-190, 60}},
};

TextLabel* MakeEmoji(GameObject* parent, std::string name, std::string_view emoji, float size, Vec2 at) {
    TextLabel* label = MakeLabel(parent, std::move(name), emoji, size, Color::white(), at, {size * 1.3f, size * 1.3f});
    label->raycastTarget = false;
    return label;
}

// A place's name on a small board, so a teacher can name it with the child.
void MakeBoard(GameObject* parent, std::string_view text, Vec2 at, Color face, Color ink) {
    Image* board = MakeImage(parent, "Papan", face, at, {static_cast<float>(text.size()) * 19 + 40, 52});
    board->raycastTarget = false;
    TextLabel* label = MakeLabel(&board->gameObject(), "Nama", text, 32, ink, {0, 0}, board->transform().sizeDelta);
    label->bold = true;
    label->raycastTarget = false;
}

// The town: the drawn map, then the places on it, each with its soft ring and name.
RectTransform* MakeMap(GameObject* root) {
    Image* map = MakeImage(root, "Peta", Color::white(), kMapCentre, kMapSize);
    map->SetSprite(art::SafePlaceMapSprite());
    map->raycastTarget = false;
    GameObject* m = &map->gameObject();

    for (Vec2 at : {Vec2{-330, -225}, Vec2{-70, -225}}) MakeEmoji(m, "Rumah", "🏠", 90, at);
    MakeBoard(m, "Rumah", {-200, -245}, palette::paper, palette::ink);
    MakeEmoji(m, "Pohon", "🌳", 190, {-60, 150});
    MakeEmoji(m, "Payung", "🏖️", 90, {600, -200});
    Image* shelter = MakeImage(m, "Tenda", Color::white(), {640, 195}, {176, 154});
    shelter->SetSprite(art::SafePlaceShelterSprite());
    shelter->raycastTarget = false;

    for (const Place& place : kPlaces) {
        GameObject* zone = MakeRect(m, place.object, place.at, {0, 0});
        Image* ring = MakeImage(zone, "Lingkaran", Color::white(), {0, 0}, {2 * kReach, 2 * kReach});
        ring->SetSprite(art::PlaceRingSprite());
        ring->raycastTarget = false;
        // The assembly point's sign is green, as the real ones are.
        if (place.safe) {
            MakeBoard(zone, place.label, place.labelAt, palette::green, palette::paper);
        } else {
            MakeBoard(zone, place.label, place.labelAt, palette::paper, palette::ink);
        }
    }
    return &map->transform();
}

VirtualJoystick* MakePad(GameObject* root) {
    Image* pad = MakeImage(root, "Joystick", Color::white(), {0, 0}, {290, 290});
    pad->SetSprite(art::StickPadSprite());
    RectTransform& t = pad->transform();
    // Bottom-left, where a thumb rests, clear of the map and the dialogue box.
    t.anchorMin = {0, 0};
    t.anchorMax = {0, 0};
    t.anchoredPosition = {180, 175};
    Image* knob = MakeImage(&pad->gameObject(), "Knob", Color::white(), {0, 0}, {130, 130});
    knob->SetSprite(art::StickKnobSprite());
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
    box.localScale = {0.768f, 0.768f, 1};
}

GameObject* MakeWinPanel(GameObject* root, std::function<void()> again) {
    Image* shade = MakePanel(root, "PanelMenang", palette::shade);
    GameObject* panel = &shade->gameObject();
    GameObject* card = &MakeImage(panel, "Kartu", palette::sand, {0, 40}, {1000, 560})->gameObject();
    TextLabel* title = MakeLabel(card, "Judul", "Hebat!", 110, palette::teal, {0, 170}, {900, 140});
    title->bold = true;
    MakeLabel(card, "Pesan", "Kamu sampai di titik kumpul.\nDi tempat tinggi kita aman dari banjir!", 46,
              palette::ink, {0, 20}, {900, 150});
    MakeButton(card, "MainLagi", "Main lagi", {-220, -170}, {380, 120}, palette::green, std::move(again));
    MakeButton(card, "KeMenu", "Menu", {220, -170}, {380, 120}, palette::blue, [] { GoToScene(kMainMenuScene); });
    panel->SetActive(false);
    return panel;
}

}  // namespace

void BuildMazeSafePlaceScene(Scene& /*scene*/) {
    Canvas* canvas = MakeCanvas(std::string(kMazeSafePlaceScene));
    GameObject* root = &canvas->gameObject();

    MakePanel(root, "Langit", palette::sky)->raycastTarget = false;
    RectTransform* map = MakeMap(root);

    Image* child = MakeImage(&map->gameObject(), "Anak", Color::white(), kHome, {96, 128});
    child->SetSprite(art::SafePlaceChildSprite());
    child->raycastTarget = false;
    RectTransform* hero = &child->transform();

    GameObject* warningObj = MakeRect(&map->gameObject(), "Peringatan", kHome, {0, 0});
    auto* warning = warningObj->AddComponent<WarningSign>();
    warning->sign = &MakeEmoji(warningObj, "Tanda", "⚠️", 70, {0, 0})->gameObject();
    warning->follow = hero;

    VirtualJoystick* stick = MakePad(root);

    SpokenHint hint = MakeSpokenHint(root, "mazesafeplace_hint", {0, 0}, {1270, 110}, 40);
    RectTransform& hintPlace = hint.root->transform();
    hintPlace.anchorMin = {0.5f, 1};
    hintPlace.anchorMax = {0.5f, 1};
    hintPlace.anchoredPosition = {165, -80};

    MakeBackButton(root);

    DialogUi dialog = BuildDialogUi(root);
    PlaceDialogBox(dialog);

    GameObject* gameObj = GameObject::Create("Permainan", root);
    auto* keys = gameObj->AddComponent<StickOrKeys>();
    auto* game = gameObj->AddComponent<MazeGameController>();
    keys->game = game;
    keys->stick = stick;
    auto* sounds = gameObj->AddComponent<AudioSource>();
    sounds->playOnAwake = false;

    game->character = hero;
    game->joystick = stick;
    game->bounds = map;
    game->dialogManager = dialog.manager;
    game->guideDialog = content::LoadDialog("mazesafeplace_guide");
    game->playGuideOnStart = true;
    // The officer speaks once the spoken hint has been said.
    const float hintLength = hint.voice && hint.voice->clip ? hint.voice->clip->length() : 0.0f;
    game->guideDelay = hintLength + 0.5f;
    for (const Place& place : kPlaces) {
        MazeGameController::MazeTarget target;
        target.label = place.label;
        target.zone = map->Find(place.object);
        target.radius = kReach;
        target.isSafe = place.safe;
        target.dialog = content::LoadDialog(place.dialog);
        game->targets.push_back(std::move(target));
    }

    Ref<MazeGameController> gameRef(game);
    Ref<RectTransform> heroRef(hero);
    Ref<GameObject> rootRef(root);
    GameObject* winPanel = MakeWinPanel(root, [gameRef, heroRef] {
        // Back home first: the game's reset leaves the child where it stands, and at the hill it
        // would win again at once.
        if (heroRef) heroRef->anchoredPosition = kHome;
        if (gameRef) gameRef->ResetGame();
    });
    Ref<GameObject> win(winPanel);
    // "Main lagi" also closes the panel.
    if (auto* again = winPanel->transform().Find("Kartu/MainLagi")) {
        again->gameObject().GetComponent<Button>()->onClick.AddListener([win] {
            if (win) win->SetActive(false);
        });
    }

    Ref<WarningSign> warningRef(warning);
    Ref<AudioSource> soundsRef(sounds);
    game->onReachWrong.AddListener([warningRef, soundsRef] {
        if (warningRef) warningRef->Show();
        if (soundsRef) soundsRef->PlayOneShot(art::OopsSound());
    });
    game->onReachSafe.AddListener([rootRef, heroRef] {
        if (!rootRef || !heroRef) return;
        const Vec3 at = heroRef->position();
        Vec2 local = rootRef->transform().InverseTransformPoint({at.x, at.y});
        Celebrate(rootRef.get(), local + Vec2{0, 60});
    });
    // The win panel follows the win dialogue; the warnings' and the guide's ends change nothing.
    dialog.manager->onDialogComplete.AddListener([win, gameRef] {
        if (win && gameRef && gameRef->finished()) win->SetActive(true);
    });
    // The win panel draws above everything else.
    winPanel->transform().SetAsLastSibling();
}

}  // namespace scenes
