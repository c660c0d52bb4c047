// The two puzzle screens played as a child would: pieces and cards dragged with a finger, the
// spoken hint, the feedback, the celebration and the panel to play again; and their layout at the
// three screen shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Scripts/MiniGames/Puzzle/PuzzleManager.h"
#include "Scripts/MiniGames/Puzzle/PuzzlePiece.h"
#include "Scripts/MiniGames/Puzzle/PuzzleSlot.h"
#include "Scripts/MiniGames/SubmitPuzzle/SubmitPuzzleManager.h"
#include "Scripts/MiniGames/SubmitPuzzle/SubmitPuzzlePiece.h"
#include "Scripts/MiniGames/SubmitPuzzle/SubmitPuzzleSlot.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/RectTransform.h"
#include "engine/Math/Rect.h"
#include "engine/Platform/SceneManager.h"
#include "engine/UI/Button.h"
#include "engine/UI/TextLabel.h"
#include "scenes/Games.h"
#include "scenes/Puzzle/PuzzleScene.h"
#include "scenes/SubmitPuzzle/SubmitPuzzleScene.h"
#include "tests/support/GameHarness.h"

namespace {

using namespace engine;

// A sixteenth is exact in binary, so adding up steps brings in no rounding: 0.5 s is exactly eight
// of them.
constexpr double kDt = 1.0 / 16;

// Takes the transform's position as the centre. Drags start and end there, and the tests compare
// these points exactly.
Vec2 Centre(const Component* c) {
    const Vec3 p = c->transform().position();
    return {p.x, p.y};
}

// Corners 0 and 2 are taken as the lowest and highest corner, which holds for upright rectangles.
// A turned or mirrored one would give a wrong or negative size.
Rect ScreenRect(const Component* c) {
    const auto k = c->transform().GetWorldCorners();
    return {k[0].x, k[0].y, k[2].x - k[0].x, k[2].y - k[0].y};
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: one ending at
// x = 10 and one starting at x = 10 fail 10 < 10.
bool Overlap(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// Searches the harness's whole record and accepts either way of playing. It tells that a clip was
// played, not when or how often.
bool Played(const engine::testing::Harness& h, std::string_view clip) {
    return std::any_of(h.audio().begin(), h.audio().end(), [&](const AudioEvent& e) {
        return (e.kind == AudioEvent::Kind::Play || e.kind == AudioEvent::Kind::OneShot) && e.clip == clip;
    });
}

// Has no SetUp of its own: the jigsaw test calls Open itself, while SubmitScreenTest does so in
// its SetUp. The other helpers need an open screen.
class PuzzleScreenTest : public ::testing::Test {
protected:
    pelomar::testing::GameHarness h{1920, 1080};

    // A failed load returns from Open alone. A test that calls it directly would run on, whereas
    // from SetUp gtest skips the test body.
    void Open(std::string_view scene) {
        ASSERT_TRUE(h.LoadScene(scene));
        h.Step(kDt);
        h.Step(kDt);
    }
    // Looked up anew on each call, so it still finds the right screen after "Main lagi" has loaded
    // the scene again. "Permainan" must exist, as the result is dereferenced unchecked.
    RectTransform& Root() const { return *GameObject::Find("Permainan")->transform().parent(); }
    // The drag starts wherever the piece is at the time of the call. The wait comes before the
    // return, so callers see where the piece came to rest and not a point on its way.
    void DragTo(const Component* piece, Vec2 to) {
        h.Drag(Centre(piece), to, 6, kDt);
        h.Advance(0.5, kDt);  // any glide home is over
    }
    // The two steps after the tap let what it set off happen before the caller looks.
    void TapAt(Vec2 p) {
        h.Tap(p);
        h.Step(kDt);
        h.Step(kDt);
    }
    // Collects the slots again on each call. Pointers kept from before a reload belong to the old
    // screen and must not be used.
    template <class Slot>
    std::vector<Slot*> Slots() const {
        return Root().gameObject().GetComponentsInChildren<Slot>();
    }
    template <class Piece>
    std::vector<Piece*> Pieces() const {
        return Root().gameObject().GetComponentsInChildren<Piece>();
    }
};

// ------------------------------------------------------------------ the jigsaw

TEST_F(PuzzleScreenTest, JigsawPiecesLockOnlyInTheirOwnPlaceAndTheWholePictureWins) {
    Open(scenes::kPuzzleScene);
    // Nothing has been touched yet, so the opening itself must have spoken the hint.
    EXPECT_TRUE(Played(h, "puzzle_hint_1"));
    auto pieces = Pieces<PuzzlePiece>();
    auto slots = Slots<PuzzleSlot>();
    // The counts are asserted, not just expected, because the code below indexes the list and
    // looks slots up by id.
    ASSERT_EQ(pieces.size(), 6u);
    ASSERT_EQ(slots.size(), 6u);
    EXPECT_EQ(GameObject::FindObjectOfType<PuzzleManager>()->totalPiecesRequired, 6);
    // The id must belong to a slot, because the search result is dereferenced without a comparison
    // with end().
    auto slotFor = [&](int id) {
        return *std::find_if(slots.begin(), slots.end(), [id](PuzzleSlot* s) { return s->slotID == id; });
    };

    // A wrong place sends the piece back to where it waited.
    const Vec2 home = pieces[0]->transform().anchoredPosition;
    // Picks a slot that cannot be the piece's own: piece 0 goes to slot 1, any other piece, say 3,
    // to slot 0.
    DragTo(pieces[0], Centre(slotFor(pieces[0]->pieceID == 0 ? 1 : 0)));
    EXPECT_FALSE(pieces[0]->isLocked);
    // An exact comparison: the piece must end on its starting point, not merely near it.
    EXPECT_EQ(pieces[0]->transform().anchoredPosition, home);
    EXPECT_TRUE(Played(h, "Ambil"));

    // The panel is checked before each drop, the sixth included, so five locked pieces must not be
    // enough to win.
    for (PuzzlePiece* p : pieces) {
        ASSERT_FALSE(Root().Find("PanelMenang")->gameObject().activeSelf()) << "not yet";
        PuzzleSlot* own = slotFor(p->pieceID);
        DragTo(p, Centre(own));
        EXPECT_TRUE(p->isLocked) << p->gameObject().name;
        // The drop already aimed at the slot's centre, and the locked piece must now lie on it
        // exactly.
        EXPECT_EQ(Centre(p), Centre(own));
    }
    EXPECT_TRUE(Played(h, "Benar"));
    EXPECT_TRUE(Root().Find("PanelMenang")->gameObject().activeSelf());
    // DragTo has let half a second pass since the last drop, and the celebration must still be
    // there. It removes itself later.
    EXPECT_NE(Root().Find("Celebration"), nullptr);
    EXPECT_TRUE(Played(h, "puzzle_win_1")) << "the praise is spoken";

    // "Main lagi": the same screen, fresh.
    TapAt(Centre(Root().Find("PanelMenang/Kartu/MainLagi")));
    // More steps on top of TapAt's two, so that the newly loaded scene has started before it is
    // looked at.
    h.Step(kDt);
    h.Step(kDt);
    EXPECT_EQ(SceneManager::GetActiveScene().name, scenes::kPuzzleScene);
    // The pieces are fetched again because the list above points into the scene that was replaced.
    for (PuzzlePiece* p : Pieces<PuzzlePiece>()) EXPECT_FALSE(p->isLocked);
    EXPECT_FALSE(Root().Find("PanelMenang")->gameObject().activeSelf());
}

// ------------------------------------------------------------------ the answer puzzle

class SubmitScreenTest : public PuzzleScreenTest {
protected:
    void SetUp() override { Open(scenes::kSubmitPuzzleScene); }
    // Finds a card by the exact words on its face and gives nullptr when none matches. The tests
    // pass the result straight to DragTo, so the texts below must agree with the cards letter for
    // letter.
    SubmitPuzzlePiece* Card(std::string_view text) const {
        for (SubmitPuzzlePiece* p : Pieces<SubmitPuzzlePiece>()) {
            if (p->transform().Find("Teks")->gameObject().GetComponent<TextLabel>()->text() == text) return p;
        }
        return nullptr;
    }
    // Places are numbered from 1: Place(1) is the object "Tempat1", Place(4) is "Tempat4".
    SubmitPuzzleSlot* Place(int number) const {
        return Root().Find("Tempat" + std::to_string(number))->gameObject().GetComponent<SubmitPuzzleSlot>();
    }
    std::string Feedback() const { return Root().Find("Umpan")->gameObject().GetComponent<TextLabel>()->text(); }
    void Check() { TapAt(Centre(Root().Find("Periksa"))); }
};

// The first four texts, in this order, are the winning answer for places 1 to 4. kLift is a card
// left over from that answer.
const char* const kDrop = "Merunduk";
const char* const kCover = "Berlindung di bawah meja";
const char* const kHold = "Berpegangan";
const char* const kOut = "Setelah gempa berhenti, keluar dengan tenang ke titik kumpul";
const char* const kLift = "Naik lift";

// Six cards for four places means two are left over even when the answer is right. One of them,
// "Berdiri di dekat jendela", is used in this test alone.
TEST_F(SubmitScreenTest, OpensWithFourPlacesSixCardsAndTheQuestionSpoken) {
    EXPECT_EQ(Slots<SubmitPuzzleSlot>().size(), 4u);
    EXPECT_EQ(Pieces<SubmitPuzzlePiece>().size(), 6u);
    for (const char* t : {kDrop, kCover, kHold, kOut, kLift, "Berdiri di dekat jendela"}) EXPECT_NE(Card(t), nullptr) << t;
    EXPECT_TRUE(Played(h, "submit_hint_1"));
    EXPECT_EQ(Feedback(), "");
}

// One place of four is filled, and with the right card, yet the check must ask for the rest
// instead of judging it.
TEST_F(SubmitScreenTest, CheckingTooEarlyAsksToFillEveryPlace) {
    DragTo(Card(kDrop), Centre(Place(1)));
    Check();
    EXPECT_EQ(Feedback(), "Isi dulu semua kotaknya, ya!");
    EXPECT_TRUE(Played(h, "Ups"));
    EXPECT_TRUE(Played(h, "submit_empty_1"));
    EXPECT_EQ(Place(1)->currentPiece.get(), Card(kDrop)) << "nothing moves";
}

// Places 1 and 3 hold their right cards, 2 and 4 do not. The card in place 4 is part of the answer
// but belongs in place 2, so being a right card is not enough to stay.
TEST_F(SubmitScreenTest, AWrongOrderSendsTheWrongCardsBackAndSaysTryAgain) {
    DragTo(Card(kDrop), Centre(Place(1)));
    DragTo(Card(kLift), Centre(Place(2)));
    DragTo(Card(kHold), Centre(Place(3)));
    DragTo(Card(kCover), Centre(Place(4)));
    // All four must be filled first, or the check would give the "fill every place" answer and
    // this test would look at the wrong case.
    for (int i = 1; i <= 4; ++i) ASSERT_TRUE(Place(i)->currentPiece) << "place " << i;
    Check();
    // Time for the rejected cards to get home before their positions are compared with
    // startPosition.
    h.Advance(0.5, kDt);
    EXPECT_EQ(Feedback(), "Belum tepat. Ayo coba lagi!");
    EXPECT_TRUE(Played(h, "submit_wrong_1"));
    EXPECT_EQ(Place(1)->currentPiece.get(), Card(kDrop));
    EXPECT_EQ(Place(3)->currentPiece.get(), Card(kHold));
    EXPECT_FALSE(Place(2)->currentPiece);
    EXPECT_FALSE(Place(4)->currentPiece);
    EXPECT_EQ(Card(kLift)->transform().anchoredPosition, Card(kLift)->startPosition);
}

// The link between card and place is kept on both sides, so the test looks at both: the place must
// name the new card, and the ousted card must no longer name the place.
TEST_F(SubmitScreenTest, ACardDroppedRightOnAnotherTakesItsPlace) {
    DragTo(Card(kLift), Centre(Place(2)));
    DragTo(Card(kCover), Centre(Place(2)));  // on the lift card itself
    EXPECT_EQ(Place(2)->currentPiece.get(), Card(kCover));
    EXPECT_FALSE(Card(kLift)->currentSlot);
    EXPECT_EQ(Card(kLift)->transform().anchoredPosition, Card(kLift)->startPosition);
}

// Only Check's own steps pass before the results are read, so locking, panel and celebration must
// follow the tap without delay.
TEST_F(SubmitScreenTest, TheRightOrderLocksTheCardsAndCelebrates) {
    DragTo(Card(kDrop), Centre(Place(1)));
    DragTo(Card(kCover), Centre(Place(2)));
    DragTo(Card(kHold), Centre(Place(3)));
    DragTo(Card(kOut), Centre(Place(4)));
    Check();
    for (const char* t : {kDrop, kCover, kHold, kOut}) EXPECT_TRUE(Card(t)->isLocked) << t;
    EXPECT_TRUE(Root().Find("PanelMenang")->gameObject().activeSelf());
    EXPECT_NE(Root().Find("Celebration"), nullptr);
    EXPECT_TRUE(Played(h, "submit_win_1"));
}

// ------------------------------------------------------------------ layout and menu

// Every button and every piece whole on screen at 4:3, 16:10 and 16:9; no piece waiting on the
// board or under a button, and no two waiting pieces on top of each other.
TEST(PuzzleScreensLayout, EverythingIsOnScreenAndApartAtEveryShape) {
    for (std::string_view scene : {scenes::kPuzzleScene, scenes::kSubmitPuzzleScene}) {
        for (auto [w, hgt] : {std::pair{800, 600}, std::pair{1280, 800}, std::pair{1920, 1080}}) {
            // A new harness for each of the six passes, two scenes at three sizes, so nothing is
            // carried over from one shape to the next.
            pelomar::testing::GameHarness h{w, hgt};
            ASSERT_TRUE(h.LoadScene(scene));
            h.Step(kDt);
            GameObject& root = *GameObject::Find("Permainan")->parent();
            const std::string where = std::string(scene) + " at " + std::to_string(w) + "x" + std::to_string(hgt);
            std::vector<Rect> taken;  // buttons and places
            for (Button* b : root.GetComponentsInChildren<Button>()) taken.push_back(ScreenRect(b));
            // Both kinds of slot, and below both kinds of piece, are asked for in either scene, so
            // one loop body serves both screens.
            for (auto* s : root.GetComponentsInChildren<PuzzleSlot>()) taken.push_back(ScreenRect(s));
            for (auto* s : root.GetComponentsInChildren<SubmitPuzzleSlot>()) taken.push_back(ScreenRect(s));
            std::vector<Rect> pieces;
            for (auto* p : root.GetComponentsInChildren<PuzzlePiece>()) pieces.push_back(ScreenRect(p));
            for (auto* p : root.GetComponentsInChildren<SubmitPuzzlePiece>()) pieces.push_back(ScreenRect(p));
            // With an empty list the loops below would check nothing and the test would pass.
            ASSERT_FALSE(pieces.empty()) << where;
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                const Rect& r = pieces[i];
                // Pieces get no tolerance at the screen's edge, unlike the buttons and places
                // further down.
                EXPECT_TRUE(r.xMin() >= 0 && r.yMin() >= 0 && r.xMax() <= w && r.yMax() <= hgt) << where << " piece " << i;
                for (const Rect& t : taken) EXPECT_FALSE(Overlap(r, t)) << where << " piece " << i;
                // Comparing only with earlier pieces takes each pair once: six pieces give 15
                // comparisons, and none is compared with itself.
                for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(r, pieces[j])) << where << " pieces " << j << ", " << i;
            }
            for (const Rect& t : taken) {
                // Half a pixel of slack for rounding: a left edge at -0.3 passes, one at -0.6
                // fails.
                EXPECT_TRUE(t.xMin() >= -0.5f && t.yMin() >= -0.5f && t.xMax() <= w + 0.5f && t.yMax() <= hgt + 0.5f)
                    << where;
            }
        }
    }
}

TEST(PuzzleScreensMenu, TheMenuHasBothTiles) {
    const auto games = scenes::Games();
    // A tile counts only when scene and title match in the same entry and that entry has a
    // picture.
    auto listed = [&](std::string_view scene, std::string_view title) {
        return std::any_of(games.begin(), games.end(), [&](const scenes::GameEntry& g) {
            return g.scene == scene && g.title == title && g.picture != nullptr;
        });
    };
    EXPECT_TRUE(listed(scenes::kPuzzleScene, "Susun Puzzle"));
    EXPECT_TRUE(listed(scenes::kSubmitPuzzleScene, "Puzzle Jawaban"));
}

}  // namespace
