/*
 * Plays OpeningDialog scenes one frame at a time in a headless engine and compares the visible
 * text, the audio events and the log. Build creates the scene and assigns the settings, and then
 * Frames and TapFrame move time on. With one character per step and a pause of 24 steps, a line of
 * n characters takes n + 24 steps: "Hai" starts in step 1 and the next line in step 28. The step
 * counts in the tests rest on this sum, so a change in typing or pause timing shifts them all.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Scripts/UI/OpeningDialog.h"
#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Media/AudioClip.h"
#include "engine/Media/AudioSource.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/TextLabel.h"

using namespace engine;

namespace {

// One character a frame: the typing speed is set to the frame, so the timeline reads in frames.
constexpr double kDt = 1.0 / 16;
// The default pause between lines, in frames of kDt.
constexpr int kPauseFrames = 24;
constexpr Vec2 kAnywhere{400, 300};

// The object pointers stay null until Build has run, so each test calls it before stepping or
// reading the label.
class OpeningDialogTest : public ::testing::Test {
protected:
    engine::testing::Harness h{1920, 1080};
    GameObject* object = nullptr;
    OpeningDialog* dialog = nullptr;
    TextLabel* label = nullptr;
    AudioSource* source = nullptr;
    // Clicks() finds this clip in the audio events by its name, so the two strings must stay the
    // same.
    AudioClip* click = AudioClip::Create("klik", 80, 1, 8000);

    // The with flags decide only whether a reference is assigned to the dialogue. The label and
    // source objects are built regardless, so a test can still look at a label the dialogue does
    // not know.
    struct Setup {
        std::vector<std::string> lines;
        std::vector<Ref<AudioClip>> voiceOvers;
        bool withClick = true;
        bool withLabel = true;
        bool withSource = true;
        std::string labelText = "Teks awal";
    };
    static Setup Lines(std::vector<std::string> lines, std::vector<Ref<AudioClip>> voiceOvers = {}) {
        Setup s;
        s.lines = std::move(lines);
        s.voiceOvers = std::move(voiceOvers);
        return s;
    }

    // Builds the screen; the dialogue starts in the first Step.
    void Build(const Setup& setup) {
        // All fields are set inside the scene callback, before the first Step, so the dialogue
        // sees its complete settings when it starts.
        Engine::Get().ReplaceScenes("OpeningTest", 0, [&](Scene&) {
            GameObject* root = GameObject::Create("Root");
            root->AddComponent<Canvas>()->UpdatePlacement();
            label = GameObject::Create("Text", root)->AddComponent<TextLabel>();
            label->SetText(setup.labelText);
            source = GameObject::Create("Sound", root)->AddComponent<AudioSource>();
            object = GameObject::Create("Opening", root);
            dialog = object->AddComponent<OpeningDialog>();
            if (setup.withLabel) dialog->dialogText = label;
            if (setup.withSource) dialog->audioSource = source;
            dialog->dialogLines = setup.lines;
            dialog->voiceOvers = setup.voiceOvers;
            if (setup.withClick) dialog->typingSound = click;
            dialog->typingSpeed = static_cast<float>(kDt);
        });
    }

    // Counts over the whole event list of the harness, so the result is a running total for the
    // test and not the count of the last frame.
    int Count(AudioEvent::Kind kind, const std::string& clip) const {
        int n = 0;
        for (const AudioEvent& e : h.audio()) n += e.kind == kind && e.clip == clip ? 1 : 0;
        return n;
    }
    int Clicks() const { return Count(AudioEvent::Kind::OneShot, "klik"); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) h.Step(kDt);
    }
    // A tap's press lands in the next frame, its release in the one after; a second tap presses
    // only after that release.
    void TapFrame(int id = -1) {
        h.Tap(kAnywhere, id);
        h.Step(kDt);
    }
};

TEST_F(OpeningDialogTest, SettingsDefaults) {
    OpeningDialog d;
    EXPECT_FLOAT_EQ(d.typingSpeed, 0.05f);
    // kPauseFrames depends on this default: 1.5 s x 16 steps a second = 24.
    EXPECT_FLOAT_EQ(d.delayBetweenLines, 1.5f);
    EXPECT_TRUE(d.dialogLines.empty());
    EXPECT_TRUE(d.voiceOvers.empty());
}

TEST_F(OpeningDialogTest, ThreeLinesTypedWithOneClickPerCharacterThenTheCompletionLine) {
    Build(Lines({"Hai", "Ayo", "Yuk!"}));

    // Line 1, one character a frame from the start frame.
    h.Step(kDt);
    EXPECT_EQ(label->visibleText(), "H");
    EXPECT_EQ(Clicks(), 1);
    h.Step(kDt);
    EXPECT_EQ(label->visibleText(), "Ha");
    h.Step(kDt);
    EXPECT_EQ(label->visibleText(), "Hai");
    EXPECT_EQ(Clicks(), 3);

    // The last character's wait, then the pause: the next line starts 1.5 s after that.
    Frames(kPauseFrames);
    EXPECT_EQ(label->visibleText(), "Hai");
    // Step 28: three characters and 24 pause steps are over, and the new line types its first
    // character in the same step.
    h.Step(kDt);
    EXPECT_EQ(label->visibleText(), "A");
    EXPECT_EQ(Clicks(), 4);

    // "A" is already visible, so this is two more characters, the wait after the last one and the
    // pause: 27 steps to the next line's first letter.
    Frames(2 + 1 + kPauseFrames);
    EXPECT_EQ(label->visibleText(), "Y");
    Frames(3);
    EXPECT_EQ(label->visibleText(), "Yuk!");
    EXPECT_EQ(Clicks(), 10);

    Frames(kPauseFrames);
    EXPECT_FALSE(h.Logged("Opening Dialog Selesai!"));
    EXPECT_TRUE(object->activeSelf());
    // The last line gets its full pause too; the completion message and the hiding of the object
    // both come in the step after it.
    h.Step(kDt);
    EXPECT_TRUE(h.Logged(LogLevel::Info, "Opening Dialog Selesai!"));
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(Clicks(), 10);
}

TEST_F(OpeningDialogTest, TapsCompleteTheLineThenSkipThePauseThenEndDuringTheLastPause) {
    Build(Lines({"Selamat datang", "Ayo main"}));
    Frames(3);
    EXPECT_EQ(label->visibleText(), "Sel");

    TapFrame();
    EXPECT_EQ(label->visibleText(), "Selamat datang");
    // The total is noted after the tap and compared later, so the test does not fix how many
    // clicks the tap frame itself makes.
    const int clicksAfterTap = Clicks();
    Frames(5);
    // No second typing runs on: the line stays whole and no more clicks come.
    EXPECT_EQ(label->visibleText(), "Selamat datang");
    EXPECT_EQ(Clicks(), clicksAfterTap);

    // A tap while waiting moves on at once.
    TapFrame();
    EXPECT_EQ(label->visibleText(), "A");

    // Lets the previous tap be released; without this step the next tap's press would come a frame
    // later than the checks expect.
    h.Step(kDt);
    TapFrame();
    EXPECT_EQ(label->visibleText(), "Ayo main");
    h.Step(kDt);
    TapFrame();
    EXPECT_TRUE(h.Logged("Opening Dialog Selesai!"));
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(OpeningDialogTest, ATouchCountsAsATap) {
    Build(Lines({"Halo teman"}));
    h.Step(kDt);
    TapFrame(0);
    EXPECT_EQ(label->visibleText(), "Halo teman");
}

TEST_F(OpeningDialogTest, VoiceOversByLineIndexReplaceTheClicks) {
    AudioClip* voice1 = AudioClip::Create("suara1", 8000, 1, 8000);
    AudioClip* voice3 = AudioClip::Create("suara3", 8000, 1, 8000);
    // Line 1 voiced, line 2 a gap, line 3 voiced, line 4 past the end of the array.
    Build(Lines({"Satu", "Dua", "Tiga", "Empat"}, {voice1, nullptr, voice3}));

    h.Step(kDt);
    EXPECT_EQ(Count(AudioEvent::Kind::Play, "suara1"), 1);
    EXPECT_EQ(source->clip.get(), voice1);
    Frames(3);
    EXPECT_EQ(label->visibleText(), "Satu");
    h.Step(kDt);  // the last character's wait
    EXPECT_EQ(Clicks(), 0);

    // A tap does not stop the voice.
    TapFrame();
    EXPECT_EQ(Count(AudioEvent::Kind::Stop, "suara1"), 0);
    EXPECT_EQ(label->visibleText(), "D");
    Frames(2);
    EXPECT_EQ(Clicks(), 3);

    // Here the tap comes straight after the last character, while its wait is still running. It
    // only finishes the line, and a second tap is needed to skip the pause.
    TapFrame();
    h.Step(kDt);
    TapFrame();
    EXPECT_EQ(label->visibleText(), "T");
    EXPECT_EQ(Count(AudioEvent::Kind::Play, "suara3"), 1);
    Frames(3);
    EXPECT_EQ(Clicks(), 3);

    TapFrame();
    h.Step(kDt);
    TapFrame();
    Frames(4);
    EXPECT_EQ(label->visibleText(), "Empat");
    EXPECT_EQ(Clicks(), 8);
}

TEST_F(OpeningDialogTest, ATaggedLineIsRevealedByCharacterAndNeverShowsAHalfTag) {
    const std::string line = "<b>Halo</b> 👋 kawan";
    Build(Lines({line}));
    std::vector<std::string> shown;
    // Twelve visible characters: four of "Halo", a space, the wave, a space and five of "kawan".
    // The tags take no step, and the spaces click like letters.
    for (int i = 0; i < 12; ++i) {
        h.Step(kDt);
        // The label always holds the whole line, so no tag is ever cut; only the count grows.
        EXPECT_EQ(label->text(), line);
        shown.push_back(label->visibleText());
    }
    EXPECT_EQ(shown[0], "H");
    EXPECT_EQ(shown[4], "Halo ");
    // The wave is one character (four bytes) and comes whole.
    EXPECT_EQ(shown[5], "Halo 👋");
    EXPECT_EQ(shown[11], "Halo 👋 kawan");
    EXPECT_EQ(Clicks(), 12);
    EXPECT_EQ(label->runs().front().bold, true);
}

TEST_F(OpeningDialogTest, NoLinesKeepsTheLabelAndTheFirstTapEnds) {
    Build(Lines({}));
    // 40 steps are longer than the 24-step pause, so an empty dialogue that ended by itself would
    // be caught here.
    Frames(40);
    EXPECT_EQ(label->text(), "Teks awal");
    EXPECT_FALSE(h.Logged("Opening Dialog Selesai!"));
    TapFrame();
    EXPECT_TRUE(h.Logged("Opening Dialog Selesai!"));
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(OpeningDialogTest, ShownAgainAfterTheEndItDoesNotRestartAndTheFirstTapEndsAgain) {
    Build(Lines({"Hai"}));
    // Three characters, the pause and one more step bring the end exactly in step 28.
    Frames(4 + kPauseFrames);
    ASSERT_EQ(h.CountLogged("Opening Dialog Selesai!"), 1u);

    object->SetActive(true);
    // A restarted run would need 28 steps to end, so 40 would reveal new clicks or a second
    // completion.
    Frames(40);
    EXPECT_EQ(label->visibleText(), "Hai");
    EXPECT_EQ(Clicks(), 3);
    EXPECT_TRUE(object->activeSelf());

    TapFrame();
    EXPECT_EQ(h.CountLogged("Opening Dialog Selesai!"), 2u);
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(OpeningDialogTest, WithoutALabelOneErrorAndTheLinesStillRunToTheEnd) {
    Setup setup = Lines({"Hai", "Ayo"});
    setup.withLabel = false;
    Build(setup);
    // 52 steps. Two typed lines of three letters would end only in step 55, so reaching the end
    // here shows that no per-character waits are made without a label.
    Frames(2 * (1 + kPauseFrames) + 2);
    EXPECT_EQ(h.CountLogged("[OpeningDialog] dialogText belum di-assign; teks pembuka tidak ditampilkan."), 1u);
    EXPECT_EQ(label->text(), "Teks awal");
    EXPECT_TRUE(h.Logged("Opening Dialog Selesai!"));
}

TEST_F(OpeningDialogTest, WithoutASourceOneErrorAndTheTypingGoesOnSilently) {
    AudioClip* voice = AudioClip::Create("suara", 8000, 1, 8000);
    Setup setup = Lines({"Hai", "Ayo"}, {voice});
    setup.withSource = false;
    Build(setup);
    Frames(4 + kPauseFrames + 3);
    EXPECT_EQ(label->visibleText(), "Ayo");
    EXPECT_EQ(h.CountLogged("[OpeningDialog] audioSource belum di-assign; suara tidak diputar."), 1u);
    EXPECT_EQ(Clicks(), 0);
    EXPECT_EQ(Count(AudioEvent::Kind::Play, "suara"), 0);
}

}  // namespace
