/*
 * Builds the jigsaw screen in one pass: background and texts, then the board with its slots, then
 * the scattered pieces, the hidden win panel and finally the manager whose completion event
 * reveals that panel. One index from 0 to kPieces - 1 ties a slot, a picture cut and a piece
 * together, so slotID and pieceID have to keep counting the same way. Creation order is also
 * drawing order, which is why the board comes before the pieces.
 */
#include "scenes/Puzzle/PuzzleScene.h"

#include <array>
#include <string>
#include <utility>

#include "Scripts/Dialog/DialogData.h"
#include "Scripts/MiniGames/Puzzle/PuzzleManager.h"
#include "Scripts/MiniGames/Puzzle/PuzzlePiece.h"
#include "Scripts/MiniGames/Puzzle/PuzzleSlot.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Random.h"
#include "engine/Core/RectTransform.h"
#include "engine/Core/Scene.h"
#include "engine/Media/AudioSource.h"
#include "engine/Media/Sprite.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/TextLabel.h"
#include "scenes/Celebration.h"
#include "scenes/Navigation.h"
#include "scenes/Puzzle/PuzzlePictures.h"
#include "scenes/Puzzle/PuzzleWinPanel.h"
#include "scenes/SpokenHint.h"
#include "scenes/Widgets.h"
#include "scenes/art/Sounds.h"
#include "scenes/content/DialogContent.h"

