/*
 * Builds the counting screen and wires it to CountingGame, which runs the round. The game gets a
 * card template, the grid to fill, the count label and the spoken numbers, while a
 * CountingCardFace on the card reads the same count label. The choice buttons change how many
 * cards there are and reset the game, and OnMaxCountReached starts the celebration. Sky and floor
 * are made first because later siblings draw over earlier ones.
 */
#include "scenes/Counting/CountingScene.h"

#include <string>

#include "Scripts/Dialog/DialogData.h"
#include "Scripts/MiniGames/Counting/CountingGame.h"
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
#include "scenes/Celebration.h"
#include "scenes/Counting/CountingCardFace.h"
#include "scenes/Counting/CountingPictures.h"
#include "scenes/Navigation.h"
#include "scenes/SpokenHint.h"
#include "scenes/Widgets.h"
#include "scenes/art/Sounds.h"
#include "scenes/content/DialogContent.h"

namespace scenes {

using namespace engine;

namespace {

constexpr Vec2 kCardSize{230, 230};
constexpr float kCardGap = 28;
constexpr int kColumns = 5;
constexpr Color kCardFace{1.0f, 0.93f, 0.70f, 1};
constexpr Color kNumberInk{0.80f, 0.22f, 0.22f, 1};

// The card's colours: the next number bright, every other card faded (the game gives them the
// disabled colour in every state).
ColorBlock CardColors() {
    ColorBlock c;
    c.normalColor = {1, 1, 1, 1};
    c.highlightedColor = {1, 0.97f, 0.90f, 1};
    c.pressedColor = {0.85f, 0.80f, 0.70f, 1};
    c.selectedColor = {1, 1, 1, 1};
    c.disabledColor = {0.78f, 0.78f, 0.80f, 0.55f};
    return c;
}

// One number card: the number big on top, its name below, a tick for when it has been counted.
Prefab* MakeCardTemplate(Ref<TextLabel> countLabel) {
    // The builder runs later, when a card is wanted, so it holds the count label by value as a Ref
    // and does not depend on this call's parameter.
    return engine::New<Prefab>("KartuAngka", [countLabel](GameObject* parent) {
        GameObject* card = GameObject::Create("KartuAngka", parent);
        card->transform().sizeDelta = kCardSize;
        auto* face = card->AddComponent<Image>();
        face->SetSprite(art::CountingCardSprite());
        face->SetColor(kCardFace);
        auto* button = card->AddComponent<Button>();
        button->targetGraphic = face;
        button->colors = CardColors();

        // Number and name start empty. While the number is empty CountingCardFace reads it as -1
        // and ignores the press.
        TextLabel* number = MakeLabel(card, "Angka", "", 120, kNumberInk, {0, 22}, {210, 150});
        number->bold = true;
        MakeLabel(card, "Nama", "", 40, palette::ink, {0, -72}, {210, 56});
        Image* tick = MakeImage(card, "Centang", Color::white(), {80, 80}, {70, 70});
        tick->SetSprite(art::CountingTickSprite());
        tick->raycastTarget = false;
        // A new card starts uncounted; CountingCardFace switches the tick on at the right press.
        tick->gameObject().SetActive(false);

        // After the button, so it hears each press once the game has answered it.
        auto* feedback = card->AddComponent<CountingCardFace>();
        feedback->numberLabel = number;
        feedback->countLabel = countLabel;
        feedback->tick = tick;
        return card;
    });
}

// The count so far, top right.
TextLabel* MakeCounter(GameObject* root) {
    Image* panel = MakeImage(root, "Hitungan", palette::paper, {640, 300}, {300, 190});
    panel->raycastTarget = false;
    MakeLabel(&panel->gameObject(), "Keterangan", "Hitungan", 36, palette::ink, {0, 58}, {280, 50});
    // Starts as 0 and not empty because CountingCardFace parses this text: a first press on 2 is
    // then too early (2 > 0) and wobbles, where an empty count would leave it unanswered.
    TextLabel* count = MakeLabel(&panel->gameObject(), "Angka", "0", 100, palette::red, {0, -22}, {280, 120});
    count->bold = true;
    return count;
}

// "Sampai 5" and "Sampai 10": beads to show how far, and the number for those who read it.
void MakeChoice(GameObject* root, const char* name, int upTo, float x, CountingGame* game) {
    // The click handler outlives this call and may outlive the game, so it keeps a Ref and tests
    // it.
    Ref<CountingGame> gameRef(game);
    Button* button = MakeButton(root, name, "", {x, -420}, {340, 170}, palette::blue, [gameRef, upTo] {
        if (!gameRef) return;
        // Set before the reset, which rebuilds the cards for the new number.
        gameRef->numberOfButtonsToSpawn = upTo;
        gameRef->ResetGame();
    });
    Image* beads = MakeImage(&button->gameObject(), "Gambar", Color::white(), {0, 28}, {250, 100});
    beads->SetSprite(art::CountingBeadsPicture(upTo));
    beads->raycastTarget = false;
    TextLabel* caption = MakeLabel(&button->gameObject(), "Text", "1 - " + std::to_string(upTo), 44, palette::paper,
                                   {0, -52}, {320, 56});
    caption->bold = true;
}

}  // namespace

void BuildCountingScene(Scene& /*scene*/) {
    Canvas* canvas = MakeCanvas(std::string(kCountingScene));
    GameObject* root = &canvas->gameObject();

    MakePanel(root, "Langit", palette::sky)->raycastTarget = false;
    // Twice the reference width, so the grass still reaches both sides on a canvas wider than the
    // reference.
    MakeImage(root, "Lantai", palette::grass, {0, -470}, {kReferenceSize.x * 2, 260})->raycastTarget = false;

    TextLabel* title = MakeLabel(root, "Judul", "Ayo Berhitung!", 84, palette::ink, {0, 455}, {900, 110});
    title->bold = true;
    MakeSpokenHint(root, "counting_hint", {-140, 330}, {1100, 110}, 42);
    TextLabel* count = MakeCounter(root);

    // Holds the cards and nothing else: every rebuild clears it.
    GameObject* cards = MakeRect(root, "KartuKartu", {-90, -30}, {kColumns * kCardSize.x + (kColumns - 1) * kCardGap,
                                                                     2 * kCardSize.y + kCardGap});
    // The area is 5 * 230 + 4 * 28 = 1262 wide and 2 * 230 + 28 = 488 high, just enough for ten
    // cards in two rows; five cards form a single row in the middle of it.
    auto* grid = cards->AddComponent<GridLayoutGroup>();
    grid->cellSize = kCardSize;
    grid->cellSpacing = {kCardGap, kCardGap};
    grid->constraintColumns = kColumns;
    grid->childAlignment = TextAlignment::Center;

    Ref<Pelomar::Dialog::DialogData> numbers = content::LoadDialog("counting_numbers");

    GameObject* gameObj = GameObject::Create("Permainan", root);
    auto* game = gameObj->AddComponent<CountingGame>();
    game->buttonPrefab = MakeCardTemplate(count);
    game->buttonContainer = cards;
    // Matches the first choice button, so the screen opens on counting to 5.
    game->numberOfButtonsToSpawn = 5;
    game->countText = count;
    auto* sound = gameObj->AddComponent<AudioSource>();
    sound->playOnAwake = false;
    game->audioSource = sound;
    // Without the dialog both lists stay empty. With it, a line adds one entry to each, so the
    // same index in both belongs to the same line.
    if (numbers) {
        for (const auto& line : numbers->lines) {
            game->numberNames.push_back(line.text);
            game->numberSounds.push_back(line.voiceOver);
        }
    }
    game->errorSound = art::OopsSound();

    // At x -290 and 110 the two buttons sit evenly around -90, the centre of the card area.
    MakeChoice(root, "Sampai5", 5, -290, game);
    MakeChoice(root, "Sampai10", 10, 110, game);

    // "Hebat!" rides on the celebration, which takes no taps and clears itself away.
    Ref<GameObject> rootRef(root);
    // Every call makes a fresh celebration, centred on the cards; rootRef is tested because the
    // listener may be called after the canvas is gone.
    game->OnMaxCountReached.AddListener([rootRef] {
        if (!rootRef) return;
        Celebration* party = Celebrate(rootRef.get(), {-90, -30});
        TextLabel* praise =
            MakeLabel(&party->gameObject(), "Hebat", "Hebat!", 140, palette::orange, {-90, 330}, {900, 170});
        praise->bold = true;
    });

    MakeBackButton(root);
}

}  // namespace scenes
