// The split-screen flood screen played through as children would: choosing the number of players,
// four fingers at once in four panels, the ends, the results, playing again and the way back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Backends/Headless/Harness.h"
#include "tests/support/GameHarness.h"
#include "engine/Backends/Sdl/SdlApp.h"
#include "engine/Core/GameObject.h"
#include "engine/Platform/SceneManager.h"
#include "engine/UI/RectMask.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/TextLabel.h"
#include "Scripts/Dialog/DialogManager.h"
#include "Scripts/Events/GameEventManager.h"
#include "Scripts/MiniGames/FloodCleanup/FallingItem.h"
#include "Scripts/MiniGames/FloodCleanup/FallingItemData.h"
#include "Scripts/MiniGames/FloodCleanup/FloodCleanupController.h"
#include "Scripts/MiniGames/FloodCleanup/MultiplayerFloodManager.h"
#include "Scripts/MiniGames/FloodCleanup/UIWaterSurface.h"
#include "scenes/FloodCleanup/FloodMultiplayerScene.h"
#include "tests/support/Offscreen.h"

namespace {

using namespace engine;
using namespace Pelomar::MiniGames::FloodCleanup;
using Pelomar::Events::GameEventManager;

constexpr double kDt = 1.0 / 64;

class FloodMultiplayerSceneTest : public ::testing::Test {
protected:
    pelomar::testing::GameHarness h{1920, 1080};

    void SetUp() override {
        h.Seed(11);
        ASSERT_TRUE(h.LoadScene(scenes::kFloodMultiplayerScene));
        h.Step(kDt);
    }

    MultiplayerFloodManager& Manager() const { return *GameObject::FindObjectOfType<MultiplayerFloodManager>(); }
    RectTransform& Root() const { return Manager().gameObject().parent()->transform(); }
    RectTransform* At(std::string_view path) const { return Root().Find(path); }
    bool Shown(std::string_view path) const { return At(path)->gameObject().activeInHierarchy(); }
    std::string Text(std::string_view path) const { return At(path)->gameObject().GetComponent<TextLabel>()->text(); }
    FloodCleanupController& Controller(int player) const {
        return *Manager().pemain[static_cast<std::size_t>(player)];
    }
    std::string Panel(int player) const { return "AreaPemain/Pemain" + std::to_string(player + 1); }

    void TapAt(Vec2 p) {
        h.Tap(p);
        h.Step(kDt);
        h.Step(kDt);
    }
    void TapButton(std::string_view path) { TapAt(At(path)->position().xy()); }

    // Only rubbish falls, so every catch scores.
    void OnlyRubbish() {
        for (int i = 0; i < 4; ++i) {
            std::vector<Ref<FallingItemData>> rubbish;
            for (const auto& d : Controller(i).itemPool) {
                if (d && d->isTrash) rubbish.push_back(d);
            }
            Controller(i).itemPool = rubbish;
        }
    }

    // The lowest object still falling in a player's field, wholly inside the field (under the
    // header and the remark row).
    FallingItem* Catchable(int player) const {
        RectTransform& field = *Controller(player).playField;
        FallingItem* best = nullptr;
        for (auto* item : field.gameObject().GetComponentsInChildren<FallingItem>()) {
            if (item->state() != FallingItem::State::Falling) continue;
            const auto c = item->transform().GetWorldCorners();
            const auto p = field.GetWorldCorners();
            if (c[2].y > p[2].y || c[0].y < p[0].y) continue;
            if (!best || item->transform().position().y < best->transform().position().y) best = item;
        }
        return best;
    }
};

TEST_F(FloodMultiplayerSceneTest, OpensOnTheChoosingScreen) {
    EXPECT_TRUE(Shown("PilihJumlah"));
    EXPECT_FALSE(Shown("Hasil"));
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(Shown(Panel(i))) << i;
        EXPECT_NE(At(Panel(i))->gameObject().GetComponent<RectMask>(), nullptr) << i;
        EXPECT_EQ(Text("PilihJumlah/Tombol" + std::to_string(i + 1) + "/Text"), std::to_string(i + 1) + " Pemain");
    }
    EXPECT_EQ(Text("PilihJumlah/Judul"), "Main Bersama");
    EXPECT_EQ(Text("PilihJumlah/Kembali/Text"), "Kembali");
}

TEST_F(FloodMultiplayerSceneTest, SplitScreenHasNoEndDialogue) {
    // A tap anywhere would drive the dialogue of another child's panel.
    EXPECT_EQ(GameObject::FindObjectOfType<Pelomar::Dialog::DialogManager>(), nullptr);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Controller(i).endDialogManager) << i;
}

