// The video player against a real clip the build makes (count.mp4: 64 x 48, 16 frames a second,
// 32 frames, a keyframe every 8, a tone): frame n is one colour with red = 8 n under a white band
// over its top rows, so a pixel tells which frame is shown.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/GameObject.h"
#include "engine/Media/AudioListener.h"
#include "engine/Media/AudioMixer.h"
#include "engine/Media/VideoClip.h"
#include "engine/Media/VideoPlayer.h"

using namespace engine;

namespace {

// Matches the clip's 16 frames a second, so one Step moves playback by one frame and step counts
// turn straight into times: 12 steps are 0.75 s.
constexpr double kDt = 1.0 / 16;  // one video frame per step
const std::filesystem::path kClip = std::filesystem::path(PELOMAR_TEST_MEDIA) / "count.mp4";

// GoogleTest builds a new fixture for each test, so the counters start afresh. Within one test
// they are shared by the players that Player() makes, since its listeners write to the fixture.
class VideoPlayerTest : public ::testing::Test {
protected:
    // Sets playOnAwake and the clip before any Step, so both are in place when the component first
    // runs. The pointer belongs to the GameObject; callers must not delete it.
    VideoPlayer* Player(bool playOnAwake = false) {
        auto* o = GameObject::Create("Screen");
        auto* p = o->AddComponent<VideoPlayer>();
        p->playOnAwake = playOnAwake;
        p->clip = Ref<VideoClip>(VideoClip::LoadFromFile(kClip));
        p->prepareCompleted.AddListener([this](VideoPlayer&) { ++prepared; });
        // Samples isPlaying inside the event, which tells whether the player had already stopped
        // when it gave the notice. Reading it after the Step could not show that order.
        p->loopPointReached.AddListener([this](VideoPlayer& vp) {
            ++loops;
            playingAtLoop = vp.isPlaying();
        });
        p->errorReceived.AddListener([this](VideoPlayer&, const std::string& m) { errors.push_back(m); });
        return p;
    }
    // Steps until `done` holds; the open runs on a worker thread, so the steps give it a moment.
    bool StepUntil(const std::function<bool()>& done, int maxSteps = 3000) {
        // The condition is tried before the first Step, so one that already holds costs no time.
        // With the 1 ms sleeps, 3000 steps give the worker about 3 s or more of real time.
        for (int i = 0; i < maxSteps && !done(); ++i) {
            h.Step(kDt);
            if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asks once more, so a condition that came true in the very last step still counts.
        return done();
    }
    // A failed ASSERT leaves just this helper and the calling test runs on. The first error text
    // is added to the message, with a guard for the case where none arrived.
    void Prepared(VideoPlayer* p) {
        p->Prepare();
        ASSERT_TRUE(StepUntil([&] { return p->isPrepared(); })) << (errors.empty() ? "" : errors[0]);
    }
    // The red of the picture's bottom-left pixel, which is 8 x the frame shown.
    static int Red(const VideoPlayer* p) { return p->texture()->GetPixel32(2, 2)->r; }
    // Neighbouring frames differ by 8 in red, so a tolerance of 4 absorbs coding loss and still
    // separates them: frame 20 accepts 156 to 164, while frame 21 is 168. The texture is read
    // without a null test, so call this on a prepared player.
    static void ExpectFrameShown(const VideoPlayer* p, int frame) {
        EXPECT_NEAR(Red(p), 8 * frame, 4) << "frame " << frame;
    }

    engine::testing::Harness h{320, 240};
    int prepared = 0, loops = 0;
    // Starts as true so that a test expecting false passes only if the end event really ran.
    bool playingAtLoop = true;
    std::vector<std::string> errors;
};

}  // namespace

TEST_F(VideoPlayerTest, PreparingReadsTheClipAndShowsItsFirstFrameUpright) {
    VideoPlayer* p = Player();
    p->Prepare();
    // Prepare only starts the work: right after the call the player is not ready and reports no
    // frames.
    EXPECT_FALSE(p->isPrepared());
    EXPECT_EQ(p->frameCount(), 0u);
    h.Step(kDt);  // however fast the open, it is reported in a later frame
    ASSERT_TRUE(StepUntil([&] { return p->isPrepared(); }));
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(p->frameCount(), 32u);
    EXPECT_DOUBLE_EQ(p->frameRate(), 16.0);
    // 32 frames at 16 a second.
    EXPECT_DOUBLE_EQ(p->length(), 2.0);
    EXPECT_EQ(p->width(), 64);
    EXPECT_EQ(p->height(), 48);
    EXPECT_EQ(p->audioTrackCount(), 1);
    EXPECT_FALSE(p->isPlaying());
    Texture2D* tex = p->texture();
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->width(), 64);
    EXPECT_EQ(tex->height(), 48);
    ExpectFrameShown(p, 0);
    EXPECT_NEAR(tex->GetPixel32(2, 2)->g, 255, 4);
    // Row 45 of 48 is the third from the top, inside the band; a picture uploaded upside down
    // would have the band at row 2 instead.
    EXPECT_NEAR(tex->GetPixel32(2, 45)->b, 255, 4) << "the white band is at the top (rows from the bottom)";
    EXPECT_TRUE(errors.empty());
}

