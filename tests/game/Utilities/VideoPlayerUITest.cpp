/*
 * Runs a VideoPlayerUI panel on a headless canvas with a real controller and clip behind it, using
 * taps and drags at screen positions. Input goes from the harness through the widgets to the panel
 * and on to the controller; the controller's events come back to set icons, labels and the seek
 * bar, and the tests check both directions. A panel is built and stepped once so that it starts,
 * and the clip is then waited for separately, because some tests need the time before it is ready.
 * Positions are exact fractions of the sliders, so expected values and frames can be worked out by
 * hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Scripts/Utilities/PointerEventRelay.h"
#include "Scripts/Utilities/VideoPlayerUI.h"
#include "VideoFixture.h"
#include "engine/Media/VideoPlayer.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Slider.h"
#include "engine/UI/TextLabel.h"
#include "scenes/Widgets.h"

using namespace video_test;
using Pelomar::Utilities::VideoPlayerController;
using Pelomar::Utilities::VideoPlayerUI;
using engine::Vec2;

namespace {

// An 800 x 600 screen: the buttons in a row at y 100, the seek bar over x 100..700 at y 300, the
// volume slider over x 200..600 at y 400.
struct Panel {
    // Plain pointers into the harness's scene. A Panel owns none of it and may be copied freely,
    // but its pointers are good only while the objects they name exist.
    VideoPlayerController* controller = nullptr;
    VideoPlayerUI* ui = nullptr;
    engine::Button *play = nullptr, *stop = nullptr, *mute = nullptr, *close = nullptr;
    engine::GameObject *iconPlay = nullptr, *iconPause = nullptr, *iconMuted = nullptr, *iconUnmuted = nullptr;
    engine::Slider *seek = nullptr, *volume = nullptr;
    engine::TextLabel *current = nullptr, *total = nullptr;
};
// Screen positions matching the offsets in Build, which count from the centre (400, 300): the play
// button at (-300, -200) lands on (100, 100). A button moved there has to be moved here too, or
// Click misses it.
constexpr Vec2 kPlay{100, 100}, kStop{250, 100}, kMute{400, 100}, kClose{550, 100};

class VideoPlayerUITest : public ::testing::Test {
protected:
    // configure runs after all fields are wired and before the step in which the panel starts, so
    // it can replace or clear any of them. volume goes to the controller before it wakes and is
    // not clamped on the way.
    Panel Build(const std::function<void(VideoPlayerUI&)>& configure = {}, float volume = 1.0f) {
        Panel p;
        p.controller = MakeController([&](VideoPlayerController& c) {
            c.videoClip = CountClip();
            c.volume = volume;
        });
        engine::GameObject* canvas = &h.canvas()->gameObject();
        engine::GameObject* root = scenes::MakeRect(canvas, "VideoPanel", {0, 0}, {800, 600});
        // The panel is added before the widgets it refers to exist. That works because it reads
        // its fields when it starts, in the step at the end of Build.
        p.ui = root->AddComponent<VideoPlayerUI>();
        p.play = scenes::MakeButton(root, "PlayPause", "", {-300, -200}, {100, 100}, scenes::palette::green);
        p.stop = scenes::MakeButton(root, "Stop", "", {-150, -200}, {100, 100}, scenes::palette::blue);
        p.mute = scenes::MakeButton(root, "Mute", "", {0, -200}, {100, 100}, scenes::palette::purple);
        p.close = scenes::MakeButton(root, "Close", "", {150, -200}, {100, 100}, scenes::palette::ink);
        p.iconPlay = scenes::MakeRect(&p.play->gameObject(), "IconPlay", {0, 0}, {40, 40});
        p.iconPause = scenes::MakeRect(&p.play->gameObject(), "IconPause", {0, 0}, {40, 40});
        p.iconMuted = scenes::MakeRect(&p.mute->gameObject(), "IconMuted", {0, 0}, {40, 40});
        p.iconUnmuted = scenes::MakeRect(&p.mute->gameObject(), "IconUnmuted", {0, 0}, {40, 40});
        p.seek = scenes::MakeSlider(root, "SeekBar", {0, 0}, {600, 40}, scenes::palette::paper);
        p.volume = scenes::MakeSlider(root, "Volume", {0, 100}, {400, 40}, scenes::palette::paper);
        // The labels begin as "--", a text the panel does not write, so a label left alone can be
        // told from one set to "00:00".
        p.current = scenes::MakeLabel(root, "Current", "--", 24, scenes::palette::ink, {-300, 200}, {150, 40});
        p.total = scenes::MakeLabel(root, "Total", "--", 24, scenes::palette::ink, {300, 200}, {150, 40});
        VideoPlayerUI& ui = *p.ui;
        ui.controller = engine::Ref<VideoPlayerController>(p.controller);
        ui.playPauseButton = p.play;
        ui.stopButton = p.stop;
        ui.muteButton = p.mute;
        ui.closeButton = p.close;
        ui.iconPlay = p.iconPlay;
        ui.iconPause = p.iconPause;
        ui.iconMuted = p.iconMuted;
        ui.iconUnmuted = p.iconUnmuted;
        ui.seekBar = p.seek;
        ui.volumeSlider = p.volume;
        ui.currentTimeLabel = p.current;
        ui.totalTimeLabel = p.total;
        if (configure) configure(ui);
        h.Step(kDt);  // the panel starts
        return p;
    }
    // Returns void so that ASSERT_TRUE may be used in it.
    void Ready(const Panel& p) { ASSERT_TRUE(StepUntil(h, [&] { return p.controller->IsReady(); })); }
    // Takes two steps, so a video started by a click has already begun to move when this returns;
    // frame sums in the tests have to allow for them.
    void Click(Vec2 at) {
        h.Tap(at);
        h.Step(kDt);
        h.Step(kDt);
    }
    // Both icons are looked at, so this and Paused are both false when the two icons are shown
    // together or both are hidden.
    static bool Playing(const Panel& p) { return p.iconPause->activeSelf() && !p.iconPlay->activeSelf(); }
    static bool Paused(const Panel& p) { return p.iconPlay->activeSelf() && !p.iconPause->activeSelf(); }
    engine::VideoPlayer* Player(const Panel& p) { return p.controller->GetComponent<engine::VideoPlayer>(); }

    engine::testing::Harness h{800, 600};
};

}  // namespace

TEST_F(VideoPlayerUITest, TimesReadAsMinutesAndSecondsAndNonsenseReadsZero) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Fractions are cut off and not rounded: 75.9 is 1 minute and 15 seconds. Minutes take at
    // least two digits and have no hours above them, so 6000 / 60 reads as 100. Negative,
    // non-finite and absurdly large values fall back to zero, since converting them to an integer
    // would have no defined result.
    const std::vector<Case> cases = {
        {0, "00:00"},
        {75.9, "01:15"},
        {3599.9, "59:59"},
        {6000, "100:00"},
        {59.999, "00:59"},
        {600000, "10000:00"},
        {-5, "00:00"},
        {-0.5, "00:00"},
        {std::nan(""), "00:00"},
        {std::numeric_limits<double>::infinity(), "00:00"},
        {1e300, "00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(VideoPlayerUI::FormatTime(c.seconds), c.text) << c.seconds;
}

TEST_F(VideoPlayerUITest, WithoutAControllerItWarnsAndWiresNothing) {
    // Only the panel's reference is cleared. p.controller still points to a working controller, so
    // the test can show that a click does not reach it even when the clip is ready.
    Panel p = Build([](VideoPlayerUI& ui) { ui.controller = {}; });
    EXPECT_TRUE(h.Logged(engine::LogLevel::Warning, "[VideoPlayerUI] No VideoPlayerController assigned."));
    Ready(p);
    Click(kPlay);
    EXPECT_FALSE(p.controller->IsPlaying());
    EXPECT_EQ(p.current->text(), "--");
    EXPECT_EQ(p.seek->gameObject().GetComponent<Pelomar::Utilities::PointerEventRelay>(), nullptr);
}

TEST_F(VideoPlayerUITest, ThePlayButtonPlaysAndPausesWithItsIcons) {
    Panel p = Build();
    EXPECT_TRUE(Paused(p)) << "not playing at start";
    EXPECT_TRUE(p.iconUnmuted->activeSelf());
    EXPECT_FALSE(p.iconMuted->activeSelf());
    Ready(p);
    // Readiness alone raises no progress report, so the length is known to the controller but not
    // yet shown.
    EXPECT_EQ(p.total->text(), "--") << "the labels change only with progress";
    Click(kPlay);
    EXPECT_TRUE(p.controller->IsPlaying());
    EXPECT_TRUE(Playing(p));
    // With the two steps of the click this is at least 20 frames, or 1.25 s: the label cuts that
    // to 00:01 and the bar stands beyond the middle.
    for (int i = 0; i < 20; ++i) h.Step(kDt);
    EXPECT_EQ(p.current->text(), "00:01");
    EXPECT_EQ(p.total->text(), "00:02");
    EXPECT_NEAR(p.seek->value(), p.controller->Progress(), 1e-6f);
    EXPECT_GT(p.seek->value(), 0.5f);
    Click(kPlay);
    EXPECT_FALSE(p.controller->IsPlaying());
    EXPECT_TRUE(Paused(p));
    // Compared exactly afterwards, because after a pause no report should write to the bar at all.
    const float kept = p.seek->value();
    for (int i = 0; i < 5; ++i) h.Step(kDt);
    EXPECT_EQ(p.seek->value(), kept) << "after a pause the bar keeps its place";
    // Played to the end: the play symbol comes back and the bar is full.
    Click(kPlay);
    // Playback goes on from the kept place, past frame 16, so 30 more steps are enough to pass
    // frame 32.
    for (int i = 0; i < 30; ++i) h.Step(kDt);
    EXPECT_TRUE(Paused(p));
    EXPECT_FLOAT_EQ(p.seek->value(), 1.0f);
}

TEST_F(VideoPlayerUITest, StopEmptiesTheBarAndKeepsTheLength) {
    Panel p = Build();
    // A new load is not ready before a later frame, however fast the first one was.
    p.controller->LoadClip(CountClip());
    // Stop reports progress 0 even now, which makes the panel write its labels. The length is
    // still 0 at this point, so the total reads 00:00; after the later Stop it reads 00:02 because
    // the clip stays open.
    p.controller->Stop();  // before the video is ready
    EXPECT_EQ(p.total->text(), "00:00");
    EXPECT_EQ(p.current->text(), "00:00");
    Ready(p);
    Click(kPlay);
    for (int i = 0; i < 12; ++i) h.Step(kDt);
    Click(kStop);
    EXPECT_FALSE(p.controller->IsPlaying());
    EXPECT_TRUE(Paused(p));
    EXPECT_EQ(p.seek->value(), 0.0f);
    EXPECT_EQ(p.current->text(), "00:00");
    EXPECT_EQ(p.total->text(), "00:02") << "the controller stays ready";
}

TEST_F(VideoPlayerUITest, ATapOnTheSeekBarSeeksOnRelease) {
    Panel p = Build();
    Ready(p);
    h.Press({400, 300});  // the middle of the bar
    h.Step(kDt);
    // The video is not playing, so only a seek can change its frame and the numbers can be exact.
    // The middle of the bar is 0.5, which gives frame 16 of 32 once the finger is lifted.
    EXPECT_EQ(Player(p)->frame(), 0) << "the press alone does not seek";
    h.Release({400, 300});
    h.Step(kDt);
    EXPECT_EQ(Player(p)->frame(), 16);
    // Value changes made by code never seek.
    p.seek->SetValue(0.25f);
    // A seek to 0.25 would have moved the video to frame 8.
    EXPECT_EQ(Player(p)->frame(), 16);
}

TEST_F(VideoPlayerUITest, TheVideoFollowsAHeldBarAndProgressDoesNotMoveIt) {
    Panel p = Build();
    Ready(p);
    p.controller->Play();
    for (int i = 0; i < 4; ++i) h.Step(kDt);
    h.Press({250, 300});  // a quarter
    h.Step(kDt);
    const float held = p.seek->value();
    // The bar runs from x 100 to 700, so x 250 is (250 - 100) / 600 = 0.25.
    EXPECT_NEAR(held, 0.25f, 1e-3f);
    for (int i = 0; i < 3; ++i) h.Step(kDt);
    // The video keeps playing and reporting during these steps, so exact equality shows that the
    // reports are held back while the bar is pressed.
    EXPECT_EQ(p.seek->value(), held) << "progress reports leave a held bar alone";
    h.Move({550, 300});  // three quarters: the video follows the finger
    h.Step(kDt);
    EXPECT_NEAR(p.seek->value(), 0.75f, 1e-3f);
    // 0.75 of 32 is frame 24. Playback goes on during the drag, so the step may already have shown
    // the next frame.
    EXPECT_GE(Player(p)->frame(), 24);
    EXPECT_LE(Player(p)->frame(), 25);
    h.Release({550, 300});
    h.Step(kDt);
    // Back to frame 24 at the release, then one frame on: without that seek it would be 26.
    EXPECT_EQ(Player(p)->frame(), 25) << "seeks once more to the final value on release";
    EXPECT_NEAR(p.seek->value(), 25.0f / 32.0f, 1e-6f) << "and follows the video again";
}

TEST_F(VideoPlayerUITest, TheVolumeSliderStartsAtTheControllersVolumeWithoutCallingIt) {
    // A volume outside 0..1 shows whether the controller was called: its SetVolume would clamp it.
    Panel p = Build({}, 1.7f);
    // The slider cuts 1.7 to its own maximum of 1 while the controller keeps 1.7, so setting the
    // slider's first value did not travel back as a volume change.
    EXPECT_EQ(p.volume->value(), 1.0f);
    EXPECT_FLOAT_EQ(p.controller->volume, 1.7f);
    h.Press({300, 400});  // a quarter of the volume slider
    h.Step(kDt);
    h.Release({300, 400});
    h.Step(kDt);
    // x 300 on a slider from 200 to 600 is 0.25. This time the change came from the user, so it
    // reaches both the controller's field and the player.
    EXPECT_NEAR(p.controller->volume, 0.25f, 1e-3f);
    EXPECT_NEAR(Player(p)->GetDirectAudioVolume(0), 0.25f, 1e-3f);
}

TEST_F(VideoPlayerUITest, MuteStartsUnmutedWhateverThePlayerSaysAndToggles) {
    Panel p = Build([](VideoPlayerUI& ui) {
        ui.controller->SetMute(true);  // the player is muted before the panel starts
    });
    EXPECT_TRUE(p.iconUnmuted->activeSelf());
    EXPECT_FALSE(p.iconMuted->activeSelf());
    // The first click mutes although the player was muted already. The panel flips its own state,
    // which starts as unmuted; had it asked the player, this click would have unmuted.
    Click(kMute);
    EXPECT_TRUE(p.iconMuted->activeSelf());
    EXPECT_FALSE(p.iconUnmuted->activeSelf());
    EXPECT_TRUE(Player(p)->GetDirectAudioMute(0));
    Click(kMute);
    EXPECT_TRUE(p.iconUnmuted->activeSelf());
    EXPECT_FALSE(Player(p)->GetDirectAudioMute(0));
}

TEST_F(VideoPlayerUITest, CloseStopsAndHidesThePanelAndOpenShowsIt) {
    Panel p = Build();
    Ready(p);
    Click(kPlay);
    EXPECT_TRUE(p.controller->IsPlaying());
    Click(kClose);
    EXPECT_FALSE(p.controller->IsPlaying());
    EXPECT_FALSE(p.ui->gameObject().activeSelf()) << "without a root the panel's own object closes";
    // The argument decides only whether playback starts; the panel is shown either way. The clip
    // stayed open through the close, so OpenPanel(true) is playing as soon as it returns.
    p.ui->OpenPanel(false);
    EXPECT_TRUE(p.ui->gameObject().activeSelf());
    EXPECT_FALSE(p.controller->IsPlaying());
    p.ui->OpenPanel(true);
    EXPECT_TRUE(p.controller->IsPlaying());

    // A separate rectangle and not a parent of the panel, so the checks can tell which of the two
    // objects was switched off once a root is set.
    engine::GameObject* outer = scenes::MakeRect(&h.canvas()->gameObject(), "Outer", {0, 0}, {10, 10});
    p.ui->videoPanelRoot = outer;
    p.ui->ClosePanel();
    EXPECT_FALSE(outer->activeSelf());
    EXPECT_TRUE(p.ui->gameObject().activeSelf());
    p.ui->OpenPanel(false);
    EXPECT_TRUE(outer->activeSelf());
}

TEST_F(VideoPlayerUITest, ADestroyedPanelIsNeverCalled) {
    Panel p = Build();
    Ready(p);
    // Destroys the component alone. The labels, icons and bar stay in the scene and can still be
    // read below.
    engine::Destroy(p.ui);
    h.Step(kDt);
    p.controller->Play();
    // Play, 40 steps and Stop take the controller through start, progress, end and stop, so a
    // listener left behind would have changed a label or an icon.
    for (int i = 0; i < 40; ++i) h.Step(kDt);
    p.controller->Stop();
    EXPECT_EQ(p.current->text(), "--");
    EXPECT_FALSE(p.iconPause->activeSelf());
}
