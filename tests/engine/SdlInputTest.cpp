// SDL's input events through the backend's real event pump into the engine's polled input: the
// y flip, touches with small finger ids, mouse events made up from touches dropped, keys.
#include <gtest/gtest.h>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Backends/Sdl/SdlApp.h"
#include "engine/Backends/Sdl/SdlTestEvents.h"
#include "engine/Platform/Input.h"
#include "tests/support/Offscreen.h"

using namespace engine;

namespace {

// Opens an offscreen 640 by 480 window with drawing off, since these tests read only input state.
// The harness has the same size, and being declared first it outlives the app.
class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        SdlAppOptions o = pelomar::testing::OffscreenWindow(640, 480);
        ASSERT_TRUE(app.Open(o));
        app.SetDrawing(false);
    }
    // Events sent beforehand are taken in by this one frame. Down and up states last a single
    // frame, so they must be checked before the next call.
    void Frame() { app.RunFrames(1); }

    engine::testing::Harness h{640, 480};
    SdlApp app;
};

TEST_F(SdlInputTest, MouseIsFlippedToYUp) {
    SdlTestEvents::MouseButton(100, 30, true);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // SDL counts y from the top: 480 - 30 = 450 here, and 480 - 400 = 80 after the move.
    EXPECT_EQ(Input::mousePosition(), Vec2(100, 450));
    SdlTestEvents::MouseMove(200, 400);
    SdlTestEvents::MouseButton(200, 400, false);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vec2(200, 80));
}

TEST_F(SdlInputTest, ATapCountsOnce) {
    // SDL reports a tap as a touch and again as a mouse click made up from it; only the touch counts.
    SdlTestEvents::Finger(77, 0.5f, 0.25f, 0);
    SdlTestEvents::MouseButton(320, 120, true, /*fromTouch=*/true);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // Finger positions are fractions of the window: 0.5 * 640 = 320 across and 0.25 * 480 = 120
    // from the top, which flips to 360.
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(320, 360));
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_FALSE(Input::realMouse().present);

    SdlTestEvents::Finger(77, 0.5f, 0.25f, 2);
    SdlTestEvents::MouseButton(320, 120, false, /*fromTouch=*/true);
    Frame();
    // A lifted finger stays in the list for the frame that reports its end.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_FALSE(Input::realMouse().present);
}

TEST_F(SdlInputTest, FingersGetSmallIdsReusedAfterRelease) {
    SdlTestEvents::Finger(1000001, 0.1f, 0.1f, 0);
    SdlTestEvents::Finger(5, 0.9f, 0.9f, 0);
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    // The sum leaves open which finger comes first in the list.
    EXPECT_EQ(Input::GetTouch(0).fingerId + Input::GetTouch(1).fingerId, 1);  // ids 0 and 1

    SdlTestEvents::Finger(1000001, 0.1f, 0.1f, 2);
    // The first frame reports the finger as ended, the second drops it, and only then is its id
    // free for the next finger.
    Frame();
    Frame();
    SdlTestEvents::Finger(42, 0.5f, 0.5f, 0);
    Frame();
    bool newOneIsZero = false;
    // Finger 5 is still down, so the new touch is found by its Began phase and not by its place in
    // the list.
    for (int i = 0; i < Input::touchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        if (t.phase == TouchPhase::Began) newOneIsZero = t.fingerId == 0;
    }
    EXPECT_TRUE(newOneIsZero);
}

TEST_F(SdlInputTest, KeysDriveTheNamedAxes) {
    SdlTestEvents::KeyByName("D", true);
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1);
    SdlTestEvents::KeyByName("Left", true);
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0);  // opposite keys cancel
    SdlTestEvents::KeyByName("D", false);
    SdlTestEvents::KeyByName("Up", true);
    Frame();
    // With D released only Left still counts, so the axis goes from 0 to -1 without a new press of
    // Left.
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1);
}

TEST_F(SdlInputTest, KeyRepeatIsNotANewPress) {
    SdlTestEvents::KeyByName("Space", true);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    // A held key sends further down events marked as repeats; they must keep the key held without
    // reporting another press.
    SdlTestEvents::KeyByName("Space", true, /*repeat=*/true);
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Space));
}

TEST_F(SdlInputTest, LosingTheFocusLiftsKeysAndCancelsTouches) {
    SdlTestEvents::KeyByName("W", true);
    SdlTestEvents::Finger(9, 0.5f, 0.5f, 0);
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1);
    // Neither the key nor the finger gets a release event here, so losing the focus alone has to
    // end both.
    SdlTestEvents::FocusLost();
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0);
    // The touch is still listed for this frame, so a game can tell a cancelled touch from an
    // ordinary release.
    ASSERT_GE(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

}  // namespace
