// The real frame loop: fixed 1/60 s steps whatever the display does, the game's quit ends it after
// its frame, one window at a time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Backends/Sdl/SdlApp.h"
#include "engine/Backends/Sdl/SdlTestEvents.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Input.h"
#include "engine/UI/Canvas.h"
#include "tests/support/Offscreen.h"

using namespace engine;

namespace {

SdlAppOptions Offscreen() {
    SdlAppOptions o = pelomar::testing::OffscreenWindow(320, 200);
    return o;
}

// Asks to quit in its Update number `frame`. The counter is raised before it is compared, so the
// default 0 never matches.
struct QuitAtFrame : Component {
    int frame = 0;
    int updates = 0;
    void Update() override {
        if (++updates == frame) Application::Quit();
    }
};

TEST(SdlApp, RunStepsTheGameAtAFixedSixtiethOfASecond) {
    engine::testing::Harness h(320, 200);
    SdlApp app;
    ASSERT_TRUE(app.Open(Offscreen()));
    // Run steps the harness's own engine, which is why the frame count and the clock can be read
    // from outside: 5 frames of 1/60 s make about 0.083 s, however long they really took.
    app.Run(5);
    EXPECT_EQ(h.frame(), 5);
    EXPECT_DOUBLE_EQ(Time::unscaledTimeAsDouble(), 5.0 / 60.0);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60.0f);
    EXPECT_GT(app.secondsToFirstPresent(), 0.0);
}

TEST(SdlApp, QuitEndsTheLoopAfterItsFrame) {
    engine::testing::Harness h(320, 200);
    SdlApp app;
    ASSERT_TRUE(app.Open(Offscreen()));
    auto* q = GameObject::Create("Quitter")->AddComponent<QuitAtFrame>();
    q->frame = 3;
    // 100 is only an upper limit. The quit comes in update 3, that frame is finished, and no
    // fourth begins.
    app.Run(100);
    EXPECT_EQ(q->updates, 3);
    EXPECT_FALSE(Application::isPlaying());
}

TEST(SdlApp, OneWindowAtATime) {
    engine::testing::Harness h(320, 200);
    SdlApp first, second;
    ASSERT_TRUE(first.Open(Offscreen()));
    EXPECT_FALSE(second.Open(Offscreen()));
    EXPECT_TRUE(h.Logged(LogLevel::Error, "Only one window can be open at a time"));
    first.Close();
    // The refused Open left the second app usable, so it can open once the first has closed.
    EXPECT_TRUE(second.Open(Offscreen()));
    second.RunFrames(2);
    EXPECT_EQ(second.Capture().width, 320);
}

// Asked for a window where SDL can only draw into memory (no display), the app opens nothing and
// says so through noDisplay(), without a line of its own: the program knows what to tell its user.
TEST(SdlApp, AWindowWithoutADisplayDoesNotOpen) {
    engine::testing::Harness h(320, 200);
    const char* before = std::getenv("SDL_VIDEODRIVER");
    const std::string saved = before ? before : "";
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SdlApp app;
    SdlAppOptions windowed = Offscreen();
    windowed.headless = false;
    EXPECT_FALSE(app.Open(windowed));
    EXPECT_TRUE(app.noDisplay());
    EXPECT_FALSE(app.isOpen());
    EXPECT_TRUE(h.log().empty()) << h.log().front().text;
    // Offscreen on purpose is fine.
    EXPECT_TRUE(app.Open(Offscreen()));
    EXPECT_FALSE(app.noDisplay());
    app.Close();
    if (before) {
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
}

TEST(SdlApp, NoFrameNoPicture) {
    engine::testing::Harness h(320, 200);
    SdlApp app;
    ASSERT_TRUE(app.Open(Offscreen()));
    // Opening draws nothing, so there is no picture until a frame has run, and the call returns
    // false.
    EXPECT_FALSE(app.SaveScreenshot("/tmp/pelomar-never-written.png"));
    EXPECT_TRUE(h.Logged(LogLevel::Error, "No frame was drawn, so there is no picture to write to /tmp/pelomar-never-written.png"));
}

TEST(SdlApp, AResizedWindowDrawsAndReadsInputAtItsNewSize) {
    engine::testing::Harness h(320, 200);
    SdlApp app;
    ASSERT_TRUE(app.Open(Offscreen()));
    // One frame at the old size first, so the resize has to replace sizes already in use.
    app.RunFrames(1);
    SdlTestEvents::ResizeWindow(400, 300);
    app.RunFrames(1);
    EXPECT_EQ(app.pixelWidth(), 400);
    EXPECT_EQ(app.pixelHeight(), 300);
    EXPECT_EQ(Canvas::screenSize(), Vec2(400, 300));
    Screenshot s = app.Capture();
    EXPECT_EQ(s.width, 400);
    EXPECT_EQ(s.height, 300);
    // The flip to y-up uses the new height.
    SdlTestEvents::MouseMove(10, 20);
    app.RunFrames(1);
    // 300 - 20 = 280. With the old height of 200 it would have been 180.
    EXPECT_EQ(Input::mousePosition(), Vec2(10, 280));
}

}  // namespace
