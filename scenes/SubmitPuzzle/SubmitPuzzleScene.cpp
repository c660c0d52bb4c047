/*
 * Builds the earthquake answer puzzle: numbered places, shuffled cards, a check button, spoken
 * verdicts and a win panel. Places and cards carry the game's slot and piece components, and the
 * manager receives the places in step order. Pressing the button records whether the places are
 * all filled and then asks the manager to check; its two events lead to a spoken correction or to
 * the win panel and celebration. The listeners outlive the builder, so they hold Refs and test
 * them before use.
 */
#include "scenes/SubmitPuzzle/SubmitPuzzleScene.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "Scripts/Dialog/DialogData.h"
#include "Scripts/MiniGames/SubmitPuzzle/SubmitPuzzleManager.h"
#include "Scripts/MiniGames/SubmitPuzzle/SubmitPuzzlePiece.h"
#include "Scripts/MiniGames/SubmitPuzzle/SubmitPuzzleSlot.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Random.h"
#include "engine/Core/RectTransform.h"
#include "engine/Core/Scene.h"
#include "engine/Media/AudioSource.h"
#include "engine/Media/Sprite.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/TextLabel.h"
#include "scenes/Celebration.h"
#include "scenes/Navigation.h"
#include "scenes/Puzzle/PuzzlePictures.h"
#include "scenes/Puzzle/PuzzleWinPanel.h"
#include "scenes/SpokenHint.h"
#include "scenes/SubmitPuzzle/SlotDropRelay.h"
#include "scenes/SubmitPuzzle/SubmitPuzzlePictures.h"
#include "scenes/Widgets.h"
#include "scenes/art/Sounds.h"
#include "scenes/content/DialogContent.h"

