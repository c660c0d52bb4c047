/*
 * Walks a child's path through the fixture scene with simulated taps in frames of 1/64 s and
 * checks progress, dialogues, sounds, log lines and the arrival. A test builds the scene, changing
 * settings in the callback before anything wakes, and the first Step then lets the manager start.
 * Taps go through the harness to the footprints or the street; results come back as counters
 * filled by the scene's listeners, as state read from the manager and as the harness's audio and
 * log records. A playing dialogue normally blocks progress, so tests close it or clear its
 * reference beforehand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Media/AudioMixer.h"
#include "IkutiPetugasFixture.h"

using namespace ikutipetugas_test;
using Status = FootprintStep::Status;

namespace {

class IkutiPetugasManagerTest : public ::testing::Test {
protected:
    // The harness is declared before the scene because members are constructed in this order and
    // PathScene's own initialisers already create audio clips and dialogue data. Destruction runs
    // the other way round, so the harness outlives the scene struct.
    engine::testing::Harness h{1920, 1080};
    PathScene s;

    // One-shots of a clip, in order, with the frame they started in.
    std::vector<std::int64_t> OneShotFrames(const std::string& clip) const {
        std::vector<std::int64_t> out;
        for (const AudioEvent& e : h.audio()) {
            if (e.kind == AudioEvent::Kind::OneShot && e.clip == clip) out.push_back(e.frame);
        }
        return out;
    }
    // Checks from footprint 0 up to the length of the list: a shorter list leaves the later
    // footprints unchecked, and one longer than the path would index past the end of steps.
    void ExpectStatuses(const std::vector<Status>& expected) const {
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(s.steps[i]->StatusSekarang(), expected[i]) << "footprint " << i;
        }
    }
};

// ------------------------------------------------------------------ the walk

TEST_F(IkutiPetugasManagerTest, WalkOfFiveWithPraiseAfterTwoAndFourAndArrivalAfterTheLastStep) {
    s.Build(h, 5);
    h.Step(kDt);
    EXPECT_TRUE(s.Speaking(s.intro));
    EXPECT_FALSE(s.safePlace->activeSelf());
    ExpectStatuses({Status::Aktif, Status::Belum, Status::Belum, Status::Belum, Status::Belum});

    // The child listens first: taps on the footprint do nothing while the officer speaks.
    h.Advance(2, kDt);  // the intro is typed out and waits for its tap
    s.TapStep(0);
    EXPECT_EQ(s.manager->LangkahSelesai(), 0);
    s.CloseDialog();

    // The praise interval keeps its default here. Index i stands for step i + 1, so true at 1 and
    // 3 means praise after steps 2 and 4.
    const std::vector<bool> praiseAfter = {false, true, false, true};
    for (std::size_t i = 0; i < 4; ++i) {
        s.TapStep(i);
        EXPECT_EQ(s.manager->LangkahSelesai(), static_cast<int>(i) + 1);
        EXPECT_EQ(s.Speaking(s.praise), praiseAfter[i]) << "after step " << i + 1;
        if (praiseAfter[i]) {
            // Tapping on while the praise plays is no step.
            s.TapStep(i + 1);
            EXPECT_EQ(s.manager->LangkahSelesai(), static_cast<int>(i) + 1);
            s.CloseDialog();
        }
    }
    EXPECT_EQ(s.stepsTaken, 4);
    EXPECT_FALSE(s.safePlace->activeSelf());

    h.Tap(s.steps[4]->transform().position());
    h.Step(kDt);
    h.Step(kDt);  // the click: the last step
    // Taken right after the frame of the last click, so that the pause before the arrival is
    // measured from the step that started it.
    const double arrivedAt = Time::timeAsDouble();
    EXPECT_EQ(s.stepsTaken, 5);
    EXPECT_FALSE(s.Speaking(s.praise)) << "no praise after the last step";
    EXPECT_TRUE(s.manager->SudahSelesai());
    EXPECT_TRUE(s.safePlace->activeSelf()) << "the safe place shows with the last tap";
    ExpectStatuses({Status::Selesai, Status::Selesai, Status::Selesai, Status::Selesai, Status::Selesai});
    // Finishing comes in two stages: SudahSelesai and the safe place change with the last click,
    // while OnSelesai and its log line wait for the pause to run out.
    EXPECT_EQ(s.arrivals, 0);

    // The step sound and the arrival sound start together.
    const auto steps = OneShotFrames("langkah");
    const auto arrive = OneShotFrames("sampai");
    ASSERT_EQ(steps.size(), 5u);
    ASSERT_EQ(arrive.size(), 1u);
    EXPECT_EQ(arrive[0], steps[4]);

    while (Time::timeAsDouble() + kDt < arrivedAt + 0.4) h.Step(kDt);
    // 0.4 s is 25.6 frames of 1/64 s. The loop stops 25 frames after the last click, at 0.390625
    // s, and the next Step reaches 26 frames, 0.40625 s, the first frame past the pause.
    EXPECT_EQ(s.arrivals, 0) << "still inside the 0.4 s pause";
    EXPECT_FALSE(h.Logged(kArrivedLine));
    h.Step(kDt);
    EXPECT_EQ(s.arrivals, 1);
    EXPECT_TRUE(h.Logged(LogLevel::Info, kArrivedLine));

    // Arrived: taps change nothing any more.
    s.TapOffPath();
    s.TapStep(4);
    // No off-path tap came earlier in this test, so the cool-down cannot be what keeps this at 0;
    // the finished game refuses the tap.
    EXPECT_EQ(s.offPath, 0);
    EXPECT_EQ(s.stepsTaken, 5);
    h.Advance(1, kDt);
    EXPECT_EQ(s.arrivals, 1);
    EXPECT_EQ(h.CountLogged(kArrivedLine), 1u);
}

// One row of the praise table: the interval set on the manager and the steps, counted from 1, that
// should be praised on a path of five.
struct PraiseCase {
    const char* name;
    int every;
    std::vector<int> praisedAfter;  // step numbers followed by the praise
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class IkutiPetugasPraiseTest : public IkutiPetugasManagerTest, public ::testing::WithParamInterface<PraiseCase> {};

TEST_P(IkutiPetugasPraiseTest, PraiseFollowsEveryNthStepButNeverTheLast) {
    const PraiseCase& c = GetParam();
    s.Build(h, 5, [&](PathScene& p) {
        // Without an intro the first tap counts at once; with one, the ASSERT in the loop would
        // already fail on step 1.
        p.manager->dialogIntro = {};
        p.manager->pujiSetiapLangkah = c.every;
    });
    h.Step(kDt);
    std::vector<int> praised;
    for (std::size_t i = 0; i < 5; ++i) {
        s.TapStep(i);
        ASSERT_EQ(s.manager->LangkahSelesai(), static_cast<int>(i) + 1);
        if (s.Speaking(s.praise)) {
            praised.push_back(static_cast<int>(i) + 1);
            s.CloseDialog();
        }
    }
    EXPECT_EQ(praised, c.praisedAfter);
    EXPECT_EQ(s.stepsTaken, 5);
}

// An interval of 1 would also fall on step 5, but that is the last, so steps 1 to 4 remain. With 3
// only step 3 fits, since 6 lies beyond the path. Zero and negative intervals turn the praise off.
INSTANTIATE_TEST_SUITE_P(Cases, IkutiPetugasPraiseTest,
                         ::testing::Values(PraiseCase{"everyStep", 1, {1, 2, 3, 4}},
                                           PraiseCase{"everySecond", 2, {2, 4}},
                                           PraiseCase{"everyThird", 3, {3}},
                                           PraiseCase{"zeroNever", 0, {}},
                                           PraiseCase{"negativeNever", -1, {}}),
                         [](const ::testing::TestParamInfo<PraiseCase>& i) { return std::string(i.param.name); });

TEST_F(IkutiPetugasManagerTest, PraiseWithoutLinesOnlyWarnsAndTheNextStepCountsAtOnce) {
    s.Build(h, 4, [](PathScene& p) {
        p.manager->dialogIntro = {};
        // The data object exists but holds no lines, unlike an empty reference: the praise due
        // after step 2 still reaches the DialogManager, which logs the warning, and the game must
        // not wait for a completion.
        p.manager->dialogBenar = MakeDialog({});
    });
    h.Step(kDt);
    s.TapStep(0);
    s.TapStep(1);
    EXPECT_TRUE(h.Logged(LogLevel::Warning, "[DialogManager] DialogData kosong atau null."));
    s.TapStep(2);
    EXPECT_EQ(s.manager->LangkahSelesai(), 3);
}

// ------------------------------------------------------------------ off the path

TEST_F(IkutiPetugasManagerTest, ATapOnALaterFootprintFallsThroughToTheOffPathArea) {
    s.Build(h, 4, [](PathScene& p) {
        p.manager->dialogIntro = {};
        p.manager->tampilkanSatuPerSatu = false;  // so the later footprints can be tapped at all
    });
    h.Step(kDt);
    s.TapStep(0);
    ASSERT_EQ(s.manager->LangkahSelesai(), 1);

    // Footprint 3 is shown in the not-yet tint but takes no hit.
    const Image* later = s.steps[3]->GetComponent<Image>();
    EXPECT_TRUE(s.steps[3]->gameObject().activeSelf());
    EXPECT_EQ(later->color(), Color(0.5f, 0.8f, 0.5f, 0.35f));
    // With raycastTarget off, this image does not stop the tap, which lands on the full-screen
    // street image behind it and is reported there as off the path.
    EXPECT_FALSE(later->raycastTarget);
    EXPECT_EQ(s.steps[0]->GetComponent<Image>()->color(), Color(0.45f, 0.7f, 0.5f, 0.6f));
    EXPECT_FALSE(s.steps[0]->GetComponent<Image>()->raycastTarget);
    EXPECT_EQ(s.steps[1]->GetComponent<Image>()->color(), Color(0.3f, 0.9f, 0.4f, 1));
    EXPECT_TRUE(s.steps[1]->GetComponent<Image>()->raycastTarget);

    s.TapStep(3);
    EXPECT_EQ(s.manager->LangkahSelesai(), 1);
    EXPECT_EQ(s.offPath, 1);
    EXPECT_TRUE(s.Speaking(s.hint));
    // So does a tap on a footprint already done.
    s.CloseDialog();
    // Waits out the 4 s cool-down that began with the first miss; without it the second miss would
    // be ignored and offPath would stay at 1.
    h.Advance(4, kDt);
    s.TapStep(0);
    EXPECT_EQ(s.offPath, 2);
    EXPECT_EQ(s.stepsTaken, 1);
}

TEST_F(IkutiPetugasManagerTest, ByDefaultOnlyTheCurrentFootprintShows) {
    s.Build(h, 4, [](PathScene& p) { p.manager->dialogIntro = {}; });
    h.Step(kDt);
    const std::vector<bool> shown = {true, false, false, false};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(s.steps[i]->gameObject().activeSelf(), shown[i]) << i;
    s.TapStep(0);
    // The finished footprint stays visible and the next one joins it, so two are shown after one
    // step.
    const std::vector<bool> shownAfter = {true, true, false, false};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(s.steps[i]->gameObject().activeSelf(), shownAfter[i]) << i;
}

TEST_F(IkutiPetugasManagerTest, OffPathCooldownAcceptsTenAndFourteenButNotThirteen) {
    s.Build(h, 3, [](PathScene& p) {
        p.manager->dialogIntro = {};
        p.manager->dialogKeluarJalur = {};  // the cool-down restarts even without a hint
    });
    h.Step(kDt);
    std::vector<int> counts;
    for (double t : {10.0, 13.0, 14.0, 17.96875, 18.0}) {
        s.TapOffPathAt(t);
        ASSERT_DOUBLE_EQ(Time::timeAsDouble(), t);
        counts.push_back(s.offPath);
    }
    // The cool-down is 4 s and its end is inclusive. 10 is accepted; 13 is only 3 s later and is
    // refused without restarting the wait, so 14 counts. 17.96875 is two frames short of 18 and
    // refused, then 18 counts.
    EXPECT_EQ(counts, (std::vector<int>{1, 1, 2, 2, 3}));
    EXPECT_FALSE(s.panel->activeSelf());
}

TEST_F(IkutiPetugasManagerTest, HintBlocksTapsUntilItIsOverAndTheFirstMissIsAlwaysAccepted) {
    s.Build(h, 3, [](PathScene& p) { p.manager->dialogIntro = {}; });
    h.Step(kDt);
    s.TapOffPath();  // at 3/64 s of game time, long before 4 s: accepted since the last one "was" at -999
    EXPECT_EQ(s.offPath, 1);
    EXPECT_TRUE(s.Speaking(s.hint));
    // Time alone does not end a dialogue: five seconds on, the hint is still open.
    h.Advance(5, kDt);
    s.TapStep(0);
    EXPECT_EQ(s.stepsTaken, 0) << "the hint still waits for its tap";
    s.CloseDialog();
    s.TapStep(0);
    EXPECT_EQ(s.stepsTaken, 1);
}

// ------------------------------------------------------------------ the tap that closes a dialogue

struct ClosingTapCase {
    const char* name;
    bool onFootprint;  // else on the street
};

class IkutiPetugasClosingTapTest : public IkutiPetugasManagerTest,
                                   public ::testing::WithParamInterface<ClosingTapCase> {};

// A press closes the dialogue even when it lands on the footprint or the street, and the click
// follows on release a frame later, with no dialogue open any more. That late click must still be
// ignored, or closing a dialogue would also take a step or count as a miss.
TEST_P(IkutiPetugasClosingTapTest, TheTapThatClosesADialogueCountsForNothingElse) {
    const bool onFootprint = GetParam().onFootprint;
    s.Build(h, 3);
    h.Step(kDt);
    h.Advance(2, kDt);  // the intro is typed out: the next press completes it
    ASSERT_TRUE(s.Speaking(s.intro));
    const auto tap = [&] { onFootprint ? s.TapStep(0) : s.TapOffPath(); };
    // A reference, so that the checks see the counter as it changes; a copy would stay at 0.
    const int& counter = onFootprint ? s.stepsTaken : s.offPath;
    tap();
    EXPECT_FALSE(s.panel->activeSelf()) << "the press closed the dialogue";
    EXPECT_EQ(counter, 0) << "and its release counts for nothing";
    // For the street case this also shows that the ignored tap started no cool-down, since this
    // one comes only two frames later and is accepted.
    tap();
    EXPECT_EQ(counter, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, IkutiPetugasClosingTapTest,
                         ::testing::Values(ClosingTapCase{"onTheFootprint", true},
                                           ClosingTapCase{"offThePath", false}),
                         [](const ::testing::TestParamInfo<ClosingTapCase>& i) { return std::string(i.param.name); });

// ------------------------------------------------------------------ a game that never waits forever

TEST_F(IkutiPetugasManagerTest, ADialogueManagerSwitchedOffInTheSceneIsSwitchedOnToSpeak) {
    s.Build(h, 3, [](PathScene& p) { p.dialogObject->SetActive(false); });
    h.Step(kDt);
    EXPECT_TRUE(s.dialogObject->activeSelf());
    EXPECT_TRUE(s.Speaking(s.intro));
    h.Advance(2, kDt);
    // Equal counts mean the typing ran to its end, so the dialogue manager is really running and
    // not just showing its panel.
    EXPECT_EQ(static_cast<int>(s.dialogText->maxVisibleCharacters), s.dialogText->characterCount())
        << "the intro types out";
    s.CloseDialog();
    s.TapStep(0);
    EXPECT_EQ(s.stepsTaken, 1);
}

// One way to leave the intro unfinished. The spoil member is a plain function pointer, so the
// lambdas in the table capture nothing and reach the scene through their argument.
struct StuckCase {
    const char* name;
    bool fromTheStart;              // spoilt in the scene setup, else while the intro plays
    void (*spoil)(PathScene& p);    // leaves a dialogue manager that cannot finish the intro
};

class IkutiPetugasStuckTest : public IkutiPetugasManagerTest, public ::testing::WithParamInterface<StuckCase> {};

TEST_P(IkutiPetugasStuckTest, ADialogueManagerThatCannotFinishEndsTheWait) {
    const StuckCase& c = GetParam();
    s.Build(h, 3, [&](PathScene& p) {
        if (c.fromTheStart) c.spoil(p);
    });
    h.Step(kDt);
    if (!c.fromTheStart) {
        ASSERT_TRUE(s.Speaking(s.intro));
        c.spoil(s);
        // The spoilt dialogue manager gets a frame before the tap. CloseDialog is not called: the
        // step must count although the intro was not completed.
        h.Step(kDt);
    }
    s.TapStep(0);
    EXPECT_EQ(s.stepsTaken, 1);
}

// Hides the dialogue object through the hierarchy and leaves its own switch alone, so switching
// that object on again cannot bring it back. Used both before the scene wakes and in the middle of
// the intro.
void HideParent(PathScene& p) {
    GameObject* hidden = GameObject::Create("Tersembunyi", p.root);
    p.dialogObject->transform().SetParent(&hidden->transform(), false);
    hidden->SetActive(false);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IkutiPetugasStuckTest,
    ::testing::Values(
        StuckCase{"destroyed", false, [](PathScene& p) { engine::Destroy(p.dialogObject); }},
        // Switched off, it would never take the tap that ends the intro.
        StuckCase{"disabled", false, [](PathScene& p) { p.dm->SetEnabled(false); }},
        StuckCase{"parentHidden", false, HideParent},
        // Switching the manager's own object on cannot make it run under a hidden parent.
        StuckCase{"parentHiddenFromTheStart", true, HideParent}),
    [](const ::testing::TestParamInfo<StuckCase>& i) { return std::string(i.param.name); });

TEST_F(IkutiPetugasManagerTest, AnyCompletedDialogueEndsTheWaitAndDestructionRemovesTheListener) {
    s.Build(h, 3);
    // Counted before the first frame, so the listener the manager adds at its start shows as
    // exactly one more, and its removal as a return to this number.
    const std::size_t before = s.dm->onDialogComplete.listenerCount();
    h.Step(kDt);
    EXPECT_EQ(s.dm->onDialogComplete.listenerCount(), before + 1);
    // Another dialogue played over the intro; its completion ends the game's wait too.
    s.dm->Play(Ref<DialogData>(MakeDialog({"Halo."})));
    s.CloseDialog();
    s.TapStep(0);
    EXPECT_EQ(s.stepsTaken, 1);

    engine::Destroy(&s.manager->gameObject());
    h.Step(kDt);
    EXPECT_EQ(s.dm->onDialogComplete.listenerCount(), before);
}

// ------------------------------------------------------------------ starting again

TEST_F(IkutiPetugasManagerTest, RestartDuringTheArrivalPauseLosesTheArrival) {
    // The praise is cleared too, as the one due after step 2 would block the third tap.
    s.Build(h, 3, [](PathScene& p) { p.manager->dialogIntro = {}; p.manager->dialogBenar = {}; });
    h.Step(kDt);
    for (std::size_t i = 0; i < 3; ++i) s.TapStep(i);
    ASSERT_TRUE(s.manager->SudahSelesai());
    ASSERT_TRUE(s.safePlace->activeSelf());
    h.Step(kDt);

    // The restart falls one frame into the 0.4 s pause, with the arrival still pending. The full
    // second that follows would let it through if the restart had not dropped it.
    s.manager->UlangiDariAwal();
    EXPECT_FALSE(s.manager->SudahSelesai());
    EXPECT_EQ(s.manager->LangkahSelesai(), 0);
    EXPECT_FALSE(s.safePlace->activeSelf());
    ExpectStatuses({Status::Aktif, Status::Belum, Status::Belum});
    EXPECT_TRUE(s.steps[0]->gameObject().activeSelf());
    EXPECT_FALSE(s.steps[1]->gameObject().activeSelf());
    h.Advance(1, kDt);
    EXPECT_EQ(s.arrivals, 0);
    EXPECT_FALSE(h.Logged(kArrivedLine));

    // A fresh round, played to its end.
    for (std::size_t i = 0; i < 3; ++i) s.TapStep(i);
    h.Advance(0.5, kDt);
    EXPECT_EQ(s.arrivals, 1);
    // The log count covers both rounds, so a single line shows that the abandoned arrival did not
    // come late either.
    EXPECT_EQ(h.CountLogged(kArrivedLine), 1u);
}

TEST_F(IkutiPetugasManagerTest, RestartNeitherReplaysTheIntroNorStopsADialogue) {
    s.Build(h, 3, [](PathScene& p) { p.manager->dialogBenar = {}; });
    h.Step(kDt);
    s.CloseDialog();
    s.TapStep(0);
    s.TapOffPath();
    ASSERT_TRUE(s.Speaking(s.hint));

    s.manager->UlangiDariAwal();
    EXPECT_TRUE(s.Speaking(s.hint)) << "the hint plays on";
    // ...and the child may tap already; the cool-down starts over as well.
    s.TapStep(0);
    // The counter belongs to the scene and runs on over the restart: one step before it and one
    // after make 2.
    EXPECT_EQ(s.stepsTaken, 2);
    EXPECT_TRUE(s.Speaking(s.hint));
}

// ------------------------------------------------------------------ set-up faults

TEST_F(IkutiPetugasManagerTest, NoFootprintsSwitchesTheManagerOff) {
    s.Build(h, 0);
    const std::size_t before = s.dm->onDialogComplete.listenerCount();
    h.Step(kDt);
    EXPECT_TRUE(h.Logged(LogLevel::Error, "[IkutiPetugasManager] Array 'jejak' masih kosong. Isi di Inspector."));
    EXPECT_FALSE(s.manager->enabled());
    EXPECT_EQ(s.dm->onDialogComplete.listenerCount(), before);
    EXPECT_FALSE(s.panel->activeSelf()) << "no introduction";
    // An ordinary start hides the safe place and adds a dialogue listener. Neither happened, so
    // the empty path is caught before the rest of the set-up.
    EXPECT_TRUE(s.safePlace->activeSelf()) << "nothing else happened";
    EXPECT_EQ(s.manager->TotalLangkah(), 0);
}

TEST_F(IkutiPetugasManagerTest, AHoleInThePathIsReportedAndStopsThePathThere) {
    s.Build(h, 3, [](PathScene& p) {
        p.manager->dialogIntro = {};
        p.manager->dialogBenar = {};
        // The array becomes footprint 0, a gap, footprint 1, footprint 2, while s.steps still
        // lists just the three real ones; s.steps[1] therefore sits at position 2 of the path.
        p.manager->jejak.insert(p.manager->jejak.begin() + 1, Ref<FootprintStep>());
    });
    h.Step(kDt);
    EXPECT_TRUE(h.Logged(LogLevel::Error, "[IkutiPetugasManager] Elemen jejak ke-1 kosong."));
    EXPECT_EQ(h.CountLogged("[IkutiPetugasManager] Elemen jejak ke-1 kosong."), 1u);
    EXPECT_EQ(s.manager->TotalLangkah(), 4);
    EXPECT_EQ(s.steps[1]->Urutan(), 2) << "the entries keep their places in the array";
    EXPECT_EQ(s.steps[2]->Urutan(), 3);

    s.TapStep(0);
    EXPECT_EQ(s.manager->LangkahSelesai(), 1);
    // The hole is the current step: no footprint can be tapped.
    EXPECT_EQ(s.steps[1]->StatusSekarang(), Status::Belum);
    EXPECT_FALSE(s.steps[1]->gameObject().activeSelf());
    // Walks the path again with the later footprints in view, to show that it is the gap and not
    // their being hidden that stops progress at 1.
    s.manager->tampilkanSatuPerSatu = false;
    s.manager->UlangiDariAwal();
    s.TapStep(0);
    s.TapStep(1);
    EXPECT_EQ(s.manager->LangkahSelesai(), 1);
    EXPECT_FALSE(s.manager->SudahSelesai());
}

TEST_F(IkutiPetugasManagerTest, WithoutSoundsOrDialoguesTheWalkStillWorks) {
    s.Build(h, 2, [](PathScene& p) {
        IkutiPetugasManager& m = *p.manager;
        // The dialogue data and sound clips stay set; only what would play them is gone. The miss
        // below must therefore not open a wait for a hint that nothing could end, or the steps
        // after it would not count.
        m.dialogManager = {};
        m.audioSource = {};
        m.tempatAman = {};
    });
    h.Step(kDt);
    s.TapOffPath();
    s.TapStep(0);
    s.TapStep(1);
    h.Advance(0.5, kDt);
    EXPECT_EQ(s.offPath, 1);
    EXPECT_EQ(s.stepsTaken, 2);
    EXPECT_EQ(s.arrivals, 1);
    EXPECT_TRUE(h.audio().empty());
}

}  // namespace
