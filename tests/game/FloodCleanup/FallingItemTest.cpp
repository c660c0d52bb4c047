#include <cmath>

#include "engine/Math/Mathf.h"
#include "engine/Media/Sprite.h"
#include "engine/Media/Texture2D.h"
#include "tests/game/FloodCleanup/FloodFixture.h"

using namespace floodtest;

namespace {

class FallingItemTest : public FloodFixture {
protected:
    // The still water line in the play field's anchored coordinates (both fill the canvas).
    float StillLine() const { return water->transform().anchoredPosition.y + water->BaselineSurfaceLocalY(); }

    fc::FallingItem* FloatingBottle() {
        h.Step(kDt);
        ctl->itemPool.clear();
        fc::FallingItem* item = Items()[0];
        for (int i = 0; i < 1000 && item->state() == fc::FallingItem::State::Falling; ++i) h.Step(kDt);
        return item;
    }

    // An object without a controller, made from the template at the play field's centre.
    fc::FallingItem* Loose(Vec2 at) {
        auto* go = engine::Instantiate(prefab, &field->gameObject());
        go->transform().anchoredPosition = at;
        return go->GetComponent<fc::FallingItem>();
    }
};

}  // namespace

TEST_F(FallingItemTest, FloatingObjectRestsBelowTheStillLineBobbingAndTilting) {
    Build();
    ctl->itemPool = {ikan};  // not rubbish, so the flood stays where it is
    fc::FallingItem* fish = FloatingBottle();
    ASSERT_EQ(fish->state(), fc::FallingItem::State::Floating);
    h.Advance(3, kDt);  // settled
    float lowest = 1e9f, highest = -1e9f, tiltMin = 1e9f, tiltMax = -1e9f;
    for (int i = 0; i < 64 * 6; ++i) {
        h.Step(kDt);
        const float y = fish->transform().anchoredPosition.y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
        tiltMin = std::min(tiltMin, fish->transform().localRotation);
        tiltMax = std::max(tiltMax, fish->transform().localRotation);
    }
    const float rest = StillLine() - 15;
    EXPECT_NEAR((lowest + highest) / 2, rest, 1.0);
    EXPECT_NEAR(highest - lowest, 12, 1.5);  // +-6, a little less through the settling lag
    EXPECT_NEAR(tiltMax, 4, 0.05);
    EXPECT_NEAR(tiltMin, -4, 0.05);
}

TEST_F(FallingItemTest, FloatingObjectRisesAndSinksWithTheWaterBody) {
    Build();
    ctl->itemPool = {ikan};
    fc::FallingItem* fish = FloatingBottle();
    h.Advance(2, kDt);
    const float lineBefore = StillLine();
    EXPECT_NEAR(fish->transform().anchoredPosition.y, lineBefore - 15, 6.5);
    // A missed bottle lifts the flood by 0.12: the body moves up 0.12 x 650.
    fc::FallingItem* bottle = SpawnNext(botol);
    for (int i = 0; i < 1000 && bottle->state() == fc::FallingItem::State::Falling; ++i) h.Step(kDt);
    h.Advance(3, kDt);
    EXPECT_NEAR(StillLine() - lineBefore, 0.12f * 650, 1e-3);
    EXPECT_NEAR(fish->transform().anchoredPosition.y, StillLine() - 15, 6.5);
}

TEST_F(FallingItemTest, ReachingTheWaterSplashesItUnderTheObject) {
    Build();
    water->ambientHeight = 0;
    ctl->itemPool = {ikan};
    h.Step(kDt);
    ctl->itemPool.clear();
    fc::FallingItem* fish = Items()[0];
    while (fish->state() == fc::FallingItem::State::Falling) h.Step(kDt);
    h.Step(kDt);
    const Vec3 at = fish->transform().position();
    const float surface = water->SurfaceLocalYAtWorldPoint(at);
    EXPECT_LT(surface, water->BaselineSurfaceLocalY() - 20);  // a deep dip where it landed
    EXPECT_NEAR(water->SurfaceLocalYAtWorldPoint({at.x + 600, 0, 0}), water->BaselineSurfaceLocalY(), 1.0);
}

TEST_F(FallingItemTest, WithFloatingOffEveryObjectDisappearsAtTheWater) {
    Build();
    engine::Ref<fc::FallingItem> fish;
    ctl->itemPool = {ikan};
    h.Step(kDt);
    ctl->itemPool.clear();
    fish = Items()[0];
    fish->floatOnWater = false;
    while (fish && fish->state() == fc::FallingItem::State::Falling) h.Step(kDt);
    h.Step(kDt);
    EXPECT_FALSE(fish);
    EXPECT_FLOAT_EQ(ctl->FloodLevel(), 0.1f);  // a fish changes nothing
}