TEST_F(VideoPlayerTest, PreparingTheSameSourceAgainWhilePreparingDoesNothing) {
    VideoPlayer* p = Player();
    p->Prepare();
    p->Prepare();
    ASSERT_TRUE(StepUntil([&] { return p->isPrepared(); }));
    // Extra steps give a second, late notification the chance to show up before the count is read.
    for (int i = 0; i < 5; ++i) h.Step(kDt);
    EXPECT_EQ(prepared, 1);
    // A prepared player asked again says so again, once, in its next frame.
    p->Prepare();
    // The repeated notice is not raised inside the Prepare call, so the count is still 1 here.
    EXPECT_EQ(prepared, 1);
    h.Step(kDt);
    // One step would be enough for the notice; the second shows that it is not repeated.
    h.Step(kDt);
    EXPECT_EQ(prepared, 2);
}

TEST_F(VideoPlayerTest, PlayingCountsFromThePlayRequestAndStopsOnTheLastFrameBeforeTheEndIsSaid) {
    VideoPlayer* p = Player();
    p->Play();  // not prepared yet: it prepares and plays when ready
    EXPECT_TRUE(p->isPlaying());
    ASSERT_TRUE(StepUntil([&] { return p->isPrepared(); }));
    EXPECT_TRUE(p->isPlaying());
    EXPECT_EQ(p->frame(), 0);
    std::vector<std::int64_t> shown;
    // The loop ends through isPlaying, and 40 only bounds it if the end never comes. The frame is
    // pushed after the Step, so the step that stops playback is recorded too.
    for (int i = 0; i < 40 && p->isPlaying(); ++i) {
        h.Step(kDt);
        shown.push_back(p->frame());
    }
    ASSERT_EQ(loops, 1);
    EXPECT_FALSE(playingAtLoop) << "isPlaying is false before the end notification";
    EXPECT_FALSE(p->isPlaying());
    ASSERT_EQ(shown.size(), 32u);  // frames 1..31, then the frame that reaches the end
    for (int i = 0; i < 31; ++i) EXPECT_EQ(shown[static_cast<std::size_t>(i)], i + 1);
    EXPECT_EQ(p->frame(), 31);
    // The time ends on the full length although frame 31 begins at 31 / 16 = 1.9375 s: the last
    // picture is held for its whole duration before the end is reported.
    EXPECT_DOUBLE_EQ(p->time(), 2.0);
    ExpectFrameShown(p, 31);
    for (int i = 0; i < 10; ++i) h.Step(kDt);
    EXPECT_EQ(loops, 1);
    // Playing again starts over.
    p->Play();
    // The first step after Play on a prepared player shows frame 0 and does not advance; counting
    // starts with the second.
    h.Step(kDt);
    EXPECT_EQ(p->frame(), 0);
    h.Step(kDt);
    EXPECT_EQ(p->frame(), 1);
}

