/*
 * Drives an on-screen stick with simulated presses, moves and releases, then checks the direction
 * it reports and where its knob stands. The tests take a Step before the first press and another
 * after each pointer event, since results are read only once a frame has handled the input. Points
 * passed to pad.At are canvas units from the pad's centre, so the expected numbers are the same at
 * scale 1 and scale 2. The direction is that offset divided by the handle range and cut to length
 * 1; the knob stands at the direction times the range.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JoystickFixture.h"

using namespace mazespline_test;

namespace {

void ExpectVec(Vec2 got, Vec2 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-5f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-5f) << what;
}

struct StickCase {
    std::string name;
    float handleRange;
    Vec2 pointer;  // canvas units from the pad's centre
    Vec2 direction;
    Vec2 knob;
};

TEST(VirtualJoystickTest, PressGivesTheDeflectionClippedAndDeadZonedAtScaleTwo) {
    const std::vector<StickCase> cases = {
        {"inside", 75, {30, -45}, {0.4f, -0.6f}, {30, -45}},
        {"past the edge", 75, {150, 0}, {1, 0}, {75, 0}},
        {"past the edge on a slant", 75, {-120, 160}, {-0.6f, 0.8f}, {-45, 60}},
        {"exactly the dead zone", 75, {7.5f, 0}, {0.1f, 0}, {7.5f, 0}},
        {"just above it keeps its small length", 75, {0, 9}, {0, 0.12f}, {0, 9}},
        {"below the dead zone", 75, {3.75f, 0}, {0, 0}, {0, 0}},
        {"no range divides by one", 0, {1, 0}, {1, 0}, {0, 0}},
    };
    for (const StickCase& c : cases) {
        engine::testing::Harness h{1920, 1080};
        Pad pad = MakePad(h, 2);
        pad.stick->handleRange = c.handleRange;
        h.Step(kDt);
        h.Press(pad.At(c.pointer));
        h.Step(kDt);
        ExpectVec(pad.stick->Direction(), c.direction, c.name);
        EXPECT_FLOAT_EQ(pad.stick->Horizontal(), pad.stick->Direction().x) << c.name;
        EXPECT_FLOAT_EQ(pad.stick->Vertical(), pad.stick->Direction().y) << c.name;
        ExpectVec(pad.knob->anchoredPosition, c.knob, c.name);
    }
}

TEST(VirtualJoystickTest, DraggingBeyondThePadKeepsSteeringAndReleaseCentresTheKnob) {
    engine::testing::Harness h{1920, 1080};
    Pad pad = MakePad(h, 2);
    h.Step(kDt);
    h.Press(pad.At({0, 0}));
    h.Step(kDt);
    ExpectVec(pad.stick->Direction(), {0, 0}, "a press at the centre");
    h.Move(pad.At({0, 60}));
    h.Step(kDt);
    ExpectVec(pad.stick->Direction(), {0, 0.8f}, "dragged up");
    // Unclipped this would be -900 / 75 = -12.
    h.Move(pad.At({-900, 0}));  // far off the pad
    h.Step(kDt);
    ExpectVec(pad.stick->Direction(), {-1, 0}, "dragged off the pad");
    ExpectVec(pad.knob->anchoredPosition, {-75, 0}, "knob at the rim");
    h.Release(pad.At({-900, 0}));
    h.Step(kDt);
    ExpectVec(pad.stick->Direction(), {0, 0}, "released");
    ExpectVec(pad.knob->anchoredPosition, {0, 0}, "knob back");
}

TEST(VirtualJoystickTest, WithoutABackgroundItMeasuresFromItsOwnRectangle) {
    engine::testing::Harness h{1920, 1080};
    Pad pad = MakePad(h, 1);
    h.Step(kDt);
    EXPECT_EQ(pad.stick->background.get(), &pad.object->transform());
    // A pad pivoted at its corner: the centre of its rectangle, not its pivot, is the rest point.
    pad.object->transform().pivot = {0, 0};
    // With the pivot at the corner the rectangle's centre lies 200 units right and up of where it
    // was, so the press is 37.5 units off it: 37.5 / 75 = 0.5.
    h.Press(pad.At({200 + 37.5f, 200}));
    h.Step(kDt);
    ExpectVec(pad.stick->Direction(), {0.5f, 0}, "from the rectangle's centre");
}

TEST(VirtualJoystickTest, AConversionThatFailsKeepsTheLastDirection) {
    engine::testing::Harness h{1920, 1080};
    Pad pad = MakePad(h, 1);
    GameObject* flat = GameObject::Create("Flat", &h.canvas()->gameObject());
    flat->transform().anchoredPosition = {-500, -200};
    flat->transform().sizeDelta = {200, 200};
    h.Step(kDt);
    pad.stick->background = &flat->transform();
    h.Press(pad.At({0, 0}));
    h.Step(kDt);
    h.Move(pad.At({0, 0}) + Vec2{0, 40});  // 40 units above the flat rectangle's centre
    h.Step(kDt);
    const Vec2 before = pad.stick->Direction();
    // 40 / 75 is about 0.53, so the kept direction checked below cannot pass as a centred stick.
    ASSERT_GT(before.y, 0.5f);
    flat->transform().localScale = {1, 0, 1};  // squashed to a line: no point maps into it
    h.Move(pad.At({0, 0}) + Vec2{60, 0});
    h.Step(kDt);
    ExpectVec(pad.stick->Direction(), before, "kept");
}

TEST(VirtualJoystickTest, AnUnsetBackgroundAndKnobAreSkipped) {
    engine::testing::Harness h{1920, 1080};
    Pad pad = MakePad(h, 1);
    pad.stick->handle = Ref<RectTransform>();
    h.Step(kDt);
    h.Press(pad.At({75, 0}));
    h.Step(kDt);
    ExpectVec(pad.stick->Direction(), {1, 0}, "steers without a knob");
    ExpectVec(pad.knob->anchoredPosition, {0, 0}, "the unset knob is not moved");
    // Cleared once the stick is deflected: a move to the far side would read -1 if it were still
    // measured, so the unchanged 1 shows it was skipped.
    pad.stick->background = Ref<RectTransform>();
    h.Move(pad.At({-75, 0}));
    h.Step(kDt);
    ExpectVec(pad.stick->Direction(), {1, 0}, "no background: nothing changes");
}

// A stick that never hears its press end must not stay pushed.
TEST(VirtualJoystickTest, LetsGoWhenTheTouchIsCancelledOrThePadHiddenOrSwitchedOff) {
    const std::vector<std::string> ways = {"cancelled touch", "pad hidden", "joystick switched off"};
    for (const std::string& way : ways) {
        engine::testing::Harness h{1920, 1080};
        Pad pad = MakePad(h, 2);
        h.Step(kDt);
        h.Press(pad.At({0, 0}), 3);
        h.Step(kDt);
        h.Move(pad.At({60, 0}), 3);
        h.Step(kDt);
        // Proves the stick is pushed (60 / 75) before it is let go; otherwise the zeros below
        // would hold without any reset.
        ASSERT_NEAR(pad.stick->Direction().x, 0.8f, 1e-5f) << way;
        if (way == "cancelled touch") {
            h.Cancel(pad.At({60, 0}), 3);
        } else if (way == "pad hidden") {
            pad.object->SetActive(false);
        } else {
            pad.stick->SetEnabled(false);
        }
        h.Step(kDt);
        ExpectVec(pad.stick->Direction(), {0, 0}, way);
        ExpectVec(pad.knob->anchoredPosition, {0, 0}, way + ": knob");
    }
}

// The latest press or release decides, whichever finger it comes from; finger 1 stays down
// throughout and does not get the stick back.
TEST(VirtualJoystickTest, KeepsNoPointerIdentity) {
    engine::testing::Harness h{1920, 1080};
    Pad pad = MakePad(h, 1);
    h.Step(kDt);
    h.Press(pad.At({75, 0}), 1);
    h.Step(kDt);
    h.Press(pad.At({0, 75}), 2);
    h.Step(kDt);
    ExpectVec(pad.stick->Direction(), {0, 1}, "the second finger's press took over");
    h.Release(pad.At({0, 75}), 2);
    h.Step(kDt);
    ExpectVec(pad.stick->Direction(), {0, 0}, "its release let go although the first is still down");
}

}  // namespace
