/*
 * Checks a puzzle in which a slot takes whatever piece is dropped on it and nothing is judged
 * until CheckAnswers is called. A piece and its slot point at each other, and both links must
 * change together when the piece is dropped, dragged out, displaced or sent home. CheckAnswers
 * looks at the slots in the manager's list: an unfilled one ends the matter, wrong pieces may be
 * sent home, and a fully right list locks its pieces. Events are recorded with the state of the
 * pieces at that moment, so the tests also fix the order of these steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PuzzleFixture.h"
#include "Scripts/MiniGames/SubmitPuzzle/SubmitPuzzleManager.h"
#include "Scripts/MiniGames/SubmitPuzzle/SubmitPuzzlePiece.h"
#include "Scripts/MiniGames/SubmitPuzzle/SubmitPuzzleSlot.h"

using namespace puzzle_test;

namespace {

// Two slots expecting pieces 1 and 2; pieces 1, 2 and a spare 3 in a row below them.
class SubmitPuzzleTest : public ::testing::Test {
protected:
    engine::testing::Harness h{1920, 1080};
    Board b;
    std::vector<SubmitPuzzleSlot*> slots;
    std::vector<SubmitPuzzlePiece*> pieces;  // pieces[i] has pieceID i + 1
    SubmitPuzzleManager* manager = nullptr;
    std::vector<std::string> events;

    // `more` runs after the manager has its list and listeners but before the first frame, so a
    // test can replace the list or switch an option there.
    void Build(const std::function<void(Board&)>& more = {}) {
        slots.clear();
        pieces.clear();
        b = BuildBoard([&](Board& board) {
            for (int i = 0; i < 2; ++i) {
                // The slots' centres are at pixels (760, 790) and (1160, 790).
                slots.push_back(AddSlot<SubmitPuzzleSlot>(board, {-200.0f + 400.0f * static_cast<float>(i), 250}));
                slots.back()->expectedPieceID = i + 1;
            }
            for (int i = 0; i < 3; ++i) {
                // The pieces start at x = 560, 960 and 1360 with y = 240, well clear of the slots
                // and of each other.
                pieces.push_back(AddPiece<SubmitPuzzlePiece>(board, {-400.0f + 400.0f * static_cast<float>(i), -300}, i + 1));
                pieces.back()->dropSound = board.drop;
            }
            manager = GameObject::Create("Manager", board.root)->AddComponent<SubmitPuzzleManager>();
            // Only slots in this list are judged; being on the board is not enough.
            manager->targetSlots = {slots[0], slots[1]};
            manager->OnAllCorrectEvent.AddListener([this] { events.push_back(Snapshot("correct")); });
            manager->OnIncorrectEvent.AddListener([this] { events.push_back(Snapshot("incorrect")); });
            if (more) more(board);
        });
        h.Step(kDt);
    }

    // The event with what already holds when it is raised: which pieces are locked and which
    // are out of their slots.
    std::string Snapshot(const std::string& name) const {
        std::string s = name;
        for (const SubmitPuzzlePiece* p : pieces) {
            // L means locked and S means in a slot. "correct 1LS 2 3S" says that piece 1 is locked
            // in a slot, piece 2 is free and piece 3 sits unlocked in a slot.
            s += " " + std::to_string(p->pieceID) + (p->isLocked ? "L" : "") + (p->currentSlot ? "S" : "");
        }
        return s;
    }

    // Releases on the slot's centre, so it suits a slot whose centre is free. A piece already
    // lying there would take the release, and tests for that case aim at a corner. Both positions
    // are read at the call, so a piece that is still gliding can be picked up.
    void Put(SubmitPuzzlePiece* p, SubmitPuzzleSlot* s) { h.Drag(ScreenOf(p), ScreenOf(s), 4, kDt); }
    // Gives a glide time to finish. Links between pieces and slots change at once, so only checks
    // of positions need this.
    void Settle() { h.Advance(0.5, kDt); }
    // Compares exactly, so a glide has to end on the start position itself and not just near it.
    bool AtHome(const SubmitPuzzlePiece* p) const { return p->transform().anchoredPosition == p->startPosition; }
};

TEST_F(SubmitPuzzleTest, ADropPutsThePieceInTheSlotWithTheDropSound) {
    Build();
    // Piece 2 in the slot that expects piece 1: it is accepted like a right one, with the same
    // sound.
    Put(pieces[1], slots[0]);
    Settle();
    EXPECT_EQ(pieces[1]->currentSlot.get(), slots[0]);
    EXPECT_EQ(slots[0]->currentPiece.get(), pieces[1]);
    EXPECT_EQ(ScreenOf(pieces[1]), ScreenOf(slots[0]));
    EXPECT_FALSE(pieces[1]->isLocked) << "nothing is judged before Submit";
    EXPECT_EQ(OneShots(h), (std::vector<std::string>{"ambil", "taruh"}));
    EXPECT_TRUE(events.empty());
}

TEST_F(SubmitPuzzleTest, SubmitWithAnEmptySlotSaysSoAndMovesNothing) {
    Build();
    Put(pieces[1], slots[0]);  // wrong, but the other slot is empty
    Settle();
    // The unfilled slot decides before any piece is judged. The incorrect event is still raised,
    // but the log line differs and the wrong piece stays where it is.
    manager->CheckAnswers();
    Settle();
    EXPECT_TRUE(h.Logged(LogLevel::Info, "Not all slots are filled!"));
    EXPECT_FALSE(h.Logged("Puzzle is Incorrect!"));
    EXPECT_EQ(events, (std::vector<std::string>{"incorrect 1 2S 3"}));
    EXPECT_EQ(slots[0]->currentPiece.get(), pieces[1]);
    EXPECT_EQ(ScreenOf(pieces[1]), ScreenOf(slots[0]));
}

TEST_F(SubmitPuzzleTest, AWrongSubmitSendsEveryWrongPieceHomeThenReportsOnce) {
    Build([&](Board&) { manager->targetSlots = {slots[0], slots[1]}; });
    Put(pieces[1], slots[0]);
    Put(pieces[0], slots[1]);
    // Both pieces are wrong. All of them are released from their slots before the single event, so
    // a listener never sees a half-cleared board.
    manager->CheckAnswers();
    EXPECT_EQ(events, (std::vector<std::string>{"incorrect 1 2 3"})) << "both already out when the event comes";
    EXPECT_EQ(h.CountLogged("Puzzle is Incorrect!"), 1u);
    EXPECT_FALSE(slots[0]->currentPiece);
    EXPECT_FALSE(slots[1]->currentPiece);
    // No frame has run since the answer was checked, so a piece that was placed at home directly
    // would already be there.
    EXPECT_FALSE(AtHome(pieces[0])) << "they glide, they do not jump";
    Settle();
    EXPECT_TRUE(AtHome(pieces[0]));
    EXPECT_TRUE(AtHome(pieces[1]));
}

TEST_F(SubmitPuzzleTest, AWrongSubmitLeavesTheRightPiecesInTheirSlots) {
    Build();
    Put(pieces[0], slots[0]);  // right
    Put(pieces[2], slots[1]);  // the spare: wrong
    manager->CheckAnswers();
    Settle();
    // Piece 1 is right but shows no L: pieces are locked only when the whole list is right.
    EXPECT_EQ(events, (std::vector<std::string>{"incorrect 1S 2 3"}));
    EXPECT_EQ(slots[0]->currentPiece.get(), pieces[0]);
    EXPECT_TRUE(AtHome(pieces[2]));
    EXPECT_FALSE(pieces[0]->isLocked);
}

TEST_F(SubmitPuzzleTest, WithoutReturningIncorrectPiecesAWrongSubmitOnlyReports) {
    // With this off, a wrong answer leaves the links and positions alone; the log line and the
    // event still come.
    Build([&](Board&) { manager->returnIncorrectPieces = false; });
    Put(pieces[1], slots[0]);
    Put(pieces[0], slots[1]);
    manager->CheckAnswers();
    Settle();
    EXPECT_TRUE(h.Logged("Puzzle is Incorrect!"));
    EXPECT_EQ(events, (std::vector<std::string>{"incorrect 1S 2S 3"}));
    EXPECT_EQ(ScreenOf(pieces[1]), ScreenOf(slots[0]));
}

TEST_F(SubmitPuzzleTest, ARightSubmitLocksTheListedSlotsPiecesBeforeTheEvent) {
    // The second slot is left out of the list, so the spare in it can neither spoil the answer nor
    // be locked.
    Build([&](Board&) { manager->targetSlots = {slots[0]}; });
    Put(pieces[0], slots[0]);
    Put(pieces[2], slots[1]);  // a slot that is not listed: not judged, not locked
    manager->CheckAnswers();
    EXPECT_TRUE(h.Logged(LogLevel::Info, "Puzzle is Correct!"));
    EXPECT_EQ(events, (std::vector<std::string>{"correct 1LS 2 3S"}));
    // Asked again, the same locked pieces give the same answer.
    manager->CheckAnswers();
    // Locking does not end the puzzle for the manager: a second call raises the event again.
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(events.back(), "correct 1LS 2 3S");
}

TEST_F(SubmitPuzzleTest, NoListedSlotsCountsAsCorrect) {
    Build([&](Board&) { manager->targetSlots.clear(); });
    // An empty list holds no unfilled slot and no wrong piece, so the answer is right, and no
    // piece gets locked.
    manager->CheckAnswers();
    EXPECT_TRUE(h.Logged("Puzzle is Correct!"));
    EXPECT_EQ(events, (std::vector<std::string>{"correct 1 2 3"}));
}

TEST_F(SubmitPuzzleTest, ANewcomerSendsTheOccupantHome) {
    Build();
    Put(pieces[1], slots[0]);
    // On a corner of the slot: the occupant takes the hits it covers.
    h.Drag(ScreenOf(pieces[0]), ScreenOf(slots[0]) + Vec2{70, 70}, 4, kDt);
    // The old piece loses its slot at the moment of the drop, before its glide ends. Otherwise two
    // pieces would claim one slot.
    EXPECT_FALSE(pieces[1]->currentSlot);
    EXPECT_EQ(slots[0]->currentPiece.get(), pieces[0]);
    EXPECT_EQ(pieces[0]->currentSlot.get(), slots[0]);
    // Two grabs and two drops: being displaced makes no sound.
    EXPECT_EQ(OneShots(h), (std::vector<std::string>{"ambil", "taruh", "ambil", "taruh"}));
    Settle();
    EXPECT_TRUE(AtHome(pieces[1]));
    EXPECT_EQ(ScreenOf(pieces[0]), ScreenOf(slots[0]));
}

TEST_F(SubmitPuzzleTest, APieceDraggedOutOfItsSlotAndLetGoGoesHome) {
    Build();
    Put(pieces[0], slots[0]);
    // The screen's centre is free ground: the slots begin at y = 710 and the pieces in the row end
    // at y = 290, so no slot gets this drop.
    h.Drag(ScreenOf(pieces[0]), {960, 540}, 4, kDt);
    EXPECT_FALSE(slots[0]->currentPiece);
    EXPECT_FALSE(pieces[0]->currentSlot);
    Settle();
    EXPECT_TRUE(AtHome(pieces[0]));
}

TEST_F(SubmitPuzzleTest, AfterARightSubmitLockedPiecesStayAndSparesAreTurnedAway) {
    Build();
    Put(pieces[0], slots[0]);
    Put(pieces[1], slots[1]);
    manager->CheckAnswers();
    ASSERT_TRUE(pieces[0]->isLocked);
    // Counted after both pieces are placed, so that only the sounds of the two later drags make a
    // difference.
    const std::size_t sounds = OneShots(h).size();
    // On a corner of the slot the locked piece leaves free.
    h.Drag(ScreenOf(pieces[2]), ScreenOf(slots[0]) + Vec2{70, 70}, 4, kDt);
    // The slot refuses a newcomer while its occupant is locked, whereas an unlocked occupant would
    // be sent home.
    EXPECT_EQ(slots[0]->currentPiece.get(), pieces[0]);
    EXPECT_FALSE(pieces[2]->currentSlot);
    Settle();
    EXPECT_TRUE(AtHome(pieces[2]));
    EXPECT_EQ(OneShots(h).size(), sounds + 1) << "the spare's grab, no drop";
    // A locked piece neither sounds nor moves.
    h.Drag(ScreenOf(pieces[0]), {960, 540}, 4, kDt);
    Settle();
    EXPECT_EQ(ScreenOf(pieces[0]), ScreenOf(slots[0]));
    EXPECT_EQ(slots[0]->currentPiece.get(), pieces[0]);
    EXPECT_EQ(OneShots(h).size(), sounds + 1);
}

TEST_F(SubmitPuzzleTest, AHiddenPieceSentHomeIsThereAtOnce) {
    Build();
    Put(pieces[0], slots[0]);
    pieces[0]->gameObject().SetActive(false);
    // An inactive object cannot run a glide, so the piece is put at its start position directly
    // and its slot is released as usual. No step is needed before the checks.
    pieces[0]->ReturnToStart();
    EXPECT_TRUE(AtHome(pieces[0]));
    EXPECT_FALSE(slots[0]->currentPiece);
    EXPECT_FALSE(h.Logged(LogLevel::Error, "A routine cannot start")) << "no glide was tried";
}

TEST_F(SubmitPuzzleTest, AnUnsetSlotEntryCountsAsUnfilled) {
    Build();
    Put(pieces[0], slots[0]);
    Put(pieces[1], slots[1]);
    // Both real slots hold the right piece, so the empty entry alone is what makes the answer
    // incorrect.
    manager->targetSlots = {slots[0], nullptr, slots[1]};
    manager->CheckAnswers();
    EXPECT_TRUE(h.Logged("Not all slots are filled!"));
    EXPECT_EQ(events, (std::vector<std::string>{"incorrect 1S 2S 3"}));
    // A slot that is gone counts the same.
    manager->targetSlots = {slots[0], slots[1]};
    // The step after this lets the removal take effect. The manager's list still has the entry,
    // and slots[1] is not used again in this test.
    engine::Destroy(&slots[1]->gameObject());
    h.Step(kDt);
    manager->CheckAnswers();
    // One line from the unset entry and one from the removed slot, since the log is not cleared in
    // between.
    EXPECT_EQ(h.CountLogged("Not all slots are filled!"), 2u);
}

TEST_F(SubmitPuzzleTest, ASlotListedTwiceIsJudgedTwiceWithoutAFalseAnswer) {
    Build();
    Put(pieces[1], slots[0]);  // wrong
    Put(pieces[0], slots[1]);  // wrong too
    manager->targetSlots = {slots[0], slots[0], slots[1]};
    // The first entry sends piece 2 home. The second must not turn the result into "not all slots
    // are filled", and the third must still be judged so that piece 1 leaves too.
    manager->CheckAnswers();  // the second entry finds its slot already emptied
    EXPECT_EQ(h.CountLogged("Puzzle is Incorrect!"), 1u);
    EXPECT_EQ(events, (std::vector<std::string>{"incorrect 1 2 3"}));
    // Listed twice and right: right.
    Put(pieces[0], slots[0]);
    // There is no Settle after the wrong answer, so the pieces are taken up again while they may
    // still be on their way home.
    Put(pieces[1], slots[1]);
    manager->CheckAnswers();
    EXPECT_TRUE(h.Logged("Puzzle is Correct!"));
    // Locking the same piece a second time through the repeated entry changes nothing.
    EXPECT_EQ(events.back(), "correct 1LS 2LS 3");
}

TEST_F(SubmitPuzzleTest, APieceOutsideAnyUiRootLogsItsOwnLine) {
    Build();
    GameObject* loose = GameObject::Create("Loose");
    // The check for a canvas needs nothing but the component, so the object gets no image.
    loose->AddComponent<SubmitPuzzlePiece>();
    EXPECT_TRUE(h.Logged(LogLevel::Error, "SubmitPuzzlePiece must be inside a Canvas!"));
    // The three pieces on the board are inside a canvas and add no line of their own.
    EXPECT_EQ(h.CountLogged("SubmitPuzzlePiece must be inside a Canvas!"), 1u);
}

}  // namespace