namespace scenes {

using namespace engine;

namespace {

constexpr int kColumns = 3;
constexpr int kRows = 2;
constexpr int kPieces = kColumns * kRows;
constexpr float kScale = 0.8f;  // board units per picture pixel
constexpr Vec2 kBoardAt{0, -60};
// On the board a piece is 0.8 * 768 / 3 = 204.8 wide and 0.8 * 576 / 2 = 230.4 high. Slots and
// pieces share this size, so a piece covers its place exactly.
constexpr Vec2 kPieceSize{kScale * art::kPuzzlePictureWidth / kColumns, kScale * art::kPuzzlePictureHeight / kRows};

// Where the pieces wait: three down each side of the board.
constexpr std::array<Vec2, kPieces> kSpots{Vec2{-580, 190}, Vec2{-580, -60}, Vec2{-580, -310},
                                           Vec2{580, 190},  Vec2{580, -60},  Vec2{580, -310}};

// Centre of a place, counted row by row from the top-left like PuzzlePiecePicture's index. Index 0
// gives (-204.8, 55.2) and index 5 gives (204.8, -175.2), evenly spread around kBoardAt.
Vec2 SlotPosition(int index) {
    const int column = index % kColumns;
    const int row = index / kColumns;
    return {kBoardAt.x + (static_cast<float>(column) - (kColumns - 1) / 2.0f) * kPieceSize.x,
            kBoardAt.y + ((kRows - 1) / 2.0f - static_cast<float>(row)) * kPieceSize.y};
}

// The board: a white frame, the whole picture very faint as a guide, and one faint outline per
// place, each a drop target.
void MakeBoard(GameObject* root) {
    const Vec2 size{kPieceSize.x * kColumns, kPieceSize.y * kRows};
    MakeImage(root, "Papan", palette::paper, kBoardAt, size + Vec2{28, 28})->raycastTarget = false;
    Image* guide = MakeImage(root, "Bayangan", Color{1, 1, 1, 0.28f}, kBoardAt, size);
    guide->SetSprite(art::PuzzlePicture());
    // The guide covers the whole board, so it stays out of hit tests and leaves drops to the
    // slots.
    guide->raycastTarget = false;
    for (int i = 0; i < kPieces; ++i) {
        Image* place = MakeImage(root, "Tempat" + std::to_string(i + 1), Color{0.55f, 0.55f, 0.60f, 0.8f},
                                 SlotPosition(i), kPieceSize);
        place->SetSprite(art::PuzzleFrameSprite());
        place->gameObject().AddComponent<PuzzleSlot>()->slotID = i;
    }
}

void MakePieces(GameObject* root, AudioSource* sound) {
    std::array<int, kPieces> spot{};
    // Starting with each spot number once and only swapping afterwards keeps the list a
    // permutation, so no two pieces wait on the same spot.
    for (int i = 0; i < kPieces; ++i) spot[static_cast<std::size_t>(i)] = i;
    // A fresh scatter every round.
    for (int i = 0; i < kPieces; ++i) std::swap(spot[static_cast<std::size_t>(i)], spot[static_cast<std::size_t>(Random::Range(i, kPieces))]);

    for (int i = 0; i < kPieces; ++i) {
        Image* face = MakeImage(root, "Keping" + std::to_string(i + 1), Color::white(),
                                kSpots[static_cast<std::size_t>(spot[static_cast<std::size_t>(i)])], kPieceSize);
        face->SetSprite(art::PuzzlePiecePicture(i, kColumns, kRows));
        // A child of the face, so the outline travels with the piece as it is dragged. It takes no
        // hits itself; the face below carries the PuzzlePiece.
        Image* edge = MakeImage(&face->gameObject(), "Tepi", Color{1, 1, 1, 0.9f}, {0, 0}, kPieceSize);
        edge->SetSprite(art::PuzzleFrameSprite());
        edge->raycastTarget = false;
        face->gameObject().AddComponent<CanvasGroup>();
        auto* piece = face->gameObject().AddComponent<PuzzlePiece>();
        piece->pieceID = i;
        piece->audioSource = sound;
        piece->grabSound = art::GrabSound();
        piece->successSound = art::RewardSound();
    }
}

}  // namespace

void BuildPuzzleScene(Scene& /*scene*/) {
    Canvas* canvas = MakeCanvas(std::string(kPuzzleScene));
    GameObject* root = &canvas->gameObject();

    MakePanel(root, "Langit", Color{1.0f, 0.90f, 0.76f, 1})->raycastTarget = false;
    TextLabel* title = MakeLabel(root, "Judul", "Susun Puzzle", 84, palette::ink, {0, 455}, {900, 110});
    title->bold = true;
    MakeSpokenHint(root, "puzzle_hint", {0, 340}, {900, 100}, 40);

    MakeBoard(root);
    auto* sound = GameObject::Create("Suara", root)->AddComponent<AudioSource>();
    sound->playOnAwake = false;
    MakePieces(root, sound);

    Ref<Pelomar::Dialog::DialogData> win = content::LoadDialog("puzzle_win");
    // Points into the dialog's own lines, so win has to outlive its last use below. A missing or
    // empty dialog gives null: the panel then has a blank message and no voice clip, but the round
    // still works.
    const Pelomar::Dialog::DialogLine* line = win && !win->lines.empty() ? &win->lines.front() : nullptr;
    GameObject* panel = MakePuzzleWinPanel(root, line ? line->text : "", kPuzzleScene);
    // The panel comes back inactive, so a source added now waits for SetActive(true) before it
    // starts.
    auto* cheer = panel->AddComponent<AudioSource>();
    cheer->playOnAwake = true;  // the praise is spoken as the panel shows
    if (line) cheer->clip = line->voiceOver;

    MakeBackButton(root);

    auto* manager = GameObject::Create("Permainan", root)->AddComponent<PuzzleManager>();
    Ref<GameObject> rootRef(root);
    Ref<GameObject> panelRef(panel);
    manager->OnPuzzleCompleteEvent.AddListener([rootRef, panelRef] {
        // An active panel means the win was already handled, so a repeated event brings no second
        // celebration.
        if (!rootRef || !panelRef || panelRef->activeSelf()) return;
        // Over the pieces, which come to the top as they are dragged.
        panelRef->transform().SetAsLastSibling();
        panelRef->SetActive(true);
        Celebrate(rootRef.get(), {0, 250});
    });
}

}  // namespace scenes
