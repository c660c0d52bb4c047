// The split screen as young children and their teacher meet it: pictures to count on the choice,
// the question spoken, a flood meter per child, the bin above the water, results that name the
// winners and who flooded, replay with the same children, a way back that a stray tap cannot
// take, and every button whole at 4:3, 16:10 and 16:9 for one to four children.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Scripts/MiniGames/FloodCleanup/FallingItem.h"
#include "Scripts/MiniGames/FloodCleanup/FloodCleanupController.h"
#include "Scripts/MiniGames/FloodCleanup/MultiplayerFloodManager.h"
#include "Scripts/MiniGames/FloodCleanup/UIWaterSurface.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/RectTransform.h"
#include "engine/Platform/SceneManager.h"
#include "engine/UI/Image.h"
#include "engine/UI/Slider.h"
#include "engine/UI/TextLabel.h"
#include "scenes/FloodCleanup/FloodMultiplayerScene.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScreenFit.h"

namespace {

using namespace engine;
using namespace Pelomar::MiniGames::FloodCleanup;
using pelomar::testing::ScreenRectOf;

// Drives the split-screen flood scene by taps and holds on a simulated screen, then reads the
// result from the scene's objects by their path names. Most tests go through one fixture: it opens
// the scene, a tap on a number button starts that many controllers, and their rounds end in the
// results panel. Tests shorten or tilt rounds by changing a controller's public settings. The last
// test builds its own harness for each screen shape and number of children and compares
// rectangles.
constexpr double kDt = 1.0 / 64;

class FloodSplitChildTest : public ::testing::Test {
protected:
    pelomar::testing::GameHarness h{1920, 1080};

    void SetUp() override {
        // Seeded before the scene loads, so the random draws repeat from run to run.
        h.Seed(21);
        Open();
    }
    void Open() {
        ASSERT_TRUE(h.LoadScene(scenes::kFloodMultiplayerScene));
        h.Step(kDt);
    }
    // Looked up afresh on each call, because replaying opens the screen again: a manager or
    // controller kept from before that must not be used afterwards.
    MultiplayerFloodManager& Manager() const { return *GameObject::FindObjectOfType<MultiplayerFloodManager>(); }
    // Paths in these tests start at the manager's parent, so panels beside the manager are found
    // as well as its own children.
    RectTransform& Root() const { return Manager().gameObject().parent()->transform(); }
    RectTransform* At(std::string_view path) const { return Root().Find(path); }
    // A path that does not exist counts as not shown, so a false result alone does not prove that
    // the object is there but hidden.
    bool Shown(std::string_view path) const { return At(path) && At(path)->gameObject().activeInHierarchy(); }
    // Unlike Shown, this needs the path to exist and to carry a TextLabel.
    std::string Text(std::string_view path) const { return At(path)->gameObject().GetComponent<TextLabel>()->text(); }
    FloodCleanupController& Controller(int i) const { return *Manager().pemain[static_cast<std::size_t>(i)]; }
    // The two frames let the tap and what it sets off run before the test looks at the screen.
    void TapAt(Vec2 p) {
        h.Tap(p);
        h.Step(kDt);
        h.Step(kDt);
    }
    void TapButton(std::string_view path) { TapAt(At(path)->position().xy()); }
    // Counts the recorded Play events whose clip name contains the given text, so neither the
    // folder nor the extension has to be spelled out.
    int Plays(const std::string& clip) const {
        return static_cast<int>(std::count_if(h.audio().begin(), h.audio().end(), [&](const AudioEvent& e) {
            return e.kind == AudioEvent::Kind::Play && e.clip.find(clip) != std::string::npos;
        }));
    }
};

}  // namespace

