// Draws the footprint screen offscreen: the current footprint shows green where it stands, the
// ones not reached yet are not drawn, and the tent appears on arrival.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/Backends/Headless/Harness.h"
#include "tests/support/GameHarness.h"
#include "engine/Backends/Sdl/SdlApp.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/RectTransform.h"
#include "Scripts/MiniGames/FootprintStep.h"
#include "Scripts/MiniGames/IkutiPetugasManager.h"
#include "scenes/IkutiPetugas/IkutiPetugasScene.h"

using namespace engine;

namespace {

constexpr int kW = 1280, kH = 720;

bool Green(Color32 c) { return c.g > 170 && c.r < 140 && c.b < 150; }
bool TentBlue(Color32 c) { return c.b > 170 && c.r < 140 && c.g < 200 && c.g > 90; }

class IkutiPetugasRender : public ::testing::Test {
protected:
    void SetUp() override {
        h.Seed(11);
        SdlAppOptions o;
        o.headless = true;
        o.width = kW;
        o.height = kH;
        ASSERT_TRUE(app.Open(o));
        ASSERT_TRUE(h.LoadScene(scenes::kIkutiPetugasScene));
        GameObject* root = GameObject::Find(std::string(scenes::kIkutiPetugasScene));
        game = root->transform().Find("Permainan")->gameObject().GetComponent<IkutiPetugasManager>();
        // The pictures are what matters here: the officer keeps quiet, and the waits for the hint
        // go by in long frames (every frame is drawn).
        game->dialogIntro = {};
        game->dialogBenar = {};
        h.Advance(4.5, 0.25);
        ASSERT_TRUE(game->gameObject().activeSelf());
    }
    void Draw(const char* name) {
        app.RunFrames(2);
        shot = app.Capture();
        if (const char* dir = std::getenv("PELOMAR_SHOTS")) shot.SavePng(std::string(dir) + "/ikuti_" + name + ".png");
    }
    Vec2 Centre(const RectTransform& t) const {
        const auto c = t.GetWorldCorners();
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    Color32 PixelAt(Vec2 p) const { return shot.At(static_cast<int>(p.x), static_cast<int>(p.y)); }
    void TapStep(int i) {
        h.Tap(Centre(game->jejak[static_cast<std::size_t>(i)]->transform()));
        h.Step(1.0 / 64);
        h.Step(1.0 / 64);
    }

    pelomar::testing::GameHarness h{kW, kH};
    SdlApp app;
    Screenshot shot;
    IkutiPetugasManager* game = nullptr;
};

TEST_F(IkutiPetugasRender, TheCurrentFootprintIsGreenAndTheNextOnesAreNotDrawnYet) {
    Draw("start");
    EXPECT_TRUE(Green(PixelAt(Centre(game->jejak[0]->transform()))));
    for (std::size_t i = 1; i < game->jejak.size(); ++i) {
        EXPECT_FALSE(Green(PixelAt(Centre(game->jejak[i]->transform())))) << i;
    }
}

TEST_F(IkutiPetugasRender, TheTentStandsThereOnArrival) {
    const int count = game->TotalLangkah();
    const Vec2 tent = Centre(game->tempatAman->transform());
    for (int i = 0; i < count; ++i) {
        TapStep(i);
        if (i == 2) Draw("walking");
    }
    ASSERT_TRUE(game->SudahSelesai());
    Draw("arrived");
    // Beside the officer at its door, the tent's light blue side.
    EXPECT_TRUE(TentBlue(PixelAt({tent.x + 60, tent.y - 40})));
}

}  // namespace
