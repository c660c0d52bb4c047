/*
 * Plays audio clips through a headless harness and checks two results: the samples the mixer
 * renders and the list of audio events the harness keeps. Most clips hold one constant value, so
 * the first rendered frame is the sum of clip value times gain over the sounding voices, and a
 * wrong gain shows up as a wrong number. The usual path is to start or change a source, step the
 * harness, then render and compare. The mixer is reached through a global accessor, while the
 * harness belongs to the fixture and is built afresh for each test.
 */
#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Media/AudioClip.h"
#include "engine/Media/AudioListener.h"
#include "engine/Media/AudioMixer.h"
#include "engine/Media/AudioSource.h"

using namespace engine;

namespace {

// A power of two is exact in binary, so steps add up without rounding: sixteen of them make
// exactly 1.0 s, which the exact time checks rely on.
constexpr double kDt = 1.0 / 16;
constexpr int kRate = 1000;  // render at the clips' own rate: one output frame per clip frame

// A clip of `seconds` at 1000 Hz holding one constant value (per channel).
AudioClip* Constant(const char* name, float seconds, float left, float right = NAN) {
    // NaN as the default marks a mono clip. It leaves 0 and negative values free for a real right
    // channel, and needs isnan because NaN compares unequal even to itself.
    const bool stereo = !std::isnan(right);
    const int frames = static_cast<int>(seconds * kRate);
    AudioClip* c = AudioClip::Create(name, frames, stereo ? 2 : 1, kRate);
    std::vector<float> data(static_cast<std::size_t>(frames) * (stereo ? 2 : 1));
    // Stereo samples are interleaved, so odd indices belong to the right channel.
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = stereo && (i % 2) ? right : left;
    c->SetData(data, 0);
    return c;
}

class AudioTest : public ::testing::Test {
protected:
    AudioSource* Source(const char* name) {
        auto* o = GameObject::Create(name);
        auto* s = o->AddComponent<AudioSource>();
        return s;
    }
    // The first rendered frame (left, right).
    std::pair<float, float> Heard() {
        // Room for eight interleaved stereo frames; the first is enough, since a constant clip
        // sounds the same in each frame until it ends.
        std::vector<float> out(2 * 8);
        AudioMixer::Get().Render(out, kRate);
        return {out[0], out[1]};
    }
    engine::testing::Harness h{800, 600};
};

}  // namespace

TEST_F(AudioTest, OneShotsOverlapAndLeaveTheClipAlone) {
    AudioSource* s = Source("Clicker");
    AudioClip* click = Constant("click", 0.5f, 0.25f);
    s->PlayOneShot(click);
    s->PlayOneShot(click, 0.5f);
    h.Step(kDt);
    EXPECT_FALSE(s->clip);
    EXPECT_FALSE(s->isPlaying()) << "one-shots do not make the source's own clip play";
    auto [l, r] = Heard();
    // Two voices of the same clip add up: 0.25 at full volume plus 0.25 * 0.5 gives 0.375. The
    // mono clip reaches both ears at the same level.
    EXPECT_FLOAT_EQ(l, 0.25f + 0.125f);
    EXPECT_FLOAT_EQ(r, l);
    ASSERT_EQ(h.audio().size(), 2u);
    EXPECT_EQ(h.audio()[0].kind, AudioEvent::Kind::OneShot);
    EXPECT_EQ(h.audio()[0].clip, "click");
    EXPECT_EQ(h.audio()[0].source, "Clicker");
    EXPECT_FLOAT_EQ(h.audio()[1].volume, 0.5f);
    // Both end by themselves after the clip's length.
    h.Advance(0.5, kDt);
    // The 0.5 s advance is eight steps on top of the one already made, so both voices are past
    // their 500 frames.
    EXPECT_EQ(AudioMixer::Get().voiceCount(), 0u);
    EXPECT_EQ(Heard().first, 0.0f);
}

TEST_F(AudioTest, ListenerVolumeAppliesExceptToSourcesThatIgnoreIt) {
    AudioSource* sfx = Source("Sfx");
    AudioSource* music = Source("BackgroundMusic");
    music->ignoreListenerVolume = true;
    sfx->clip = Constant("ding", 2, 0.25f);
    music->clip = Constant("song", 2, 0.0625f);
    AudioListener::volume = 0.5f;
    sfx->Play();
    music->Play();
    h.Step(kDt);
    // The listener halves the effect to 0.125, the music stays at 0.0625, and the sum is 0.1875.
    EXPECT_FLOAT_EQ(Heard().first, 0.25f * 0.5f + 0.0625f);
    ASSERT_EQ(h.audio().size(), 2u);
    // The gain in an event includes the listener's factor, so it is 0.5 for the effect although
    // its own volume was not changed. Events come in the order of the Play calls.
    EXPECT_FLOAT_EQ(h.audio()[0].gain, 0.5f);
    EXPECT_FLOAT_EQ(h.audio()[1].gain, 1.0f);
    // Volume, mute and the listener are read every frame.
    AudioListener::volume = 0;
    music->volume = 0.5f;
    h.Step(kDt);
    // With the listener at 0 the effect adds nothing, so what is left is the music at half its own
    // volume.
    EXPECT_FLOAT_EQ(Heard().first, 0.0625f * 0.5f);
    music->mute = true;
    h.Step(kDt);
    EXPECT_FLOAT_EQ(Heard().first, 0.0f);
    EXPECT_TRUE(music->isPlaying()) << "a muted source keeps playing";
    // Volumes above 1 are kept on the source but heard at most at full volume.
    music->mute = false;
    music->volume = 1.5f;
    h.Step(kDt);
    EXPECT_FLOAT_EQ(music->volume, 1.5f);
    EXPECT_FLOAT_EQ(Heard().first, 0.0625f);
}

