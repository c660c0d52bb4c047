/*
 * Checks where UI rectangles end up, by building small object trees on an 800x600 headless canvas
 * and comparing world corners with numbers worked out by hand. World coordinates here are screen
 * pixels with the origin at the bottom left, while sizes and positions on a transform are canvas
 * units, so the scale factor lies between the two. Plain transform tests read their result
 * straight after setting fields. Layout groups, the draw list and the screen-driven canvas scale
 * are read after a Step. The scaler tests build what they need themselves instead of using the
 * fixture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/DrawList.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/RectTransformUtility.h"

using namespace engine;

namespace {

// Compares each axis on its own with a tolerance of 0.001, because turns and scales leave rounding
// errors. A failure is reported inside this helper, so the text in what is the clue to which call
// it came from.
void ExpectNear(Vec2 a, Vec2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

class UiLayoutTest : public ::testing::Test {
protected:
    // Built anew for each test, since the fixture object is. A box with untouched anchors and
    // pivot is centred on (400, 300), which many expected numbers below start from.
    engine::testing::Harness h{800, 600};
    GameObject* root() { return &h.canvas()->gameObject(); }
    // A null parent means the canvas, so the box gets its screen geometry from there. The returned
    // reference belongs to the created object and is good only while that object lives.
    RectTransform& Make(const char* name, GameObject* parent = nullptr) {
        return GameObject::Create(name, parent ? parent : root())->transform();
    }
};

TEST_F(UiLayoutTest, CanvasCoversTheScreenAtItsScale) {
    Canvas* c = h.canvas();
    Rect r = c->transform().rect();
    EXPECT_EQ(r.size(), (Vec2{800, 600}));
    auto corners = c->transform().GetWorldCorners();
    ExpectNear(corners[0], {0, 0}, "bottom-left");
    ExpectNear(corners[2], {800, 600}, "top-right");

    // Doubling the scale halves the canvas in units, 800 / 2 = 400 and 600 / 2 = 300, but its
    // world corners stay on the same pixels.
    h.SetScaleFactor(2);
    EXPECT_EQ(c->transform().rect().size(), (Vec2{400, 300}));
    corners = c->transform().GetWorldCorners();
    ExpectNear(corners[0], {0, 0}, "bottom-left at scale 2");
    ExpectNear(corners[2], {800, 600}, "top-right at scale 2");
}

TEST_F(UiLayoutTest, AnchorsPivotsAndCornersOnAScreen) {
    // The size is added to the span between the anchors. In the last row the anchors span the full
    // 800 across, so the width is 800 - 100 = 700. They meet at y = 300, so the height is just 60.
    // The pivot sits at the bottom centre and is moved up by 10, giving x from 50 to 750 and y
    // from 310 to 370.
    struct Case {
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Vec2 bottomLeft, topRight;
    } cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {350, 275}, {450, 325}},
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20}, {110, 70}},
        {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {690, 530}, {790, 580}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20}, {790, 580}},
        {{0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 10}, {-100, 60}, {50, 310}, {750, 370}},
    };
    for (const auto& c : cases) {
        RectTransform& t = Make("Box");
        t.anchorMin = c.anchorMin;
        t.anchorMax = c.anchorMax;
        t.pivot = c.pivot;
        t.anchoredPosition = c.position;
        t.sizeDelta = c.size;
        // The corners run clockwise from the bottom left when nothing is turned or mirrored:
        // bottom-left, top-left, top-right, bottom-right. Other tests index them by this order.
        auto corners = t.GetWorldCorners();
        ExpectNear(corners[0], c.bottomLeft, "bottom-left");
        ExpectNear(corners[1], {c.bottomLeft.x, c.topRight.y}, "top-left");
        ExpectNear(corners[2], c.topRight, "top-right");
        ExpectNear(corners[3], {c.topRight.x, c.bottomLeft.y}, "bottom-right");
    }
}

TEST_F(UiLayoutTest, OffsetsMoveTheEdges) {
    RectTransform& t = Make("Box");
    t.Stretch();
    // Offsets are measured from the anchors, here the canvas corners, so a negative maximum pulls
    // the top right edge inwards. The width is 800 - 10 - 30 = 760 and the height 600 - 20 - 40 =
    // 540.
    t.SetOffsetMin({10, 20});
    t.SetOffsetMax({-30, -40});
    EXPECT_EQ(t.offsetMin(), (Vec2{10, 20}));
    EXPECT_EQ(t.offsetMax(), (Vec2{-30, -40}));
    EXPECT_EQ(t.rect().size(), (Vec2{760, 540}));
    auto corners = t.GetWorldCorners();
    ExpectNear(corners[0], {10, 20}, "bottom-left");
    ExpectNear(corners[2], {770, 560}, "top-right");
}

TEST_F(UiLayoutTest, ScreenPointsWithScaleFactorAndRotation) {
    h.SetScaleFactor(2);
    RectTransform& t = Make("Box");
    t.anchorMin = t.anchorMax = t.pivot = {0, 0};
    t.anchoredPosition = {10, 20};
    t.sizeDelta = {100, 50};
    // Units become pixels by doubling: (10, 20) lands on (20, 40), and the far corner (110, 70) on
    // (220, 140).
    auto corners = t.GetWorldCorners();
    ExpectNear(corners[0], {20, 40}, "scaled bottom-left");
    ExpectNear(corners[2], {220, 140}, "scaled top-right");
    Vec2 local;
    // Runs the same steps backwards: (120 - 20) / 2 = 50 and (90 - 40) / 2 = 25, measured from the
    // pivot, which is the bottom left corner of this box.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(t, {120, 90}, nullptr, local));
    ExpectNear(local, {50, 25}, "screen to local at scale 2");
    ExpectNear(t.TransformPoint({50, 25}), {120, 90}, "local to world");
    ExpectNear(RectTransformUtility::WorldToScreenPoint(nullptr, t.TransformPoint({0, 0})), {20, 40}, "to screen");

    // Rotated a quarter turn counter-clockwise about its centre.
    RectTransform& r = Make("Turned");
    r.sizeDelta = {100, 50};
    r.SetLocalEulerAngles({0, 0, 90});
    EXPECT_EQ(r.localRotation, 90.0f);
    // Corners keep their names when the box turns. The bottom left is (-50, -25) from the centre,
    // (-100, -50) in pixels, and (50, -100) after the quarter turn, so it ends up at (450, 200).
    corners = r.GetWorldCorners();
    ExpectNear(corners[0], {450, 200}, "rotated bottom-left");
    ExpectNear(corners[1], {350, 200}, "rotated top-left");
    ExpectNear(corners[2], {350, 400}, "rotated top-right");
    ExpectNear(corners[3], {450, 400}, "rotated bottom-right");
    // The point is (40, 80) pixels from the centre. Turning back gives (80, -40), and halving
    // gives (40, -20).
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(r, {440, 380}, nullptr, local));
    ExpectNear(local, {40, -20}, "screen to local, rotated and scaled");
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(r, {440, 380}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(r, {500, 300}));  // inside if unrotated
    // The three kinds of conversion differ in what they apply: a direction keeps its length, a
    // vector is doubled by the canvas scale, and neither is moved by the position of the box.
    ExpectNear(r.TransformDirection({1, 0}), {0, 1}, "direction is rotated only");
    ExpectNear(r.InverseTransformDirection({0, 1}), {1, 0}, "inverse direction");
    ExpectNear(r.TransformVector({1, 0}), {0, 2}, "vector is rotated and scaled");
}

TEST_F(UiLayoutTest, ConversionFailsForASquashedRectangle) {
    RectTransform& t = Make("Flat");
    // A zero scale flattens the box to a line, so many local points share one world point and
    // there is no inverse to compute.
    t.localScale = {1, 0, 1};
    // Starts from a recognisable value to show that a failed conversion leaves the output as it
    // was.
    Vec2 local{7, 7};
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(t, {400, 300}, nullptr, local));
    EXPECT_EQ(local, (Vec2{7, 7}));
}

TEST_F(UiLayoutTest, NegativeScaleMirrors) {
    RectTransform& t = Make("Mirror");
    t.sizeDelta = {100, 50};
    t.anchoredPosition = {100, 0};
    t.localScale = {-1, 1, 1};
    // The centre is at (500, 300). Corner 0 is still the local bottom left, so mirroring puts it
    // at x = 550 and corner 2 at 450. Code that takes corner 0 as the minimum breaks here.
    auto corners = t.GetWorldCorners();
    ExpectNear(corners[0], {550, 275}, "mirrored bottom-left lies right");
    ExpectNear(corners[2], {450, 325}, "mirrored top-right lies left");
    EXPECT_TRUE(t.ContainsWorldPoint({540, 300}));
    EXPECT_FALSE(t.ContainsWorldPoint({560, 300}));
}

TEST_F(UiLayoutTest, ReparentingKeepsWorldPlacementAndAppends) {
    RectTransform& p = Make("Parent");
    p.anchoredPosition = {100, 0};
    p.localRotation = 90;
    p.localScale = {2, 2, 1};
    Make("Sibling", &p.gameObject());
    RectTransform& c = Make("Child");
    c.sizeDelta = {40, 20};
    c.anchoredPosition = {-100, 50};
    c.localRotation = 30;
    auto before = c.GetWorldCorners();
    // Keeping the placement means solving for new local values: the turn becomes 30 - 90 = -60
    // degrees, and the local scale has to cancel the parent's 2 for the world scale to stay 1. The
    // index is 1 because the sibling already holds 0.
    c.SetParent(&p, true);
    EXPECT_EQ(c.parent(), &p);
    EXPECT_EQ(c.GetSiblingIndex(), 1);
    auto after = c.GetWorldCorners();
    for (int i = 0; i < 4; ++i) ExpectNear(after[i], before[i], "corner kept");
    EXPECT_NEAR(c.rotation(), 30.0f, 1e-3f);
    EXPECT_NEAR(c.localRotation, -60.0f, 1e-3f);
    EXPECT_NEAR(c.lossyScale().x, 1.0f, 1e-5f);

    // Without keeping, the local values stay and the world placement follows the new parent.
    Vec2 anchored = c.anchoredPosition;
    c.SetParent(root(), false);
    EXPECT_EQ(c.anchoredPosition, anchored);
    EXPECT_NEAR(c.rotation(), -60.0f, 1e-3f);
}

TEST_F(UiLayoutTest, ReparentingKeepsMirroredPlacements) {
    // The parent scales have the same magnitude on x and y. With unequal ones, a turned child
    // could need a shear, which a rotation and a scale cannot express. A mirrored parent also
    // reverses turns: in the second row, a local turn of -10 with an x scale of -1 reproduces the
    // child's world turn of 10.
    struct Case {
        Vec3 childScale;
        Vec3 parentScale;
        float parentRotation;
    } cases[] = {
        {{-1, 1, 1}, {1, 1, 1}, 30},
        {{1, 1, 1}, {-1, 1, 1}, 0},
        {{-2, 0.5f, 1}, {1.5f, 1.5f, 1}, -120},
        {{1, -1, 1}, {2, 2, 1}, 45},
    };
    for (const auto& c : cases) {
        RectTransform& p = Make("Parent");
        p.anchoredPosition = {-50, 30};
        p.localScale = c.parentScale;
        p.localRotation = c.parentRotation;
        RectTransform& child = Make("Child");
        child.sizeDelta = {60, 20};
        child.anchoredPosition = {70, -40};
        child.localRotation = 10;
        child.localScale = c.childScale;
        auto before = child.GetWorldCorners();
        child.SetParent(&p, true);
        auto after = child.GetWorldCorners();
        for (int i = 0; i < 4; ++i) ExpectNear(after[i], before[i], "mirrored corner kept");
        // And back out again.
        child.SetParent(root(), true);
        after = child.GetWorldCorners();
        for (int i = 0; i < 4; ++i) ExpectNear(after[i], before[i], "corner kept on the way back");
    }
}

TEST_F(UiLayoutTest, WorldPositionGetAndSet) {
    RectTransform& p = Make("Parent");
    p.localRotation = 90;
    p.localScale = {2, 2, 1};
    RectTransform& c = Make("Child", &p.gameObject());
    // From the parent's centre at (400, 300) the target is (100, 50) away. Undoing the quarter
    // turn gives (50, -100), and undoing the doubling gives (25, -50).
    c.SetPosition({500, 350, 0});
    ExpectNear(c.position(), {500, 350}, "world position");
    ExpectNear(c.localPosition(), {25, -50}, "local position under a turned, doubled parent");
}

TEST_F(UiLayoutTest, SiblingOrderIsDrawingOrder) {
    RectTransform& a = Make("A");
    RectTransform& b = Make("B");
    RectTransform& c = Make("C");
    for (RectTransform* t : {&a, &b, &c}) t->gameObject().AddComponent<Image>();
    // The order goes from A, B, C to C, A, B, and then, with A moved to index 2, to C, B, A.
    c.SetAsFirstSibling();
    a.SetSiblingIndex(2);
    EXPECT_EQ(c.GetSiblingIndex(), 0);
    EXPECT_EQ(b.GetSiblingIndex(), 1);
    EXPECT_EQ(a.GetSiblingIndex(), 2);
    h.Step(1.0 / 64);
    const auto& list = DrawList::Current();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(&list[0].graphic->gameObject(), &c.gameObject());
    EXPECT_EQ(&list[2].graphic->gameObject(), &a.gameObject());
    // The last drawn takes the hit.
    EXPECT_EQ(EventSystem::Raycast({400, 300}).gameObject.get(), &a.gameObject());
    // No Step follows, so the raycast has to pick up the new sibling order by itself, without a
    // rebuilt draw list.
    c.SetAsLastSibling();
    EXPECT_EQ(EventSystem::Raycast({400, 300}).gameObject.get(), &c.gameObject());
}

// The blend multiplies powers of the two ratios. For 960x1080 these are 0.5 and 1, so an even
// match gives the square root of 0.5, about 0.7071, where a plain average would give 0.75. When
// both ratios agree, as for 3840x2160, the match has no effect.
TEST(UiCanvasScaler, BlendsWidthAndHeightInLogSpace) {
    struct Case {
        Vec2 screen;
        float match, scale;
    } cases[] = {
        {{960, 1080}, 0, 0.5f},       {{960, 1080}, 1, 1.0f},      {{960, 1080}, 0.5f, 0.70710678f},
        {{3840, 2160}, 0.3f, 2.0f},   {{1920, 1080}, 0.5f, 1.0f},  {{1280, 720}, 0.5f, 0.6666667f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Canvas::ScaleForScreen(c.screen, {1920, 1080}, c.match), c.scale, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

TEST(UiCanvasScaler, CanvasFollowsTheScreen) {
    engine::testing::Harness h(960, 540);
    auto* c = GameObject::Create("Ui")->AddComponent<Canvas>();
    c->scaleWithScreenSize = true;
    c->referenceResolution = {1920, 1080};
    // The scale is worked out during the Step: 960 / 1920 = 0.5, which leaves 960 / 0.5 = 1920
    // units across.
    h.Step(1.0 / 64);
    EXPECT_NEAR(c->scaleFactor, 0.5f, 1e-6f);
    EXPECT_NEAR(c->transform().rect().width, 1920.0f, 1e-3f);
    // The scale factor of a nested canvas is its root's.
    auto* inner = GameObject::Create("Inner", &c->gameObject())->AddComponent<Canvas>();
    h.Step(1.0 / 64);
    EXPECT_NEAR(inner->scaleFactor, 0.5f, 1e-6f);
}

TEST_F(UiLayoutTest, HorizontalGroupSkipsInactiveChildren) {
    RectTransform& g = Make("Row");
    g.sizeDelta = {500, 100};
    auto* row = g.gameObject().AddComponent<HorizontalLayoutGroup>();
    row->padding.left = 10;
    row->padding.top = 5;
    row->spacing = 20;
    RectTransform& a = Make("A", &g.gameObject());
    a.sizeDelta = {100, 50};
    RectTransform& b = Make("B", &g.gameObject());
    b.gameObject().SetActive(false);
    RectTransform& c = Make("C", &g.gameObject());
    c.sizeDelta = {80, 40};
    h.Step(1.0 / 64);
    // The row spans x from 150 to 650 with its top at 350. A starts at 150 + 10 and hangs from 350
    // - 5. C follows at 160 + 100 + 20 = 280, so the inactive B takes neither width nor spacing.
    ExpectNear(a.GetWorldCorners()[0], {160, 295}, "A bottom-left");
    ExpectNear(a.GetWorldCorners()[2], {260, 345}, "A top-right");
    ExpectNear(c.GetWorldCorners()[0], {280, 305}, "C bottom-left");

    row->childForceExpand = true;
    h.Step(1.0 / 64);
    // Expanding gives equal shares and ignores the children's own widths: (500 - 10 - 20) / 2 =
    // 235. C then starts 10 + 235 + 20 = 265 from the left edge.
    EXPECT_NEAR(a.rect().width, 235.0f, 1e-3f);
    ExpectNear(c.GetWorldCorners()[0], {150 + 265, 305}, "C after expanding");
}

TEST_F(UiLayoutTest, VerticalGroupStacksFromTheTop) {
    RectTransform& g = Make("Column");
    g.sizeDelta = {200, 300};
    auto* col = g.gameObject().AddComponent<VerticalLayoutGroup>();
    col->padding.top = 10;
    col->spacing = 5;
    RectTransform& a = Make("A", &g.gameObject());
    a.sizeDelta = {50, 40};
    RectTransform& b = Make("B", &g.gameObject());
    b.sizeDelta = {60, 30};
    h.Step(1.0 / 64);
    // The column's top left is (300, 450). A covers y from 440 down to 400, and B starts 5 lower
    // at 395 and ends at 365.
    ExpectNear(a.GetWorldCorners()[0], {300, 400}, "A bottom-left");
    ExpectNear(b.GetWorldCorners()[0], {300, 365}, "B bottom-left");
    col->childAlignment = TextAlignment::Center;
    h.Step(1.0 / 64);
    // The block is 40 + 5 + 30 = 75 high in the 290 left under the padding, so it moves down by
    // 107.5 and A's bottom goes from 400 to 292.5. Across, A is centred by itself: 300 + (200 -
    // 50) / 2 = 375.
    ExpectNear(a.GetWorldCorners()[0], {375, 292.5f}, "A centred");
}

TEST_F(UiLayoutTest, GridFillsRowsInSiblingOrder) {
    RectTransform& g = Make("Grid");
    g.sizeDelta = {350, 400};
    auto* grid = g.gameObject().AddComponent<GridLayoutGroup>();
    grid->cellSpacing = {10, 10};
    RectTransform* cells[5];
    for (auto& c : cells) c = &Make("Cell", &g.gameObject());
    h.Step(1.0 / 64);
    // Three cells need 320 of the 350 units and four would need 430. The fifth cell is therefore
    // second in the second row, 110 right of and 110 below the grid's top left at (225, 500).
    ExpectNear(cells[4]->GetWorldCorners()[0], {400 - 65, 300 - 10}, "fifth cell, three columns fit");
    EXPECT_EQ(cells[4]->rect().size(), (Vec2{100, 100}));
    // A fixed count overrides the fit. With two columns the fifth cell opens the third row, 2 *
    // 110 = 220 below the top.
    grid->constraintColumns = 2;
    h.Step(1.0 / 64);
    ExpectNear(cells[4]->GetWorldCorners()[0], {400 - 175, 300 - 120}, "fifth cell, two columns");
}

}  // namespace