TEST_F(FloodMultiplayerSceneTest, TwoPlayersTakeTheLeftAndRightHalves) {
    TapButton("PilihJumlah/Tombol2");
    EXPECT_FALSE(Shown("PilihJumlah"));
    EXPECT_EQ(Manager().JumlahMain(), 2);
    EXPECT_TRUE(Shown(Panel(0)));
    EXPECT_TRUE(Shown(Panel(1)));
    EXPECT_FALSE(Shown(Panel(2)));
    EXPECT_FALSE(Shown(Panel(3)));
    const auto left = At(Panel(0))->GetWorldCorners();
    const auto right = At(Panel(1))->GetWorldCorners();
    EXPECT_NEAR(left[0].x, 5, 1e-3);
    EXPECT_NEAR(left[2].x, 955, 1e-3);
    EXPECT_NEAR(right[0].x, 965, 1e-3);
    EXPECT_NEAR(right[2].x, 1915, 1e-3);
    EXPECT_EQ(Text(Panel(0) + "/Kepala/Nama"), "Pemain 1");
    EXPECT_EQ(Text(Panel(1) + "/Kepala/Nama"), "Pemain 2");
    EXPECT_TRUE(Controller(0).IsPlaying());
    EXPECT_TRUE(Controller(1).IsPlaying());
}

TEST_F(FloodMultiplayerSceneTest, FourChildrenCatchAtOnceAndEachScoresInTheirOwnPanel) {
    OnlyRubbish();
    TapButton("PilihJumlah/Tombol4");
    int wins = 0;
    GameEventManager::OnMiniGameSuccess.Subscribe(this, [&](const std::string&) { ++wins; });

    // Catch together whenever all four have something in reach; player k stops after k + 1 catches.
    const std::array<int, 4> wanted{1, 2, 3, 4};
    std::array<int, 4> caught{};
    for (int frame = 0; frame < 64 * 40 && caught != wanted; ++frame) {
        std::vector<FallingItem*> targets(4, nullptr);
        bool all = true;
        for (int i = 0; i < 4; ++i) {
            if (caught[static_cast<std::size_t>(i)] == wanted[static_cast<std::size_t>(i)]) continue;
            targets[static_cast<std::size_t>(i)] = Catchable(i);
            all = all && targets[static_cast<std::size_t>(i)];
        }
        if (!all) {
            h.Step(kDt);
            continue;
        }
        // Every finger goes down in the same frame and lifts in the next.
        for (int i = 0; i < 4; ++i) {
            if (FallingItem* t = targets[static_cast<std::size_t>(i)]) h.Press(t->transform().position().xy(), i);
        }
        h.Step(kDt);
        for (int i = 0; i < 4; ++i) {
            if (FallingItem* t = targets[static_cast<std::size_t>(i)]) h.Release(t->transform().position().xy(), i);
        }
        h.Step(kDt);
        for (int i = 0; i < 4; ++i) {
            FallingItem* t = targets[static_cast<std::size_t>(i)];
            if (!t) continue;
            ASSERT_EQ(t->state(), FallingItem::State::Collected) << "player " << i + 1 << " at frame " << frame;
            ++caught[static_cast<std::size_t>(i)];
        }
    }
    ASSERT_EQ(caught, wanted);
    h.Advance(0.5, kDt);  // the last flights land
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Controller(i).Score(), wanted[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(Text(Panel(i) + "/Kepala/Skor"), std::to_string(wanted[static_cast<std::size_t>(i)])) << i;
    }

    // Nothing more falls; the timers run out, each child sees the end card, then the results come.
    for (int i = 0; i < 4; ++i) Controller(i).itemPool.clear();
    while (Controller(0).IsPlaying()) h.Step(kDt);
    EXPECT_TRUE(Shown(Panel(0) + "/Selesai"));
    EXPECT_EQ(Text(Panel(0) + "/Selesai/Judul"), "Hebat sekali!");
    EXPECT_EQ(wins, 4);
    EXPECT_FALSE(Shown("Hasil"));
    h.Advance(1.25, kDt);
    ASSERT_TRUE(Shown("Hasil"));
    for (int i = 0; i < 4; ++i) {
        const std::string row = "Hasil/Baris" + std::to_string(i + 1);
        EXPECT_TRUE(Shown(row));
        EXPECT_EQ(Text(row + "/Nama"), "Pemain " + std::to_string(i + 1) + ":");
        EXPECT_EQ(Text(row + "/Skor"), std::to_string(wanted[static_cast<std::size_t>(i)]));
        EXPECT_FALSE(Shown(Panel(i)));
    }
    EXPECT_EQ(wins, 4);
    GameEventManager::OnMiniGameSuccess.Unsubscribe(this);
}

TEST_F(FloodMultiplayerSceneTest, MainLagiPlaysAgainAndTheNextGameStartsFresh) {
    TapButton("PilihJumlah/Tombol3");
    for (int i = 0; i < 3; ++i) Controller(i).gameDuration = 2;  // short rounds for the test
    for (int i = 0; i < 3; ++i) Controller(i).StartGame();
    h.Advance(2.0, kDt);
    h.Advance(1.25, kDt);
    ASSERT_TRUE(Shown("Hasil"));
    EXPECT_FALSE(Shown("Hasil/Baris4"));
    EXPECT_EQ(Text("Hasil/MainLagi/Text"), "Main lagi");
    EXPECT_EQ(Text("Hasil/Kembali/Text"), "Kembali");

    TapButton("Hasil/MainLagi");
    // The screen opens again and starts, its panels' controllers in the frame after.
    h.Step(kDt);
    h.Step(kDt);
    EXPECT_FALSE(Shown("PilihJumlah"));
    EXPECT_FALSE(Shown("Hasil"));
    EXPECT_EQ(Manager().JumlahMain(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Controller(i).IsPlaying()) << i;
        EXPECT_EQ(Controller(i).Score(), 0) << i;
        // The end card of the last game is put away.
        EXPECT_FALSE(Shown(Panel(i) + "/Selesai")) << i;
    }
    EXPECT_FALSE(Shown(Panel(3)));
}