TEST_F(FloodSplitChildTest, TheChoiceIsSpokenAndEachButtonShowsThatManyChildren) {
    EXPECT_EQ(Plays("floodsplit_hint_1"), 1);
    EXPECT_EQ(Text("PilihJumlah/Hint/HintText"), "Berapa anak yang ikut bermain? Ketuk gambar anak-anaknya.");
    Ref<Sprite> seen[4];
    for (int n = 1; n <= 4; ++n) {
        RectTransform* picture = At("PilihJumlah/Tombol" + std::to_string(n) + "/Gambar");
        ASSERT_NE(picture, nullptr) << n;
        seen[n - 1] = picture->gameObject().GetComponent<Image>()->sprite();
        ASSERT_TRUE(seen[n - 1]) << n;
        // A picture that took raycasts could catch the finger meant for the button around it.
        EXPECT_FALSE(picture->gameObject().GetComponent<Image>()->raycastTarget) << n;
        // Each picture is compared with all earlier ones, six pairs in all, so no two numbers of
        // children may share a sprite.
        for (int k = 0; k < n - 1; ++k) EXPECT_NE(seen[k].get(), seen[n - 1].get()) << n;
    }
}

TEST_F(FloodSplitChildTest, EachPanelHasItsFloodMeterAndItsBinStandsInFrontOfTheWater) {
    TapButton("PilihJumlah/Tombol2");
    for (int i = 0; i < 2; ++i) {
        FloodCleanupController& c = Controller(i);
        ASSERT_TRUE(c.floodSlider) << i;
        // The meter is the player's own, inside the player's panel.
        EXPECT_EQ(c.floodSlider->gameObject().GetComponentInParent<FloodCleanupController>(), nullptr);
        const Rect panel = ScreenRectOf(Manager().panelPemain[static_cast<std::size_t>(i)]->gameObject());
        const Rect meter = ScreenRectOf(c.floodSlider->gameObject());
        EXPECT_TRUE(meter.x >= panel.x && meter.xMax() <= panel.xMax() && meter.yMax() <= panel.yMax()) << i;
        // The bin comes after the water among their siblings: drawn over it.
        RectTransform* bin = c.trashBin.get();
        RectTransform* water = &c.FloodWaterUI()->transform();
        // Sibling indexes only tell the drawing order between children of the same parent, so that
        // is settled first.
        ASSERT_EQ(bin->gameObject().parent(), water->gameObject().parent());
        EXPECT_GT(bin->GetSiblingIndex(), water->GetSiblingIndex()) << i;
    }
    // Only player 1 lets rubbish into the water: only player 1's meter rises.
    Controller(1).itemPool.clear();
    // Twenty seconds without a tap: rubbish in panel 1 reaches the water, while panel 2 has
    // nothing to drop.
    h.Advance(20, kDt);
    EXPECT_GT(Controller(0).floodSlider->value(), Controller(1).floodSlider->value());
    // The meter follows the shown level, so it is compared with that and not with FloodLevel.
    EXPECT_FLOAT_EQ(Controller(0).floodSlider->value(), Controller(0).ShownFloodLevel());
}

TEST_F(FloodSplitChildTest, ResultsNameTheWinnersWithStarsAndShowWhoFlooded) {
    TapButton("PilihJumlah/Tombol3");
    // Player 1 floods at the first rubbish in the water; players 2 and 3 keep the water down.
    Controller(0).floodRiseOnMissedTrash = 1;
    for (int i = 1; i < 3; ++i) {
        Controller(i).itemPool.clear();
        Controller(i).gameDuration = 30;
        // The duration is set first and the round then started again, so that the new round runs
        // for 30 seconds from here.
        Controller(i).StartGame();
    }
    // 30 seconds of play plus 2 for the end cards to give way to the results. Nobody taps, so
    // players 2 and 3 share the win by staying dry, not by catching more.
    h.Advance(32, kDt);
    ASSERT_TRUE(Shown("Hasil"));
    EXPECT_EQ(Text("Hasil/Pemenang"), "Pemenang bersama: Pemain 2 dan Pemain 3");
    EXPECT_FALSE(At("Hasil/Baris1/Bintang")->gameObject().GetComponent<Image>()->enabled());
    EXPECT_TRUE(At("Hasil/Baris2/Bintang")->gameObject().GetComponent<Image>()->enabled());
    EXPECT_TRUE(At("Hasil/Baris3/Bintang")->gameObject().GetComponent<Image>()->enabled());
    EXPECT_EQ(Text("Hasil/Baris1/Catatan"), "\xF0\x9F\x8C\x8A Kebanjiran");
    EXPECT_EQ(Text("Hasil/Baris2/Catatan"), "Juara!");
    EXPECT_FALSE(Shown("Hasil/Baris4"));
}

