/*
 * Drives a JoystickMover on a headless canvas and compares where the character ends up with
 * distances worked out by hand. SetUp builds the pad, the character and the mover, but leaves the
 * stick unset, so a test reads the keys unless it assigns one. Most tests step a frame first, then
 * hold input and count frames of 1/64 s. The expected speed is 400 units a second, which is 6.25 a
 * frame at full push.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Core/Engine.h"
#include "JoystickFixture.h"
#include "Scripts/MiniGames/MazeSpline/JoystickMover.h"

using namespace mazespline_test;

namespace {

class JoystickMoverTest : public ::testing::Test {
protected:
    engine::testing::Harness h{1920, 1080};
    Pad pad;
    RectTransform* hero = nullptr;
    JoystickMover* mover = nullptr;

    void SetUp() override {
        pad = MakePad(h, 2, {-600, -250});
        GameObject* o = GameObject::Create("Hero", &h.canvas()->gameObject());
        o->transform().sizeDelta = {80, 80};
        // A size other than 1 lets the facing tests tell a changed sign (-1.5) from a scale that
        // was overwritten with -1.
        o->transform().localScale = {1.5f, 1.5f, 1};
        o->AddComponent<Image>()->raycastTarget = false;
        hero = &o->transform();
        mover = GameObject::Create("Mover", &h.canvas()->gameObject())->AddComponent<JoystickMover>();
        mover->character = hero;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) h.Step(kDt);
    }
    // Holds the stick at `units` from the pad's centre (a press there).
    void PushStick(Vec2 units) {
        h.Press(pad.At(units));
        h.Step(kDt);
    }
};

TEST_F(JoystickMoverTest, TwoKeysTogetherWalkTheDiagonalAtTheSameSpeed) {
    h.Step(kDt);
    const Vec2 start = hero->anchoredPosition;
    h.Hold(Key::Right);
    h.Hold(Key::W);
    Frames(64);  // one second
    const Vec2 moved = hero->anchoredPosition - start;
    // A direction of (1, 1) shortened to length 1 gives 0.7071 on each axis, so one second covers
    // 282.8 each way. Without the shortening each axis would read 400.
    EXPECT_NEAR(moved.x, 400 / std::sqrt(2.0f), 1e-2f);
    EXPECT_NEAR(moved.y, 400 / std::sqrt(2.0f), 1e-2f);
    h.Lift(Key::Right);
    h.Lift(Key::W);
    // This frame lets the release be seen before the resting position is read, so the four frames
    // after it must add nothing.
    h.Step(kDt);
    const Vec2 still = hero->anchoredPosition;
    Frames(4);
    EXPECT_EQ(hero->anchoredPosition, still) << "no input, no movement";
}

TEST_F(JoystickMoverTest, AStickThatIsSetIsReadInPlaceOfTheKeys) {
    mover->joystick = pad.stick;
    h.Step(kDt);
    h.Hold(Key::Left);
    // Full push is 75 units from the centre, so 37.5 reads as 0.5.
    PushStick({0, 37.5f});  // half way up: the keys are ignored
    const Vec2 start = hero->anchoredPosition;
    Frames(32);
    EXPECT_NEAR(hero->anchoredPosition.x - start.x, 0, 1e-4f);
    // 32 frames are half a second: 0.5 s * 400 * a push of 0.5 = 100 units up. The held Left key
    // would have shown up in x.
    EXPECT_NEAR(hero->anchoredPosition.y - start.y, 0.5f * 400 * 0.5f, 1e-3f);
    // A stick that is gone hands over to the keys.
    engine::Destroy(pad.object);
    // The destruction gets a frame to take effect before measuring. Left has been down since the
    // start, so no new press is needed: 16 frames * 6.25 = 100 to the left.
    h.Step(kDt);
    const Vec2 then = hero->anchoredPosition;
    Frames(16);
    EXPECT_NEAR(hero->anchoredPosition.x - then.x, -100, 1e-3f);
}

TEST_F(JoystickMoverTest, FacesTheWayItWalksAndKeepsItGoingStraightUp) {
    mover->joystick = pad.stick;
    h.Step(kDt);
    PushStick({-37.5f, 0});  // (-0.5, 0)
    // Facing is a sign, 1 for right and -1 for left, and it is multiplied into the character's own
    // scale: 1.5 becomes -1.5.
    EXPECT_EQ(mover->facing(), -1);
    EXPECT_FLOAT_EQ(hero->localScale.x, -1.5f);
    EXPECT_FLOAT_EQ(hero->localScale.y, 1.5f);
    h.Move(pad.At({0.375f, 75}));  // (0.005, 1): |x| is not above 0.01
    h.Step(kDt);
    // Makes sure the stick really reports a small positive x. If it read zero or less, keeping -1
    // would say nothing about the 0.01 limit.
    ASSERT_NEAR(pad.stick->Direction().x, 0.005f, 1e-4f);
    EXPECT_EQ(mover->facing(), -1);
    EXPECT_FLOAT_EQ(hero->localScale.x, -1.5f);
    h.Move(pad.At({37.5f, 0}));
    h.Step(kDt);
    EXPECT_EQ(mover->facing(), 1);
    EXPECT_FLOAT_EQ(hero->localScale.x, 1.5f) << "the size is kept, only the sign turns";
}

TEST_F(JoystickMoverTest, WithoutFlippingTheScaleIsLeftAlone) {
    mover->flipByDirection = false;
    h.Step(kDt);
    h.Hold(Key::A);
    Frames(3);
    EXPECT_EQ(mover->facing(), 1);
    EXPECT_FLOAT_EQ(hero->localScale.x, 1.5f);
}

TEST_F(JoystickMoverTest, StopsAtTheBoundsEdgeHowEverLongItIsPushed) {
    GameObject* area = GameObject::Create("Area", &h.canvas()->gameObject());
    area->transform().anchoredPosition = {100, 50};
    area->transform().sizeDelta = {300, 200};  
    mover->bounds = &area->transform();
    hero->anchoredPosition = {100, 50};
    h.Step(kDt);
    const auto corners = area->transform().GetWorldCorners();
    h.Hold(Key::Right);
    h.Hold(Key::Up);
    // From the middle the corner is 150 and 100 units away. 96 frames at 282.8 units a second
    // cover about 424 on each axis, enough for this push and for the 300 units back across.
    Frames(96);
    // It is the character's position that is held to the corner, not its outline, so half of its
    // picture may stand outside the area. Corner 2 is the top right and corner 0 the bottom left.
    EXPECT_FLOAT_EQ(hero->position().x, corners[2].x);
    EXPECT_FLOAT_EQ(hero->position().y, corners[2].y);
    h.Lift(Key::Right);
    h.Lift(Key::Up);
    h.Hold(Key::Left);
    h.Hold(Key::Down);
    Frames(96);
    EXPECT_FLOAT_EQ(hero->position().x, corners[0].x);
    EXPECT_FLOAT_EQ(hero->position().y, corners[0].y);
}

TEST_F(JoystickMoverTest, MirroredBoundsHoldTheCharacterOnTheirLowerCorner) {
    // Mirrored, the bottom-left corner lies right of the top-right one: the lower bound wins.
    GameObject* area = GameObject::Create("Area", &h.canvas()->gameObject());
    area->transform().sizeDelta = {300, 200};
    area->transform().localScale = {-1, 1, 1};
    mover->bounds = &area->transform();
    h.Step(kDt);
    const auto corners = area->transform().GetWorldCorners();
    ASSERT_GT(corners[0].x, corners[2].x);
    // Both directions are tried because the limits are crossed: neither key may pull the character
    // off the lower corner's x, not even for a few frames.
    for (Key k : {Key::Left, Key::Right}) {
        h.Hold(k);
        Frames(8);
        EXPECT_FLOAT_EQ(hero->position().x, corners[0].x);
        h.Lift(k);
    }
}

TEST_F(JoystickMoverTest, AnUnsetCharacterLeavesTheMoverIdle) {
    // The hero still exists and only the mover's reference is emptied, so its untouched position
    // can be read afterwards.
    mover->character = Ref<RectTransform>();
    h.Step(kDt);
    h.Hold(Key::Right);
    Frames(4);
    EXPECT_EQ(hero->anchoredPosition, Vec2(0, 0));
}

}  // namespace
