/*
 * Builds the whole food sorting screen under one canvas and then connects it. The helpers create
 * the zones, the card template, the popup and the win panel; the builder hands these, with a
 * freshly drawn round of foods, to the GIMiniGameController, which gets its parts through its
 * fields. The popup and the win panel are created after the parts they cover and start inactive.
 * GIFeedbackFace and GIWinPanel are added last, as they need the controller or the finished
 * panels.
 */
#include "scenes/GIClassification/GIClassificationScene.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Core/Prefab.h"
#include "engine/Core/Random.h"
#include "engine/Core/Scene.h"
#include "engine/Media/AudioSource.h"
#include "engine/Media/Sprite.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/TextLabel.h"
#include "scenes/GIClassification/GIClassificationContent.h"
#include "scenes/GIClassification/GIFeedbackFace.h"
#include "scenes/GIClassification/GIFoodCardFace.h"
#include "scenes/GIClassification/GIPictures.h"
#include "scenes/GIClassification/GIWinPanel.h"
#include "scenes/Navigation.h"
#include "scenes/SpokenHint.h"
#include "scenes/Widgets.h"
#include "Scripts/MiniGames/GIClassification/DraggableFoodItem.h"
#include "Scripts/MiniGames/GIClassification/GIMiniGameController.h"
#include "Scripts/MiniGames/GIClassification/UIDropZone.h"

