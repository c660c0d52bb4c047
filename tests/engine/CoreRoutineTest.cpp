/*
 * Pins down where routines, delayed calls and destruction fall within a frame, and how routines
 * nest, stop and outlive a scene switch. Components write lines through Note into the fixture's
 * log, and tests step the harness and compare the log. Note dereferences its pointer unchecked, so
 * it may be called only between SetUp and TearDown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/Engine.h"
#include "engine/Core/Time.h"
#include "engine/Core/RectTransform.h"

using namespace engine;

namespace {

std::vector<std::string>* g_log = nullptr;
void Note(std::string s) { g_log->push_back(std::move(s)); }

// Writes a line from each phase. The first Update also starts two routines, a delayed call and a
// destruction; armed keeps later frames from repeating that.
struct Phased : Component {
    bool armed = false;
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (armed) return;
        armed = true;
        StartRoutine(Frame());
        StartRoutine(AtEnd());
        // Even with zero delay the call waits for the next frame, where it runs ahead of Update.
        Invoke("Later", 0, [] { Note("Invoke"); });
        // Doomed has no component that notes anything, so its removal leaves no line in the log.
        Destroy(GameObject::Create("Doomed"));
    }
    void LateUpdate() override { Note("LateUpdate"); }
    Routine Frame() {
        Note("routine first step");
        co_await NextFrame();
        Note("routine after a frame");
    }
    Routine AtEnd() {
        co_await EndOfFrame();
        Note("end of frame");
    }
};

struct DestroyProbe : Component {
    void OnDestroy() override { Note("OnDestroy"); }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override { g_log = &log; }
    void TearDown() override { g_log = nullptr; }
    engine::testing::Harness h{320, 240};
    std::vector<std::string> log;
};

}  // namespace

TEST_F(RoutineTest, FramePhasesRunInTheirOrder) {
    GameObject::Create("P")->AddComponent<Phased>();
    auto* probe = GameObject::Create("Probe");
    probe->AddComponent<DestroyProbe>();
    h.Step(1.0 / 64);
    // The routine's first step follows Update directly because it runs inside StartRoutine; the
    // end-of-frame routine resumes after LateUpdate.
    EXPECT_EQ(log, (std::vector<std::string>{"Start", "Update", "routine first step", "LateUpdate", "end of frame"}));
    log.clear();
    h.Step(1.0 / 64);
    EXPECT_EQ(log, (std::vector<std::string>{"Invoke", "Update", "routine after a frame", "LateUpdate"}));
    log.clear();
    Destroy(probe);
    h.Step(1.0 / 64);
    // OnDestroy comes last: the probe was marked before the step, yet it goes only when the frame
    // ends.
    EXPECT_EQ(log, (std::vector<std::string>{"Update", "LateUpdate", "OnDestroy"}));
}

namespace {
struct Nested : Component {
    Routine Inner(int n) {
        for (int i = 0; i < n; ++i) {
            Note("inner " + std::to_string(i) + " @" + std::to_string(Time::frameCount()));
            co_await NextFrame();
        }
    }
    Routine Outer() {
        Note("outer begins");
        // With n = 0 the child finishes without waiting, so the parent carries on in the same
        // step.
        co_await Inner(0);
        Note("after empty child");
        co_await Inner(2);
        Note("outer ends @" + std::to_string(Time::frameCount()));
    }
};
}  // namespace

TEST_F(RoutineTest, AwaitingAChildResumesWhenItFinishes) {
    auto* n = GameObject::Create("N")->AddComponent<Nested>();
    n->StartRoutine(n->Outer());
    EXPECT_EQ(log, (std::vector<std::string>{"outer begins", "after empty child", "inner 0 @0"}));
    h.Step(1.0 / 64);
    h.Step(1.0 / 64);
    // Inner(2) notes frames 0 and 1, waits once more after the second note, and hands back to its
    // parent in frame 2.
    EXPECT_EQ(log.back(), "outer ends @2");
}

TEST_F(RoutineTest, StopRoutineStopsOnlyThatOneAndStoppingTwiceIsHarmless) {
    auto* n = GameObject::Create("N")->AddComponent<Nested>();
    RoutineHandle a = n->StartRoutine(n->Inner(3));
    RoutineHandle b = n->StartRoutine(n->Inner(3));
    n->StopRoutine(a);
    n->StopRoutine(a);
    // An empty handle is accepted and stops nothing.
    n->StopRoutine({});
    log.clear();
    h.Step(1.0 / 64);
    // Both routines run the same code, so a single line proves that one stopped and the other went
    // on.
    EXPECT_EQ(log, (std::vector<std::string>{"inner 1 @1"}));
    EXPECT_TRUE(Engine::Get().routines().IsRunning(b));
    n->StopAllRoutines();
    EXPECT_FALSE(Engine::Get().routines().IsRunning(b));
}

TEST_F(RoutineTest, DelayedCallsByNameCountGameTimeAndCancel) {
    auto* c = GameObject::Create("C")->AddComponent<Nested>();
    int fired = 0;
    c->Invoke("Restart", 0.5f, [&] { ++fired; });
    c->Invoke("Other", 0.25f, [&] { fired += 10; });
    EXPECT_TRUE(c->IsInvoking("Restart"));
    // Cancelled before it is due; had it fired, it would have added 10 to the count.
    c->CancelInvoke("Other");
    EXPECT_FALSE(c->IsInvoking("Other"));
    Time::SetTimeScale(0.5f);
    h.Advance(0.5, 1.0 / 64);
    EXPECT_EQ(fired, 0) << "half speed: only 0.25 s of game time passed";
    // The second half second brings game time to 0.5, exactly the delay, and the call fires.
    h.Advance(0.5, 1.0 / 64);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(c->IsInvoking());
}

TEST_F(RoutineTest, KeptObjectsSurviveASceneSwitchWithTheirRoutines) {
    Nested* kept = nullptr;
    Engine::Get().ReplaceScenes("First", 0, [&](Scene&) {
        auto* o = GameObject::Create("Music");
        kept = o->AddComponent<Nested>();
        DontDestroyOnLoad(o);
        GameObject::Create("Local")->AddComponent<DestroyProbe>();
    });
    kept->StartRoutine(kept->Inner(5));
    // Drops the "inner 0" line written inside StartRoutine, so the log starts with the switch.
    log.clear();
    Engine::Get().ReplaceScenes("Second", 1, [](Scene&) {});
    h.Step(1.0 / 64);
    // The old scene's local object is destroyed and the kept routine resumes in the next frame as
    // if nothing had changed.
    EXPECT_EQ(log, (std::vector<std::string>{"OnDestroy", "inner 1 @1"}));
    EXPECT_NE(GameObject::Find("Music"), nullptr);
    EXPECT_EQ(GameObject::Find("Local"), nullptr);
}

TEST_F(RoutineTest, ReparentingKeepsWorldPlacement) {
    auto* a = GameObject::Create("A");
    a->transform().anchoredPosition = {100, 50};
    a->transform().localRotation = 90;
    // The scale is uniform in x and y. Uneven scale under a rotated child would need a shear,
    // which position, rotation and scale cannot express.
    a->transform().localScale = {2, 2, 1};
    auto* b = GameObject::Create("B");
    b->transform().anchoredPosition = {10, 20};
    b->transform().localRotation = 30;
    auto before = b->transform().GetWorldCorners();
    b->transform().SetParent(&a->transform(), true);
    auto after = b->transform().GetWorldCorners();
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(before[i].x, after[i].x, 1e-3);
        EXPECT_NEAR(before[i].y, after[i].y, 1e-3);
    }
    EXPECT_EQ(a->transform().GetChild(a->transform().childCount() - 1), &b->transform());
    // The local values undo the parent's: scale 1 / 2 = 0.5 and rotation 30 - 90 = -60.
    EXPECT_NEAR(b->transform().localScale.x, 0.5f, 1e-5);
    EXPECT_NEAR(b->transform().localRotation, -60.0f, 1e-3);
}