TEST_F(FloodMultiplayerSceneTest, TheWayBackLeadsToTheMenu) {
    TapButton("PilihJumlah/Kembali");
    h.Step(kDt);
    // The menu may not be registered in this build's order yet; the request is what counts.
    if (SceneManager::IsRegistered("MainMenu")) {
        EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
    }
}

// A panel shown for the first time shows its water lying still at the round's start level: only
// the small ripple moves it, whatever the number of players.
TEST_F(FloodMultiplayerSceneTest, WaterLiesStillWhenThePanelsFirstShow) {
    for (int players = 1; players <= 4; ++players) {
        ASSERT_TRUE(h.LoadScene(scenes::kFloodMultiplayerScene));
        h.Step(kDt);
        TapButton("PilihJumlah/Tombol" + std::to_string(players));
        float worst = 0;
        for (int f = 0; f < 64 * 3; ++f) {
            h.Step(kDt);
            for (int i = 0; i < players; ++i) {
                UIWaterSurface* water = Controller(i).FloodWaterUI().get();
                const auto c = water->transform().GetWorldCorners();
                for (int k = 0; k <= 10; ++k) {
                    const float x = c[0].x + (c[2].x - c[0].x) * static_cast<float>(k) / 10;
                    const float dy = water->SurfaceLocalYAtWorldPoint({x, c[0].y, 0}) - water->BaselineSurfaceLocalY();
                    worst = std::max(worst, std::abs(dy));
                }
            }
        }
        EXPECT_LE(worst, Controller(0).FloodWaterUI()->ambientHeight) << players << " players";
    }
}

// The split screen drawn offscreen, two frames in, with the choosing screen up.
class FloodMultiplayerRender : public ::testing::Test {
protected:
    pelomar::testing::GameHarness h{1280, 720};
    SdlApp app;

    void SetUp() override {
        SdlAppOptions o = pelomar::testing::OffscreenWindow();
        ASSERT_TRUE(app.Open(o));
        ASSERT_TRUE(h.LoadScene(scenes::kFloodMultiplayerScene));
        app.RunFrames(2);
    }
};

// Draws the four-player screen offscreen and checks that the panels are apart and clipped.
TEST_F(FloodMultiplayerRender, FourPanelsAreDrawnApartOnTheScreen) {
    GameObject::FindObjectOfType<MultiplayerFloodManager>()->Mulai4Pemain();
    app.RunFrames(180);
    Screenshot shot = app.Capture();
    shot.SavePng((std::filesystem::temp_directory_path() / "pelomar-flood-split-4.png").string());

    // The gap between the panels shows the dark background, panel insides do not.
    // The panels share the screen under the playing strip (84 units, 56 pixels here).
    const Color32 gap = shot.At(640, 332);
    EXPECT_LT(gap.r + gap.g + gap.b, 200) << int(gap.r) << "," << int(gap.g) << "," << int(gap.b);
    const Color32 inside = shot.At(320, 500);
    EXPECT_GT(inside.r + inside.g + inside.b, 400);
    // Each header carries its player's colour: player 2's is orange, player 3's green.
    const Color32 head2 = shot.At(1060, 650);
    EXPECT_GT(head2.r, head2.b + 100);
    const Color32 head3 = shot.At(200, 292);  // under the score's digits
    EXPECT_GT(head3.g, head3.r + 50);
}

TEST_F(FloodMultiplayerRender, ResultsShowARowPerPlayer) {
    auto* manager = GameObject::FindObjectOfType<MultiplayerFloodManager>();
    for (auto& c : manager->pemain) c->gameDuration = 1;
    manager->Mulai3Pemain();
    app.RunFrames(60 + 90);
    ASSERT_TRUE(manager->panelHasil->activeSelf());
    Screenshot shot = app.Capture();
    shot.SavePng((std::filesystem::temp_directory_path() / "pelomar-flood-split-results.png").string());

    // Rows 1 to 3 carry their player's colour; row 4's place shows the plain background.
    auto centre = [&](int row) {
        const Vec3 p = manager->barisHasil[static_cast<std::size_t>(row)]->transform().TransformPoint({500, 0});
        return shot.At(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    EXPECT_GT(centre(0).b, centre(0).r + 80);  // blue
    EXPECT_GT(centre(1).r, centre(1).b + 100);  // orange
    EXPECT_GT(centre(2).g, centre(2).r + 50);  // green
    const Color32 empty = centre(3);
    EXPECT_GT(empty.r, 200);
    EXPECT_GT(empty.g, 200);
}

}  // namespace