namespace scenes {

using namespace engine;

namespace {

// A place is larger than a card, so a card centred in it leaves 15 units free at each side and 12
// above and below, and the place's frame stays visible.
constexpr Vec2 kSlotSize{310, 256};
constexpr Vec2 kCardSize{280, 232};
// The number of places. Place i expects piece i + 1, so kCards needs one card for each id from 1
// to kSteps.
constexpr int kSteps = 4;

struct Card {
    int id;  // 1 to 4: the step's place in order; 0: does not belong
    // Must be a name that QuakeCardPicture knows; for another it returns an unset sprite.
    const char* picture;
    const char* text;
};

// What the national disaster agency teaches for an earthquake, in order, and two things not to do.
constexpr std::array<Card, 6> kCards{{
    {1, "merunduk", "Merunduk"},
    {2, "berlindung", "Berlindung di bawah meja"},
    {3, "berpegangan", "Berpegangan"},
    {4, "keluar", "Setelah gempa berhenti, keluar dengan tenang ke titik kumpul"},
    {0, "lift", "Naik lift"},
    {0, "jendela", "Berdiri di dekat jendela"},
}};

// Where the cards wait: two rows of three below the places.
constexpr std::array<Vec2, 6> kSpots{Vec2{-560, -175}, Vec2{-260, -175}, Vec2{40, -175},
                                     Vec2{-560, -415}, Vec2{-260, -415}, Vec2{40, -415}};

// Indices 0 to 3 give x -510, -170, 170 and 510, a row centred on the screen. The step of 340
// leaves 30 units between places 310 wide.
Vec2 SlotPosition(int index) { return {-510 + 340 * static_cast<float>(index), 120}; }

SubmitPuzzleSlot* MakeSlot(GameObject* root, int index) {
    Image* place = MakeImage(root, "Tempat" + std::to_string(index + 1), Color{1, 1, 1, 0.45f}, SlotPosition(index),
                             kSlotSize);
    place->SetSprite(art::PuzzleSlotSprite());
    Image* frame = MakeImage(&place->gameObject(), "Garis", Color{0.10f, 0.45f, 0.47f, 0.9f}, {0, 0}, kSlotSize);
    frame->SetSprite(art::PuzzleFrameSprite());
    // The frame covers the whole place, so it must not take the pointer: the slot component that
    // receives the drop is on the place beneath it.
    frame->raycastTarget = false;
    TextLabel* number = MakeLabel(&place->gameObject(), "Nomor", std::to_string(index + 1), 110,
                                  Color{0.10f, 0.45f, 0.47f, 0.35f}, {0, 0}, kSlotSize);
    number->bold = true;
    auto* slot = place->gameObject().AddComponent<SubmitPuzzleSlot>();
    // The expected piece is the number written on the place, which is also the id of the matching
    // entry in kCards.
    slot->expectedPieceID = index + 1;
    return slot;
}

void MakeCard(GameObject* root, const Card& card, int index, Vec2 at, AudioSource* sound) {
    Image* face = MakeImage(root, "Kartu" + std::to_string(index + 1), palette::paper, at, kCardSize);
    // 216 by 108 keeps the 2:1 shape of the 256 by 128 card pictures. The picture's lower edge is
    // at y 6 and the text box starts at 4, so they don't overlap.
    Image* picture = MakeImage(&face->gameObject(), "Gambar", Color::white(), {0, 60}, {216, 108});
    picture->SetSprite(art::QuakeCardPicture(card.picture));
    picture->raycastTarget = false;
    MakeLabel(&face->gameObject(), "Teks", card.text, 23, palette::ink, {0, -54}, {266, 116});
    face->gameObject().AddComponent<CanvasGroup>();
    // The two wrong cards, at indices 4 and 5, get the ids 104 and 105, well clear of the places'
    // 1 to 4 and different from each other.
    auto* piece = face->gameObject().AddComponent<SubmitPuzzlePiece>();
    // A card that does not belong matches no place.
    piece->pieceID = card.id == 0 ? 100 + index : card.id;
    piece->audioSource = sound;
    piece->grabSound = art::GrabSound();
    piece->dropSound = art::RewardSound();
    // The relay looks up the piece on its own object, so both components must be on the card
    // itself.
    face->gameObject().AddComponent<SlotDropRelay>();
}

// The first line of a narrator dialogue file, for a written and spoken message.
const Pelomar::Dialog::DialogLine* FirstLine(const Ref<Pelomar::Dialog::DialogData>& data) {
    // Null for unset data or a dialogue without lines, so callers must test it. The pointer leads
    // into the data's own lines and is good only as long as they are.
    return data && !data->lines.empty() ? &data->lines.front() : nullptr;
}

}  // namespace

void BuildSubmitPuzzleScene(Scene& /*scene*/) {
    Canvas* canvas = MakeCanvas(std::string(kSubmitPuzzleScene));
    GameObject* root = &canvas->gameObject();

    MakePanel(root, "Langit", Color{0.78f, 0.93f, 0.92f, 1})->raycastTarget = false;
    TextLabel* title = MakeLabel(root, "Judul", "Puzzle Jawaban", 84, palette::ink, {0, 455}, {900, 110});
    title->bold = true;
    MakeSpokenHint(root, "submit_hint", {0, 335}, {1400, 110}, 38);

    auto* sound = GameObject::Create("Suara", root)->AddComponent<AudioSource>();
    // This source serves only effects: the cards' grab and drop sounds and the wrong-answer sound.
    // It must stay silent as the screen opens, while the hint is being spoken.
    sound->playOnAwake = false;

    auto* manager = GameObject::Create("Permainan", root)->AddComponent<SubmitPuzzleManager>();
    // Made in step order and before the cards, so that the cards are later siblings and are drawn
    // over the places.
    for (int i = 0; i < kSteps; ++i) manager->targetSlots.emplace_back(MakeSlot(root, i));

    // A fresh shuffle of the cards every round.
    std::array<int, 6> spot{0, 1, 2, 3, 4, 5};
    // Step i swaps in one of the entries from i to 5, so earlier choices stay put and no two cards
    // share a spot. If the first step draws 3, the list becomes 3, 1, 2, 0, 4, 5 and the first
    // card waits at kSpots[3], the left end of the lower row.
    for (int i = 0; i < 6; ++i) {
        std::swap(spot[static_cast<std::size_t>(i)], spot[static_cast<std::size_t>(Random::Range(i, 6))]);
    }
    for (int i = 0; i < 6; ++i) {
        // Only the position is shuffled. The card keeps its index in kCards, which gives its
        // object name and, for a wrong card, its id.
        MakeCard(root, kCards[static_cast<std::size_t>(i)], i, kSpots[static_cast<std::size_t>(spot[static_cast<std::size_t>(i)])],
                 sound);
    }

    // "Periksa": checks the answer. Whether every place held a card is noted first: a wrong
    // answer has sent its cards home by the time the verdict comes.
    Ref<SubmitPuzzleManager> managerRef(manager);
    // Shared between the button's callback, which writes it, and the incorrect listener, which
    // reads it, both after this function has returned. A plain bool captured by value would give
    // each its own copy, and the listener would never see the update.
    auto allFilled = std::make_shared<bool>(false);
    Button* check = MakeButton(root, "Periksa", "", {470, -295}, {330, 300}, palette::teal, [managerRef, allFilled] {
        if (!managerRef) return;
        *allFilled = std::all_of(managerRef->targetSlots.begin(), managerRef->targetSlots.end(),
                                 [](const Ref<SubmitPuzzleSlot>& slot) { return slot && slot->currentPiece; });
        managerRef->CheckAnswers();
    });
    Image* glass = MakeImage(&check->gameObject(), "Gambar", Color::white(), {0, 40}, {170, 170});
    glass->SetSprite(art::CheckButtonPicture());
    glass->raycastTarget = false;
    TextLabel* caption = MakeLabel(&check->gameObject(), "Text", "Periksa", 56, palette::paper, {0, -95}, {310, 80});
    caption->bold = true;

    // What the check said, written between the places and the cards and spoken.
    TextLabel* feedback = MakeLabel(root, "Umpan", "", 40, palette::red, {0, -30}, {1300, 56});
    feedback->bold = true;
    // Speech has its own source because say replaces the clip; the effects on the other source are
    // left undisturbed.
    auto* voice = GameObject::Create("Ucapan", root)->AddComponent<AudioSource>();
    voice->playOnAwake = false;
    // A dialogue that gives no line leaves its pointer null: its verdict is then neither written
    // nor spoken, and the win panel's text is empty.
    const auto* notFilled = FirstLine(content::LoadDialog("submit_empty"));
    const auto* wrong = FirstLine(content::LoadDialog("submit_wrong"));
    const auto* right = FirstLine(content::LoadDialog("submit_win"));

    GameObject* panel = MakePuzzleWinPanel(root, right ? right->text : "", kSubmitPuzzleScene);
    MakeBackButton(root);

    Ref<TextLabel> feedbackRef(feedback);
    Ref<AudioSource> voiceRef(voice);
    Ref<AudioSource> soundRef(sound);
    // Text and voice are independent: a line without a voice-over is still written, and a null
    // line leaves the label as it was. The Refs are captured by value, so each listener can keep
    // its own copy of say.
    auto say = [feedbackRef, voiceRef](const Pelomar::Dialog::DialogLine* line) {
        if (!line) return;
        if (feedbackRef) feedbackRef->SetText(line->text);
        if (voiceRef && line->voiceOver) {
            voiceRef->clip = line->voiceOver;
            voiceRef->Play();
        }
    };
    manager->OnIncorrectEvent.AddListener([soundRef, say, notFilled, wrong, allFilled] {
        if (soundRef) soundRef->PlayOneShot(art::OopsSound());
        // With four cards placed but one wrong, the flag is true and the wrong-answer line is
        // used; with three placed it is false and the line for unfilled places is used.
        say(*allFilled ? wrong : notFilled);
    });
    Ref<GameObject> rootRef(root);
    Ref<GameObject> panelRef(panel);
    manager->OnAllCorrectEvent.AddListener([rootRef, panelRef, say, right] {
        // The open panel marks the round as won, so a repeated event brings no second message or
        // celebration. This relies on the panel starting switched off.
        if (!rootRef || !panelRef || panelRef->activeSelf()) return;
        // Over the cards, which come to the top as they are dragged.
        panelRef->transform().SetAsLastSibling();
        panelRef->SetActive(true);
        // Also writes the win line into the feedback label, replacing any earlier correction.
        say(right);
        Celebrate(rootRef.get(), {0, 250});
    });
}

}  // namespace scenes