TEST_F(FallingItemTest, FlightShrinksAndStraightensOnTheWayToTheOpening) {
    Build();
    h.Step(kDt);
    ctl->itemPool.clear();
    fc::FallingItem* bottle = Items()[0];
    WaitUntilVisible(bottle);
    bottle->transform().localRotation = 30;
    h.Tap(bottle->transform().position().xy());
    h.Step(kDt);
    h.Step(kDt);  // click: the first flight step runs at once
    ASSERT_EQ(bottle->state(), fc::FallingItem::State::Collected);
    const Vec3 start = bottle->transform().position();  // after the first step
    // A second tap changes nothing.
    h.Tap(start.xy());
    // k after the first step is (1/64) / 0.35; follow to the half.
    int frames = 1;
    while (frames * (1.0f / 64) < 0.35f / 2) {
        h.Step(kDt);
        ++frames;
    }
    const float k = frames * (1.0f / 64) / 0.35f;
    EXPECT_NEAR(bottle->transform().localScale.x, 1 - 0.8f * k, 1e-4);
    // A normalised blend of 30 degrees and none.
    const float half = 15 * engine::Mathf::Deg2Rad;
    const float expected = 2 * std::atan2((1 - k) * std::sin(half), (1 - k) * std::cos(half) + k) * engine::Mathf::Rad2Deg;
    EXPECT_NEAR(bottle->transform().localRotation, expected, 1e-3);
    h.Advance(0.4, kDt);
    EXPECT_EQ(ctl->Score(), 1);
    EXPECT_EQ(bottle->transform().parent(), hole);
}

TEST_F(FallingItemTest, TappedAfterTheRoundEndsDoesNotFly) {
    Build();
    ctl->gameDuration = 2.6f;
    ctl->fallSpeedRange = {100, 100};
    h.Step(kDt);
    ctl->itemPool.clear();
    fc::FallingItem* bottle = Items()[0];
    h.Advance(2.7, kDt);
    ASSERT_FALSE(ctl->IsPlaying());
    h.Tap(bottle->transform().position().xy());
    h.Advance(1, kDt);
    EXPECT_EQ(bottle->state(), fc::FallingItem::State::Falling);
    EXPECT_EQ(bottle->transform().parent(), field);
    // The next round sets it moving again.
    const float y = bottle->transform().anchoredPosition.y;
    ctl->StartGame();
    h.Step(kDt);
    EXPECT_LT(bottle->transform().anchoredPosition.y, y);
}

TEST_F(FallingItemTest, WithoutAControllerItFallsToZeroAndIsDestroyedOrFliesInPlace) {
    Build();
    ctl->itemPool.clear();
    h.Step(kDt);
    engine::Ref<fc::FallingItem> loose = Loose({0, 40});
    loose->Setup(nullptr, nullptr, 640, 0);
    h.Step(kDt);
    EXPECT_TRUE(loose);
    EXPECT_FLOAT_EQ(loose->transform().anchoredPosition.y, 30);
    h.Advance(0.1, kDt);
    EXPECT_FALSE(loose);

    engine::Ref<fc::FallingItem> tapped = Loose({0, 300});
    const Vec3 at = tapped->transform().position();
    h.Tap(at.xy());
    h.Step(kDt);
    h.Step(kDt);
    EXPECT_EQ(tapped->state(), fc::FallingItem::State::Collected);
    h.Step(kDt);
    EXPECT_EQ(tapped->transform().position().xy(), at.xy());  // flies in place
    h.Advance(0.5, kDt);
    EXPECT_FALSE(tapped);
}

TEST_F(FallingItemTest, SetupShowsTheKindsPictureOrKeepsTheTemplates) {
    Build();
    ctl->itemPool.clear();
    h.Step(kDt);
    auto* tex = engine::Texture2D::Create(8, 8, "bottle");
    engine::Ref<engine::Sprite> picture = engine::Sprite::Create(tex, "bottle");
    botol->sprite = picture;
    fc::FallingItem* a = Loose({0, 300});
    a->Setup(botol, ctl, 100, -420);
    EXPECT_EQ(a->iconImage->sprite(), picture);
    fc::FallingItem* b = Loose({0, 300});
    b->Setup(ikan, ctl, 100, -420);
    EXPECT_FALSE(b->iconImage->sprite());
    // An object without an image still falls; it just cannot be tapped.
    auto* bare = GameObject::Create("Bare", &field->gameObject());
    auto* c = bare->AddComponent<fc::FallingItem>();
    c->Setup(botol, ctl, 100, -420);
    c->MakeInert();
    EXPECT_TRUE(h.log().empty());
}