TEST_F(VideoPlayerTest, ALoopingClipSaysEveryLoopPointAndPlaysOn) {
    VideoPlayer* p = Player();
    p->isLooping = true;
    Prepared(p);
    p->Play();
    // This step shows frame 0, so the 70 that follow are all steps of progress. They pass the loop
    // point at 32 and 64, which gives two notices and leaves frame 70 - 64 = 6.
    h.Step(kDt);
    for (int i = 0; i < 70; ++i) h.Step(kDt);  // 4.375 s of play
    EXPECT_EQ(loops, 2);
    EXPECT_TRUE(playingAtLoop);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_EQ(p->frame(), 6);
    ExpectFrameShown(p, 6);
}

TEST_F(VideoPlayerTest, StopPutsTimeAndFrameBackAndStaysPrepared) {
    VideoPlayer* p = Player();
    Prepared(p);
    p->Play();
    // The first step shows frame 0, so 12 steps end on frame 11.
    for (int i = 0; i < 12; ++i) h.Step(kDt);
    EXPECT_EQ(p->frame(), 11);
    p->Stop();
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(p->frame(), 0);
    EXPECT_DOUBLE_EQ(p->time(), 0.0);
    EXPECT_TRUE(p->isPrepared());
    EXPECT_EQ(p->frameCount(), 32u);
    // frame() and time() go back within the Stop call, but the picture is compared only after a
    // step.
    h.Step(kDt);
    ExpectFrameShown(p, 0);
    // A pause keeps the place.
    p->Play();
    for (int i = 0; i < 6; ++i) h.Step(kDt);
    p->Pause();
    for (int i = 0; i < 6; ++i) h.Step(kDt);
    EXPECT_EQ(p->frame(), 5);
    // Playing again after Stop used the existing preparation, so no second notice was given.
    EXPECT_EQ(prepared, 1);
}

TEST_F(VideoPlayerTest, SeeksByTimeAndFrameClampToTheFirstAndLastFrame) {
    VideoPlayer* p = Player();
    Prepared(p);
    struct Case {
        const char* what;
        std::function<void()> seek;
        std::int64_t frame;
    };
    // The cases run in order on one player, so each seek starts where the one before ended. That
    // is what makes frame 3 a backward seek from 20, across the keyframes at 16 and 8. Times
    // convert at 16 a second: 1.25 s is frame 20, and the length, 2.0 s, would be frame 32 and is
    // held to 31.
    const std::vector<Case> cases = {
        {"frame 20", [&] { p->SetFrame(20); }, 20},
        {"frame 3, back past a keyframe", [&] { p->SetFrame(3); }, 3},
        {"1.25 s", [&] { p->SetTime(1.25); }, 20},
        {"a negative time", [&] { p->SetTime(-3.0); }, 0},
        {"past the end", [&] { p->SetTime(99.0); }, 31},
        {"the length itself", [&] { p->SetTime(p->length()); }, 31},
        {"frame count", [&] { p->SetFrame(32); }, 31},
        {"a negative frame", [&] { p->SetFrame(-4); }, 0},
        {"not a number", [&] { p->SetTime(std::nan("")); }, 0},
        {"frame 9, ahead of a keyframe", [&] { p->SetFrame(9); }, 9},
    };
    for (const Case& c : cases) {
        c.seek();
        // The new position can be read at once, before any Step; the texture is looked at after
        // one.
        EXPECT_EQ(p->frame(), c.frame) << c.what;
        h.Step(kDt);
        EXPECT_EQ(p->frame(), c.frame) << c.what << " (a paused player stays)";
        ExpectFrameShown(p, static_cast<int>(c.frame));
    }
    // A seek before the player is prepared is ignored.
    VideoPlayer* fresh = Player();
    // This player was never asked to prepare, so there is no frame range to clamp to. Both seeks
    // leave it at zero.
    fresh->SetFrame(10);
    fresh->SetTime(1.0);
    EXPECT_EQ(fresh->frame(), 0);
    EXPECT_DOUBLE_EQ(fresh->time(), 0.0);
}

