/*
 * Plays whole dialogues through DialogManager on a headless engine. A test builds its lines in
 * memory, calls Play, steps frames of a fixed length with or without simulated presses, and reads
 * the outcome from labels, active flags, event counters, the log and the recorded audio events.
 * The main fixture wires up a panel and lets one frame pass, so the manager has already started
 * when the test body begins. The start and early-play tests build their own objects, because they
 * are about what happens before or during that first frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Scripts/Dialog/DialogCharacter.h"
#include "Scripts/Dialog/DialogData.h"
#include "Scripts/Dialog/DialogManager.h"
#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Media/AudioClip.h"
#include "engine/Media/AudioMixer.h"
#include "engine/Media/AudioSource.h"
#include "engine/Media/Sprite.h"
#include "engine/Media/Texture2D.h"
#include "engine/UI/Image.h"
#include "engine/UI/TextLabel.h"

using namespace Pelomar::Dialog;
using engine::GameObject;
using engine::Vec2;

namespace {

constexpr double kDt = 1.0 / 100;   // the typewriter's 0.04 s in whole frames
// Sums of 1/64 carry no rounding error, which lets the tests compare elapsed times such as 0.5 or
// 2.125 with EXPECT_EQ.
constexpr double kBin = 1.0 / 64;   // binary-exact frames for the longer waits

// The three messages are matched against the log, so they have to be changed together with the
// manager's own texts.
const char* const kPauseWarning =
    "[DialogManager] Baris ditandai jeda tanya jawab, tapi 'Panel Jeda' belum di-assign. Dialog akan berhenti di sini.";
const char* const kEmptyWarning = "[DialogManager] DialogData kosong atau null.";
const char* const kIndicatorWarning =
    "[DialogManager] 'Continue Indicator' salah di-assign ke objek Dialog Text. Diabaikan. Assign ke objek "
    "panah/ikon terpisah, atau kosongkan.";

// A dialogue panel as a scene setup makes it: the manager on its own object, the panel with the
// name, the text, the portrait and the marker, and the pause panel.
class DialogManagerTest : public ::testing::Test {
protected:
    // Members are initialised in the order of their declaration, so the harness has to stay above
    // the objects that are created in it.
    engine::testing::Harness h{1920, 1080};
    GameObject* root = GameObject::Create("Dialog");
    DialogManager* dm = root->AddComponent<DialogManager>();
    GameObject* panel = GameObject::Create("DialogPanel", root);
    engine::TextLabel* nameText = GameObject::Create("Name", panel)->AddComponent<engine::TextLabel>();
    engine::TextLabel* dialogText = GameObject::Create("Text", panel)->AddComponent<engine::TextLabel>();
    engine::Image* portrait = GameObject::Create("Portrait", panel)->AddComponent<engine::Image>();
    GameObject* indicator = GameObject::Create("Continue", panel);
    GameObject* panelJeda = GameObject::Create("PanelJeda", panel);

    DialogCharacter* bima = engine::New<DialogCharacter>();
    DialogCharacter* tara = engine::New<DialogCharacter>();
    int starts = 0, completes = 0;

    void SetUp() override {
        bima->characterName = "Bima";
        bima->nameColor = engine::Color(0.2f, 0.5f, 0.9f, 1);
        tara->characterName = "Tara";
        tara->nameColor = engine::Color(0.9f, 0.3f, 0.5f, 1);
        dm->dialogPanel = panel;
        dm->nameText = nameText;
        dm->dialogText = dialogText;
        dm->portraitImage = portrait;
        dm->continueIndicator = indicator;
        dm->panelJeda = panelJeda;
        // The tests call Play themselves, so the start frame below must not begin a dialogue.
        dm->playOnStart = false;
        dm->onDialogStart.AddListener([this] { ++starts; });
        dm->onDialogComplete.AddListener([this] { ++completes; });
        // Hidden beforehand, so that a panel found active later was shown by Play.
        panel->SetActive(false);
        h.Step(kDt);  // the manager starts: marker and pause panel hidden
    }

    // Makes a new data object on every call, so a test can hold several dialogues and replace or
    // destroy one without touching another.
    DialogData* Dialog(std::vector<DialogLine> lines) {
        auto* d = engine::New<DialogData>();
        d->lines = std::move(lines);
        return d;
    }
    // A null speaker makes a narrator line. The voice stays unset, the audio fixture adds it where
    // it is needed.
    DialogLine Line(DialogCharacter* who, std::string text, bool pause = false) {
        DialogLine l;
        l.character = who;
        l.text = std::move(text);
        l.jedaTanyaJawab = pause;
        return l;
    }
    // A tap costs two frames and acts in the first. A line that it brings up is therefore one
    // frame old on return and, at the default speed, still shows only its first character.
    void TapNow() {
        h.Tap({960, 900});
        h.Step(kDt);  // pressed: the tap is polled in this frame
        h.Step(kDt);  // released
    }
    // This is the limit set on the label, not the number of characters in its text: the whole text
    // is assigned at once and uncovered step by step.
    int visible() const { return dialogText->maxVisibleCharacters; }
};

}  // namespace

// The line takes as many typing steps as it has characters. The first shows at once, the others
// follow every 4 frames, and the last one is also given its full step before the marker appears: 4
// x 0.04 s = 0.16 s.
TEST_F(DialogManagerTest, FourCharacterLineRevealsOneCharacterEveryTypingStep) {
    dm->Play(Dialog({Line(bima, "Halo")}));
    const double t0 = engine::Time::timeAsDouble();
    // The first character shows inside Play, in the frame the line starts.
    EXPECT_EQ(visible(), 1);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(dialogText->text(), "Halo");
    EXPECT_EQ(nameText->text(), "Bima");
    EXPECT_EQ(nameText->color(), bima->nameColor);
    EXPECT_FALSE(indicator->activeSelf());
    EXPECT_EQ(starts, 1);

    std::vector<std::pair<int, int>> changes;  // (visible count, frames after the start)
    double finishedAt = -1;
    int last = visible();
    for (int frame = 1; frame <= 30; ++frame) {
        h.Step(kDt);
        // The assignment inside the call also updates last, so each change is recorded once, with
        // its frame.
        if (visible() != last) changes.emplace_back(last = visible(), frame);
        if (finishedAt < 0 && indicator->activeSelf()) finishedAt = engine::Time::timeAsDouble() - t0;
    }
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{2, 4}, {3, 8}, {4, 12}}));
    // Compared with a tolerance, because 1/100 has no exact binary form and the frame times add up
    // with small errors.
    EXPECT_NEAR(finishedAt, 0.16, 1e-9);
    // A line that has finished typing does not end the dialogue. Without a tap or auto-advance it
    // waits.
    EXPECT_EQ(completes, 0);
}

// With no character to wait for, the line ends before Play returns. Other tests use an empty text
// to reach the end of a line without stepping.
TEST_F(DialogManagerTest, EmptyLineFinishesInsidePlay) {
    dm->Play(Dialog({Line(bima, "")}));
    EXPECT_TRUE(indicator->activeSelf());
    EXPECT_EQ(visible(), 0);
}

struct RevealCase {
    const char* text;
    bool withLabel;
    int steps;  // typing steps until the line is finished
};
// GoogleTest finds this overload by the type of its argument and prints the case readably when a
// test fails.
void PrintTo(const RevealCase& c, std::ostream* os) {
    *os << '"' << c.text << '"' << (c.withLabel ? " with label" : " without label");
}

class DialogRevealTest : public DialogManagerTest, public ::testing::WithParamInterface<RevealCase> {};

// With a label the typing counts the characters the label renders. Without one it falls back to
// the raw string, counted in UTF-16 units with the markup included.
TEST_P(DialogRevealTest, LineTakesOneStepPerRenderedCharacterOrUtf16Unit) {
    const RevealCase c = GetParam();
    if (!c.withLabel) dm->dialogText = nullptr;
    dm->typingSpeed = 1.0f / 16;
    dm->Play(Dialog({Line(bima, c.text)}));
    int frames = 0;
    // The limit keeps a line that never finishes from hanging the test. The longest case needs 36
    // frames.
    while (!indicator->activeSelf() && frames < 400) {
        h.Step(kBin);
        ++frames;
    }
    // For "<b>Hi</b>" this gives 2 x 4 = 8 frames with the label and 9 x 4 = 36 without it.
    EXPECT_EQ(frames, c.steps * 4);  // 1/16 s a step, 1/64 s a frame
    if (c.withLabel) {
        EXPECT_EQ(visible(), dialogText->characterCount());
    }
}

// The last two texts tell UTF-16 units from bytes: counting bytes would give 6 instead of 4 and 5
// instead of 3.
INSTANTIATE_TEST_SUITE_P(Texts, DialogRevealTest,
                         ::testing::Values(RevealCase{"<b>Hi</b>", true, 2},     // markup is not counted
                                           RevealCase{"<b>Hi</b>", false, 9},    // without the label it is
                                           RevealCase{"a b", true, 3},            // spaces count
                                           RevealCase{"Ya\xF0\x9F\x98\x80", false, 4},  // an emoji is two units
                                           RevealCase{"\xC3\xA9t\xC3\xA9", false, 3}));  // two-byte letters are one

// The same tap means different things: during typing it shows the rest of the line, on a finished
// line it goes on, and on the finished last line it ends the dialogue.
TEST_F(DialogManagerTest, TapCompletesTheTypingThenAdvancesThenCompletes) {
    dm->Play(Dialog({Line(bima, "Halo, aku <b>Bima</b>!"), Line(tara, "Aku Tara.")}));
    h.Step(kDt);
    // Makes sure that the line is still being typed, otherwise the next tap would go on to the
    // second line.
    ASSERT_EQ(visible(), 1);

    TapNow();
    EXPECT_EQ(visible(), dialogText->characterCount());
    EXPECT_EQ(dialogText->visibleText(), "Halo, aku Bima!");
    EXPECT_TRUE(indicator->activeSelf());
    EXPECT_EQ(nameText->text(), "Bima");

    TapNow();
    EXPECT_EQ(nameText->text(), "Tara");
    EXPECT_EQ(nameText->color(), tara->nameColor);
    EXPECT_EQ(dialogText->text(), "Aku Tara.");
    EXPECT_FALSE(indicator->activeSelf());

    TapNow();  // completes the typing
    EXPECT_EQ(completes, 0);
    TapNow();  // the tap on the finished last line ends the dialogue
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(indicator->activeSelf());

    TapNow();  // nothing runs any more
    EXPECT_EQ(completes, 1);
}

// Two pointers go down in the same frame. Handled one by one, the first would finish "Satu" and
// the second would already bring up Tara's line.
TEST_F(DialogManagerTest, MouseAndTouchInOneFrameAreOneAction) {
    dm->Play(Dialog({Line(bima, "Satu"), Line(tara, "Dua")}));
    h.Press({100, 100}, -1);
    h.Press({100, 100}, 0);
    h.Step(kDt);
    // Completed the typing, and did not also go on to the next line.
    EXPECT_EQ(nameText->text(), "Bima");
    EXPECT_TRUE(indicator->activeSelf());
}

TEST_F(DialogManagerTest, TouchAloneIsATap) {
    dm->Play(Dialog({Line(bima, "Satu"), Line(tara, "Dua")}));
    // A pointer number other than 0 shows that the tap is not tied to the first finger.
    h.Tap({500, 500}, 3);
    h.Step(kDt);
    h.Step(kDt);
    EXPECT_TRUE(indicator->activeSelf());
}

TEST_F(DialogManagerTest, NarratorLineShowsNoNameAndHidesThePortrait) {
    dm->Play(Dialog({Line(nullptr, "Pada suatu hari...")}));
    EXPECT_EQ(nameText->text(), "");
    EXPECT_EQ(nameText->color(), engine::Color::white());
    EXPECT_FALSE(portrait->enabled());
}

// A line marked for a pause first types to its end like any other. Then the pause panel appears in
// place of the marker, and taps and time no longer move the dialogue, only LanjutkanSetelahJeda
// does.
TEST_F(DialogManagerTest, QuestionPauseWaitsForTheContinueButton) {
    dm->Play(Dialog({Line(bima, "Apa isi tas siaga?", true), Line(tara, "Air minum!")}));
    TapNow();  // completes the typing: the pause begins
    EXPECT_TRUE(panelJeda->activeSelf());
    EXPECT_FALSE(indicator->activeSelf());

    TapNow();
    TapNow();
    h.Advance(3, kBin);
    EXPECT_EQ(nameText->text(), "Bima");
    EXPECT_TRUE(panelJeda->activeSelf());

    dm->LanjutkanSetelahJeda();
    EXPECT_FALSE(panelJeda->activeSelf());
    EXPECT_EQ(nameText->text(), "Tara");
    // The next line starts inside the call, as it does in Play, so its first character is visible
    // without a step.
    EXPECT_EQ(visible(), 1);

    // Called outside a pause it must do nothing. Otherwise a second press on the button would skip
    // a line.
    dm->LanjutkanSetelahJeda();  // no pause: nothing
    EXPECT_EQ(nameText->text(), "Tara");
    EXPECT_EQ(completes, 0);
}

// The empty text puts the pause inside Play, and continuing from the last line completes the
// dialogue inside that call too.
TEST_F(DialogManagerTest, ContinueAfterThePauseOnTheLastLineCompletes) {
    dm->Play(Dialog({Line(bima, "", true)}));
    EXPECT_TRUE(panelJeda->activeSelf());
    dm->LanjutkanSetelahJeda();
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(panelJeda->activeSelf());
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(DialogManagerTest, PauseWithoutPanelWarnsAndStaysPaused) {
    dm->panelJeda = nullptr;
    // Auto-advance is on to show that the pause outranks it.
    dm->autoAdvance = true;
    dm->Play(Dialog({Line(bima, "", true), Line(tara, "Dua")}));
    EXPECT_TRUE(h.Logged(engine::LogLevel::Warning, kPauseWarning));
    EXPECT_FALSE(indicator->activeSelf());
    TapNow();
    // Three seconds are twice the default delay of auto-advance, so a wait running in spite of the
    // pause would have ended by now.
    h.Advance(3, kBin);
    EXPECT_EQ(nameText->text(), "Bima");
    // The missing panel affects only what is shown. The pause itself is real and is ended in the
    // usual way.
    dm->LanjutkanSetelahJeda();
    EXPECT_EQ(nameText->text(), "Tara");
}

TEST_F(DialogManagerTest, AutoAdvanceWaitBelongsToItsLine) {
    dm->autoAdvance = true;
    dm->typingSpeed = 1.0f / 16;
    dm->autoAdvanceDelay = 1.5f;
    dm->Play(Dialog({Line(bima, "ab"), Line(tara, "cd"), Line(bima, "ef")}));
    const double t0 = engine::Time::timeAsDouble();
    auto now = [&] { return engine::Time::timeAsDouble() - t0; };

    // Line 1 ends at 0.125 s; a tap at 0.5 s advances at once.
    h.Advance(0.5 - kBin, kBin);
    EXPECT_TRUE(indicator->activeSelf());
    // Queued one frame ahead: the tap is polled in the step that brings the clock to exactly 0.5
    // s.
    h.Tap({10, 10});
    h.Step(kBin);
    EXPECT_EQ(now(), 0.5);
    EXPECT_EQ(nameText->text(), "Tara");
    // Lets the finger go, so the press is over before the waiting begins.
    h.Step(kBin);

    // Line 1's wait would have ended at 1.625 s; line 2 stays until its own wait, 1.5 s after its
    // end at 0.625 s.
    while (now() < 2.125 - kBin) {
        h.Step(kBin);
        ASSERT_EQ(nameText->text(), "Tara") << now();
    }
    h.Step(kBin);
    EXPECT_EQ(now(), 2.125);
    EXPECT_EQ(dialogText->text(), "ef");
}

TEST_F(DialogManagerTest, AutoAdvanceAfterTheLastLineCompletes) {
    dm->autoAdvance = true;
    dm->typingSpeed = 1.0f / 16;
    dm->Play(Dialog({Line(bima, "ab")}));
    // Typing takes 2 x 1/16 = 0.125 s and the default delay 1.5 s. Stopping one frame short proves
    // that the end comes neither early nor late.
    h.Advance(0.125 + 1.5 - kBin, kBin);
    EXPECT_EQ(completes, 0);
    h.Step(kBin);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(panel->activeSelf());
}

// One tap falls into the typing and one on the finished line, and neither moves the dialogue on.
// The line still types to its end by itself and shows the marker.
TEST_F(DialogManagerTest, NoClickAndNoAutoAdvanceKeepsTheLine) {
    dm->allowClickToAdvance = false;
    dm->Play(Dialog({Line(bima, "ab"), Line(tara, "cd")}));
    TapNow();
    h.Advance(5, kBin);
    TapNow();
    EXPECT_EQ(nameText->text(), "Bima");
    EXPECT_TRUE(indicator->activeSelf());
    EXPECT_EQ(completes, 0);
}

// Null, empty and destroyed data are refused before anything of the running dialogue is touched:
// no start event, no new text, and the typing goes on.
TEST_F(DialogManagerTest, RefusedPlayLeavesTheRunningDialogueAlone) {
    DialogData* running = Dialog({Line(bima, "Halo"), Line(tara, "Hai")});
    dm->Play(running);
    engine::Ref<DialogData> destroyed(Dialog({Line(tara, "x")}));  // held as the scene setup holds it
    // The step below carries out the destruction. From then on the reference reads as unset, and
    // Play treats it like null.
    engine::Destroy(destroyed.get());
    h.Step(kDt);

    dm->Play(nullptr);
    dm->Play(Dialog({}));
    dm->Play(destroyed);
    EXPECT_EQ(h.CountLogged(kEmptyWarning), 3u);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(nameText->text(), "Bima");
    // Four characters need 0.16 s, so after 0.5 s the line has finished and a single tap goes on
    // to Tara.
    h.Advance(0.5, kDt);
    EXPECT_EQ(visible(), 4);
    TapNow();
    EXPECT_EQ(nameText->text(), "Tara");
}

// A replaced dialogue counts as abandoned: the start event fires again, but the completion event
// does not fire for the old one.
TEST_F(DialogManagerTest, PlayDuringADialogueRestartsWithoutCompleting) {
    dm->Play(Dialog({Line(bima, "Satu"), Line(tara, "Dua")}));
    TapNow();
    TapNow();
    ASSERT_EQ(nameText->text(), "Tara");
    dm->Play(Dialog({Line(tara, "Baru")}));
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(dialogText->text(), "Baru");
    EXPECT_EQ(visible(), 1);
}

// The setting is read at the moment of the call, and an unset one gives the same warning as
// Play(nullptr).
TEST_F(DialogManagerTest, PlayWithoutArgumentPlaysTheSetting) {
    dm->dialogData = Dialog({Line(tara, "Dari setelan")});
    dm->Play();
    EXPECT_EQ(dialogText->text(), "Dari setelan");
    dm->dialogData = nullptr;
    dm->Play();
    EXPECT_TRUE(h.Logged(kEmptyWarning));
}

// The completion listener starts the next dialogue while the first is still being ended. Hiding
// the panel after the event would switch off what the new dialogue has just shown.
TEST_F(DialogManagerTest, ListenerThatPlaysAgainKeepsThePanelShown) {
    DialogData* second = Dialog({Line(tara, "Lagi")});
    bool chained = false;
    dm->onDialogComplete.AddListener([&] {
        // Without this guard every completion would start the dialogue again, and it could never
        // end.
        if (chained) return;
        chained = true;
        dm->Play(second);
    });
    dm->Play(Dialog({Line(bima, "")}));
    TapNow();
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(dialogText->text(), "Lagi");
    h.Advance(0.2, kDt);
    EXPECT_EQ(visible(), 4);
    TapNow();
    EXPECT_EQ(completes, 2);
    EXPECT_FALSE(panel->activeSelf());
}

// Here the panel is the object that carries the manager, so hiding it at the end of the first
// dialogue switches the manager off as well. The second dialogue has to bring it back on and type
// normally.
TEST_F(DialogManagerTest, ListenerThatPlaysAgainOnAManagerThatIsItsOwnPanelKeepsTyping) {
    dm->dialogPanel = root;
    DialogData* second = Dialog({Line(tara, "Lagi")});
    bool chained = false;
    dm->onDialogComplete.AddListener([&] {
        if (chained) return;
        chained = true;
        dm->Play(second);
    });
    dm->Play(Dialog({Line(bima, "")}));
    TapNow();
    ASSERT_TRUE(root->activeSelf());
    h.Advance(0.2, kDt);
    // All four characters are out, so the new line is really being typed and not only standing on
    // the label.
    EXPECT_EQ(visible(), 4);
    EXPECT_TRUE(indicator->activeSelf());
}

// Play arrives after the manager is switched on but before its start has run. The start must then
// leave the running dialogue alone and not play its own dialogData.
TEST(DialogManagerStartTest, CallersPlayIsNotReplacedByTheStartDialogue) {
    engine::testing::Harness h(640, 480);
    GameObject* root = GameObject::Create("Dialog");
    // Switched off before the manager is added, so the first step below does not start it.
    root->SetActive(false);
    auto* dm = root->AddComponent<DialogManager>();
    auto* text = GameObject::Create("Text", root)->AddComponent<engine::TextLabel>();
    dm->dialogText = text;
    auto* intro = engine::New<DialogData>();
    // The values are, in order, the character, the text, the voice and the pause flag.
    intro->lines.push_back(DialogLine{nullptr, "Pembuka", nullptr, false});
    auto* win = engine::New<DialogData>();
    win->lines.push_back(DialogLine{nullptr, "Menang", nullptr, false});
    dm->dialogData = intro;
    int starts = 0;
    dm->onDialogStart.AddListener([&] { ++starts; });
    h.Step(1.0 / 64);

    // The flood and bag games switch the never-shown manager on and play at once.
    root->SetActive(true);
    dm->Play(win);
    h.Step(1.0 / 64);
    EXPECT_EQ(text->text(), "Menang");
    // One start event rules out that the intro began first and was replaced.
    EXPECT_EQ(starts, 1);
}

// playOnStart is left at its default, which plays dialogData in the first frame.
TEST(DialogManagerStartTest, StartPlaysTheSettingWhenNothingRuns) {
    engine::testing::Harness h(640, 480);
    auto* dm = GameObject::Create("Dialog")->AddComponent<DialogManager>();
    auto* text = GameObject::Create("Text", &dm->gameObject())->AddComponent<engine::TextLabel>();
    dm->dialogText = text;
    auto* intro = engine::New<DialogData>();
    intro->lines.push_back(DialogLine{nullptr, "Pembuka", nullptr, false});
    dm->dialogData = intro;
    h.Step(1.0 / 64);
    EXPECT_EQ(text->text(), "Pembuka");
}

// The child objects are created active, so the two hidden ones were switched off by the manager's
// start.
TEST(DialogManagerStartTest, StartHidesTheMarkerAndThePauseButLeavesThePanel) {
    engine::testing::Harness h(640, 480);
    auto* dm = GameObject::Create("Dialog")->AddComponent<DialogManager>();
    GameObject* panel = GameObject::Create("Panel", &dm->gameObject());
    GameObject* marker = GameObject::Create("Marker", panel);
    GameObject* jeda = GameObject::Create("Jeda", panel);
    dm->dialogPanel = panel;
    dm->continueIndicator = marker;
    dm->panelJeda = jeda;
    h.Step(1.0 / 64);
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_FALSE(jeda->activeSelf());
    EXPECT_TRUE(panel->activeSelf());  // the scene setup decides
}

// A caller switches a never-shown manager on and plays a dialogue whose first line is finished
// inside Play; the manager's deferred start must keep what that line showed.
struct EarlyLineCase {
    bool pause;
    // The state of the marker expected after the manager's start has run. The next field holds the
    // same for the pause panel.
    bool markerShown;
    bool pauseShown;
};
void PrintTo(const EarlyLineCase& c, std::ostream* os) { *os << (c.pause ? "empty pause line" : "empty line"); }
class DialogManagerEarlyPlayTest : public ::testing::TestWithParam<EarlyLineCase> {};

// An empty first line shows its marker or pause panel inside Play, while the start that normally
// hides both is still to come. Hiding them then would leave a waiting line without its marker, or
// a pause without its panel.
TEST_P(DialogManagerEarlyPlayTest, StartKeepsWhatTheCallersFirstLineShows) {
    const EarlyLineCase c = GetParam();
    engine::testing::Harness h(640, 480);
    GameObject* root = GameObject::Create("Dialog");
    root->SetActive(false);
    auto* dm = root->AddComponent<DialogManager>();
    GameObject* marker = GameObject::Create("Marker", root);
    GameObject* jeda = GameObject::Create("Jeda", root);
    // Both are hidden beforehand, so whichever is shown at the end was shown by the line.
    marker->SetActive(false);
    jeda->SetActive(false);
    dm->continueIndicator = marker;
    dm->panelJeda = jeda;
    auto* data = engine::New<DialogData>();
    data->lines.push_back(DialogLine{nullptr, "", nullptr, c.pause});
    data->lines.push_back(DialogLine{nullptr, "Dua", nullptr, false});
    int completes = 0;
    dm->onDialogComplete.AddListener([&] { ++completes; });
    h.Step(1.0 / 64);

    root->SetActive(true);
    dm->Play(data);
    h.Step(1.0 / 64);
    EXPECT_EQ(marker->activeSelf(), c.markerShown);
    EXPECT_EQ(jeda->activeSelf(), c.pauseShown);
    if (c.pause) {
        // The pause has to be still in force after the start, and continuing leads to the second
        // line, not to the end.
        dm->LanjutkanSetelahJeda();
        EXPECT_FALSE(jeda->activeSelf());
        EXPECT_EQ(completes, 0);
    }
}

// The plain empty line shows only the marker, the pause line only the pause panel.
INSTANTIATE_TEST_SUITE_P(Lines, DialogManagerEarlyPlayTest,
                         ::testing::Values(EarlyLineCase{false, true, false}, EarlyLineCase{true, false, true}));

// The label already holds its text, so the current line survives the loss of its data. Only the
// search for a next line finds nothing, and that counts as a normal end without a warning.
TEST_F(DialogManagerTest, DialogueWhoseDataIsDestroyedEndsAtTheNextStep) {
    engine::Ref<DialogData> data(Dialog({Line(bima, "Satu"), Line(tara, "Dua")}));
    dm->Play(data);
    engine::Destroy(data.get());
    h.Step(kDt);
    ASSERT_FALSE(data);
    h.Advance(0.2, kDt);  // the line on screen types to its end
    EXPECT_EQ(dialogText->visibleText(), "Satu");
    EXPECT_TRUE(indicator->activeSelf());
    TapNow();  // no line to go on to: the dialogue ends
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(panel->activeSelf());
    // A further tap must not complete the dialogue a second time.
    TapNow();
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(h.log().empty()) << h.log().front().text;
}

// A press counts as a tap only when no other finger is already down. The line is finished when the
// second finger lands, so counting it would show "Tara".
TEST_F(DialogManagerTest, SecondFingerWhileTheFirstIsHeldIsNoTap) {
    dm->Play(Dialog({Line(bima, "Satu"), Line(tara, "Dua")}));
    h.Press({100, 100}, 0);
    h.Step(kDt);  // the first finger: completes the typing
    ASSERT_TRUE(indicator->activeSelf());
    h.Press({800, 500}, 1);
    h.Step(kDt);  // a second finger lands while the first is held
    h.Release({800, 500}, 1);
    h.Step(kDt);
    EXPECT_EQ(nameText->text(), "Bima");
    h.Release({100, 100}, 0);
    h.Step(kDt);
    // With both fingers lifted a new press counts again.
    TapNow();
    EXPECT_EQ(nameText->text(), "Tara");
}

TEST_F(DialogManagerTest, PlayCancelsTheWaitOfTheLineItReplaces) {
    dm->autoAdvance = true;
    dm->typingSpeed = 1.0f / 16;
    dm->Play(Dialog({Line(bima, "ab"), Line(bima, "xy")}));
    const double t0 = engine::Time::timeAsDouble();
    auto now = [&] { return engine::Time::timeAsDouble() - t0; };
    h.Advance(1.0, kBin);  // line 1 ended at 0.125; its wait would end at 1.625
    dm->Play(Dialog({Line(tara, "cd"), Line(tara, "ef")}));
    // The new first line ends at 1.125 and goes on 1.5 s later, at 2.625.
    while (now() < 2.625 - kBin) {
        h.Step(kBin);
        // Compares the text and not the name, because both lines of the new dialogue have the same
        // speaker.
        ASSERT_EQ(dialogText->text(), "cd") << now();
    }
    h.Step(kBin);
    EXPECT_EQ(dialogText->text(), "ef");
    EXPECT_EQ(completes, 0);
}

// Switching such a marker would hide the text itself. The manager therefore refuses each time it
// would do so: hiding at the line start, showing at the line end and hiding at completion give
// three warnings.
TEST_F(DialogManagerTest, IndicatorOnTheTextObjectWarnsEveryTimeAndIsNeverSwitched) {
    dm->continueIndicator = &dialogText->gameObject();
    dm->Play(Dialog({Line(bima, "")}));  // line start and line end
    EXPECT_EQ(h.CountLogged(kIndicatorWarning), 2u);
    TapNow();  // completion
    EXPECT_EQ(h.CountLogged(kIndicatorWarning), 3u);
    EXPECT_TRUE(dialogText->gameObject().activeSelf());
}

// A marker that is the panel must not be switched either, or the start of a line would hide the
// whole panel. In this case no warning is logged.
TEST_F(DialogManagerTest, IndicatorThatIsThePanelIsSilentlyLeftAlone) {
    dm->continueIndicator = panel;
    dm->Play(Dialog({Line(bima, "")}));
    EXPECT_TRUE(panel->activeSelf());
    TapNow();
    EXPECT_FALSE(panel->activeSelf());  // hidden as the panel, never as the marker
    EXPECT_TRUE(h.log().empty());
}

// The references are optional. Without a label the raw text sets the pace: 4 x 1/16 s of typing
// and 0.5 s of delay make 0.75 s.
TEST_F(DialogManagerTest, DialogueWithoutAnyUiStillTakesItsTime) {
    dm->dialogPanel = nullptr;
    dm->nameText = nullptr;
    dm->dialogText = nullptr;
    dm->portraitImage = nullptr;
    dm->panelJeda = nullptr;
    dm->autoAdvance = true;
    dm->typingSpeed = 1.0f / 16;
    dm->autoAdvanceDelay = 0.5f;
    dm->Play(Dialog({Line(bima, "abcd")}));
    h.Advance(0.25 + 0.5 - kBin, kBin);
    EXPECT_EQ(completes, 0);
    h.Step(kBin);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(h.log().empty());
}

namespace {

using engine::AudioEvent;

// The manager with a source, a typing click and two recorded lines.
class DialogAudioTest : public DialogManagerTest {
protected:
    engine::AudioSource* source = nullptr;
    // 80 samples at 8000 Hz last 0.01 s, shorter than a typing step, so clicks do not overlap.
    engine::AudioClip* click = engine::AudioClip::Create("klik", 80, 1, 8000);
    // Three seconds, longer than the tests below run, so a voice that is no longer playing was
    // stopped and did not just run out.
    engine::AudioClip* voiceA = engine::AudioClip::Create("suara_a", 16000 * 3, 1, 16000);
    engine::AudioClip* voiceB = engine::AudioClip::Create("suara_b", 16000 * 3, 1, 16000);

    void SetUp() override {
        // The base wires the manager and runs its start frame, the source and the click are added
        // to a manager that has already started.
        DialogManagerTest::SetUp();
        source = root->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        dm->audioSource = source;
        dm->typingSound = click;
    }
    DialogLine Voiced(std::string text, engine::AudioClip* clip) {
        DialogLine l = Line(bima, std::move(text));
        l.voiceOver = clip;
        return l;
    }
    // An empty clip name matches every clip. The pointers lead into the harness's own list, so
    // callers use them at once and do not keep them over further steps.
    std::vector<const AudioEvent*> Events(AudioEvent::Kind kind, const std::string& clip = {}) const {
        std::vector<const AudioEvent*> out;
        for (const AudioEvent& e : h.audio()) {
            if (e.kind == kind && (clip.empty() || e.clip == clip)) out.push_back(&e);
        }
        return out;
    }
    // The characters on which a click sounded, from the clicks' times after `t0`.
    std::vector<int> ClickedCharacters(double t0, double step) const {
        std::vector<int> out;
        for (const AudioEvent* e : Events(AudioEvent::Kind::OneShot, "klik")) {
            // A click 0.08 s after t0 at 0.04 s a step gives 2 + 1 = character 3. Rounding absorbs
            // the small errors of the frame times.
            out.push_back(static_cast<int>(std::lround((e->time - t0) / step)) + 1);
        }
        return out;
    }
};

}  // namespace

TEST_F(DialogAudioTest, FourCharacterLineClicksOnTheFirstAndThirdCharacter) {
    // Taken on the unscaled clock, the one ClickedCharacters measures the audio events against.
    const double t0 = engine::Time::unscaledTimeAsDouble();
    dm->Play(Dialog({Line(bima, "Halo")}));
    h.Advance(0.3, kDt);
    EXPECT_EQ(ClickedCharacters(t0, 0.04), (std::vector<int>{1, 3}));
    // Clicks are one-shots on the source, a Play event would mean that a voice was started.
    EXPECT_TRUE(Events(AudioEvent::Kind::Play).empty());
}

struct ClickCase {
    int interval;
    const char* text;
    std::vector<int> clicks;  // the characters that click
};
void PrintTo(const ClickCase& c, std::ostream* os) { *os << "interval " << c.interval << " \"" << c.text << '"'; }

class DialogClickTest : public DialogAudioTest, public ::testing::WithParamInterface<ClickCase> {};

// Character n clicks when n - 1 is a multiple of the interval, so the first one clicks at any
// positive interval: interval 3 over seven characters gives 1, 4 and 7. Zero or less turns the
// clicks off.
TEST_P(DialogClickTest, ClickSoundsOnEveryNthCharacter) {
    const ClickCase c = GetParam();
    dm->typingSoundInterval = c.interval;
    dm->typingSpeed = 1.0f / 16;
    const double t0 = engine::Time::unscaledTimeAsDouble();
    dm->Play(Dialog({Line(bima, c.text)}));
    // The longest text needs 7/16 s, so 1.5 s also catches clicks that come after the end of a
    // line.
    h.Advance(1.5, kBin);
    EXPECT_EQ(ClickedCharacters(t0, 1.0 / 16), c.clicks);
}

INSTANTIATE_TEST_SUITE_P(Intervals, DialogClickTest,
                         ::testing::Values(ClickCase{2, "Halo", {1, 3}}, ClickCase{2, "Hai", {1, 3}},
                                           ClickCase{1, "abc", {1, 2, 3}}, ClickCase{3, "abcdefg", {1, 4, 7}},
                                           ClickCase{2, "<b>Hai</b>", {1, 3}}, ClickCase{0, "Halo", {}},
                                           ClickCase{-2, "Halo", {}}, ClickCase{2, "", {}}));

// Without a label the clicks follow the characters of the raw string, at the default interval of
// two.
TEST_F(DialogAudioTest, WithoutATextLabelTheLineStillClicksAtItsPace) {
    dm->dialogText = nullptr;
    const double t0 = engine::Time::unscaledTimeAsDouble();
    dm->Play(Dialog({Line(bima, "abcde")}));
    h.Advance(0.3, kDt);
    EXPECT_EQ(ClickedCharacters(t0, 0.04), (std::vector<int>{1, 3, 5}));
}

// A voiced line keeps quiet while it types. Its ten characters take 0.4 s, so the 0.6 s cover all
// the places where a click could have sounded.
TEST_F(DialogAudioTest, VoicedLinePlaysItsClipAndNoClicks) {
    dm->Play(Dialog({Voiced("Halo semua", voiceA)}));
    h.Advance(0.6, kDt);
    ASSERT_EQ(Events(AudioEvent::Kind::Play, "suara_a").size(), 1u);
    EXPECT_TRUE(Events(AudioEvent::Kind::OneShot).empty());
    EXPECT_EQ(source->clip, engine::Ref<engine::AudioClip>(voiceA));
}

// A voice may outlive its line. Neither a tap, nor an unvoiced line, nor the end of the dialogue
// cuts it off, only the next line with a voice does.
TEST_F(DialogAudioTest, OnlyANewVoiceStopsTheOldOne) {
    dm->Play(Dialog({Voiced("Satu", voiceA), Line(tara, "Dua"), Voiced("Tiga", voiceB)}));
    // Counted anew at each call, because the event list grows as the test goes on.
    auto stops = [&] { return Events(AudioEvent::Kind::Stop, "suara_a").size(); };
    TapNow();  // completing the typing keeps the voice
    TapNow();  // an unvoiced line keeps it too
    h.Advance(0.3, kDt);
    EXPECT_EQ(stops(), 0u);
    EXPECT_TRUE(source->isPlaying());
    // The unvoiced line clicked over the voice that goes on.
    EXPECT_EQ(Events(AudioEvent::Kind::OneShot, "klik").size(), 2u);  // "Dua": characters 1 and 3

    TapNow();  // the voiced line stops the old voice and starts its own
    EXPECT_EQ(stops(), 1u);
    ASSERT_EQ(Events(AudioEvent::Kind::Play, "suara_b").size(), 1u);

    TapNow();
    TapNow();  // completing the dialogue lets the last voice play to its end
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(Events(AudioEvent::Kind::Stop, "suara_b").empty());
    EXPECT_TRUE(source->isPlaying());
}

// Without a source neither the voice nor the clicks can sound, and the line still types to its
// end.
TEST_F(DialogAudioTest, VoiceWithoutASourceIsUnvoicedAndSilent) {
    dm->audioSource = nullptr;
    dm->Play(Dialog({Voiced("Halo", voiceA)}));
    h.Advance(0.3, kDt);
    EXPECT_TRUE(h.audio().empty());
    EXPECT_TRUE(indicator->activeSelf());
}

// Picture and colour belong to the character and not to its name. Where there is no picture, the
// image is switched off, and the narrator's line also clears the sprite, so the previous face
// cannot remain.
TEST_F(DialogManagerTest, PortraitFollowsTheSpeaker) {
    engine::Ref<engine::Sprite> face(engine::Sprite::Create(engine::Texture2D::Create(4, 4), "wajah"));
    bima->portrait = face;
    auto* nameless = engine::New<DialogCharacter>();
    nameless->portrait = face;
    nameless->nameColor = engine::Color(0, 1, 0, 1);
    dm->Play(Dialog({Line(bima, "a"), Line(nullptr, "b"), Line(tara, "c"), Line(nameless, "d")}));
    EXPECT_TRUE(portrait->enabled());
    EXPECT_EQ(portrait->sprite(), face);
    // Even a line of one character takes a full typing step, so the first tap finishes it and the
    // second goes on.
    TapNow();
    TapNow();  // narrator: no portrait
    EXPECT_FALSE(portrait->enabled());
    EXPECT_FALSE(portrait->sprite());
    TapNow();
    TapNow();  // a character without a picture hides it too
    EXPECT_EQ(nameText->text(), "Tara");
    EXPECT_FALSE(portrait->enabled());
    TapNow();
    TapNow();  // a nameless character keeps its picture and colour
    EXPECT_EQ(nameText->text(), "");
    EXPECT_EQ(nameText->color(), engine::Color(0, 1, 0, 1));
    EXPECT_TRUE(portrait->enabled());
}