TEST_F(FallingItemTest, TwoObjectsMadeInOneFrameBobOutOfStep) {
    Build();
    ctl->itemPool.clear();
    h.Step(kDt);
    fc::FallingItem* a = Loose({-300, -200});
    fc::FallingItem* b = Loose({300, -200});
    a->Setup(ikan, ctl, 4000, -420);
    b->Setup(ikan, ctl, 4000, -420);
    h.Advance(2, kDt);
    ASSERT_EQ(a->state(), fc::FallingItem::State::Floating);
    ASSERT_EQ(b->state(), fc::FallingItem::State::Floating);
    EXPECT_NE(a->transform().localRotation, b->transform().localRotation);
}

// Each frame afloat the object closes (settleSpeed x dt) of the way to its bobbing target, the
// still line less sinkDepth plus bobHeight x sin(phase), and tilts by bobRotation x sin(phase),
// where phase = game time x bobSpeed + its own seed (a unit draw x 10).
TEST_F(FallingItemTest, FloatingFollowsItsBobbingTargetFrameByFrame) {
    Build();
    ctl->itemPool.clear();
    h.Step(kDt);
    h.ScriptRandom({0.25f});  // the object's bobbing seed: 2.5
    fc::FallingItem* fish = Loose({200, -200});
    ASSERT_EQ(h.scriptedRandomLeft(), 0u);
    fish->Setup(ikan, ctl, 4000, -420);
    for (int i = 0; i < 100 && fish->state() == fc::FallingItem::State::Falling; ++i) h.Step(kDt);
    ASSERT_EQ(fish->state(), fc::FallingItem::State::Floating);
    h.Advance(0.5, kDt);

    for (int frame = 0; frame < 64; ++frame) {
        const float before = fish->transform().anchoredPosition.y;
        h.Step(kDt);
        const float phase = engine::Time::time() * 1.5f + 2.5f;
        const float target = StillLine() - 15 + 6 * std::sin(phase);
        EXPECT_NEAR(fish->transform().anchoredPosition.y, before + (target - before) * (5.0f / 64), 1e-3)
            << "frame " << frame;
        EXPECT_NEAR(fish->transform().localRotation, 4 * std::sin(phase), 1e-4) << "frame " << frame;
        EXPECT_FLOAT_EQ(fish->transform().anchoredPosition.x, 200);
    }
}

// The flight goes in a straight line, a share k = t / 0.35 of the way each frame, to where the
// bin's opening was when it began: a bin moved (or shaken) on the way does not move the target.
TEST_F(FallingItemTest, FlightGoesStraightToWhereTheOpeningWasAtTheTap) {
    Build();
    h.Step(kDt);
    ctl->itemPool.clear();
    fc::FallingItem* bottle = Items()[0];
    WaitUntilVisible(bottle);
    h.Tap(bottle->transform().position().xy());
    h.Step(kDt);  // press: the bottle still falls this frame
    const Vec3 start = bottle->transform().position();
    const Vec3 target = hole->position();
    h.Step(kDt);  // release: the click, and the first step of the flight
    int n = 1;
    for (; static_cast<float>(n) / 64 < 0.35f; ++n) {
        const float k = static_cast<float>(n) / 64 / 0.35f;
        const Vec3 expected = start + (target - start) * k;
        EXPECT_NEAR(bottle->transform().position().x, expected.x, 1e-2) << "frame " << n;
        EXPECT_NEAR(bottle->transform().position().y, expected.y, 1e-2) << "frame " << n;
        if (n == 4) bin->anchoredPosition += Vec2{-400, 250};
        h.Step(kDt);
    }
    // The last step lands exactly on the target; the next frame hands the object over.
    EXPECT_NEAR(bottle->transform().position().x, target.x, 1e-2);
    EXPECT_NEAR(bottle->transform().position().y, target.y, 1e-2);
    EXPECT_EQ(ctl->Score(), 0);
    h.Step(kDt);
    EXPECT_EQ(ctl->Score(), 1);
    EXPECT_EQ(bottle->transform().parent(), hole);
}
