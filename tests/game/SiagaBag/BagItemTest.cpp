/*
 * Drives one bag item directly, frame by frame, and checks its picture, its flight into a bag and
 * its bounce. The fixture builds a field holding the item and a bag beside it, steps one frame,
 * and leaves raw pointers into that scene for the tests. A movement starts with a call that
 * already runs its first pass, so a check after n steps sees n + 1 passes. A flight that has
 * reached its end lands one frame later, and there the item changes parent and the callback counts
 * up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Media/Sprite.h"
#include "engine/Media/Texture2D.h"
#include "tests/game/SiagaBag/SiagaBagFixture.h"

using namespace siagabag_test;

namespace {

class BagItemTest : public ::testing::Test {
protected:
    engine::testing::Harness h{1920, 1080};
    // These pointers are borrowed from the current scene. SetUp replaces that scene, so a test
    // that calls it again must read the fields afresh and drop older copies.
    GameObject* field = nullptr;
    RectTransform* bag = nullptr;
    SiagaBagItem* item = nullptr;
    Image* icon = nullptr;
    // SetUp does not reset this count, and the tests that rebuild the scene in a loop do not look
    // at it.
    int done = 0;

    void SetUp() override {
        Engine::Get().ReplaceScenes("ItemTest", 0, [&](Scene&) {
            GameObject* root = GameObject::Create("Root");
            root->AddComponent<Canvas>()->UpdatePlacement();
            field = GameObject::Create("Field", root);
            field->transform().sizeDelta = {1000, 600};
            field->transform().anchoredPosition = {-200, 50};
            GameObject* b = GameObject::Create("Bag", root);
            b->transform().sizeDelta = {200, 160};
            b->transform().anchoredPosition = {600, -300};
            bag = &b->transform();
            GameObject* o = GameObject::Create("Item", field);
            o->transform().sizeDelta = {200, 200};
            o->transform().anchoredPosition = {100, 80};
            // A start other than 1 shows that the final scale multiplies the item's own: 0.68 x
            // 0.5 lands at 0.34, where an absolute scale would give 0.5.
            o->transform().localScale = {0.68f, 0.68f, 0.68f};
            icon = o->AddComponent<Image>();
            item = o->AddComponent<SiagaBagItem>();
        });
        h.Step(kDt);
    }

    // Without a bag the item gets an empty reference, a flight with nowhere to go.
    void Collect(float duration, float finalScale, bool withBag = true) {
        item->CollectIntoBag(withBag ? Ref<RectTransform>(bag) : Ref<RectTransform>(), duration, finalScale,
                             [this] { ++done; });
    }
};

TEST_F(BagItemTest, TakesItsOwnImageWhenNoneIsSet) { EXPECT_EQ(item->iconImage.get(), icon); }

TEST_F(BagItemTest, SetupShowsTheItemsPictureOrKeepsTheTemplatesOwn) {
    Sprite* card = Sprite::Create(Ref<Texture2D>(Texture2D::Create(4, 4)), "card");
    Sprite* torch = Sprite::Create(Ref<Texture2D>(Texture2D::Create(4, 4)), "torch");
    icon->SetSprite(card);
    // MakeItem leaves the sprite unset, so this Setup must leave the card picture alone; the next
    // data brings its own and replaces it.
    SiagaItemData* plain = MakeItem("Tanpa gambar", true);
    item->Setup(plain, nullptr);
    EXPECT_EQ(icon->sprite().get(), card);
    EXPECT_EQ(item->Data().get(), plain);
    SiagaItemData* pictured = MakeItem("Senter", true);
    pictured->sprite = torch;
    item->Setup(pictured, nullptr);
    EXPECT_EQ(icon->sprite().get(), torch);
}

TEST_F(BagItemTest, FlightGoesInAStraightLineAndShrinksOnTheWay) {
    const Vec3 start = item->transform().position();
    const Vec3 target = bag->position();
    Collect(0.5f, 0.5f);
    EXPECT_TRUE(item->collected());
    EXPECT_FALSE(icon->raycastTarget) << "taps pass through a packed item";
    for (int i = 0; i < 15; ++i) h.Step(kDt);  // the 16th pass: t = 0.25, halfway
    const Vec3 mid = item->transform().position();
    EXPECT_NEAR(mid.x, (start.x + target.x) / 2, 1e-3);
    EXPECT_NEAR(mid.y, (start.y + target.y) / 2, 1e-3);
    // The factor runs from 1 to 0.5, so halfway it is 0.75, and 0.68 x 0.75 = 0.51.
    EXPECT_FLOAT_EQ(item->transform().localScale.x, 0.68f * 0.75f);
    EXPECT_EQ(done, 0);
}

TEST_F(BagItemTest, ZeroDurationReachesTheBagInTheFirstFrameAndLandsInTheNext) {
    Collect(0, 0.5f);
    EXPECT_NEAR(item->transform().position().x, bag->position().x, 1e-3);
    EXPECT_NEAR(item->transform().position().y, bag->position().y, 1e-3);
    EXPECT_EQ(item->transform().parent(), &field->transform());
    EXPECT_EQ(done, 0);
    h.Step(kDt);
    EXPECT_EQ(item->transform().parent(), bag);
    EXPECT_EQ(done, 1);
}

TEST_F(BagItemTest, NonPositiveFinalScaleGivesHalf) {
    for (float f : {0.0f, -2.0f}) {
        // A fresh item for each value, since the previous one already lies in the bag with its
        // scale changed.
        SetUp();
        Collect(0, f);
        h.Step(kDt);
        const Vec3 sc = item->transform().localScale;
        EXPECT_FLOAT_EQ(sc.x, 0.34f) << f;
        EXPECT_FLOAT_EQ(sc.y, 0.34f) << f;
        EXPECT_FLOAT_EQ(sc.z, 0.34f) << f;
    }
}

struct LandingCase {
    float u;
    Vec2 position;
    float tilt;
};

TEST_F(BagItemTest, LandingSpotAndTiltAreDrawnXThenYThenAngleInsideTheBag) {
    const std::vector<LandingCase> cases = {
        {0, {-40, -28}, -12}, {1, {40, 32}, 12}, {0.5f, {0, 2}, 0}, {0.25f, {-20, -13}, -6}};
    for (const auto& c : cases) {
        SetUp();
        Collect(0, 0.5f);
        // Scripted just before the landing frame, so the three values meet its three draws. For u
        // = 0.25: x = -40 + 80 x 0.25 = -20, y = -28 + 60 x 0.25 = -13, tilt = -12 + 24 x 0.25 =
        // -6.
        h.ScriptRandom({c.u, c.u, c.u});
        h.Step(kDt);
        EXPECT_EQ(h.scriptedRandomLeft(), 0u);
        EXPECT_NEAR(item->transform().anchoredPosition.x, c.position.x, 1e-4) << c.u;
        EXPECT_NEAR(item->transform().anchoredPosition.y, c.position.y, 1e-4) << c.u;
        EXPECT_NEAR(item->transform().localRotation, c.tilt, 1e-4) << c.u;
    }
    // The three draws come in order: x low, y high, tilt middle.
    SetUp();
    Collect(0, 0.5f);
    // Three different values reveal a changed draw order, which the cases above cannot, as they
    // use one u for all three.
    h.ScriptRandom({0, 1, 0.5f});
    h.Step(kDt);
    EXPECT_NEAR(item->transform().anchoredPosition.x, -40, 1e-4);
    EXPECT_NEAR(item->transform().anchoredPosition.y, 32, 1e-4);
    EXPECT_NEAR(item->transform().localRotation, 0, 1e-4);
}

TEST_F(BagItemTest, LandingSetsTheScaleInTheBagsOwnSpace) {
    // The landing must write the local scale as it is. Keeping the size on screen instead would
    // leave 0.34 / 2 = 0.17 here.
    bag->localScale = {2, 2, 1};
    Collect(0, 0.5f);
    h.Step(kDt);
    EXPECT_FLOAT_EQ(item->transform().localScale.x, 0.34f);
    EXPECT_FLOAT_EQ(item->transform().lossyScale().x, 0.68f) << "twice as big on screen as in flight";
}

TEST_F(BagItemTest, WithoutABagTheItemShrinksWhereItStandsAndStillReportsTheEnd) {
    const Vec3 start = item->transform().position();
    Collect(0.1f, 0.5f, false);
    // The 0.1 s flight ends in its 7th pass (7/64 s) and lands a frame later; these 16 steps
    // outlast both.
    h.Advance(0.25, kDt);
    EXPECT_EQ(item->transform().parent(), &field->transform());
    EXPECT_NEAR(item->transform().position().x, start.x, 1e-4);
    EXPECT_NEAR(item->transform().position().y, start.y, 1e-4);
    EXPECT_FLOAT_EQ(item->transform().localScale.x, 0.34f);
    EXPECT_EQ(done, 1);
}

TEST_F(BagItemTest, ItemWithoutAControllerIgnoresTaps) {
    TapItem(h, item);  // nothing to call, nothing breaks
    EXPECT_FALSE(item->collected());
}

TEST_F(BagItemTest, BounceHopsAndSwellsThenRestoresTheRestPoseExactly) {
    const Vec2 rest = item->transform().anchoredPosition;
    float highest = 0, lowest = 0, biggest = 0, smallest = 10;
    item->RejectBounce(0.45f);
    // Sampling before the step includes the pass made by the call itself. The wave ends in the
    // 29th pass and the next frame restores, so 40 rounds also see the item at rest.
    for (int i = 0; i < 40; ++i) {
        const float dy = item->transform().anchoredPosition.y - rest.y;
        const float sc = item->transform().localScale.x / 0.68f;
        EXPECT_FLOAT_EQ(item->transform().anchoredPosition.x, rest.x);
        highest = std::max(highest, dy);
        lowest = std::min(lowest, dy);
        biggest = std::max(biggest, sc);
        smallest = std::min(smallest, sc);
        h.Step(kDt);
    }
    // Up by about 21 while growing to about 1.13, down by about 13 while shrinking to about 0.92.
    EXPECT_NEAR(highest, 21, 1.0);
    EXPECT_NEAR(biggest, 1.13f, 0.01f);
    EXPECT_NEAR(lowest, -13, 1.0);
    EXPECT_NEAR(smallest, 0.92f, 0.01f);
    EXPECT_EQ(item->transform().anchoredPosition, rest);
    EXPECT_EQ(item->transform().localScale, (Vec3{0.68f, 0.68f, 0.68f}));
}

TEST_F(BagItemTest, RepeatedBouncesRestartFromTheFirstRestPose) {
    const Vec2 rest = item->transform().anchoredPosition;
    const Vec3 restScale = item->transform().localScale;
    // Three taps within half a second, each in the middle of a bounce.
    for (int tap = 0; tap < 3; ++tap) {
        item->RejectBounce(0.45f);
        // Nine passes bring t to 9/64, about 0.14 of 0.45 s, so the next tap finds the item
        // displaced. A bounce that took this for its rest pose would leave the item out of place
        // for good.
        for (int i = 0; i < 8; ++i) h.Step(kDt);
        EXPECT_NE(item->transform().anchoredPosition, rest);
    }
    // 0.45 s after the last tap the item is exactly back.
    // t passes 0.45 in the 29th pass (29/64 s), slightly past the wave; the next frame restores.
    for (int i = 0; i < 20; ++i) h.Step(kDt);
    EXPECT_NE(item->transform().anchoredPosition, rest);
    h.Step(kDt);
    EXPECT_EQ(item->transform().anchoredPosition, rest);
    EXPECT_EQ(item->transform().localScale, restScale);
}

}  // namespace
