// The film screen used as a child would: the spoken hint, the big play button, the seek bar and
// the times, the sound button, praise at the end, and the grown-up's button to the video site.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Scripts/Utilities/VideoPlayerController.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/RectTransform.h"
#include "engine/Math/Rect.h"
#include "engine/Media/VideoPlayer.h"
#include "engine/UI/Button.h"
#include "engine/UI/Slider.h"
#include "engine/UI/TextLabel.h"
#include "scenes/Games.h"
#include "scenes/VideoPlayer/VideoPlayerScene.h"
#include "scenes/Widgets.h"
#include "tests/support/GameHarness.h"

namespace {

using namespace engine;
using Pelomar::Utilities::VideoPlayerController;

// Also a power of two, so the frame counts below turn into exact times: 16 frames are one second
// and 40 are 2.5.
constexpr double kDt = 1.0 / 16;

class VideoPlayerSceneTest : public ::testing::Test {
protected:
    pelomar::testing::GameHarness h{1920, 1080};

    void SetUp() override {
        ASSERT_TRUE(h.LoadScene(scenes::kVideoPlayerScene));
        h.Step(kDt);
        // The film opens on a worker thread; the screen is ready once its length is known.
        for (int i = 0; i < 3000 && !Film()->IsReady(); ++i) {
            // Frames keep running while waiting, so the controller can take up the worker's result
            // as soon as it is there.
            h.Step(kDt);
            // The worker runs in real time while the steps only advance game time, so a real pause
            // is needed to let it get on. With 3000 passes the wait lasts at least three real
            // seconds before the test gives up.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(Film()->IsReady());
    }
    // Looked up anew on each call, so no pointer is kept between steps. It must find a controller,
    // since the callers dereference it.
    static VideoPlayerController* Film() { return GameObject::FindObjectOfType<VideoPlayerController>(); }
    static RectTransform& Root() { return *Film()->transform().parent(); }
    // Paths start at the parent of the film's object. A path that leads nowhere gives null, which
    // the praise test relies on.
    static RectTransform* At(std::string_view path) { return Root().Find(path); }
    static std::string Text(std::string_view path) { return At(path)->gameObject().GetComponent<TextLabel>()->text(); }
    void TapButton(std::string_view path) {
        const Vec3 p = At(path)->position();
        h.Tap({p.x, p.y});
        h.Step(kDt);
        h.Step(kDt);
    }
};

TEST_F(VideoPlayerSceneTest, OpensWithTheHintSpokenAndTheFilmReadyButStill) {
    EXPECT_TRUE(std::any_of(h.audio().begin(), h.audio().end(), [](const AudioEvent& e) {
        return e.kind == AudioEvent::Kind::Play && e.clip == "videoplayer_hint_1";
    }));
    EXPECT_EQ(Text("Judul"), "Tonton Video");
    // The length is part of the expected text, so a different film file would need this line, the
    // total time and the seek in the praise test changed together.
    EXPECT_TRUE(h.Logged("[VideoPlayerController] Ready: cuci_tangan  Duration: 19.2s"));
    EXPECT_FALSE(Film()->IsPlaying());
    EXPECT_TRUE(At("PanelKontrol/PutarJeda/IkonPutar")->gameObject().activeSelf());
    EXPECT_FALSE(At("PanelKontrol/PutarJeda/IkonJeda")->gameObject().activeSelf());
    // The first picture of the film is already on the screen.
    const VideoPlayer* player = Film()->GetComponent<VideoPlayer>();
    // Stops the test when there is no picture yet, as the size checks dereference it.
    ASSERT_NE(player->texture(), nullptr);
    EXPECT_EQ(player->texture()->width(), 480);
    EXPECT_EQ(player->texture()->height(), 270);
}

TEST_F(VideoPlayerSceneTest, ThePlayButtonPlaysTheFilmAndTheTimesFollow) {
    TapButton("PanelKontrol/PutarJeda");
    EXPECT_TRUE(Film()->IsPlaying());
    EXPECT_TRUE(At("PanelKontrol/PutarJeda/IkonJeda")->gameObject().activeSelf());
    for (int i = 0; i < 40; ++i) h.Step(kDt);  // two and a half seconds
    // The film has run for a little over 2.5 seconds, so the label has to drop the fraction;
    // rounding would show 00:03.
    EXPECT_EQ(Text("PanelKontrol/WaktuSekarang"), "00:02");
    EXPECT_EQ(Text("PanelKontrol/WaktuTotal"), "00:19");
    const float bar = At("PanelKontrol/PenggeserWaktu")->gameObject().GetComponent<Slider>()->value();
    EXPECT_NEAR(bar, Film()->Progress(), 1e-6f);
    // 2.5 of 19.2 seconds is about 0.13. The check above would also hold with both values stuck at
    // zero, and this one rules that out.
    EXPECT_GT(bar, 0.1f);
    TapButton("PanelKontrol/PutarJeda");
    EXPECT_FALSE(Film()->IsPlaying());
    TapButton("PanelKontrol/Berhenti");
    // Pausing keeps the place in the film, so it is the stop button that must bring the time back
    // to zero.
    EXPECT_EQ(Text("PanelKontrol/WaktuSekarang"), "00:00");
}

TEST_F(VideoPlayerSceneTest, TheSoundButtonMutesTheFilm) {
    const VideoPlayer* player = Film()->GetComponent<VideoPlayer>();
    TapButton("PanelKontrol/Suara");
    EXPECT_TRUE(player->GetDirectAudioMute(0));
    EXPECT_TRUE(At("PanelKontrol/Suara/IkonBisu")->gameObject().activeSelf());
    // The same button must undo itself, so the second tap checks the way back from the muted
    // state.
    TapButton("PanelKontrol/Suara");
    EXPECT_FALSE(player->GetDirectAudioMute(0));
}

TEST_F(VideoPlayerSceneTest, TheEndOfTheFilmIsPraised) {
    // Leaves 0.7 seconds of the 19.2, and the 16 frames after the tap make one second, enough to
    // pass the end without playing the whole film.
    Film()->SeekToTime(18.5);
    TapButton("PanelKontrol/PutarJeda");
    for (int i = 0; i < 16; ++i) h.Step(kDt);
    EXPECT_FALSE(Film()->IsPlaying());
    // The praise must exist before its text is read, because Text dereferences what it finds.
    ASSERT_NE(At("Celebration/Hebat"), nullptr);
    EXPECT_EQ(Text("Celebration/Hebat"), "Hebat! Tanganmu bersih!");
    EXPECT_TRUE(At("PanelKontrol/PutarJeda/IkonPutar")->gameObject().activeSelf());
}

TEST_F(VideoPlayerSceneTest, TheSiteButtonPausesTheFilmAndOpensTheWatchPage) {
    TapButton("PanelKontrol/PutarJeda");
    // Without this, the last check would also pass for a film that had never started.
    ASSERT_TRUE(Film()->IsPlaying());
    TapButton("SitusVideo/TontonDiSitus");
    // Exactly one page for one tap, and the list must not be empty before its first entry is read.
    ASSERT_EQ(h.openedUrls().size(), 1u);
    EXPECT_EQ(h.openedUrls()[0], "https://www.youtube.com/watch?v=3PmVJQUCm4E");
    EXPECT_FALSE(Film()->IsPlaying());
}

// Every control whole on screen at 4:3, 16:10 and 16:9, and no two of them overlapping.
TEST(VideoPlayerSceneLayout, EveryControlIsOnScreenAtEveryShape) {
    for (auto [w, hgt] : {std::pair{800, 600}, std::pair{1280, 800}, std::pair{1920, 1080}}) {
        pelomar::testing::GameHarness h{w, hgt};
        ASSERT_TRUE(h.LoadScene(scenes::kVideoPlayerScene));
        // The film need not be ready here, since only the places of the controls are measured.
        h.Step(kDt);
        h.Step(kDt);
        std::vector<Rect> seen;
        // Compares each control with those already seen and only then adds it, so every pair is
        // tested once and none against itself. Ten controls make 45 pairs.
        auto check = [&](const GameObject& o) {
            const auto c = o.transform().GetWorldCorners();
            const Rect r(c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y);
            // Half a pixel of slack on each side allows for rounding when the canvas is scaled to
            // the screen.
            EXPECT_GE(r.xMin(), -0.5f) << o.name << " at " << w << "x" << hgt;
            EXPECT_GE(r.yMin(), -0.5f) << o.name << " at " << w << "x" << hgt;
            EXPECT_LE(r.xMax(), w + 0.5f) << o.name << " at " << w << "x" << hgt;
            EXPECT_LE(r.yMax(), hgt + 0.5f) << o.name << " at " << w << "x" << hgt;
            for (const Rect& other : seen) {
                // The comparisons are strict, so controls that only share an edge, one ending at x
                // = 100 and the next starting there, do not count as overlapping.
                const bool overlap = r.xMin() < other.xMax() && other.xMin() < r.xMax() && r.yMin() < other.yMax() &&
                                     other.yMin() < r.yMax();
                EXPECT_FALSE(overlap) << o.name << " at " << w << "x" << hgt;
            }
            seen.push_back(r);
        };
        RectTransform& root = *GameObject::FindObjectOfType<VideoPlayerController>()->transform().parent();
        for (Button* b : root.gameObject().GetComponentsInChildren<Button>()) check(b->gameObject());
        for (Slider* s : root.gameObject().GetComponentsInChildren<Slider>()) check(s->gameObject());
        check(root.Find("PanelKontrol/WaktuSekarang")->gameObject());
        check(root.Find("PanelKontrol/WaktuTotal")->gameObject());
        // Guards the checks above: a control that was not found would never have been measured.
        // Adding or removing a control means changing this number.
        EXPECT_EQ(seen.size(), 10u);  // back, speaker, play, stop, sound, site; two sliders; two times
    }
}

TEST(VideoPlayerSceneMenu, TheMenuHasItsPinkTile) {
    const auto games = scenes::Games();
    // All four conditions must hold for the same entry, so the right title on another scene's tile
    // does not pass.
    const bool listed = std::any_of(games.begin(), games.end(), [](const scenes::GameEntry& g) {
        return g.scene == scenes::kVideoPlayerScene && g.title == "Tonton Video" && g.picture != nullptr &&
               g.color == scenes::palette::pink;
    });
    EXPECT_TRUE(listed);
}

}  // namespace
