/*
 * Drives food cards with press, move and release input on a headless 1920 x 1080 harness and
 * checks where each card ends: its parent, sibling index, zone, opacity and place. The fixture
 * builds a board of four foods and runs one frame, which makes the cards, so its tests start with
 * a full tray. Moves and steps alternate because the tray closes a gap only in a frame after the
 * card has left it. The setup test at the end needs no board and works on bare objects.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/UI/PointerEventData.h"
#include "engine/UI/PointerHandlers.h"
#include "GIFixture.h"

using namespace gi_test;

namespace {

class DraggableFoodItemTest : public ::testing::Test {
protected:
    engine::testing::Harness h{1920, 1080};
    GIBoard s;

    void SetUp() override {
        // One draw per food: a draw of 0 swaps each entry with itself, so the sibling indexes
        // below can be named in advance.
        h.ScriptRandom({0, 0, 0, 0});  // the shuffle keeps the order: Apel, Nasi putih, Susu, Donat
        s = BuildBoard({MakeFood("Apel", GICategory::LowGI), MakeFood("Nasi putih", GICategory::HighGI),
                        MakeFood("Susu", GICategory::LowGI), MakeFood("Donat", GICategory::HighGI)});
        h.Step(kDt);
    }

    DraggableFoodItem* apel() const { return s.Card("Apel"); }
    static float Alpha(const DraggableFoodItem* c) { return c->GetComponent<CanvasGroup>()->alpha; }
    static bool Blocks(const DraggableFoodItem* c) { return c->GetComponent<CanvasGroup>()->blocksRaycasts; }
};

TEST_F(DraggableFoodItemTest, CardDroppedOnAZoneLiesAtItsCentreOpaqueAgain) {
    DragCard(h, apel(), s.lowZone);
    EXPECT_EQ(apel()->CurrentZone().get(), s.lowZone);
    EXPECT_EQ(apel()->transform().parent(), &s.lowZone->transform());
    const Vec3 local = apel()->transform().localPosition();
    EXPECT_FLOAT_EQ(local.x, 0);
    EXPECT_FLOAT_EQ(local.y, 0);
    EXPECT_FLOAT_EQ(local.z, 0);
    EXPECT_FLOAT_EQ(Alpha(apel()), 1.0f);
    EXPECT_TRUE(Blocks(apel()));
}

// The canvas scale is 2, so a finger travel of 100 by 60 pixels must come out as 50 by 30 canvas
// units, while the card's screen position still matches the finger.
TEST_F(DraggableFoodItemTest, WhileCarriedTheCardFollowsTheFingerAtHalfTheScreenPixels) {
    DraggableFoodItem* card = apel();
    const Vec2 start = ScreenPoint(*card);
    h.Press(start);
    h.Step(kDt);
    h.Move(start + Vec2{20, 0});  // past the drag threshold: the drag begins
    h.Step(kDt);
    EXPECT_EQ(card->transform().parent(), &s.board->transform()) << "lifted above the tray";
    EXPECT_EQ(card->transform().GetSiblingIndex(), static_cast<int>(s.board->childCount()) - 1);
    EXPECT_FLOAT_EQ(Alpha(card), 0.6f);
    // A carried card that still blocked raycasts would itself be what the pointer hits, hiding the
    // zone beneath it from the drop.
    EXPECT_FALSE(Blocks(card));
    EXPECT_EQ(card->CurrentZone().get(), nullptr);

    // Measured after the drag has begun, so the 20 pixels spent on the threshold stay out of the
    // difference. The screen check further down counts from the press and does include them.
    const Vec2 before = card->transform().anchoredPosition;
    h.Move(start + Vec2{120, 60});  // 100 and 60 screen pixels further
    h.Step(kDt);
    const Vec2 moved = card->transform().anchoredPosition - before;
    EXPECT_FLOAT_EQ(moved.x, 50);
    EXPECT_FLOAT_EQ(moved.y, 30);
    // The finger and the card stay together on the screen.
    EXPECT_NEAR(ScreenPoint(*card).x, start.x + 120, 1e-3);
    EXPECT_NEAR(ScreenPoint(*card).y, start.y + 60, 1e-3);

    h.Release(start + Vec2{120, 60});
    h.Step(kDt);
    EXPECT_FLOAT_EQ(Alpha(card), 1.0f);
    EXPECT_TRUE(Blocks(card));
}

TEST_F(DraggableFoodItemTest, CardDroppedOnNothingTakesBackItsSlotAfterTheTrayReflowed) {
    DraggableFoodItem* card = s.Card("Nasi putih");
    const Vec2 slot = card->transform().anchoredPosition;
    const Vec2 slotOnScreen = ScreenPoint(*card);
    const Vec2 start = ScreenPoint(*card);
    // In pixels the zones cover x 160 to 760 and 1160 to 1760, so x = 960 misses both, and the
    // tray ends at y = 300.
    const Vec2 between = {960, 700};  // above the tray, between the zones

    h.Press(start);
    h.Step(kDt);
    h.Move(between);
    h.Step(kDt);
    h.Step(kDt);  // the tray closes the gap while the card is away
    ASSERT_EQ(s.TrayCards().size(), 3u);
    EXPECT_EQ(s.TrayCards()[1], s.Card("Susu"));
    EXPECT_FLOAT_EQ(s.Card("Susu")->transform().anchoredPosition.x, slot.x) << "Susu moved into the gap";

    h.Release(between);
    h.Step(kDt);
    EXPECT_EQ(card->transform().parent(), s.tray);
    EXPECT_EQ(card->transform().GetSiblingIndex(), 1);
    EXPECT_EQ(card->CurrentZone().get(), nullptr);
    EXPECT_EQ(card->transform().anchoredPosition, slot);
    h.Step(kDt);
    EXPECT_EQ(card->transform().anchoredPosition, slot) << "the layout agrees";
    EXPECT_EQ(ScreenPoint(*card), slotOnScreen);
    EXPECT_EQ(s.TrayCards(), (std::vector<DraggableFoodItem*>{apel(), card, s.Card("Susu"), s.Card("Donat")}));
}

TEST_F(DraggableFoodItemTest, CardMovedFromZoneToZoneOverACardLyingThereEndsInTheSecondZone) {
    DraggableFoodItem* nasi = s.Card("Nasi putih");
    // Taken while all four cards lie in the tray. Apel is first in it, so this slot is also right
    // at the end, when Nasi putih is still away in the zone.
    const Vec2 slot = apel()->transform().anchoredPosition;
    DragCard(h, apel(), s.highZone);
    DragCard(h, nasi, s.lowZone);
    ASSERT_EQ(nasi->CurrentZone().get(), s.lowZone);

    // Apel is dropped right on top of Nasi putih: the drop still reaches the zone under it.
    DragCard(h, apel(), ScreenPoint(*nasi));
    EXPECT_EQ(apel()->CurrentZone().get(), s.lowZone);
    EXPECT_EQ(apel()->transform().parent(), &s.lowZone->transform());
    EXPECT_EQ(apel()->transform().GetSiblingIndex(), 1) << "the last dropped is drawn on top";
    EXPECT_EQ(nasi->CurrentZone().get(), s.lowZone);

    // Lifted out of the zone and let go on nothing, it goes to the tray, never back to the zone.
    DragCard(h, apel(), Vec2{960, 700});
    EXPECT_EQ(apel()->CurrentZone().get(), nullptr);
    EXPECT_EQ(apel()->transform().parent(), s.tray);
    EXPECT_EQ(apel()->transform().GetSiblingIndex(), 0);
    EXPECT_EQ(apel()->transform().anchoredPosition, slot);
}

TEST_F(DraggableFoodItemTest, ThreeCardsOnOneZoneAllSitAtItsCentreLastOnTop) {
    // Each DragCard ends with a layout frame, and the next start point is read after it, so Susu
    // and Donat are picked up from where the reflowed tray has put them.
    for (const char* name : {"Apel", "Susu", "Donat"}) DragCard(h, s.Card(name), s.lowZone);
    const RectTransform& zone = s.lowZone->transform();
    ASSERT_EQ(zone.childCount(), 3u);
    EXPECT_EQ(zone.GetChild(2), &s.Card("Donat")->transform());
    for (const char* name : {"Apel", "Susu", "Donat"}) {
        EXPECT_EQ(s.Card(name)->CurrentZone().get(), s.lowZone) << name;
        EXPECT_EQ(ScreenPoint(*s.Card(name)), ScreenPoint(*s.lowZone)) << name;
    }
}

TEST_F(DraggableFoodItemTest, ASecondFingerOnACarriedCardIsIgnored) {
    DraggableFoodItem* card = apel();
    const Vec2 start = ScreenPoint(*card);
    // Both fingers come down on the card before either moves.
    h.Press(start, 1);
    // Five pixels off the centre is still well inside a card 200 pixels wide, so both fingers
    // press the same card.
    h.Press(start + Vec2{5, 5}, 2);
    h.Step(kDt);
    h.Move(start + Vec2{40, 40}, 1);
    h.Step(kDt);
    ASSERT_EQ(card->transform().parent(), &s.board->transform());
    const Vec2 carried = card->transform().anchoredPosition;

    // The second finger passes its threshold: no new lift, no movement.
    h.Move(start + Vec2{205, 305}, 2);
    h.Step(kDt);
    EXPECT_EQ(card->transform().parent(), &s.board->transform()) << "not lifted a second time";
    // Had the second finger counted, its 200 by 300 pixels would have carried the card 100 by 150
    // units.
    EXPECT_EQ(card->transform().anchoredPosition, carried);

    // It lets go over the high zone: the card stays on the first finger.
    h.Release(ScreenPoint(*s.highZone), 2);
    h.Step(kDt);
    EXPECT_EQ(card->CurrentZone().get(), nullptr);
    EXPECT_FLOAT_EQ(Alpha(card), 0.6f);

    h.Move(start + Vec2{100, 40}, 1);
    h.Step(kDt);
    // From 40 to 100 pixels is 60 on the screen, hence 30 units: the first finger still steers
    // after the second has gone.
    EXPECT_FLOAT_EQ(card->transform().anchoredPosition.x, carried.x + 30);

    // The first finger lets go on nothing: the card finds the tray again.
    h.Release(start + Vec2{100, 40}, 1);
    h.Step(kDt);
    EXPECT_EQ(card->transform().parent(), s.tray);
    // The origin must be the one from the first lift, when the card lay first in the tray; by the
    // time the second finger moved, its parent was already the board.
    EXPECT_EQ(card->transform().GetSiblingIndex(), 0);
    EXPECT_FLOAT_EQ(Alpha(card), 1.0f);
    EXPECT_TRUE(Blocks(card));
}

// Something draggable that is no food card.
struct Sticker : Component, IDragHandler {
    // Left empty so that the sticker never moves itself; a new parent could then only be the
    // zone's doing.
    void OnDrag(PointerEventData&) override {}
};

TEST_F(DraggableFoodItemTest, AZoneIgnoresDropsOfAnythingButACard) {
    GameObject* sticker = GameObject::Create("Sticker", s.board);
    sticker->transform().anchoredPosition = {0, 200};
    sticker->transform().sizeDelta = {60, 60};
    sticker->AddComponent<Image>()->raycastTarget = true;
    sticker->AddComponent<Sticker>();
    DragCard(h, apel(), s.lowZone);
    h.Step(kDt);

    h.Drag(ScreenPoint(*sticker->GetComponent<Image>()), ScreenPoint(*s.lowZone), 4, kDt);
    h.Step(kDt);
    EXPECT_EQ(sticker->transform().parent(), &s.board->transform());
    EXPECT_EQ(s.lowZone->transform().childCount(), 1u);
    EXPECT_EQ(apel()->CurrentZone().get(), s.lowZone);
}

// The card is made straight under a zone and never dragged, so it has no tray place to go back to.
// It then keeps the parent SetAssignedZone gave it, the high zone, and loses only the assignment.
TEST_F(DraggableFoodItemTest, ReturnToOriginWithoutATrayPlaceOnlyClearsTheZone) {
    GameObject* loose = GameObject::Create("Loose", &s.lowZone->gameObject());
    loose->AddComponent<CanvasGroup>();
    auto* card = loose->AddComponent<DraggableFoodItem>();
    card->SetAssignedZone(s.highZone);
    ASSERT_EQ(card->CurrentZone().get(), s.highZone);
    card->ReturnToOrigin();
    EXPECT_EQ(card->CurrentZone().get(), nullptr);
    EXPECT_EQ(card->transform().parent(), &s.highZone->transform());
}

TEST(DraggableFoodItemSetupTest, ShowsTheFoodsPictureAndNameOrKeepsTheTemplatesOwn) {
    engine::testing::Harness h{1920, 1080};
    Sprite* plate = MakePicture("plate");
    Sprite* apple = MakePicture("apple");
    GameObject* o = GameObject::Create("Card", &h.canvas()->gameObject());
    Image* icon = o->AddComponent<Image>();
    icon->SetSprite(plate);
    TextLabel* label = GameObject::Create("Name", o)->AddComponent<TextLabel>();
    label->SetText("?");
    auto* card = o->AddComponent<DraggableFoodItem>();
    card->iconImage = icon;
    card->nameText = label;

    GIMiniGameItemData* plain = MakeFood("Kacang tanah", GICategory::LowGI);
    card->Setup(plain);
    EXPECT_EQ(card->ItemData().get(), plain);
    EXPECT_EQ(icon->sprite().get(), plate) << "no picture: the template's stays";
    EXPECT_EQ(label->text(), "Kacang tanah");

    card->Setup(MakeFood("Apel", GICategory::LowGI, {}, apple));
    EXPECT_EQ(icon->sprite().get(), apple);
    EXPECT_EQ(label->text(), "Apel");

    // Without its picture and label set, only the food is taken.
    auto* bare = GameObject::Create("Bare", &h.canvas()->gameObject())->AddComponent<DraggableFoodItem>();
    GIMiniGameItemData* milk = MakeFood("Susu", GICategory::LowGI);
    bare->Setup(milk);
    EXPECT_EQ(bare->ItemData().get(), milk);
    // Unset fields are skipped silently, so a card without them is a valid setup.
    EXPECT_TRUE(h.log().empty());
}

}  // namespace
