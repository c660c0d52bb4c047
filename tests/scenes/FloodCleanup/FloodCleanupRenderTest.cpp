// Draws the flood screen offscreen with the software renderer and checks where the water, its
// surface and the bin land, and that the result panel covers the play when the round is over.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Scripts/MiniGames/FloodCleanup/FloodCleanupController.h"
#include "engine/Backends/Headless/Harness.h"
#include "tests/support/GameHarness.h"
#include "engine/Backends/Sdl/SdlApp.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/RectTransform.h"
#include "scenes/FloodCleanup/FloodCleanupScene.h"
#include "tests/support/Offscreen.h"

using namespace engine;

namespace {

constexpr int kW = 1280, kH = 720;

bool Watery(Color32 c) { return c.b > 200 && c.r < 120 && c.b > c.g; }
bool Sky(Color32 c) { return c.r > 120 && c.g > 190 && c.b > 230; }
bool Green(Color32 c) { return c.g > 140 && c.r < 120 && c.b < 120; }

class FloodCleanupRender : public ::testing::Test {
protected:
    void SetUp() override {
        SdlAppOptions o = pelomar::testing::OffscreenWindow(kW, kH);
        ASSERT_TRUE(app.Open(o));
        ASSERT_TRUE(h.LoadScene(scenes::kFloodCleanupScene));
        game = GameObject::FindObjectOfType<Pelomar::MiniGames::FloodCleanup::FloodCleanupController>();
        ASSERT_NE(game, nullptr);
    }
    void Draw(long frames = 2) {
        app.RunFrames(frames);
        shot = app.Capture();
        ASSERT_EQ(shot.width, kW);
        ASSERT_EQ(shot.height, kH);
        if (const char* dir = std::getenv("PELOMAR_SHOTS")) {
            shot.SavePng(std::string(dir) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
        }
    }
    // The height of the water in one screen column: the first non-watery pixel from the bottom.
    int WaterTop(int x) const {
        int y = 0;
        while (y < kH && !Sky(shot.At(x, y))) ++y;
        return y;
    }

    pelomar::testing::GameHarness h{kW, kH};
    SdlApp app;
    Screenshot shot;
    Pelomar::MiniGames::FloodCleanup::FloodCleanupController* game = nullptr;
};

}  // namespace

TEST_F(FloodCleanupRender, WaterFillsTheBottomUpToTheStartLevelAndTheBinStandsInIt) {
    Draw();
    EXPECT_TRUE(Watery(shot.At(kW / 2, 20)));
    EXPECT_TRUE(Sky(shot.At(kW / 2, kH / 2)));
    // Level 0.1 on a body as tall as the play field under the band (818 units) that runs from 748
    // units below (at 0) up to the field's top edge (at 1): its top at 818 - 748 x 0.9 = 145
    // units, 97 pixels on this screen; the ripple moves it by a few pixels.
    for (int x : {200, 640, 1000}) EXPECT_NEAR(WaterTop(x), 97, 6) << "column " << x;
    auto corners = GameObject::Find("TempatSampah")->transform().GetWorldCorners();
    const int bx = static_cast<int>((corners[0].x + corners[2].x) / 2) + 60;
    const int by = static_cast<int>((corners[0].y + corners[2].y) / 2) - 60;
    EXPECT_TRUE(Green(shot.At(bx, by)));
}

TEST_F(FloodCleanupRender, RisingFloodRaisesTheDrawnWater) {
    Draw();
    const int before = WaterTop(640);
    game->startFloodLevel = 0.6f;
    game->StartGame();
    Draw(3);
    // 0.5 more of 748 units: 374 units, about 249 pixels.
    EXPECT_NEAR(WaterTop(640) - before, 249, 8);
}

TEST_F(FloodCleanupRender, ResultPanelCoversThePlayAfterTheClosingDialogue) {
    game->gameDuration = 0.05f;
    game->StartGame();
    app.RunFrames(5);
    ASSERT_FALSE(game->IsPlaying());
    Draw();
    EXPECT_TRUE(GameObject::Find("DialogPanel"));
    for (int i = 0; i < 100 && !GameObject::Find("PanelHasil"); ++i) {
        h.Tap({640, 100});
        app.RunFrames(3);
    }
    ASSERT_TRUE(GameObject::Find("PanelHasil"));
    Draw();
    const Color32 card = shot.At(kW / 2, kH / 2 + 40);
    EXPECT_GT(card.r, 220);  // the sand-coloured card
    EXPECT_GT(card.g, 200);
    EXPECT_LT(card.b, 210);
}