TEST_F(AudioTest, StopEndsTheClipAndSilencesItsOneShots) {
    AudioSource* s = Source("Voice");
    AudioSource* other = Source("Other");
    s->clip = Constant("line", 3, 0.25f);
    s->Play();
    s->PlayOneShot(Constant("tick", 3, 0.125f));
    other->PlayOneShot(Constant("bell", 3, 0.5f));
    h.Step(kDt);
    // Clip, own one-shot and the other source's one-shot: 0.25 + 0.125 + 0.5.
    EXPECT_FLOAT_EQ(Heard().first, 0.875f);
    s->Stop();
    h.Step(kDt);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
    EXPECT_FLOAT_EQ(Heard().first, 0.5f) << "another source's one-shot plays on";
    // The last event names the source's clip, not the one-shot that was silenced with it.
    EXPECT_EQ(h.audio().back().kind, AudioEvent::Kind::Stop);
    EXPECT_EQ(h.audio().back().clip, "line");
}

TEST_F(AudioTest, PlaybackRunsOnUnscaledTimeAndEnds) {
    AudioSource* s = Source("Voice");
    s->clip = Constant("one-second", 1, 0.25f);
    // Game time stands still from here on, so any progress in playback must come from unscaled
    // time.
    Time::SetTimeScale(0);
    s->Play();
    for (int i = 0; i < 8; ++i) h.Step(kDt);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.5f);
    for (int i = 0; i < 7; ++i) h.Step(kDt);
    EXPECT_TRUE(s->isPlaying()) << "15/16 s into a 1 s clip";
    h.Step(kDt);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(h.audio().back().kind, AudioEvent::Kind::End);
    EXPECT_DOUBLE_EQ(h.audio().back().time, 1.0);
}

TEST_F(AudioTest, LoopPauseSeekAndRestart) {
    AudioSource* s = Source("Loop");
    s->clip = Constant("loop", 1, 0.25f);
    s->loop = true;
    s->Play();
    // Twenty steps carry the 1 s clip past its end once, and the position wraps to 0.25.
    h.Advance(1.25, kDt);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.25f);
    s->Pause();
    h.Advance(0.5, kDt);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.25f);
    EXPECT_EQ(Heard().first, 0.0f);
    s->UnPause();
    h.Step(kDt);
    // Playback resumes where it was paused: 0.25 plus one step of 0.0625.
    EXPECT_FLOAT_EQ(s->time(), 0.3125f);
    s->SetTime(0.75f);
    EXPECT_FLOAT_EQ(s->time(), 0.75f);
    s->Play();  // while playing: from the start
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    s->Stop();
    s->SetTime(0.5f);  // a seek before playing is where Play starts
    s->Play();
    EXPECT_FLOAT_EQ(s->time(), 0.5f);
}

TEST_F(AudioTest, ReplacingOrDestroyingTheClipAndDestroyingTheSource) {
    AudioSource* s = Source("Voice");
    s->clip = Constant("a", 2, 0.25f);
    s->Play();
    h.Step(kDt);
    // Destroying a playing clip is safe: what plays keeps its samples until it ends.
    Destroy(s->clip.get());
    h.Step(kDt);
    EXPECT_FALSE(s->clip);
    EXPECT_FLOAT_EQ(Heard().first, 0.25f);
    s->clip = Constant("b", 2, 0.5f);
    h.Step(kDt);
    EXPECT_FALSE(s->isPlaying()) << "a new clip stops the old one";
    s->Play();
    s->PlayOneShot(s->clip);
    h.Step(kDt);
    // The clip and a one-shot of the same clip sound together, 0.5 each.
    EXPECT_FLOAT_EQ(Heard().first, 1.0f);
    Destroy(&s->gameObject());
    h.Step(kDt);
    // The count covers both the clip's voice and the one-shot's, so neither may outlive the
    // object.
    EXPECT_EQ(AudioMixer::Get().voiceCount(), 0u);
    EXPECT_EQ(Heard().first, 0.0f);
}