TEST_F(FloodSplitChildTest, WhenEveryChildFloodsNobodyGetsAStar) {
    TapButton("PilihJumlah/Tombol1");
    Controller(0).floodRiseOnMissedTrash = 1;
    // Steps until the results show, with a cap of 2560 frames (40 seconds) so that a round that
    // never ends fails the next check instead of hanging.
    for (int i = 0; i < 64 * 40 && !Shown("Hasil"); ++i) h.Step(kDt);
    ASSERT_TRUE(Shown("Hasil"));
    EXPECT_EQ(Text("Hasil/Pemenang"), "Semua kebanjiran. Ayo coba lagi!");
    EXPECT_FALSE(At("Hasil/Baris1/Bintang")->gameObject().GetComponent<Image>()->enabled());
}

TEST_F(FloodSplitChildTest, MainLagiReplaysFreshWithTheSameChildrenAndGantiPemainAsksAgain) {
    TapButton("PilihJumlah/Tombol3");
    for (int i = 0; i < 3; ++i) {
        Controller(i).gameDuration = 6;
        Controller(i).StartGame();
    }
    // Still inside the six-second round. More than three objects must exist now, or the later
    // check for at most three would prove nothing about clearing up.
    h.Advance(5.5, kDt);
    ASSERT_GT(GameObject::FindObjectsOfType<FallingItem>().size(), 3u);
    h.Advance(2, kDt);
    ASSERT_TRUE(Shown("Hasil"));
    TapButton("Hasil/MainLagi");
    h.Step(kDt);
    h.Step(kDt);
    // Reopening the screen and starting its controllers takes several frames; reading earlier
    // could meet a screen that is only half started.
    h.Step(kDt);
    // The screen again, straight into a game for three, nothing left of the last one.
    EXPECT_EQ(Manager().JumlahMain(), 3);
    EXPECT_FALSE(Shown("PilihJumlah"));
    EXPECT_FALSE(Shown("Hasil"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Controller(i).IsPlaying()) << i;
        EXPECT_EQ(Controller(i).Score(), 0) << i;
        EXPECT_FLOAT_EQ(Controller(i).FloodLevel(), Controller(i).startFloodLevel) << i;
    }
    EXPECT_LE(GameObject::FindObjectsOfType<FallingItem>().size(), 3u);  // one new object per player at most
    EXPECT_FALSE(Shown("AreaPemain/Pemain4"));

    for (int i = 0; i < 3; ++i) {
        Controller(i).gameDuration = 1;
        Controller(i).StartGame();
    }
    h.Advance(2.5, kDt);
    ASSERT_TRUE(Shown("Hasil"));
    TapButton("Hasil/GantiPemain");
    h.Step(kDt);
    EXPECT_TRUE(Shown("PilihJumlah"));
    // Zero means that no number of children has been chosen yet.
    EXPECT_EQ(Manager().JumlahMain(), 0);
}

TEST_F(FloodSplitChildTest, TheWayBackDuringPlayMustBeHeld) {
    TapButton("PilihJumlah/Tombol4");
    ASSERT_TRUE(Shown("Strip/KembaliTahan"));
    // Kept as a plain point, because the button may be gone with its scene by the time the finger
    // is lifted.
    const Vec2 back = At("Strip/KembaliTahan")->position().xy();
    // A tap, even a few quick ones, changes nothing.
    for (int i = 0; i < 3; ++i) TapAt(back);
    // Half a second more, so that a scene change set off late by the taps would still be noticed.
    h.Advance(0.5, kDt);
    EXPECT_EQ(SceneManager::GetActiveScene().name, std::string(scenes::kFloodMultiplayerScene));
    EXPECT_TRUE(Controller(0).IsPlaying());
    // Held, it goes back to the menu.
    h.Press(back);
    // The finger stays down for 1.5 seconds, so the hold the button asks for must be shorter than
    // that.
    h.Advance(1.5, kDt);
    h.Release(back);
    h.Step(kDt);
    h.Step(kDt);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
}