namespace scenes {

using namespace engine;
using Pelomar::MiniGames::GIClassification::DraggableFoodItem;
using Pelomar::MiniGames::GIClassification::GICategory;
using Pelomar::MiniGames::GIClassification::GIMiniGameController;
using Pelomar::MiniGames::GIClassification::GIMiniGameItemData;
using Pelomar::MiniGames::GIClassification::UIDropZone;

namespace {

constexpr Color kBackground{0.87f, 0.95f, 0.84f, 1};
constexpr Color kTray{1, 1, 1, 0.55f};
constexpr Color kLowZone{0.78f, 0.92f, 0.74f, 1};
constexpr Color kLowInk{0.13f, 0.45f, 0.20f, 1};
constexpr Color kHighZone{0.99f, 0.84f, 0.74f, 1};
constexpr Color kHighInk{0.70f, 0.22f, 0.12f, 1};
// Shared by the card template and the landing outline in each zone, so both change together; the
// tray's height has to follow by hand.
constexpr Vec2 kCardSize{180, 200};
// Foods of each class in one round: eight cards fit the tray in one row.
constexpr int kFoodsPerClass = 4;

// A round's foods: a few of each class, drawn afresh each time the screen opens.
std::vector<Ref<GIMiniGameItemData>> PickFoods(std::vector<Ref<GIMiniGameItemData>> pool) {
    // Shuffles the function's own copy of the pool: place i is swapped with a random place from i
    // to n - 1, so the upper bound of Random::Range must be exclusive. An empty pool skips both
    // loops and gives an empty round.
    const int n = static_cast<int>(pool.size());
    for (int i = 0; i < n; ++i) {
        std::swap(pool[static_cast<std::size_t>(i)], pool[static_cast<std::size_t>(Random::Range(i, n))]);
    }
    std::vector<Ref<GIMiniGameItemData>> round;
    int low = 0;
    int high = 0;
    for (const auto& food : pool) {
        // A reference to the counter of this food's class, so the limit and the increment below
        // act on the right one. A class with too few foods shortens the round: six low and three
        // high foods in the pool give four low and three high, seven cards in all.
        int& taken = food->correctCategory == GICategory::LowGI ? low : high;
        if (taken >= kFoodsPerClass) continue;
        ++taken;
        round.push_back(food);
    }
    return round;
}

// One food card: the card picture (which a food's drawn picture replaces), its emoji and its name.
Prefab* MakeCardTemplate() {
    // The Prefab holds a function that builds a card, not a finished card. Both labels start
    // empty, because the template knows no food yet; the name label goes to the drag component and
    // the emoji label to the card's face.
    return engine::New<Prefab>("KartuMakanan", [](GameObject* parent) {
        GameObject* card = GameObject::Create("KartuMakanan", parent);
        card->transform().sizeDelta = kCardSize;
        auto* picture = card->AddComponent<Image>();
        picture->SetSprite(art::GICardSprite());
        card->AddComponent<CanvasGroup>();
        auto* drag = card->AddComponent<DraggableFoodItem>();
        drag->iconImage = picture;
        auto* face = card->AddComponent<GIFoodCardFace>();
        // Positions count from the card's centre. The emoji's box covers heights -32 to 88 and the
        // name's box -95 to -33, so a name on two lines stays clear of the emoji and inside the
        // card's 100 either way.
        face->pictureLabel = MakeLabel(card, "Emoji", "", 90, palette::ink, {0, 28}, {170, 120});
        drag->nameText = MakeLabel(card, "Nama", "", 24, palette::ink, {0, -64}, {172, 62});
        drag->nameText->bold = true;
        return card;
    });
}

// The zone's background image and its UIDropZone sit on the same object, and everything else is a
// child placed relative to the zone's centre. The category given here is what marks the zone as
// low or high; the texts and colours have to be passed to match it.
void MakeZone(GameObject* root, const char* name, GICategory category, float x, Color face, Color ink,
              const char* title, const char* subtitle, Ref<Sprite> cue) {
    // With 780 wide zones centred at x = -410 and 410, the inner edges lie at -20 and 20, a gap of
    // 40 between them.
    Image* zoneImage = MakeImage(root, name, face, {x, 85}, {780, 420});
    GameObject* zone = &zoneImage->gameObject();
    auto* drop = zone->AddComponent<UIDropZone>();
    drop->zoneCategory = category;
    TextLabel* heading = MakeLabel(zone, "Judul", title, 44, ink, {0, 172}, {760, 60});
    heading->bold = true;
    MakeLabel(zone, "Keterangan", subtitle, 32, ink, {0, 128}, {760, 40});
    Image* picture = MakeImage(zone, "Gambar", Color::white(), {-262, -40}, {224, 140});
    picture->SetSprite(cue);
    // The picture and the outline take no pointer hits, so that a card let go over them meets the
    // zone's own image.
    picture->raycastTarget = false;
    // Where the cards land: a soft outline of one card at the zone's centre.
    Image* spot = MakeImage(zone, "Tempat", Color{1, 1, 1, 0.45f}, {0, 0}, kCardSize + Vec2{16, 16});
    spot->raycastTarget = false;
}

Button* MakePictureButton(GameObject* parent, const char* name, const char* caption, Vec2 position, Vec2 size,
                          Color face, Ref<Sprite> picture) {
    Button* button = MakeButton(parent, name, caption, position, size, face);
    // The picture is a square of 70% of the button's height, set 24 in from the left edge. For a
    // button of 440 by 120 the side is 84 and the centre lies at -220 + 42 + 24 = -154. The
    // picture ends 108 from the left edge, which is also where the caption's area is made to
    // start.
    const float side = size.y * 0.7f;
    Image* icon = MakeImage(&button->gameObject(), "Gambar", Color::white(), {-size.x / 2 + side / 2 + 24, 0},
                            {side, side});
    icon->SetSprite(picture);
    icon->raycastTarget = false;
    // The caption moves right of the picture.
    if (RectTransform* text = button->transform().Find("Text")) text->SetOffsetMin({side + 24, 0});
    return button;
}

// Carries the popup's parts from MakePopup to the scene builder, which shares them out between the
// controller and GIFeedbackFace.
struct Popup {
    GameObject* root = nullptr;
    Image* picture = nullptr;
    TextLabel* emoji = nullptr;
    TextLabel* name = nullptr;
    TextLabel* note = nullptr;
    Button* next = nullptr;
};

// The feedback popup over the whole screen: the food, why it belongs in the other zone, "Lanjut".
Popup MakePopup(GameObject* root) {
    Popup p;
    Image* shade = MakePanel(root, "Umpan Balik", palette::shade);
    p.root = &shade->gameObject();
    GameObject* card = &MakeImage(p.root, "Kartu", palette::paper, {0, 0}, {1300, 760})->gameObject();
    // The picture and the emoji label have the same centre because a food shows only one of them:
    // the emoji is left empty when the food has a drawn picture.
    p.picture = MakeImage(card, "Gambar", Color::white(), {0, 255}, {190, 190});
    p.picture->preserveAspect = true;
    p.picture->raycastTarget = false;
    p.emoji = MakeLabel(card, "Emoji", "", 130, palette::ink, {0, 255}, {220, 190});
    p.name = MakeLabel(card, "Nama", "", 56, palette::ink, {0, 120}, {1200, 70});
    p.name->bold = true;
    p.note = MakeLabel(card, "Catatan", "", 36, palette::ink, {0, -65}, {1200, 270});
    p.next = MakePictureButton(card, "Lanjut", "Lanjut", {0, -300}, {380, 110}, palette::blue, art::GINextPicture());
    // The builder fetches this source from the popup's root again to give it to GIFeedbackFace, so
    // it must stay on this object.
    p.root->AddComponent<AudioSource>();
    p.root->SetActive(false);
    return p;
}

// Returns the panel inactive; the builder passes it to GIWinPanel.
GameObject* MakeWinPanel(GameObject* root) {
    Image* shade = MakePanel(root, "PanelMenang", palette::shade);
    GameObject* panel = &shade->gameObject();
    GameObject* card = &MakeImage(panel, "Kartu", palette::sand, {0, 40}, {1200, 560})->gameObject();
    TextLabel* title = MakeLabel(card, "Judul", "Hebat!", 110, palette::green, {0, 170}, {900, 140});
    title->bold = true;
    MakeLabel(card, "Pesan", "Semua makanan ada di kotak yang benar.\nKamu pintar memilih makanan!", 46,
              palette::ink, {0, 20}, {1100, 150});
    // Opens this same scene again instead of resetting the controller, so the builder runs anew
    // and PickFoods draws another set of foods.
    MakeButton(card, "MainLagi", "Main lagi", {-220, -170}, {380, 120}, palette::green,
               [] { GoToScene(kGIClassificationScene); });
    MakeButton(card, "KeMenu", "Menu", {220, -170}, {380, 120}, palette::blue, [] { GoToScene(kMainMenuScene); });
    panel->SetActive(false);
    return panel;
}

}  // namespace

void BuildGIClassificationScene(Scene& /*scene*/) {
    Canvas* canvas = MakeCanvas(std::string(kGIClassificationScene));
    GameObject* root = &canvas->gameObject();

    // The background fills the screen but takes no pointer hits.
    MakePanel(root, "Latar", kBackground)->raycastTarget = false;
    TextLabel* title = MakeLabel(root, "Judul", "Pilih Makanan Sehat", 72, palette::ink, {0, 478}, {1000, 90});
    title->bold = true;
    MakeSpokenHint(root, "gi_hint", {120, 398}, {1240, 100}, 34);

    MakeZone(root, "ZonaRendah", GICategory::LowGI, -410, kLowZone, kLowInk, "Indeks Glikemik Rendah",
             "Gula darah naik pelan", art::GILowCuePicture());
    MakeZone(root, "ZonaTinggi", GICategory::HighGI, 410, kHighZone, kHighInk, "Indeks Glikemik Tinggi",
             "Gula darah naik cepat", art::GIHighCuePicture());

    // Sized for a full round: eight cards of 180, seven gaps of 14 and 40 of padding make 1578 of
    // the 1640 width, and a card's 200 plus 30 of padding fills the height of 230. More foods per
    // class or larger cards need new numbers here.
    Image* trayImage = MakeImage(root, "Nampan", kTray, {0, -262}, {1640, 230});
    trayImage->raycastTarget = false;
    auto* row = trayImage->gameObject().AddComponent<HorizontalLayoutGroup>();
    row->padding = {20, 20, 15, 15};
    row->spacing = 14;
    row->childAlignment = TextAlignment::Center;

    Button* submit = MakePictureButton(root, "Periksa", "Periksa", {0, -462}, {440, 120}, palette::green,
                                       art::GICheckPicture());

    MakeBackButton(root);
    Popup popup = MakePopup(root);
    GameObject* winPanel = MakeWinPanel(root);

    // The controller gets an object of its own beside the popup and the win panel, so switching
    // either of them off does not switch off the game.
    GameObject* gameObject = GameObject::Create("Permainan", root);
    auto* game = gameObject->AddComponent<GIMiniGameController>();
    game->allGameItems = PickFoods(content::GIFoodPool());
    game->draggableItemPrefab = MakeCardTemplate();
    // The tray itself is the container, so cards put into it are lined up by its layout group.
    game->draggableItemContainer = &trayImage->transform();
    // The check button is only handed over, with no listener added here, unlike the popup's
    // "Lanjut" button, which is connected below.
    game->submitButton = submit;
    game->feedbackPopup = popup.root;
    game->feedbackItemNameText = popup.name;
    game->feedbackNoteText = popup.note;
    game->feedbackItemImage = popup.picture;
    game->feedbackNextButton = popup.next;
    // The listener holds a Ref and tests it at each click, so a click without a controller does
    // nothing.
    Ref<GIMiniGameController> gameRef(game);
    popup.next->onClick.AddListener([gameRef] {
        if (gameRef) gameRef->OnFeedbackNextClicked();
    });

    // Added while the popup is inactive and before its fields are set; ShowFood returns early as
    // long as the game or the name label is unset.
    auto* face = popup.root->AddComponent<GIFeedbackFace>();
    face->game = game;
    face->nameLabel = popup.name;
    face->emojiLabel = popup.emoji;
    face->sound = popup.root->GetComponent<AudioSource>();

    // Sits on the controller's object and not on the panel, which starts inactive.
    auto* win = gameObject->AddComponent<GIWinPanel>();
    win->panel = winPanel;
    win->stage = root;
}

}  // namespace scenes