TEST_F(VideoPlayerTest, ABrokenFileArrivesAsAnError) {
    // The process id in the name keeps test processes that run at the same time from sharing the
    // file.
    const auto broken = std::filesystem::temp_directory_path() / ("pelomar_broken_" + std::to_string(::getpid()) + ".mp4");
    {
        // The inner scope closes the stream, so all 4096 bytes are on disk before the clip is
        // loaded.
        std::ofstream out(broken, std::ios::binary);
        // A fixed pattern of 0, 37, 74 and so on, wrapped to a byte, gives the same unreadable
        // file in every run.
        for (int i = 0; i < 4096; ++i) out.put(static_cast<char>((i * 37) & 0xff));
    }
    VideoPlayer* p = Player();
    p->clip = Ref<VideoClip>(VideoClip::LoadFromFile(broken));
    p->Play();
    ASSERT_TRUE(StepUntil([&] { return !errors.empty(); }));
    std::filesystem::remove(broken);
    EXPECT_NE(errors[0].find("could not be opened"), std::string::npos) << errors[0];
    EXPECT_FALSE(p->isPrepared());
    // Play had set the player to playing while it was still opening; the failed open has to clear
    // that as well.
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(prepared, 0);
}

TEST_F(VideoPlayerTest, OnlyHttpAndLocalFilesAreOpened) {
    struct Case {
        std::string url;
        bool refused;  // refused at once, before any open
    };
    // The https entry is refused for its line break, not its scheme. The last two show that the
    // file scheme is matched in capitals too and works without the double slash.
    const std::vector<Case> cases = {
        {"ftp://example.org/clip.mp4", true},
        {"pipe:0", true},
        {"data:video/mp4;base64,AAAA", true},
        {"concat:a.mp4|b.mp4", true},
        {"https://example.org/a\nb.mp4", true},
        {"", true},
        {kClip.string(), false},
        {"file://" + kClip.string(), false},
        {"FILE:" + kClip.string(), false},
    };
    for (const Case& c : cases) {
        // Players from earlier cases write to the same fixture, so the list is emptied before each
        // case is counted.
        errors.clear();
        prepared = 0;
        VideoPlayer* p = Player();
        p->source = VideoSource::Url;
        p->url = c.url;
        p->Prepare();
        if (c.refused) {
            // No Step has run yet, so the refusal was reported from inside Prepare, and exactly
            // once.
            ASSERT_EQ(errors.size(), 1u) << c.url;
            EXPECT_FALSE(p->isPrepared());
        } else {
            EXPECT_TRUE(errors.empty()) << c.url;
            EXPECT_TRUE(StepUntil([&] { return p->isPrepared(); })) << c.url;
            EXPECT_EQ(p->frameCount(), 32u) << c.url;
        }
    }
    errors.clear();
    VideoPlayer* p = Player();
    p->source = VideoSource::Url;
    p->url = "ftp://example.org/clip.mp4";
    p->Prepare();
    EXPECT_EQ(errors[0], "Only http, https and local video files can be played: ftp://example.org/clip.mp4");
}

TEST_F(VideoPlayerTest, AnHttpAddressThatDoesNotAnswerArrivesAsAnError) {
    VideoPlayer* p = Player();
    p->source = VideoSource::Url;
    p->url = "http://127.0.0.1:9/clip.mp4";  // the discard port: nothing listens here
    p->Prepare();
    // The scheme is accepted, so nothing is reported at once, unlike a refused address; the
    // failure arrives through later steps.
    EXPECT_TRUE(errors.empty());
    ASSERT_TRUE(StepUntil([&] { return !errors.empty(); }));
    EXPECT_NE(errors[0].find("could not be opened"), std::string::npos) << errors[0];
}

TEST_F(VideoPlayerTest, AnErrorNobodyListensToIsLogged) {
    // Built by hand because Player() would attach an error listener, and the error would then go
    // to it. The object's name appears in the logged text.
    auto* o = GameObject::Create("Lonely");
    auto* p = o->AddComponent<VideoPlayer>();
    p->source = VideoSource::Url;
    p->url = "gopher://example.org/x";
    p->Prepare();
    EXPECT_TRUE(h.Logged(LogLevel::Error,
                         "VideoPlayer 'Lonely': Only http, https and local video files can be played: gopher://example.org/x"));
    p->source = VideoSource::VideoClip;
    p->Prepare();
    EXPECT_TRUE(h.Logged(LogLevel::Error, "VideoPlayer 'Lonely': No video clip to prepare."));
}

