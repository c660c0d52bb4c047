/*
 * Checks the order in which the engine wakes, starts, updates and destroys objects, along with
 * routine waits, events and prefabs. Tests build objects in a headless harness, step frames by
 * hand and compare the strings that tracers append to one shared trace. The fixture must point
 * that trace at its own vector before any tracer runs, and tests clear it between phases so that a
 * comparison covers just the steps that follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/Engine.h"
#include "engine/Core/Event.h"
#include "engine/Core/Prefab.h"
#include "engine/Core/Time.h"
#include "engine/Core/RectTransform.h"
#include "tests/support/LifecycleTracer.h"

using namespace engine;

namespace {

// A reference to the tracer's own static pointer, so assigning g_trace redirects the tracers
// themselves.
std::vector<std::string>*& g_trace = pelomar::testing::LifecycleTracer::trace;
using Tracer = pelomar::testing::LifecycleTracer;

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override { g_trace = &trace; }
    // The members are destroyed after this, trace before h, so a pointer left set would dangle
    // while the harness goes down.
    void TearDown() override { g_trace = nullptr; }
    engine::testing::Harness h{800, 600};
    std::vector<std::string> trace;
};

// The tag is set after AddComponent returns. Inside a builder that is early enough for Awake to
// see it; on a live object Awake may already have run.
Tracer* MakeTracer(GameObject* o, std::string tag) {
    auto* t = o->AddComponent<Tracer>();
    t->tag = std::move(tag);
    return t;
}

}  // namespace

TEST_F(CoreTest, SceneBuildWakesEveryObjectBeforeAnyStart) {
    Engine::Get().ReplaceScenes("S", 0, [&](Scene&) {
        auto* a = GameObject::Create("A");
        MakeTracer(a, "a");
        auto* b = GameObject::Create("B", a);
        MakeTracer(b, "b");
        EXPECT_TRUE(trace.empty()) << "nothing wakes while the builder runs";
    });
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    trace.clear();
    // One step finishes a phase for both objects before the next begins, so b.Start comes ahead of
    // a.Update.
    h.Step(1.0 / 64);
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                                               "b.LateUpdate"}));
}

// A first root whose Awake keeps it across loads leaves the scene's list while the scene is being
// woken: the root after it still wakes (the boot screen's music after its loader).
struct KeepMe : Component {
    void Awake() override { DontDestroyOnLoad(&gameObject()); }
};

TEST_F(CoreTest, ARootKeptAcrossLoadsInItsAwakeDoesNotHideTheNextRoot) {
    Engine::Get().ReplaceScenes("S", 0, [&](Scene&) {
        GameObject::Create("Loader")->AddComponent<KeepMe>();
        MakeTracer(GameObject::Create("Music"), "music");
        MakeTracer(GameObject::Create("Menu"), "menu");
    });
    EXPECT_EQ(trace, (std::vector<std::string>{"music.Awake", "music.OnEnable", "menu.Awake", "menu.OnEnable"}));
}

TEST_F(CoreTest, InactiveObjectWakesAtFirstActivationAndStartsOnce) {
    GameObject* o = nullptr;
    Engine::Get().ReplaceScenes("S", 0, [&](Scene&) {
        o = GameObject::Create("Hidden");
        // Hidden before the tracer is added, so there is no moment at which it could wake.
        o->SetActive(false);
        MakeTracer(o, "h");
    });
    h.Step(1.0 / 64);
    EXPECT_TRUE(trace.empty());
    o->SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"h.Awake", "h.OnEnable"}));
    trace.clear();
    h.Step(1.0 / 64);
    // Off and on between two frames runs OnDisable and OnEnable inside the calls; the next frame
    // goes straight to Update, because Start has already run.
    o->SetActive(false);
    o->SetActive(true);
    h.Step(1.0 / 64);
    EXPECT_EQ(trace, (std::vector<std::string>{"h.Start", "h.Update", "h.LateUpdate", "h.OnDisable", "h.OnEnable",
                                               "h.Update", "h.LateUpdate"}));
}

namespace {
// Records the frame number on both sides of a single wait, so two entries mean that the wait has
// ended.
struct Waiter : Component {
    std::vector<long long>* frames = nullptr;
    double wait = 0;
    Routine Run() {
        frames->push_back(Time::frameCount());
        co_await Wait(wait);
        frames->push_back(Time::frameCount());
    }
};
}  // namespace

TEST_F(CoreTest, WaitEndsInTheFirstLaterFrameAtOrPastItsTime) {
    struct Case {
        double wait, dt;
        long long endFrame;
    };
    // A wait of 0.5 at 1/64 per frame ends at frame 32. A wait of 0.1 at 1/16 is still short after
    // frame 1 (0.0625) and ends at frame 2 (0.125). Zero and negative waits still take one frame.
    for (Case c : {Case{0.5, 1.0 / 64, 32}, Case{0.0, 1.0 / 64, 1}, Case{-1.0, 1.0 / 16, 1}, Case{0.1, 1.0 / 16, 2}}) {
        // endFrame is compared with the absolute frame count, so each case needs an engine that
        // starts at frame 0.
        engine::testing::Harness fresh(100, 100);
        std::vector<long long> frames;
        auto* w = GameObject::Create("W")->AddComponent<Waiter>();
        w->frames = &frames;
        w->wait = c.wait;
        w->StartRoutine(w->Run());
        ASSERT_EQ(frames.size(), 1u) << "the first step runs inside StartRoutine";
        // The cap of 40 lies above the longest case, 32 frames, and keeps a wait that never ends
        // from hanging the test.
        for (int i = 0; i < 40 && frames.size() < 2; ++i) fresh.Step(c.dt);
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_EQ(frames[1], c.endFrame) << "wait " << c.wait << " dt " << c.dt;
    }
}

TEST_F(CoreTest, DeactivationStopsRoutinesAndInactiveStartLogsAnError) {
    std::vector<long long> frames;
    auto* o = GameObject::Create("W");
    auto* w = o->AddComponent<Waiter>();
    w->frames = &frames;
    w->wait = 0.25;
    w->StartRoutine(w->Run());
    o->SetActive(false);
    o->SetActive(true);
    // One second is well past the 0.25 wait, so a routine revived by the reactivation would have
    // added a second entry.
    h.Advance(1.0, 1.0 / 64);
    EXPECT_EQ(frames.size(), 1u);
    o->SetActive(false);
    EXPECT_FALSE(w->StartRoutine(w->Run()));
    EXPECT_TRUE(h.Logged(LogLevel::Error, "A routine cannot start on 'W': the object is inactive."));
}

TEST_F(CoreTest, DestroyIsDeferredAndChildrenRebuiltInTheSameFrameSeeBoth) {
    auto* root = GameObject::Create("Root");
    auto* child = GameObject::Create("Child", root);
    MakeTracer(child, "c");
    Ref<GameObject> ref(child);
    h.Step(1.0 / 64);
    trace.clear();
    Destroy(child);
    // Destroy only marks the child. Until the end of the frame the reference holds and the child
    // still counts beside its replacement, which is why childCount is 2 below.
    EXPECT_TRUE(ref) << "still set until the end of the frame";
    GameObject::Create("NewChild", root);
    EXPECT_EQ(root->childCount(), 2u);
    h.Step(1.0 / 64);
    EXPECT_FALSE(ref);
    EXPECT_EQ(root->childCount(), 1u);
    EXPECT_EQ(trace, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"})) << "no Update while pending";
}

TEST_F(CoreTest, EventSnapshotAndOwnerBoundListeners) {
    Event<int> ev;
    std::vector<int> got;
    auto* owner = GameObject::Create("Owner")->AddComponent<Tracer>();
    owner->tag = "o";
    // The first listener captures this by reference because the second one's id is known only
    // after it is added, further down.
    ListenerId second = 0;
    ev.AddListener([&](int v) {
        got.push_back(v);
        ev.RemoveListener(second);
        ev.AddListener([&](int w) { got.push_back(w * 100); });
    });
    second = ev.AddListener(owner, [&](int v) { got.push_back(v * 10); });
    // While this runs, the first listener removes the second and adds a third. The second still
    // hears the call (1 * 10) and the third does not, or 100 would be in the list.
    ev.Invoke(1);
    EXPECT_EQ(got, (std::vector<int>{1, 10})) << "the list as it stood when the invocation began";
    ev.RemoveAllListeners();
    got.clear();
    ev.AddListener(owner, [&](int v) { got.push_back(-v); });
    ev.AddListener([&](int v) { got.push_back(v); });
    // The listener is bound to the component, so destroying the component's object silences it
    // once the frame has ended.
    Destroy(&owner->gameObject());
    h.Step(1.0 / 64);
    ev.Invoke(2);
    EXPECT_EQ(got, (std::vector<int>{2})) << "the destroyed owner's listener is skipped";
}

TEST_F(CoreTest, InstantiateWakesInsideTheCallAndPrototypeStaysOutsideScenes) {
    Prefab prefab("Item", [&](GameObject* parent) {
        auto* o = GameObject::Create("Item", parent);
        o->transform().sizeDelta = {200, 150};
        MakeTracer(o, "i");
        return o;
    });
    auto* proto = prefab.Prototype();
    ASSERT_NE(proto, nullptr);
    EXPECT_EQ(proto->transform().sizeDelta, Vec2(200, 150));
    EXPECT_TRUE(trace.empty());
    // The prototype exists and has its size, but it never woke and a lookup by name does not find
    // it.
    EXPECT_EQ(GameObject::Find("Item"), nullptr);
    auto* parent = GameObject::Create("Parent");
    auto* made = Instantiate(&prefab, parent);
    EXPECT_EQ(trace, (std::vector<std::string>{"i.Awake", "i.OnEnable"}));
    EXPECT_EQ(GameObject::Find("Item"), made);
    EXPECT_EQ(parent->transform().Find("Item"), &made->transform());
}

TEST_F(CoreTest, BuildHoldsTheLifecycleBackThenWakesWhatItMadeUnderExistingRoots) {
    auto* root = GameObject::Create("Root");
    h.Step(1.0 / 64);
    Engine::Get().Build([&] {
        // Root is already live, so without the surrounding Build the child could wake inside this
        // call.
        MakeTracer(GameObject::Create("Child", root), "c");
        EXPECT_TRUE(trace.empty());
    });
    EXPECT_EQ(trace, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
}
