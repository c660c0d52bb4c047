// Draws the maze screen offscreen with the software renderer: a line drawn by the finger shows red
// along its way, and the popup's card lands in the middle of the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Backends/Sdl/SdlApp.h"
#include "engine/Backends/Sdl/Screenshot.h"
#include "engine/Core/GameObject.h"
#include "scenes/SceneList.h"
#include "scenes/UIMaze/MazeLayout.h"
#include "scenes/UIMaze/UIMazeScene.h"
#include "tests/support/Offscreen.h"

using namespace engine;
using namespace scenes::maze;

namespace {

constexpr int kW = 1280, kH = 720;
// 1920 x 1080 canvas units on 1280 x 720 pixels.
constexpr float kScale = 2.0f / 3.0f;

// Canvas points count from the middle of the screen: {-280, 50} becomes about {453.3, 393.3},
// which At cuts to pixel 453, 393.
Vec2 Screen(Vec2 canvas) { return canvas * kScale + Vec2{kW / 2.0f, kH / 2.0f}; }
bool Red(Color32 c) { return c.r > 200 && c.g < 60 && c.b < 60; }
// The upper limit on blue keeps the white of a popup card from passing as floor.
bool Floor(Color32 c) { return c.r > 240 && c.g > 225 && c.b > 190 && c.b < 220; }

class UIMazeRender : public ::testing::Test {
protected:
    // The window is opened and the scene names are registered before the scene is loaded by name.
    void SetUp() override {
        ASSERT_TRUE(app.Open(pelomar::testing::OffscreenWindow(kW, kH)));
        scenes::RegisterScenes();
        ASSERT_TRUE(h.LoadScene(scenes::kUIMazeScene));
        app.RunFrames(2);
    }
    // Each point gets a frame of its own, so the game sees every position rather than just the
    // last. The list must not be empty.
    void DrawLine(const std::vector<Vec2>& canvasPoints) {
        h.Press(Screen(canvasPoints.front()));
        app.RunFrames(1);
        for (std::size_t i = 1; i < canvasPoints.size(); ++i) {
            h.Move(Screen(canvasPoints[i]));
            app.RunFrames(1);
        }
        h.Release(Screen(canvasPoints.back()));
        app.RunFrames(1);
    }
    // The PNG is written only when PELOMAR_SHOTS names a folder. It is named after the test, so a
    // second shot in one test uses the same file name.
    void Shoot() {
        app.RunFrames(2);
        shot = app.Capture();
        ASSERT_EQ(shot.width, kW);
        if (const char* dir = std::getenv("PELOMAR_SHOTS")) {
            shot.SavePng(std::string(dir) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
        }
    }
    Color32 At(Vec2 canvas) const {
        Vec2 p = Screen(canvas);
        return shot.At(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    // Members are destroyed in reverse order, so the app goes before the harness it was run with.
    engine::testing::Harness h{kW, kH};
    SdlApp app;
    Screenshot shot;
};

}  // namespace

TEST_F(UIMazeRender, TheDrawnLineShowsRedAlongItsWayThroughTheDoors) {
    const Route& bima = kRoutes[0];
    const std::vector<Vec2> path = WayThroughTheDoors(bima.handleRow, bima.goalRow);
    // A shot before drawing shows plain floor at the first point, so red found there later must
    // come from the line.
    Shoot();
    EXPECT_TRUE(Floor(At({-280, 50})));
    DrawLine(path);
    Shoot();
    for (Vec2 onLine : {Vec2{-280, 50}, Vec2{-140, 150}, Vec2{0, 50}, Vec2{420, 150}, Vec2{560, -100}}) {
        EXPECT_TRUE(Red(At(onLine))) << onLine.x << ", " << onLine.y;
    }
    EXPECT_TRUE(Floor(At({-280, -300}))) << "nothing drawn off the way";
}

TEST_F(UIMazeRender, APopupCardStandsInTheMiddle) {
    DrawLine({{kHandleX, kRows[0]}, {-560, kRows[0]}, {-300, kRows[0]}});
    Shoot();
    ASSERT_TRUE(GameObject::Find("Popup"));
    const Color32 card = At({-300, -80});
    EXPECT_GT(card.r, 240);
    EXPECT_GT(card.g, 240);
    EXPECT_GT(card.b, 240);
}