TEST_F(AudioTest, PlayOnAwakeAndDisabling) {
    AudioClip* song = Constant("song", 4, 0.25f);
    GameObject* o = nullptr;
    Engine::Get().ReplaceScenes("S", 0, [&](Scene&) {
        o = GameObject::Create("Music");
        // The clip is assigned after the component is added, yet the source plays without a call
        // to Play. Playback therefore has to start after this assignment, not inside AddComponent.
        o->AddComponent<AudioSource>()->clip = song;
    });
    auto* s = o->GetComponent<AudioSource>();
    EXPECT_TRUE(s->isPlaying());
    o->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    // Checked without a step in between: disabling the object removes the voice at once.
    EXPECT_EQ(AudioMixer::Get().voiceCount(), 0u);
}

TEST_F(AudioTest, StereoChannelsAndResampling) {
    AudioSource* s = Source("Stereo");
    // Values that differ in size and sign reveal swapped or mixed channels.
    s->clip = Constant("lr", 1, 0.5f, -0.25f);
    s->Play();
    h.Step(kDt);
    auto [l, r] = Heard();
    EXPECT_FLOAT_EQ(l, 0.5f);
    EXPECT_FLOAT_EQ(r, -0.25f);
    // A 1000 Hz ramp rendered at 2000 Hz: half steps in between.
    AudioClip* ramp = AudioClip::Create("ramp", 4, 1, 1000);
    std::vector<float> v{0.0f, 0.5f, 1.0f, 0.5f};
    ramp->SetData(v, 0);
    s->Stop();
    s->clip = ramp;
    s->Play();
    // Publishing directly hands the new voice to the renderer without moving time on. A step of
    // 1/16 s would outlast the ramp, which is just 4 ms long.
    AudioMixer::Get().Publish();
    std::vector<float> out(2 * 4);
    AudioMixer::Get().Render(out, 2000);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    // Even indices are the left channel. Output frames 0 to 3 read clip positions 0, 0.5, 1 and
    // 1.5, so this one is midway between 0 and 0.5.
    EXPECT_FLOAT_EQ(out[2], 0.25f);
    EXPECT_FLOAT_EQ(out[4], 0.5f);
    EXPECT_FLOAT_EQ(out[6], 0.75f);
}

TEST_F(AudioTest, RenderingFromAnotherThreadWhileTheGamePlays) {
    AudioSource* s = Source("Busy");
    AudioClip* c = Constant("c", 0.25f, 0.1f);
    std::atomic<bool> stop{false};
    // Stands in for the sound card: it renders without pause while the main thread starts, stops
    // and steps.
    std::thread card([&] {
        std::vector<float> out(2 * 256);
        while (!stop.load()) AudioMixer::Get().Render(out, 48000);
    });
    for (int i = 0; i < 300; ++i) {
        s->PlayOneShot(c);
        if (i % 7 == 0) s->Stop();
        h.Step(1.0 / 64);
    }
    // The flag must be set before the join, or the loop would not end. The join must come before
    // the locals that the thread captured by reference go away.
    stop = true;
    card.join();
    // No sound is compared; the test passes by getting here without a crash or a hang.
    SUCCEED();
}

TEST_F(AudioTest, LoadsWavAndOggAndReportsMissingFiles) {
    // The process id keeps test runs going on at the same time out of each other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("pelomar-audio-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto write = [&](const char* file, int format) {
        SF_INFO info{};
        info.samplerate = 22050;
        info.channels = 1;
        info.format = format;
        SNDFILE* f = sf_open((dir / file).c_str(), SFM_WRITE, &info);
        // A fatal assertion returns from the lambda alone, so the test body goes on to the loads,
        // which then fail by name.
        ASSERT_NE(f, nullptr) << sf_strerror(nullptr);
        // 2205 samples at 22050 Hz are 0.1 s, the length expected below.
        std::vector<float> tone(2205);
        for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * std::sin(static_cast<float>(i) * 0.1f);
        sf_writef_float(f, tone.data(), static_cast<sf_count_t>(tone.size()));
        sf_close(f);
    };
    write("tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    write("tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    for (const char* name : {"tone.wav", "tone.ogg"}) {
        AudioClip* c = AudioClip::LoadFromFile(dir / name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(c->name, "tone");
        EXPECT_EQ(c->channels(), 1);
        EXPECT_EQ(c->frequency(), 22050);
        // The tolerances on length and peak leave room for Vorbis, which is lossy.
        EXPECT_NEAR(c->length(), 0.1f, 0.01f) << name;
        float peak = 0;
        for (float x : c->data()) peak = std::max(peak, std::fabs(x));
        EXPECT_NEAR(peak, 0.5f, 0.05f) << name;
    }
    std::filesystem::remove_all(dir);
    EXPECT_EQ(AudioClip::LoadFromFile(dir / "gone.wav"), nullptr);
    EXPECT_TRUE(h.Logged(LogLevel::Error, "Sound file '" + (dir / "gone.wav").string() + "' not found."));
}
