// Draws the food sorting screen offscreen with the software renderer: the feedback popup and the
// win panel each cover the board, so a child sees one thing at a time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Backends/Sdl/SdlApp.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/RectTransform.h"
#include "Scripts/MiniGames/GIClassification/DraggableFoodItem.h"
#include "Scripts/MiniGames/GIClassification/GIMiniGameController.h"
#include "Scripts/MiniGames/GIClassification/UIDropZone.h"
#include "scenes/GIClassification/GIClassificationScene.h"
#include "scenes/SceneList.h"

using namespace engine;
using namespace Pelomar::MiniGames::GIClassification;

namespace {

// The harness and the app window share this size, so points worked out from kW and kH fall on the
// same spot in the captured picture.
constexpr int kW = 1280, kH = 720;

// The three tests use ranges, not exact colours, and no colour can pass two of them: White needs
// blue above 240 and Sand below 200, while Sand needs red above 230 and PaleGreen below 215.
bool White(Color32 c) { return c.r > 240 && c.g > 240 && c.b > 240; }
bool Sand(Color32 c) { return c.r > 230 && c.g > 210 && c.b > 150 && c.b < 200; }
bool PaleGreen(Color32 c) { return c.g > 200 && c.r > 170 && c.r < 215 && c.b < 200; }

class GIClassificationRender : public ::testing::Test {
protected:
    // The window is opened before the scene loads, and a first picture is taken so that a test can
    // read pixels at once. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        scenes::RegisterScenes();
        SdlAppOptions o;
        o.headless = true;
        o.width = kW;
        o.height = kH;
        ASSERT_TRUE(app.Open(o));
        ASSERT_TRUE(h.LoadScene(scenes::kGIClassificationScene));
        Draw();
        game = GameObject::FindObjectOfType<GIMiniGameController>();
        ASSERT_NE(game, nullptr);
    }
    // Pixels are read from the last capture, so call this again after a change. A PNG is written
    // only when PELOMAR_SHOTS is set and a name is given; the unnamed call in SetUp leaves no
    // file.
    void Draw(const char* name = nullptr) {
        app.RunFrames(3);
        shot = app.Capture();
        ASSERT_EQ(shot.width, kW);
        if (const char* dir = std::getenv("PELOMAR_SHOTS"); dir && name) {
            shot.SavePng(std::string(dir) + "/gi_" + name + ".png");
        }
    }
    // A point inside the low zone, clear of its labels and of the card spot.
    Color32 LowZonePixel() const { return shot.At(kW / 2 - 120, kH / 2 - 10); }

    engine::testing::Harness h{kW, kH};
    SdlApp app;
    Screenshot shot;
    GIMiniGameController* game = nullptr;
};

// No card has been sorted, so the check opens the popup. The zone's green is confirmed first,
// which shows that the board was drawn before it was covered.
TEST_F(GIClassificationRender, TheFeedbackPopupCoversTheBoard) {
    EXPECT_TRUE(PaleGreen(LowZonePixel()));
    game->ValidateAnswers();
    Draw("popup");
    EXPECT_TRUE(White(shot.At(kW / 2 + 380, kH / 2 + 200))) << "the popup's card";
    EXPECT_FALSE(PaleGreen(shot.At(40, 300))) << "the board lies in the shade";
}

TEST_F(GIClassificationRender, TheWinPanelShowsOverTheSortedBoard) {
    auto zones = GameObject::FindObjectsOfType<UIDropZone>();
    for (const auto& card : game->spawnedItems()) {
        for (UIDropZone* z : zones) {
            // Puts the card straight into the zone of its own class, without a drag, since only
            // the drawing is tested here.
            if (z->zoneCategory == card->ItemData()->correctCategory) card->SetAssignedZone(z);
        }
    }
    Draw("sorted");
    game->ValidateAnswers();
    Draw("win");
    // At 1280 by 720 this is the point (390, 460).
    EXPECT_TRUE(Sand(shot.At(kW / 2 - 250, kH / 2 + 100))) << "the win panel's card";
}

}  // namespace
