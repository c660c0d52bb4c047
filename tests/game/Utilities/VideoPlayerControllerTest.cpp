/*
 * Drives a VideoPlayerController through headless steps and checks what it raises, logs and passes
 * on to the engine's VideoPlayer beside it. The fixture writes each event name into one list and
 * each progress value into a second, so a test can compare order as well as counts. Time moves
 * only when a test steps the harness, one video frame per step, which makes the expected frames
 * and report counts plain arithmetic. Opening a source runs on a worker and takes no fixed number
 * of steps, so tests wait for readiness first and count steps only from there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "VideoFixture.h"
#include "engine/Media/VideoPlayer.h"

using namespace video_test;
using Pelomar::Utilities::VideoPlayerController;
using engine::LogLevel;

namespace {

class VideoPlayerControllerTest : public ::testing::Test {
protected:
    // The listeners are attached after MakeController has switched the object on, so an event
    // raised while the controller wakes would not be recorded. All controllers made in one test
    // write into the same lists; a test with two of them has to keep their events apart itself.
    VideoPlayerController* Make(const std::function<void(VideoPlayerController&)>& configure) {
        VideoPlayerController* c = MakeController(configure);
        c->OnVideoStarted.AddListener([this] { events.emplace_back("started"); });
        c->OnVideoPaused.AddListener([this] { events.emplace_back("paused"); });
        c->OnVideoStopped.AddListener([this] { events.emplace_back("stopped"); });
        c->OnVideoFinished.AddListener([this] { events.emplace_back("finished"); });
        // The value goes into progress and the name into events, so progress.back() belongs to the
        // latest "progress" entry while the order against the other events can still be read from
        // events.
        c->OnProgressChanged.AddListener([this](float p) {
            progress.push_back(p);
            events.emplace_back("progress");
        });
        return c;
    }
    // Both lists are emptied once the clip is open, so what a test finds in them comes from its
    // own calls. The check inside is an EXPECT because the ASSERT macros return without a value
    // and cannot be used in a function that returns a pointer.
    VideoPlayerController* ReadyClip(const std::function<void(VideoPlayerController&)>& more = {}) {
        VideoPlayerController* c = Make([&](VideoPlayerController& k) {
            k.videoClip = CountClip();
            if (more) more(k);
        });
        EXPECT_TRUE(StepUntil(h, [&] { return c->IsReady(); }));
        events.clear();
        progress.clear();
        return c;
    }
    engine::VideoPlayer* PlayerOf(VideoPlayerController* c) { return c->GetComponent<engine::VideoPlayer>(); }
    // Events of one kind.
    int Count(const std::string& kind) const {
        int n = 0;
        // The comparison binds tighter than +=, so each match adds 1 and each other event adds 0.
        for (auto& e : events) n += e == kind;
        return n;
    }

    engine::testing::Harness h{320, 240};
    std::vector<std::string> events;
    std::vector<float> progress;
};

}  // namespace

TEST_F(VideoPlayerControllerTest, AddingTheControllerAddsAPlayerThatDoesNotStartByItself) {
    VideoPlayerController* c = Make([](VideoPlayerController& k) {
        k.videoClip = CountClip();
        k.loop = true;
        k.volume = 0.25f;
    });
    engine::VideoPlayer* vp = PlayerOf(c);
    ASSERT_NE(vp, nullptr);
    EXPECT_FALSE(vp->playOnAwake);
    EXPECT_TRUE(vp->isLooping);
    EXPECT_FLOAT_EQ(vp->GetDirectAudioVolume(0), 0.25f);
    // No step has run since the controller woke, so the clip cannot be ready yet. In this state it
    // is neither playing nor paused and its duration is 0; further down, the same controller
    // reports paused as soon as it is ready without playing.
    EXPECT_FALSE(c->IsReady());
    EXPECT_FALSE(c->IsPaused());
    EXPECT_DOUBLE_EQ(c->Duration(), 0.0);
    ASSERT_TRUE(StepUntil(h, [&] { return c->IsReady(); }));
    EXPECT_TRUE(h.Logged(LogLevel::Info, "[VideoPlayerController] Ready: count  Duration: 2.0s"));
    EXPECT_FALSE(h.Logged("[VideoPlayerController] Preparing URL: ")) << "a clip is prepared without a line";
    // Ten more steps give a late start the chance to show before its absence is checked.
    for (int i = 0; i < 10; ++i) h.Step(kDt);
    EXPECT_FALSE(c->IsPlaying()) << "autoPlay is off";
    EXPECT_TRUE(c->IsPaused());
    EXPECT_DOUBLE_EQ(c->Duration(), 2.0);
    EXPECT_TRUE(events.empty());
}

TEST_F(VideoPlayerControllerTest, AutoPlayStartsWhenThePreparationCompletes) {
    VideoPlayerController* c = Make([](VideoPlayerController& k) {
        k.videoClip = CountClip();
        k.autoPlay = true;
    });
    ASSERT_TRUE(StepUntil(h, [&] { return c->IsReady(); }));
    EXPECT_TRUE(c->IsPlaying());
    EXPECT_EQ(Count("started"), 1);
    // Guards progress[0], which would read past the end of an empty vector. The first report must
    // be 0 even though playback began inside the stepping and not by a call from the test.
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress[0], 0.0f);
}

TEST_F(VideoPlayerControllerTest, TheUrlWinsAndPlayBeforeReadyPreparesAgainWithoutPlaying) {
    const std::string url = kClipFile.string();
    VideoPlayerController* c = Make([&](VideoPlayerController& k) {
        k.videoUrl = url;
        k.videoClip = CountClip();
    });
    // With both sources set, the URL is the one prepared, and waking has already written this line
    // once. Play before readiness writes it a second time, which is how the test sees that it
    // prepares again and does not start.
    EXPECT_EQ(h.CountLogged("[VideoPlayerController] Preparing URL: " + url), 1u);
    EXPECT_EQ(PlayerOf(c)->source, engine::VideoSource::Url);
    c->Play();
    EXPECT_EQ(h.CountLogged("[VideoPlayerController] Preparing URL: " + url), 2u);
    EXPECT_FALSE(c->IsPlaying());
    EXPECT_TRUE(events.empty());
    ASSERT_TRUE(StepUntil(h, [&] { return c->IsReady(); }));
    EXPECT_TRUE(h.Logged("[VideoPlayerController] Ready: " + url + "  Duration: 2.0s"));
    // If the early Play had been kept as a pending request, playback would start in one of these
    // steps. Only the explicit Play below may start it.
    for (int i = 0; i < 5; ++i) h.Step(kDt);
    EXPECT_FALSE(c->IsPlaying()) << "no play request is remembered";
    c->Play();
    EXPECT_TRUE(c->IsPlaying());
    EXPECT_EQ(Count("started"), 1);
}

TEST_F(VideoPlayerControllerTest, PlayRaisesStartedAndAFirstProgressInsideTheCallEveryTime) {
    VideoPlayerController* c = ReadyClip();
    c->Play();
    EXPECT_EQ(events, (std::vector<std::string>{"started", "progress"}));
    for (int i = 0; i < 4; ++i) h.Step(kDt);
    // One report inside Play plus one for each of the four steps makes 5. The second Play adds one
    // more at once, and four steps bring the total to 10. Had the first tracker kept running
    // beside the new one, the steps would report twice each and the total would be 14.
    EXPECT_EQ(Count("progress"), 5);
    c->Play();  // again while playing: started again, the tracker restarted (one report a frame)
    EXPECT_EQ(Count("started"), 2);
    EXPECT_EQ(Count("progress"), 6);
    for (int i = 0; i < 4; ++i) h.Step(kDt);
    EXPECT_EQ(Count("progress"), 10);
    // The second Play does not rewind: after eight steps in all the last report is 7/32, where a
    // restart from the beginning would have left it at about half that.
    EXPECT_FLOAT_EQ(progress.back(), 7.0f / 32.0f);
}

TEST_F(VideoPlayerControllerTest, PauseOnlyWhilePlayingAndStopAlwaysReportsZero) {
    // Stop raises its two events even with no source, whereas Pause and Play do nothing here. The
    // count therefore stays at the 2 entries that Stop left.
    VideoPlayerController* stranger = Make({});  // nothing to prepare
    stranger->Stop();
    EXPECT_EQ(events, (std::vector<std::string>{"stopped", "progress"}));
    EXPECT_FLOAT_EQ(progress.back(), 0.0f);
    stranger->Pause();
    stranger->Play();  // neither URL nor clip: nothing
    EXPECT_EQ(events.size(), 2u);

    events.clear();
    progress.clear();
    VideoPlayerController* c = ReadyClip();
    c->Pause();
    EXPECT_TRUE(events.empty());
    c->Play();
    for (int i = 0; i < 8; ++i) h.Step(kDt);
    c->Pause();
    EXPECT_EQ(Count("paused"), 1);
    // Kept as a number because the later comparison needs the count from the moment of the pause;
    // any report in the four steps after it would raise the size.
    const std::size_t reports = progress.size();
    for (int i = 0; i < 4; ++i) h.Step(kDt);
    EXPECT_EQ(progress.size(), reports) << "the tracker stopped with the pause";
    c->Stop();
    EXPECT_FLOAT_EQ(progress.back(), 0.0f);
    // Stop rewinds but keeps the clip open: ready, paused, full length, time 0. That is why the
    // Play below starts inside its own call, with no waiting for a new preparation.
    EXPECT_TRUE(c->IsReady());
    EXPECT_TRUE(c->IsPaused());
    EXPECT_DOUBLE_EQ(c->Duration(), 2.0);
    EXPECT_DOUBLE_EQ(c->CurrentTime(), 0.0);
    events.clear();
    c->Play();  // straight on after a stop
    EXPECT_TRUE(c->IsPlaying());
    EXPECT_EQ(events, (std::vector<std::string>{"started", "progress"}));
}

TEST_F(VideoPlayerControllerTest, TheEndOfAClipThatDoesNotLoopIsReportedOnce) {
    VideoPlayerController* c = ReadyClip();
    c->Play();
    // The clip has 32 frames, so 40 steps run past its end and leave a few in which a second
    // "finished" could appear.
    for (int i = 0; i < 40; ++i) h.Step(kDt);
    EXPECT_EQ(Count("finished"), 1);
    EXPECT_FALSE(c->IsPlaying());
    // Must stop the test when it fails: size() is unsigned, so size() - 2 on a shorter list would
    // wrap round to a huge index.
    ASSERT_GE(events.size(), 3u);
    // The order matters to a listener: "finished" comes first and the closing report of 1.0 after
    // it, so the last thing heard is a full bar.
    EXPECT_EQ(events[events.size() - 2], "finished");
    EXPECT_EQ(events.back(), "progress");
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    for (float p : progress) {
        EXPECT_GE(p, 0.0f);
        EXPECT_LE(p, 1.0f);
    }
    EXPECT_EQ(h.CountLogged("[VideoPlayerController] Video finished."), 1u);
}

TEST_F(VideoPlayerControllerTest, ALoopingClipNeverReportsTheEnd) {
    VideoPlayerController* c = ReadyClip([](VideoPlayerController& k) { k.loop = true; });
    c->Play();
    // 80 steps are two and a half passes over 32 frames, so the loop point is crossed twice. The
    // count of 81 below is one report inside Play plus one per step, with nothing extra at the
    // wrap.
    for (int i = 0; i < 80; ++i) h.Step(kDt);
    EXPECT_EQ(Count("finished"), 0);
    EXPECT_TRUE(c->IsPlaying());
    EXPECT_EQ(Count("progress"), 81);
    EXPECT_FALSE(h.Logged("[VideoPlayerController] Video finished."));
    // Looping switched off on the way: the next end is reported.
    c->SetLoop(false);
    EXPECT_FALSE(PlayerOf(c)->isLooping);
    // The video is about half way through its third pass here, so 40 steps reach the end once and
    // go past it.
    for (int i = 0; i < 40; ++i) h.Step(kDt);
    EXPECT_EQ(Count("finished"), 1);
}

TEST_F(VideoPlayerControllerTest, SeeksClampAndWaitForReadiness) {
    // Nothing has been stepped, so this clip is still unopened and both seeks must be dropped
    // without an error.
    VideoPlayerController* early = Make([](VideoPlayerController& k) { k.videoClip = CountClip(); });
    early->SeekNormalized(0.5f);
    early->SeekToTime(1.0);
    EXPECT_FLOAT_EQ(early->Progress(), 0.0f) << "no frames yet: progress 0";

    VideoPlayerController* c = ReadyClip();
    engine::VideoPlayer* vp = PlayerOf(c);
    struct Case {
        const char* what;
        std::function<void()> seek;
        std::int64_t frame;
    };
    // Frames come from 32 frames at 16 a second: 0.25 gives 8, and one second gives 16. A clamped
    // 1.0 would be frame 32, one past the last index, hence 31. Each expected frame differs from
    // the one before it, so a seek that did nothing would fail its row; keep that when adding
    // rows.
    const std::vector<Case> cases = {
        {"half way", [&] { c->SeekNormalized(0.5f); }, 16},
        {"below 0", [&] { c->SeekNormalized(-0.5f); }, 0},
        {"a quarter", [&] { c->SeekNormalized(0.25f); }, 8},
        {"above 1: the frame count, held on the last frame", [&] { c->SeekNormalized(2.0f); }, 31},
        {"not a number", [&] { c->SeekNormalized(std::nanf("")); }, 0},
        {"one second", [&] { c->SeekToTime(1.0); }, 16},
        {"a negative time", [&] { c->SeekToTime(-2.0); }, 0},
        {"past the end: the length, held on the last frame", [&] { c->SeekToTime(50.0); }, 31},
    };
    for (const Case& k : cases) {
        k.seek();
        EXPECT_EQ(vp->frame(), k.frame) << k.what;
    }
    c->SeekNormalized(0.5f);
    EXPECT_FLOAT_EQ(c->Progress(), 0.5f);
    EXPECT_TRUE(events.empty()) << "a seek reports nothing by itself";
}

TEST_F(VideoPlayerControllerTest, VolumeIsClampedStoredAndApplied) {
    VideoPlayerController* c = ReadyClip();
    engine::VideoPlayer* vp = PlayerOf(c);
    // Both places are checked after clamping, the controller's own field and the player's track 0,
    // since storing 1.5 and clamping only on the way to the player would pass the second check
    // alone.
    c->SetVolume(1.5f);
    EXPECT_FLOAT_EQ(c->volume, 1.0f);
    EXPECT_FLOAT_EQ(vp->GetDirectAudioVolume(0), 1.0f);
    c->SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(c->volume, 0.0f);
    EXPECT_FLOAT_EQ(vp->GetDirectAudioVolume(0), 0.0f);
    c->SetVolume(0.4f);
    EXPECT_FLOAT_EQ(vp->GetDirectAudioVolume(0), 0.4f);
    c->SetMute(true);
    EXPECT_TRUE(vp->GetDirectAudioMute(0));
    c->SetMute(false);
    EXPECT_FALSE(vp->GetDirectAudioMute(0));
}

TEST_F(VideoPlayerControllerTest, LoadingStopsThenPreparesTheNewSource) {
    VideoPlayerController* c = ReadyClip();
    c->Play();
    h.Step(kDt);
    events.clear();
    // An empty load has to be turned away before anything is stopped; otherwise "stopped" and a
    // zero report would show up in events.
    c->LoadUrl("");
    c->LoadClip({});
    EXPECT_TRUE(events.empty()) << "an empty load is ignored, the video plays on";
    EXPECT_TRUE(c->IsPlaying());

    const std::string url = kClipFile.string();
    c->LoadUrl(url);
    EXPECT_EQ(events, (std::vector<std::string>{"stopped", "progress"}));
    EXPECT_FALSE(c->IsReady());
    // Loading one kind of source clears the other. This matters because a URL wins over a clip: a
    // URL left behind would be chosen again when LoadClip prepares.
    EXPECT_FALSE(c->videoClip);
    EXPECT_EQ(c->videoUrl, url);
    EXPECT_TRUE(h.Logged("[VideoPlayerController] Preparing URL: " + url));
    ASSERT_TRUE(StepUntil(h, [&] { return c->IsReady(); }));
    EXPECT_TRUE(h.Logged("[VideoPlayerController] Ready: " + url + "  Duration: 2.0s"));

    c->LoadClip(CountClip());
    EXPECT_FALSE(c->IsReady());
    EXPECT_TRUE(c->videoUrl.empty());
    EXPECT_EQ(PlayerOf(c)->source, engine::VideoSource::VideoClip);
    ASSERT_TRUE(StepUntil(h, [&] { return c->IsReady(); }));
}

TEST_F(VideoPlayerControllerTest, ErrorsAreLoggedAndChangeNothingElse) {
    // The scheme is refused while the controller wakes, so the error is already in the log without
    // a single step.
    VideoPlayerController* c = Make([](VideoPlayerController& k) { k.videoUrl = "rtmp://example.org/live"; });
    EXPECT_TRUE(h.Logged(LogLevel::Error,
                         "[VideoPlayerController] Error: Only http, https and local video files can be played: "
                         "rtmp://example.org/live"));
    EXPECT_FALSE(c->IsReady());

    // The process ID in the name keeps test processes running at the same time from writing and
    // removing each other's file.
    const auto broken = std::filesystem::temp_directory_path() / ("pelomar_ctl_broken_" + std::to_string(::getpid()) + ".mp4");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the controller begins to open the file.
    std::ofstream(broken) << "not a video at all";
    VideoPlayerController* d = Make([&](VideoPlayerController& k) { k.videoUrl = broken.string(); });
    // This failure comes from opening the file, so it needs steps to arrive. rfind with position 0
    // can match only at the start, which makes it a prefix test; the rest of the message is left
    // open.
    ASSERT_TRUE(StepUntil(h, [&] {
        for (auto& l : h.log()) {
            if (l.level == LogLevel::Error && l.text.rfind("[VideoPlayerController] Error: The video could not be opened", 0) == 0)
                return true;
        }
        return false;
    }));
    // Removed only after the error has arrived, so the file is there for as long as the player may
    // be opening it.
    std::filesystem::remove(broken);
    EXPECT_FALSE(d->IsReady());
    EXPECT_TRUE(events.empty());
}

TEST_F(VideoPlayerControllerTest, ADestroyedControllerLeavesThePlayerAlone) {
    VideoPlayerController* c = ReadyClip();
    engine::VideoPlayer* vp = PlayerOf(c);
    // Shows that a listener was attached, so the zero counts after the destruction mean it was
    // taken off again.
    EXPECT_EQ(vp->loopPointReached.listenerCount(), 1u);
    engine::Destroy(c);
    h.Step(kDt);
    EXPECT_EQ(vp->prepareCompleted.listenerCount(), 0u);
    EXPECT_EQ(vp->loopPointReached.listenerCount(), 0u);
    EXPECT_EQ(vp->errorReceived.listenerCount(), 0u);
    // The component is gone but its object and the player live on, so the player is started
    // directly and run past its end. With the controller destroyed, its log line is what would
    // betray a callback still attached.
    vp->Play();
    for (int i = 0; i < 40; ++i) h.Step(kDt);
    EXPECT_FALSE(h.Logged("[VideoPlayerController] Video finished."));
}
