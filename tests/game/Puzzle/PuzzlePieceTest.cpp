/*
 * Drives a puzzle piece, its slots and the manager with simulated pointer input on a headless 1920
 * x 1080 screen, and checks positions, sounds, log lines and events. A release reaches the slot
 * under the pointer first, which locks a piece with its own id or starts it home, and then the
 * piece's own drag end. The manager counts locked pieces and raises its events. Build comes first
 * except where a test needs a board with no piece on it, and the harness must be stepped for
 * glides to advance. Anchored reads board units, while pointer calls take the screen pixels that
 * ScreenOf gives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PuzzleFixture.h"
#include "Scripts/MiniGames/Puzzle/PuzzleManager.h"
#include "Scripts/MiniGames/Puzzle/PuzzlePiece.h"
#include "Scripts/MiniGames/Puzzle/PuzzleSlot.h"

using namespace puzzle_test;

namespace {

// Board centre is screen (960, 540); the piece starts left of it, its slot lies right.
constexpr Vec2 kStart{-600, 0};
// At scale 1 the slot's centre is at pixel (1260, 740). It reaches 80 to each side, so a release
// with x from 1180 to 1340 and y from 660 to 820 lands on it.
constexpr Vec2 kSlotAt{300, 200};
constexpr Vec2 kOtherSlotAt{300, -250};

class PuzzlePieceTest : public ::testing::Test {
protected:
    engine::testing::Harness h{1920, 1080};
    Board b;
    PuzzlePiece* piece = nullptr;
    PuzzleSlot* slot = nullptr;       // slotID 1, the piece's own
    PuzzleSlot* otherSlot = nullptr;  // slotID 2
    PuzzleManager* manager = nullptr;
    std::vector<std::string> events;

    // The members are set while the scene is being filled, and `more` runs last in that step. It
    // can therefore use piece, slot and manager, and whatever it adds or changes is in place
    // before the first frame.
    void Build(float scale = 1, const std::function<void(Board&)>& more = {}) {
        b = BuildBoard(
            [&](Board& board) {
                slot = AddSlot<PuzzleSlot>(board, kSlotAt);
                slot->slotID = 1;
                otherSlot = AddSlot<PuzzleSlot>(board, kOtherSlotAt);
                otherSlot->slotID = 2;
                piece = AddPiece<PuzzlePiece>(board, kStart, 1);
                piece->successSound = board.success;
                manager = GameObject::Create("Manager", board.root)->AddComponent<PuzzleManager>();
                // Each event with the number of completion lines logged before it.
                manager->OnPiecePlacedEvent.AddListener([this] {
                    // The number fixes the order of log line and event: "placed/0" followed by
                    // "complete/1" means that the line was written after the placed event and
                    // before the complete event.
                    events.push_back("placed/" + std::to_string(h.CountLogged("Puzzle is Complete!")));
                });
                manager->OnPuzzleCompleteEvent.AddListener([this] {
                    events.push_back("complete/" + std::to_string(h.CountLogged("Puzzle is Complete!")));
                });
                if (more) more(board);
            },
            scale);
        // Runs the first frame, after which the manager's total is settled.
        h.Step(kDt);
    }

    Vec2 Anchored() const { return piece->transform().anchoredPosition; }
    CanvasGroup* Group() const { return piece->GetComponent<CanvasGroup>(); }
};

// Compares with a small tolerance because the glide and scale sums are done in floats. Where a
// piece must end exactly at home, the tests use EXPECT_EQ instead.
void ExpectNear(Vec2 got, Vec2 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
}

// The pointer goes down and up without moving, so no drag begins. The sound therefore belongs to
// the press itself.
TEST_F(PuzzlePieceTest, APressPlaysTheGrabSoundAndMovesNothing) {
    Build();
    h.Tap(ScreenOf(piece));
    h.Step(kDt);
    h.Step(kDt);
    EXPECT_EQ(OneShots(h), (std::vector<std::string>{"ambil"}));
    ExpectNear(Anchored(), kStart, "still at home");
}

TEST_F(PuzzlePieceTest, TheDraggedPieceFadesLetsHitsThroughAndComesOnTop) {
    Build();
    const Vec2 from = ScreenOf(piece);
    h.Press(from);
    h.Step(kDt);
    h.Move(from + Vec2{60, 0});
    h.Step(kDt);
    EXPECT_FLOAT_EQ(Group()->alpha, 0.6f);
    EXPECT_FALSE(Group()->blocksRaycasts);
    // The manager is created after the piece under the same root, so the piece is not the last
    // child to begin with. Only a move within the root makes this hold.
    EXPECT_EQ(piece->transform().GetSiblingIndex(), static_cast<int>(b.root->childCount()) - 1);
    ExpectNear(Anchored(), kStart + Vec2{60, 0}, "follows the finger");
    h.Release(from + Vec2{60, 0});
    h.Step(kDt);
    EXPECT_FLOAT_EQ(Group()->alpha, 1);
    EXPECT_TRUE(Group()->blocksRaycasts);
}

TEST_F(PuzzlePieceTest, TheDragMovesByThePointerOverTheScaleFactor) {
    // At scale 2 the usual start would be at pixel 960 - 2 x 600 = -240, off the screen where no
    // press could reach it, so the piece is moved in.
    Build(2, [&](Board&) { piece->transform().anchoredPosition = {-200, 0}; });
    // Board units are two pixels: the piece's centre is at pixel 960 - 2 x 200.
    const Vec2 from = ScreenOf(piece);
    EXPECT_EQ(from, (Vec2{560, 540}));
    h.Press(from);
    h.Step(kDt);
    h.Move(from + Vec2{200, -100});
    h.Step(kDt);
    ExpectNear(Anchored(), Vec2{-200, 0} + Vec2{100, -50}, "half the pointer's movement");
}

TEST_F(PuzzlePieceTest, ReleasedOverNoSlotItGlidesHomeInAQuarterSecond) {
    Build();
    const Vec2 release = kStart + Vec2{400, -200};
    // A quarter of a second is four steps of 1/16. The release point is (-200, -200) and home is
    // (-600, 0), so the first position checked is (-300, -150).
    h.Drag(ScreenOf(piece), ScreenOf(piece) + Vec2{400, -200}, 4, kDt);
    // The glide took its first step at the release: a quarter of the way.
    const std::vector<float> fractions = {0.25f, 0.5f, 0.75f, 1.0f};
    for (float f : fractions) {
        // The check comes before the step because the release has already used the first of the
        // four glide steps.
        ExpectNear(Anchored(), release + (kStart - release) * f, "at " + std::to_string(f));
        h.Step(kDt);
    }
    EXPECT_EQ(Anchored(), kStart) << "exactly home";
    h.Step(kDt);
    EXPECT_EQ(Anchored(), kStart);
}

TEST_F(PuzzlePieceTest, OnAWrongSlotTheGlideStartsTwiceAndStillEndsAtHome) {
    Build();
    const Vec2 release = kOtherSlotAt;
    h.Drag(ScreenOf(piece), ScreenOf(otherSlot), 4, kDt);
    // The slot's glide took a quarter of the way; the drag end's glide starts again from there.
    const Vec2 second = release + (kStart - release) * 0.25f;
    // From (300, -250) the first glide reaches (75, -187.5). The second covers a quarter of what
    // is left, so the first position checked is (-93.75, -140.625). A single glide, or two running
    // side by side, would give other numbers.
    for (float f : {0.25f, 0.5f, 0.75f, 1.0f}) {
        ExpectNear(Anchored(), second + (kStart - second) * f, "at " + std::to_string(f));
        h.Step(kDt);
    }
    EXPECT_EQ(Anchored(), kStart);
    EXPECT_FALSE(piece->isLocked);
    EXPECT_TRUE(events.empty());
}

TEST_F(PuzzlePieceTest, ADragBegunDuringTheGlideStopsItWhereItIs) {
    Build();
    const Vec2 release = kStart + Vec2{400, 0};
    h.Drag(ScreenOf(piece), ScreenOf(piece) + Vec2{400, 0}, 4, kDt);
    h.Step(kDt);  // half way home
    const Vec2 half = release + (kStart - release) * 0.5f;
    ExpectNear(Anchored(), half, "half way");
    const Vec2 grab = ScreenOf(piece);
    h.Press(grab);
    h.Step(kDt);  // the glide still runs in the frame of the press
    // The press alone does not stop the glide; the piece moves on from x = -400 to x = -500 while
    // the pointer stays where it went down.
    const Vec2 caught = release + (kStart - release) * 0.75f;
    ExpectNear(Anchored(), caught, "three quarters");
    // This move begins the drag, which ends the glide. The piece moves by the pointer's change and
    // does not jump to it, so it keeps its distance of 100 from the pointer. The two extra steps
    // with a resting pointer would show a glide that was still alive.
    h.Move(grab + Vec2{0, 100});
    h.Step(kDt);
    h.Step(kDt);
    h.Step(kDt);
    ExpectNear(Anchored(), caught + Vec2{0, 100}, "the drag goes on from there, nothing pulls it home");
    h.Release(grab + Vec2{0, 100});
    h.Step(kDt);
    // The new glide starts from the release point (-500, 100), so its first quarter leads to
    // (-525, 75).
    ExpectNear(Anchored(), caught + Vec2{0, 100} + (kStart - caught - Vec2{0, 100}) * 0.25f, "a new glide");
    h.Advance(0.5, kDt);
    EXPECT_EQ(Anchored(), kStart);
}

TEST_F(PuzzlePieceTest, TheMatchingSlotLocksThePieceOnItsCentre) {
    Build();
    // Anywhere on the slot counts: no distance test.
    h.Drag(ScreenOf(piece), ScreenOf(slot) + Vec2{70, -70}, 4, kDt);
    EXPECT_TRUE(piece->isLocked);
    ExpectNear(ScreenOf(piece), ScreenOf(slot), "pivot on the slot's pivot");
    EXPECT_EQ(OneShots(h), (std::vector<std::string>{"ambil", "pas"}));
    // One piece on the board gives a total of 1, so the first placement also completes the puzzle.
    EXPECT_EQ(events, (std::vector<std::string>{"placed/0", "complete/1"})) << "count, event, line, event";
    EXPECT_EQ(h.CountLogged("Puzzle is Complete!"), 1u);
    EXPECT_FLOAT_EQ(Group()->alpha, 1);
    EXPECT_TRUE(Group()->blocksRaycasts);
    h.Advance(0.5, kDt);
    ExpectNear(ScreenOf(piece), ScreenOf(slot), "no glide for a locked piece");
}

TEST_F(PuzzlePieceTest, ALockedPieceIgnoresPressesDragsAndOtherSlots) {
    Build();
    h.Drag(ScreenOf(piece), ScreenOf(slot), 4, kDt);
    ASSERT_TRUE(piece->isLocked);
    const Vec2 locked = Anchored();
    // Taken after the first drop, so that the comparison below sees only what the second drag
    // adds.
    const std::size_t sounds = OneShots(h).size();
    h.Drag(ScreenOf(piece), ScreenOf(otherSlot), 4, kDt);
    h.Advance(0.5, kDt);
    EXPECT_EQ(Anchored(), locked);
    EXPECT_EQ(OneShots(h).size(), sounds) << "no grab sound, no second success";
    EXPECT_EQ(events.size(), 2u) << "counted once";
    EXPECT_FLOAT_EQ(Group()->alpha, 1);
    EXPECT_TRUE(Group()->blocksRaycasts);
}

TEST_F(PuzzlePieceTest, TwoPiecesWithOneIdBothFitTheSameSlotAndBothCount) {
    PuzzlePiece* twin = nullptr;
    Build(1, [&](Board& board) {
        // The twin gets no success sound, since AddPiece sets only the grab sound. It must lock
        // and count without one.
        twin = AddPiece<PuzzlePiece>(board, {-600, -300}, 1);
        // Zero makes the manager use the number of pieces it finds, here two, so the first
        // placement must not complete the puzzle.
        manager->totalPiecesRequired = 0;
    });
    h.Drag(ScreenOf(piece), ScreenOf(slot), 4, kDt);
    EXPECT_EQ(events, (std::vector<std::string>{"placed/0"}));
    // On a corner of the slot that the locked piece leaves free (it takes the hits it covers).
    h.Drag(ScreenOf(twin), ScreenOf(slot) + Vec2{70, 70}, 4, kDt);
    EXPECT_TRUE(twin->isLocked);
    EXPECT_EQ(events, (std::vector<std::string>{"placed/0", "placed/0", "complete/1"}));
}

struct TotalCase {
    // The value given to the manager before its first frame; 0 asks for a count of the pieces
    // found.
    int total;
    std::vector<std::string> expected;  // after placing three pieces
};

TEST_F(PuzzlePieceTest, CompletionComesAtTheTotalAndAgainAfterIt) {
    // With a total of 2, the third piece still raises both events. The count is not reset on
    // completion, and every placement at or above the total completes again. The third "placed/1"
    // carries the line logged by the second piece.
    const std::vector<TotalCase> cases = {
        {0, {"placed/0", "placed/0", "placed/0", "complete/1"}},  // 0: the three pieces found
        {2, {"placed/0", "placed/0", "complete/1", "placed/1", "complete/2"}},
        {4, {"placed/0", "placed/0", "placed/0"}},  // never complete
    };
    for (const TotalCase& c : cases) {
        std::vector<PuzzlePiece*> pieces;
        // Events and log outlive the rebuilt scene. Both are emptied so that each case starts from
        // "placed/0" again.
        events.clear();
        h.ClearLog();
        Build(1, [&](Board& board) {
            pieces.push_back(AddPiece<PuzzlePiece>(board, {-600, -300}, 1));
            pieces.push_back(AddPiece<PuzzlePiece>(board, {-600, 300}, 1));
            manager->totalPiecesRequired = c.total;
        });
        // The fixture's own piece is made by Build and joins the two added here, which makes
        // three.
        pieces.insert(pieces.begin(), piece);
        // A locked piece covers 50 to each side of the slot's centre and would take a release
        // there. The offset of 70 lies between that and the slot's edge at 80.
        for (PuzzlePiece* p : pieces) h.Drag(ScreenOf(p), ScreenOf(slot) + Vec2{70, 70}, 4, kDt);
        EXPECT_EQ(events, c.expected) << "total " << c.total;
        // The count replaces a zero; a total set by hand is kept, even 4, which three pieces
        // cannot reach.
        EXPECT_EQ(manager->totalPiecesRequired, c.total == 0 ? 3 : c.total);
    }
}

TEST_F(PuzzlePieceTest, APieceHiddenAtTheStartIsNotCountedButStillLocks) {
    PuzzlePiece* late = nullptr;
    Build(1, [&](Board& board) {
        late = AddPiece<PuzzlePiece>(board, {-600, -300}, 1);
        late->successSound = board.success;
        // Inactive before the first frame, so the manager's search passes over it and the total is
        // 1.
        late->gameObject().SetActive(false);
    });
    EXPECT_EQ(manager->totalPiecesRequired, 1);
    late->gameObject().SetActive(true);
    h.Step(kDt);
    EXPECT_EQ(late->GetComponent<CanvasGroup>() != nullptr, true) << "its own group, made when it woke";
    h.Drag(ScreenOf(late), ScreenOf(slot), 4, kDt);
    EXPECT_TRUE(late->isLocked);
    EXPECT_EQ(OneShots(h).back(), "pas");
    // Locking and its sound work without the manager, but a piece that it did not find reports no
    // placement, not even after it becomes active.
    EXPECT_TRUE(events.empty()) << "no manager, no count";
}

TEST_F(PuzzlePieceTest, WithNoPiecesFoundTheTotalStaysZero) {
    PuzzleManager* alone = nullptr;
    // Build would add a piece, so the board is made directly. The fixture's piece, slot and
    // manager pointers stay null in this test.
    b = BuildBoard([&](Board& board) {
        alone = GameObject::Create("Manager", board.root)->AddComponent<PuzzleManager>();
    });
    h.Step(kDt);
    EXPECT_EQ(alone->totalPiecesRequired, 0);
}

TEST_F(PuzzlePieceTest, SomethingElseDroppedOnASlotIsIgnored) {
    Build(1, [&](Board& board) {
        // A plain draggable card that is no puzzle piece.
        struct Card : Component, IBeginDragHandler, IDragHandler {
            // Empty handlers are enough to make the card draggable, so that the slot receives a
            // drop whose object has no PuzzlePiece.
            void OnBeginDrag(PointerEventData&) override {}
            void OnDrag(PointerEventData&) override {}
        };
        GameObject* card = GameObject::Create("Card", board.root);
        card->transform().anchoredPosition = {-600, 300};
        card->AddComponent<Image>();
        card->AddComponent<Card>();
    });
    // The card's centre in pixels: 960 - 600 = 360 and 540 + 300 = 840.
    h.Drag({360, 840}, ScreenOf(slot), 4, kDt);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(piece->isLocked);
}

TEST_F(PuzzlePieceTest, APieceOutsideAnyUiRootLogsAndStillDragsOnePixelAUnit) {
    Build();
    GameObject* loose = GameObject::Create("Loose");
    loose->AddComponent<Image>();
    auto* p = loose->AddComponent<PuzzlePiece>();
    // Checked before any step: the line is logged as soon as the component is added to the active
    // object.
    EXPECT_TRUE(h.Logged(LogLevel::Error, "PuzzlePiece must be inside a Canvas!"));
    EXPECT_EQ(h.CountLogged("PuzzlePiece must be inside a Canvas!"), 1u) << "the board's own piece is inside one";
    h.Step(kDt);
    PointerEventData e;
    e.delta = {30, -20};
    // The handlers are called directly, without going through the pointer. Both get the same
    // delta, and the result is (30, -20) rather than twice that, so beginning a drag does not move
    // the piece.
    p->OnBeginDrag(e);
    p->OnDrag(e);
    EXPECT_EQ(loose->transform().anchoredPosition, (Vec2{30, -20}));
    p->OnEndDrag(e);
    h.Advance(0.5, kDt);
    // Home is the position the object had before the drag, here the origin, and the glide works
    // without a canvas too.
    EXPECT_EQ(loose->transform().anchoredPosition, (Vec2{0, 0}));
}

}  // namespace