TEST_F(FloodSplitChildTest, TheRemarkBubbleGivesWayToTheEndCard) {
    TapButton("PilihJumlah/Tombol2");
    Controller(0).floodRiseOnMissedTrash = 1;
    for (int i = 0; i < 64 * 40 && Controller(0).IsPlaying(); ++i) h.Step(kDt);
    // Tells a round that really ended from a loop that merely ran into its cap.
    ASSERT_FALSE(Controller(0).IsPlaying());
    h.Step(kDt);
    EXPECT_TRUE(Shown("AreaPemain/Pemain1/Selesai"));
    EXPECT_FALSE(Shown("AreaPemain/Pemain1/Bubble"));
}

TEST(FloodSplitFit, EveryButtonAndPanelIsWhollyOnScreenAtEachShapeForOneToFourChildren) {
    for (const auto& shape : pelomar::testing::kScreenShapes) {
        for (int players = 1; players <= 4; ++players) {
            SCOPED_TRACE(std::string(shape.name) + ", " + std::to_string(players) + " players");
            // A new harness for each combination, so nothing carries over from the previous shape
            // or number of children.
            pelomar::testing::GameHarness h{shape.width, shape.height};
            ASSERT_TRUE(h.LoadScene(scenes::kFloodMultiplayerScene));
            h.Step(kDt);
            for (const std::string& e : pelomar::testing::OffScreen()) ADD_FAILURE() << "choice: " << e;
            for (const std::string& e : pelomar::testing::OverlappingButtons()) ADD_FAILURE() << "choice: " << e;
            auto* manager = GameObject::FindObjectOfType<MultiplayerFloodManager>();
            h.Tap(GameObject::Find("Tombol" + std::to_string(players))->transform().position().xy());
            h.Step(kDt);
            h.Step(kDt);
            // A failed ASSERT leaves the whole test and skips the remaining combinations, whereas
            // ADD_FAILURE and EXPECT note the problem and go on.
            ASSERT_EQ(manager->JumlahMain(), players);
            for (const std::string& e : pelomar::testing::OffScreen({"KembaliTahan"})) ADD_FAILURE() << e;
            for (int i = 0; i < players; ++i) {
                FloodCleanupController& c = *manager->pemain[static_cast<std::size_t>(i)];
                const Rect panel = ScreenRectOf(manager->panelPemain[static_cast<std::size_t>(i)]->gameObject());
                // The header's texts and meter, the bin and the remark row lie inside the panel.
                for (GameObject* part : {&c.scoreText->gameObject(), &c.timerText->gameObject(),
                                         &c.floodSlider->gameObject(), &c.trashBin->gameObject(),
                                         c.reactionBubble.get()}) {
                    const Rect r = ScreenRectOf(*part);
                    // Half a pixel of slack on each side absorbs rounding when the layout is
                    // scaled to the screen.
                    EXPECT_TRUE(r.x >= panel.x - 0.5f && r.xMax() <= panel.xMax() + 0.5f && r.y >= panel.y - 0.5f &&
                                r.yMax() <= panel.yMax() + 0.5f)
                        << "player " << i + 1 << ": " << part->name;
                }
                c.gameDuration = 1;
                c.StartGame();
            }
            // One second of play and 1.5 for the end cards, after which the results must be up to
            // be measured.
            h.Advance(2.5, kDt);
            ASSERT_TRUE(manager->panelHasil->activeSelf());
            for (const std::string& e : pelomar::testing::OffScreen()) ADD_FAILURE() << "results: " << e;
            for (const std::string& e : pelomar::testing::OverlappingButtons()) ADD_FAILURE() << "results: " << e;
        }
    }
}