TEST_F(VideoPlayerTest, ChangingTheSourceDropsThePreparation) {
    VideoPlayer* p = Player();
    Prepared(p);
    p->Play();
    h.Step(kDt);
    p->clip = Ref<VideoClip>(VideoClip::LoadFromFile(kClip));  // another clip of the same file
    // Assigning the clip is a plain field write; the player's state is looked at after the next
    // step, when the old preparation is gone and playback with it.
    h.Step(kDt);
    EXPECT_FALSE(p->isPrepared());
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(p->frameCount(), 0u);
    Prepared(p);
    EXPECT_EQ(prepared, 2);
}

TEST_F(VideoPlayerTest, PlayOnAwakeStartsByItself) {
    VideoPlayer* on = Player(true);
    VideoPlayer* off = Player(false);
    h.Step(kDt);
    EXPECT_TRUE(on->isPlaying());
    EXPECT_FALSE(off->isPlaying());
    ASSERT_TRUE(StepUntil([&] { return on->isPrepared(); }));
    // Both players went through the same steps, so this one stayed unprepared because nobody asked
    // it to start.
    EXPECT_FALSE(off->isPrepared());
}

TEST_F(VideoPlayerTest, TheSoundIsAStreamedVoiceWithItsOwnVolumeAndMute) {
    VideoPlayer* p = Player();
    Prepared(p);
    const AudioStream* s = p->audioStream();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->frequency(), 44100);
    EXPECT_EQ(AudioMixer::Get().streamCount(), 1u);
    EXPECT_EQ(s->pushed(), 0u);
    EXPECT_FLOAT_EQ(s->gain(), 0.0f) << "silent until it plays";
    p->Play();
    // The first step shows frame 0 and the other 16 make up the second.
    for (int i = 0; i < 17; ++i) h.Step(kDt);  // one second
    // About a second of sound went out with the pictures.
    EXPECT_GT(s->pushed(), 40000u);
    // At 44100 samples a second the limits of 40000 and 52000 stand for about 0.9 s and 1.2 s,
    // which leaves room for sound pushed ahead of the picture.
    EXPECT_LT(s->pushed(), 52000u);
    EXPECT_FLOAT_EQ(s->gain(), 1.0f);
    p->SetDirectAudioVolume(0, 1.5f);
    // Track volume is limited to 1, so 1.5 is stored as 1.
    EXPECT_FLOAT_EQ(p->GetDirectAudioVolume(0), 1.0f);
    p->SetDirectAudioVolume(0, 0.5f);
    AudioListener::volume = 0.5f;
    h.Step(kDt);
    // Track volume times listener volume: 0.5 x 0.5.
    EXPECT_FLOAT_EQ(s->gain(), 0.25f);
    p->SetDirectAudioMute(0, true);
    EXPECT_TRUE(p->GetDirectAudioMute(0));
    // Muting reaches the stream without waiting for a Step.
    EXPECT_FLOAT_EQ(s->gain(), 0.0f);
    p->SetDirectAudioMute(1, false);  // there is no second track
    // Had the call for track 1 been applied to track 0, the mute would be gone.
    EXPECT_TRUE(p->GetDirectAudioMute(0));
    // The sound card's side hears the tone while unmuted.
    p->SetDirectAudioMute(0, false);
    std::vector<float> out(2 * 256);
    AudioMixer::Get().Render(out, 44100);
    float loudest = 0;
    for (float v : out) loudest = std::max(loudest, std::abs(v));
    EXPECT_GT(loudest, 0.02f);
    // Destroying the player closes its voice.
    Destroy(&p->gameObject());
    h.Step(kDt);
    EXPECT_EQ(AudioMixer::Get().streamCount(), 0u);
}
