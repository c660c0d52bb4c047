// The object model's rules at their edges: pending destruction, routines that stop or destroy
// what runs them, lifecycle calls that change the hierarchy under the engine's feet. Every test
// also has to pass cleanly under the sanitizer build.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/Asset.h"
#include "engine/Core/Engine.h"
#include "engine/Core/Event.h"
#include "engine/Core/Prefab.h"
#include "engine/Core/Random.h"
#include "engine/Core/Statics.h"
#include "engine/Core/Time.h"
#include "engine/Platform/SceneManager.h"
#include "engine/Core/RectTransform.h"

using namespace engine;

namespace {

// Set by the fixture for the length of one test. Note does not check it, so nothing that notes may
// run outside a test.
std::vector<std::string>* g_trace = nullptr;
void Note(std::string s) { g_trace->push_back(std::move(s)); }

// A power of two, so frame times add up without rounding: 16 steps are exactly 0.25. The frame
// numbers expected below depend on that.
constexpr double kDt = 1.0 / 64;

// A component whose lifecycle steps are written down and may each run one action.
struct Probe : Component {
    // Taking the tag in the constructor puts it in place before Awake can write a line with it.
    explicit Probe(std::string t = "p") : tag(std::move(t)) {}
    std::string tag;
    // Each action runs after its step has been noted, so the step shows in the trace even when the
    // action destroys or hides the object. An action stays set and runs again with the next such
    // step until it is cleared.
    std::function<void(Probe&)> onAwake, onStart, onUpdate, onDestroy, onDisable;
    void Awake() override {
        Note(tag + ".Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Note(tag + ".OnEnable"); }
    void Start() override {
        Note(tag + ".Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        Note(tag + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override {
        Note(tag + ".OnDisable");
        if (onDisable) onDisable(*this);
    }
    void OnDestroy() override {
        Note(tag + ".OnDestroy");
        if (onDestroy) onDestroy(*this);
    }

    // Notes every frame it resumes in, with the kind of wait it resumed from.
    Routine EveryFrame(std::string name) {
        for (;;) {
            co_await NextFrame();
            Note(name + " frame");
        }
    }
    Routine EverySecondPart(std::string name) {
        for (;;) {
            // Half a frame, so the wait is over by the next frame and the routine notes once per
            // step.
            co_await Wait(kDt / 2);
            Note(name + " wait");
        }
    }
    Routine AtEveryEnd(std::string name) {
        for (;;) {
            co_await EndOfFrame();
            Note(name + " end");
        }
    }
};

// A probe on a new object; the tag is in place before Awake, which may run inside this call.
Probe* MakeProbe(const std::string& name, const std::string& tag, GameObject* parent = nullptr) {
    return GameObject::Create(name, parent)->AddComponent<Probe>(tag);
}

class CoreRulesTest : public ::testing::Test {
protected:
    void SetUp() override { g_trace = &trace; }
    // Runs before the members are destroyed, so the global never points at a dead vector.
    void TearDown() override { g_trace = nullptr; }
    // Matches whole lines, not parts: "r wait" does not match a longer line that contains it.
    bool Traced(const std::string& s) const {
        for (auto& t : trace) {
            if (t == s) return true;
        }
        return false;
    }
    int CountTraced(const std::string& s) const {
        int n = 0;
        for (auto& t : trace) n += t == s ? 1 : 0;
        return n;
    }
    engine::testing::Harness h{400, 300};
    std::vector<std::string> trace;
};

}  // namespace

// ------------------------------------------------------------------ pending destruction

TEST_F(CoreRulesTest, PendingObjectGetsNoRoutineResumptionOfAnyKind) {
    // Destroyed from a sibling's Update, the object's frame, time and end-of-frame routines
    // must not run again, although the object is still there until the end of the frame.
    struct Case {
        const char* what;
        bool destroyComponentOnly;
    };
    // Destroying only the component must silence its routines just as destroying the whole object
    // does.
    for (Case c : {Case{"object", false}, Case{"component", true}}) {
        engine::testing::Harness fresh(100, 100);
        trace.clear();
        auto* target = MakeProbe("Target", "t");
        target->StartRoutine(target->EveryFrame("r"));
        target->StartRoutine(target->EverySecondPart("r"));
        target->StartRoutine(target->AtEveryEnd("r"));
        // Created after the target, so in the armed frame the target has had its Update when the
        // killer strikes; the routine phases are still to come.
        auto* killer = MakeProbe("Killer", "k");
        Ref<Probe> ref(target);
        // The first step runs unarmed to show that all three kinds of wait do resume. Without
        // that, their absence after the destruction would prove nothing.
        bool armed = false;
        killer->onUpdate = [&](Probe&) {
            if (!armed) return;
            armed = false;
            if (c.destroyComponentOnly) {
                Destroy(ref.get());
            } else {
                Destroy(&ref->gameObject());
            }
        };
        fresh.Step(kDt);
        ASSERT_TRUE(Traced("r frame") && Traced("r wait") && Traced("r end")) << c.what;
        trace.clear();
        armed = true;
        fresh.Step(kDt);
        EXPECT_FALSE(Traced("r frame")) << c.what;
        EXPECT_FALSE(Traced("r wait")) << c.what;
        EXPECT_FALSE(Traced("r end")) << c.what;
        EXPECT_TRUE(Traced("t.OnDestroy")) << c.what;
        EXPECT_FALSE(ref);
        // Being silent is not enough: the destroyed owner's routines must also have left the
        // scheduler.
        EXPECT_EQ(Engine::Get().routines().count(), 0u) << c.what;
    }
}

// Searches over the whole engine skip a pending object at once, while access through its parent,
// by index or by path, still reaches it until the frame ends.
TEST_F(CoreRulesTest, PendingObjectIsSkippedByGlobalLookupsButKeepsItsPlace) {
    auto* root = GameObject::Create("Root");
    auto* a = MakeProbe("A", "a", root);
    auto* b = MakeProbe("B", "b", root);
    h.Step(kDt);
    Destroy(&a->gameObject());
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    EXPECT_EQ(GameObject::FindObjectOfType<Probe>(), b);
    // A and B both carry a probe; with A pending, the list holds just B's.
    EXPECT_EQ(GameObject::FindObjectsOfType<Probe>(), std::vector<Probe*>{b});
    EXPECT_EQ(root->GetChild(0), &a->gameObject()) << "it keeps its place among the children";
    EXPECT_EQ(root->transform().Find("A"), &a->transform()) << "a path under a parent still names it";
    Destroy(b);  // only the component
    EXPECT_EQ(GameObject::FindObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(GameObject::Find("B"), &b->gameObject()) << "its object is not pending";
    h.Step(kDt);
    EXPECT_EQ(root->childCount(), 1u);
    // The one child left is B, now without its probe, since only the component was destroyed.
    EXPECT_EQ(root->GetChild(0)->GetComponent<Probe>(), nullptr);
}

// On a live object Awake and OnEnable run inside AddComponent, so they are in the trace before the
// destruction. The frame then goes to OnDisable and OnDestroy with no Start between.
TEST_F(CoreRulesTest, ObjectDestroyedBeforeItsFirstFrameNeverStarts) {
    auto* p = MakeProbe("P", "p");
    Destroy(&p->gameObject());
    h.Step(kDt);
    EXPECT_EQ(trace, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(CoreRulesTest, ComponentMayDestroyItsOwnObjectFromAwake) {
    // At AddComponent at run time, at first activation, inside Instantiate and in a scene build.
    auto selfDestroying = [](GameObject* o, const std::string& tag) { return o->AddComponent<Probe>(tag); };
    // Marks the object from inside its own Awake. In each setup below the action has to be
    // assigned before Awake runs.
    auto destroyOwn = [](Probe& p) { Destroy(&p.gameObject()); };

    // Run time: Awake runs inside AddComponent, before the action can be set, so arm it through
    // a builder instead, where Awake waits for the builder to return.
    Engine::Get().Build([&] { selfDestroying(GameObject::Create("Built"), "built")->onAwake = destroyOwn; });

    auto* hidden = GameObject::Create("Hidden");
    // While the object is inactive Awake is held back, which leaves time to set the action;
    // SetActive(true) then triggers it.
    hidden->SetActive(false);
    selfDestroying(hidden, "hidden")->onAwake = destroyOwn;
    hidden->SetActive(true);

    // The action is set inside the prefab's builder, so it is in place when Instantiate wakes the
    // copy. The extra child gives the destroyed object something below it.
    Prefab prefab("Item", [&](GameObject* parent) {
        auto* o = GameObject::Create("Item", parent);
        selfDestroying(o, "item")->onAwake = destroyOwn;
        GameObject::Create("ItemChild", o);
        return o;
    });
    Ref<GameObject> made = Instantiate(&prefab, nullptr);
    EXPECT_TRUE(made) << "still set until the end of the frame";

    SceneManager::Register("CoreRules.SelfDestroying", [](Scene&) {
        MakeProbe("SceneObject", "scene")->onAwake = [](Probe& p) { Destroy(&p.gameObject()); };
    });
    // This only asks for the scene. The builder runs at the switch, which is why two steps follow.
    ASSERT_TRUE(SceneManager::LoadScene("CoreRules.SelfDestroying"));
    h.Step(kDt);  // the switch at the end of this frame wakes the new scene, which destroys itself
    h.Step(kDt);
    // Whichever way an object woke, it must wake once and be destroyed once, and never reach Start
    // or Update.
    for (const char* tag : {"built", "hidden", "item", "scene"}) {
        EXPECT_EQ(CountTraced(std::string(tag) + ".Awake"), 1) << tag;
        EXPECT_EQ(CountTraced(std::string(tag) + ".OnDestroy"), 1) << tag;
        EXPECT_FALSE(Traced(std::string(tag) + ".Start")) << tag;
        EXPECT_FALSE(Traced(std::string(tag) + ".Update")) << tag;
    }
    EXPECT_FALSE(made);
    EXPECT_EQ(GameObject::Find("SceneObject"), nullptr);
}

TEST_F(CoreRulesTest, ComponentMayDestroyItsOwnObjectFromUpdateAndFromARoutine) {
    auto* fromUpdate = MakeProbe("FromUpdate", "u");
    // The action stays set, so a second Update would show in the count; one is expected over two
    // steps.
    fromUpdate->onUpdate = [](Probe& p) { Destroy(&p.gameObject()); };
    struct Suicidal : Component {
        Routine Run() {
            co_await NextFrame();
            Note("routine destroys");
            // Destroy does not cut the running code short. The routine goes on to its next
            // co_await and is never resumed from there.
            Destroy(&gameObject());
            Note("routine goes on to its wait");
            co_await NextFrame();
            Note("routine resumed after its destruction");
        }
        void OnDestroy() override { Note("routine owner destroyed"); }
    };
    auto* s = GameObject::Create("FromRoutine")->AddComponent<Suicidal>();
    s->StartRoutine(s->Run());
    // Both objects destroy themselves in this frame. The second step would bring another Update or
    // resumption if either had survived.
    h.Step(kDt);
    h.Step(kDt);
    EXPECT_EQ(CountTraced("u.Update"), 1);
    EXPECT_EQ(CountTraced("u.OnDestroy"), 1);
    EXPECT_TRUE(Traced("routine goes on to its wait"));
    EXPECT_TRUE(Traced("routine owner destroyed"));
    EXPECT_FALSE(Traced("routine resumed after its destruction"));
    EXPECT_EQ(GameObject::Find("FromUpdate"), nullptr);
    EXPECT_EQ(GameObject::Find("FromRoutine"), nullptr);
}

// Calls Destroy from within the teardown on targets at different stages: the object itself, its
// parent, its sibling and an object that was not marked at all.
TEST_F(CoreRulesTest, DestroyDuringOnDestroyIsSafeAndEachOnDestroyRunsOnce) {
    auto* parent = MakeProbe("Parent", "parent");
    auto* child = MakeProbe("Child", "child", &parent->gameObject());
    auto* sibling = MakeProbe("Sibling", "sibling", &parent->gameObject());
    auto* other = MakeProbe("Other", "other");
    auto* second = other->gameObject().AddComponent<Probe>("second");
    child->onDestroy = [&](Probe& p) {
        Destroy(&p.gameObject());          // itself again
        Destroy(p.gameObject().parent());  // its parent, already going
        Destroy(p.gameObject().parent()->GetChild(1));    // its sibling, already going
        Destroy(&other->gameObject());     // an object not yet going
        Destroy(second);                   // a component of that object
    };
    // This action runs only because the child's OnDestroy pulled Other into the teardown.
    other->onDestroy = [](Probe& p) { Destroy(&p); };  // itself, as a component, while going
    h.Step(kDt);
    trace.clear();
    // The child is marked on its own and again through its parent, yet its OnDestroy must run
    // once.
    Destroy(&child->gameObject());
    Destroy(&parent->gameObject());
    // The references are taken after the marking, when the objects are still set; the step then
    // has to clear all five.
    Ref<Probe> refs[] = {parent, child, sibling, other, second};
    // One step is enough for Other and its second component too: what OnDestroy marks goes in the
    // same end of frame.
    h.Step(kDt);
    for (const char* tag : {"parent", "child", "sibling", "other", "second"}) {
        EXPECT_EQ(CountTraced(std::string(tag) + ".OnDestroy"), 1) << tag;
    }
    for (auto& r : refs) EXPECT_FALSE(r);
}

// OnDisable runs from the root down, over the whole tree, before the first OnDestroy; OnDestroy
// runs from the deepest child up. A component may thus still reach its parent in OnDestroy.
TEST_F(CoreRulesTest, OnDestroyRunsChildrenFirstAfterEveryOnDisable) {
    auto* root = MakeProbe("Root", "root");
    auto* child = MakeProbe("Child", "child", &root->gameObject());
    MakeProbe("Grandchild", "grand", &child->gameObject());
    h.Step(kDt);
    trace.clear();
    Destroy(&root->gameObject());
    h.Step(kDt);
    EXPECT_EQ(trace, (std::vector<std::string>{"root.OnDisable", "child.OnDisable", "grand.OnDisable",
                                               "grand.OnDestroy", "child.OnDestroy", "root.OnDestroy"}));
}

// OnDestroy is paired with Awake: an object hidden before it got its component, and never shown,
// is removed without any lifecycle call.
TEST_F(CoreRulesTest, AnObjectNeverShownGetsNoOnDestroy) {
    auto* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    hidden->AddComponent<Probe>("h");
    h.Step(kDt);
    Destroy(hidden);
    h.Step(kDt);
    EXPECT_TRUE(trace.empty()) << "no Awake, so no OnDestroy either";
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
}

// ------------------------------------------------------------------ routines

namespace {
struct Stopper : Component {
    // Filled in from the result of StartRoutine. The first step runs before that call returns, so
    // StopsItself waits a frame before it uses the handle.
    RoutineHandle self;
    Routine StopsItself() {
        Note("first step");
        co_await NextFrame();
        Note("stopping itself");
        StopRoutine(self);
        // The second stop aims at a routine already marked as stopped, and still running, and must
        // do nothing.
        StopRoutine(self);
        Note("runs on to its next wait");
        co_await NextFrame();
        Note("resumed after stopping itself");
    }
    Routine StopsAll() {
        co_await NextFrame();
        Note("stops all");
        StopAllRoutines();
        co_await NextFrame();
        Note("resumed after stopping all");
    }
    // The parent is suspended on its child when the child stops everything, so the stop has to end
    // the whole chain and not just the running part.
    Routine StopsAllFromAChild() {
        co_await ChildThatStopsAll();
        Note("parent resumed after its child stopped all");
    }
    Routine ChildThatStopsAll() {
        co_await NextFrame();
        Note("child stops all");
        StopAllRoutines();
        co_await NextFrame();
        Note("child resumed after stopping all");
    }
    // Calls the stop while its own StartRoutine call is still in progress, so the scheduler must
    // notice that the routine it is starting has been stopped.
    Routine StopsAllInItsFirstStep() {
        Note("stops all at once");
        StopAllRoutines();
        co_await NextFrame();
        Note("resumed after stopping all at once");
    }
    Routine Ticker(std::string name) {
        for (;;) {
            co_await NextFrame();
            Note(name);
        }
    }
    Routine HidesItsObject() {
        co_await NextFrame();
        gameObject().SetActive(false);
        Note("hid its object");
        // A zero wait would end in the next frame, so a routine that outlived the hiding would
        // soon show itself.
        co_await Wait(0);
        Note("resumed after hiding its object");
    }
    // The co_return makes this a routine although it never waits; it is over before StartRoutine
    // returns.
    Routine FinishesAtOnce() {
        Note("done at once");
        co_return;
    }
};
}  // namespace

// Stopping itself works like destruction from within: the code runs on to its next wait and ends
// there. The ticker on the same component resumes in both frames, so the stop reaches one routine
// only.
TEST_F(CoreRulesTest, RoutineStoppingItselfEndsAtItsNextWait) {
    auto* s = GameObject::Create("S")->AddComponent<Stopper>();
    s->self = s->StartRoutine(s->StopsItself());
    RoutineHandle other = s->StartRoutine(s->Ticker("ticker"));
    h.Step(kDt);
    h.Step(kDt);
    EXPECT_EQ(trace, (std::vector<std::string>{"first step", "stopping itself", "runs on to its next wait", "ticker",
                                               "ticker"}));
    EXPECT_FALSE(Engine::Get().routines().IsRunning(s->self));
    EXPECT_TRUE(Engine::Get().routines().IsRunning(other));
    s->StopRoutine(s->self);  // a finished handle is fine
}

TEST_F(CoreRulesTest, StopAllRoutinesFromInsideARoutine) {
    using Maker = Routine (Stopper::*)();
    struct Case {
        // Names the case in failure messages.
        const char* name;
        Maker make;
        // A line the routine would write only if it were resumed after the stop.
        const char* never;
        std::size_t left;  // the ticker started after the stop, when it stopped inside its start
    };
    // In the first two cases the stop comes a frame later, when both tickers are running, so none
    // is left. In the third it comes inside StartRoutine, before "after" is started, so one is
    // left.
    for (Case c : {Case{"from its body", &Stopper::StopsAll, "resumed after stopping all", 0},
                   Case{"from a child", &Stopper::StopsAllFromAChild, "parent resumed after its child stopped all", 0},
                   Case{"in the first step", &Stopper::StopsAllInItsFirstStep, "resumed after stopping all at once",
                        1}}) {
        engine::testing::Harness fresh(100, 100);
        trace.clear();
        auto* s = GameObject::Create("S")->AddComponent<Stopper>();
        s->StartRoutine(s->Ticker("before"));
        s->StartRoutine((s->*c.make)());
        s->StartRoutine(s->Ticker("after"));
        for (int i = 0; i < 4; ++i) fresh.Step(kDt);
        EXPECT_FALSE(Traced(c.never)) << c.name;
        EXPECT_FALSE(Traced("child resumed after stopping all")) << c.name;
        EXPECT_EQ(Engine::Get().routines().count(), c.left) << c.name;
        // "before" was started first and may resume once in the frame of the stop, ahead of it; a
        // second line would mean that it survived.
        EXPECT_LE(CountTraced("before"), 1) << c.name;
    }
}

// Hiding an object ends its routines for good. Showing it again within the time of several frames
// must not bring the routine back.
TEST_F(CoreRulesTest, RoutineHidingItsOwnObjectEndsAndDoesNotComeBack) {
    auto* s = GameObject::Create("S")->AddComponent<Stopper>();
    s->StartRoutine(s->HidesItsObject());
    h.Step(kDt);
    s->gameObject().SetActive(true);
    h.Advance(0.25, kDt);
    EXPECT_EQ(trace, (std::vector<std::string>{"hid its object"}));
    EXPECT_EQ(Engine::Get().routines().count(), 0u);
}

// The handle of a routine that ended during its start is already stale: it is not running, and
// stopping it does nothing.
TEST_F(CoreRulesTest, RoutineFinishedInsideTheStartingCallLeavesNothingRunning) {
    auto* s = GameObject::Create("S")->AddComponent<Stopper>();
    RoutineHandle handle = s->StartRoutine(s->FinishesAtOnce());
    EXPECT_EQ(trace, (std::vector<std::string>{"done at once"}));
    EXPECT_FALSE(Engine::Get().routines().IsRunning(handle));
    EXPECT_EQ(Engine::Get().routines().count(), 0u);
    s->StopRoutine(handle);
}

namespace {
// Waits before each note, so starting the routine writes nothing and the lines come one per frame
// from the next frame on.
struct Fader : Component {
    Routine Fade(std::string name) {
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame();
            Note(name + " " + std::to_string(i));
        }
    }
};
struct SceneCaller : Component {
    Ref<Fader> player;
    // The call is made on the player, which makes the player the routine's owner; the caller
    // merely triggers it.
    void Start() override { player->StartRoutine(player->Fade("fade")); }
};
}  // namespace

// The fade starts in step 1 and resumes in steps 2 and 3, giving "fade 0" and "fade 1". The caller
// is destroyed and hidden in between, without effect.
TEST_F(CoreRulesTest, RoutineBelongsToTheComponentItWasStartedOnNotToTheCaller) {
    auto* music = GameObject::Create("Music")->AddComponent<Fader>();
    DontDestroyOnLoad(&music->gameObject());
    auto* caller = GameObject::Create("Caller")->AddComponent<SceneCaller>();
    caller->player = music;
    h.Step(kDt);  // the caller starts the fade on the player
    Destroy(&caller->gameObject());
    caller->gameObject().SetActive(false);
    h.Step(kDt);
    h.Step(kDt);
    EXPECT_EQ(trace, (std::vector<std::string>{"fade 0", "fade 1"})) << "the caller's end does not stop it";
    // One note of the fade is still due. Hiding the owner drops it, and showing the owner again
    // does not restore it.
    music->gameObject().SetActive(false);
    music->gameObject().SetActive(true);
    h.Step(kDt);
    EXPECT_EQ(trace.size(), 2u) << "the owner's deactivation does";
}

// The enabled flag and the object's active state differ here: routines go on under a disabled
// component but end with an inactive object.
TEST_F(CoreRulesTest, DisablingAComponentDoesNotStopItsRoutines) {
    auto* f = GameObject::Create("F")->AddComponent<Fader>();
    f->StartRoutine(f->Fade("f"));
    f->SetEnabled(false);
    h.Step(kDt);
    h.Step(kDt);
    EXPECT_EQ(trace, (std::vector<std::string>{"f 0", "f 1"}));
}

TEST_F(CoreRulesTest, StartingOnAnObjectUnderAnInactiveParentLogsAndStartsNothing) {
    auto* parent = GameObject::Create("Parent");
    auto* f = GameObject::Create("Child", parent)->AddComponent<Fader>();
    // The child's own flag stays on; it is inactive only through its parent, and that is enough to
    // refuse the start.
    parent->SetActive(false);
    EXPECT_FALSE(f->StartRoutine(f->Fade("f")));
    EXPECT_EQ(Engine::Get().routines().count(), 0u);
    EXPECT_EQ(h.CountLogged("A routine cannot start on 'Child': the object is inactive."), 1u);
    parent->SetActive(true);
    // The refused routine was not queued either: showing the parent afterwards does not start it.
    h.Step(kDt);
    EXPECT_TRUE(trace.empty());
}

namespace {
struct Starter : Component {
    // Holds functions that make routines, not routines, so each is created at the moment Chain
    // starts it.
    std::vector<std::function<Routine()>> toStart;
    Routine Chain() {
        co_await NextFrame();
        Note("outer resumed @" + std::to_string(Time::frameCount()));
        for (auto& f : toStart) StartRoutine(f());
    }
    Routine Recorder(std::string name) {
        Note(name + " first step @" + std::to_string(Time::frameCount()));
        co_await NextFrame();
        Note(name + " frame wait ended @" + std::to_string(Time::frameCount()));
    }
    Routine TimeRecorder(std::string name, double d) {
        Note(name + " first step @" + std::to_string(Time::frameCount()));
        co_await Wait(d);
        Note(name + " time wait ended @" + std::to_string(Time::frameCount()));
    }
    // Waits for two ends of frame in a row, to show that the second wait does not end within the
    // same frame as the first.
    Routine EndRecorder(std::string name) {
        co_await EndOfFrame();
        Note(name + " end @" + std::to_string(Time::frameCount()));
        co_await EndOfFrame();
        Note(name + " second end @" + std::to_string(Time::frameCount()));
    }
    Routine Unscaled(double d) {
        co_await WaitUnscaled(d);
        Note("unscaled ended @" + std::to_string(Time::frameCount()));
    }
    Routine Scaled(double d) {
        co_await Wait(d);
        Note("scaled ended @" + std::to_string(Time::frameCount()));
    }
};
}  // namespace

// Chain resumes in frame 1 and starts four routines there. Their first steps run at once, but the
// frame wait and the waits of 0 and -1 end in frame 2. The end-of-frame wait still ends in frame
// 1, because that phase is yet to come.
TEST_F(CoreRulesTest, RoutinesStartedInTheRoutinePhaseDoNotResumeInThatFrame) {
    auto* s = GameObject::Create("S")->AddComponent<Starter>();
    // The order of this list is the order of the lines in the trace, both for the first steps and
    // for the resumptions in frame 2.
    s->toStart = {[s] { return s->Recorder("frame"); }, [s] { return s->TimeRecorder("zero", 0); },
                  [s] { return s->TimeRecorder("negative", -1); }, [s] { return s->EndRecorder("eof"); }};
    s->StartRoutine(s->Chain());
    h.Step(kDt);
    h.Step(kDt);
    EXPECT_EQ(trace, (std::vector<std::string>{"outer resumed @1", "frame first step @1", "zero first step @1",
                                               "negative first step @1", "eof end @1", "frame frame wait ended @2",
                                               "zero time wait ended @2", "negative time wait ended @2",
                                               "eof second end @2"}));
}

// At 1/64 per frame, 0.25 takes 16 frames. Scale 0.5 doubles that to 32 for the scaled wait and
// scale 2 halves it to 8; the unscaled wait stays at 16.
TEST_F(CoreRulesTest, UnscaledWaitsIgnoreTheTimeScale) {
    struct Case {
        float scale;
        long long scaledEnd, unscaledEnd;
    };
    for (Case c : {Case{1, 16, 16}, Case{0.5f, 32, 16}, Case{2, 8, 16}}) {
        engine::testing::Harness fresh(100, 100);
        trace.clear();
        Time::SetTimeScale(c.scale);
        auto* s = GameObject::Create("S")->AddComponent<Starter>();
        s->StartRoutine(s->Scaled(0.25));
        s->StartRoutine(s->Unscaled(0.25));
        // 40 frames cover the slowest case, 32. The frame number in the noted line tells whether
        // the wait ended on time, not the number of steps.
        for (int i = 0; i < 40; ++i) fresh.Step(kDt);
        EXPECT_TRUE(Traced("scaled ended @" + std::to_string(c.scaledEnd))) << c.scale;
        EXPECT_TRUE(Traced("unscaled ended @" + std::to_string(c.unscaledEnd))) << c.scale;
    }
}

TEST_F(CoreRulesTest, FirstStepSeesTheCurrentFramesDeltaTime) {
    struct Reader : Component {
        // Negative means not read yet, so Update starts the routine once.
        float seen = -1;
        void Update() override {
            if (seen < 0) StartRoutine(Read());
        }
        Routine Read() {
            seen = Time::deltaTime();
            co_return;
        }
    };
    auto* r = GameObject::Create("R")->AddComponent<Reader>();
    h.Step(1.0 / 16);
    // An exact comparison works because 1/16 has an exact float value.
    EXPECT_EQ(r->seen, 1.0f / 16);
}

// ------------------------------------------------------------------ lifecycle

TEST_F(CoreRulesTest, HidingAnAncestorInsideStartHoldsBackTheOthersUntilShown) {
    GameObject* root = nullptr;
    Probe* first = nullptr;
    Engine::Get().Build([&] {
        root = GameObject::Create("Root");
        first = MakeProbe("First", "first", root);
        MakeProbe("Second", "second", root);
    });
    // Set after the build, which has already run Awake and OnEnable; Start waits for the first
    // step, so the action is in place in time.
    first->onStart = [root](Probe&) { root->SetActive(false); };
    // First hides the root from its Start. Second was next to start and First next to update, but
    // both are disabled instead.
    h.Step(kDt);
    EXPECT_EQ(trace, (std::vector<std::string>{"first.Awake", "first.OnEnable", "second.Awake", "second.OnEnable",
                                               "first.Start", "first.OnDisable", "second.OnDisable"}));
    trace.clear();
    h.Step(kDt);
    EXPECT_TRUE(trace.empty());
    // First has had its Start and will not get another; clearing the action just makes sure that
    // nothing can hide the root again.
    first->onStart = nullptr;
    root->SetActive(true);
    h.Step(kDt);
    // Start is remembered per component: after the return Second gets the one it missed, while
    // First goes directly to Update.
    EXPECT_EQ(trace, (std::vector<std::string>{"first.OnEnable", "second.OnEnable", "second.Start", "first.Update",
                                               "second.Update"}));
}

// A component that hides its parent in Awake has woken but not been enabled, and the wake does not
// go on to its sibling.
TEST_F(CoreRulesTest, HidingItselfOrAnAncestorInsideAwakeStopsTheWakeThere) {
    GameObject* root = nullptr;
    Engine::Get().Build([&] {
        root = GameObject::Create("Root");
        auto* a = MakeProbe("A", "a", root);
        a->onAwake = [](Probe& p) { p.gameObject().parent()->SetActive(false); };
        MakeProbe("B", "b", root);
    });
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Awake"})) << "A never got enabled, B never woke";
    trace.clear();
    root->GetChild(0)->GetComponent<Probe>()->onAwake = nullptr;
    root->SetActive(true);
    h.Step(kDt);
    // The return picks up where the wake broke off: A has its Awake behind it and gets OnEnable, B
    // goes through both.
    EXPECT_EQ(trace, (std::vector<std::string>{"a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start",
                                               "a.Update", "b.Update"}));
}

// Disabling before the first frame puts Start off until the component is enabled, however many
// frames pass.
TEST_F(CoreRulesTest, EnabledFlagDrivesOnEnableOnDisableAndHoldsStartBack) {
    auto* p = MakeProbe("P", "p");
    p->SetEnabled(false);
    h.Step(kDt);
    h.Step(kDt);
    EXPECT_EQ(trace, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.OnDisable"}));
    trace.clear();
    p->SetEnabled(true);
    h.Step(kDt);
    p->SetEnabled(false);
    // While the component is disabled, hiding and showing its object calls neither OnDisable nor
    // OnEnable. The last OnEnable in the trace comes from SetEnabled below.
    p->gameObject().SetActive(false);
    p->gameObject().SetActive(true);
    p->SetEnabled(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"p.OnEnable", "p.Start", "p.Update", "p.OnDisable", "p.OnEnable"}));
}

// Awake depends on the object being active, not on the component's flag. OnEnable and Start depend
// on both, so a component switched off in the builder gets just Awake.
TEST_F(CoreRulesTest, ComponentDisabledInTheBuilderWakesButNeverEnablesUntilSwitchedOn) {
    Probe* p = nullptr;
    Engine::Get().Build([&] {
        p = MakeProbe("P", "p");
        p->SetEnabled(false);
    });
    h.Step(kDt);
    EXPECT_EQ(trace, (std::vector<std::string>{"p.Awake"}));
    p->SetEnabled(true);
    h.Step(kDt);
    EXPECT_EQ(trace, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update"}));
}

TEST_F(CoreRulesTest, ReparentingUnderAHiddenParentDisablesAndStopsRoutines) {
    auto* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    auto* f = GameObject::Create("F")->AddComponent<Fader>();
    f->StartRoutine(f->Fade("f"));
    // Moving under an inactive parent has the same effect as hiding: the running fade is dropped
    // during the call, before any frame passes.
    f->transform().SetParent(&hidden->transform(), false);
    EXPECT_EQ(Engine::Get().routines().count(), 0u);
    EXPECT_FALSE(f->isActiveAndEnabled());
    hidden->SetActive(true);
    h.Step(kDt);
    // Showing the new parent makes the object active again, but the routine does not come back.
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(hidden->GetChild(hidden->childCount() - 1), &f->gameObject()) << "appended as the last child";
}

// ------------------------------------------------------------------ scenes

TEST_F(CoreRulesTest, SceneSwitchRequestedFromAnOnDestroyDuringASwitchIsSafe) {
    SceneManager::Register("CoreRules.First", [](Scene&) {
        auto* p = MakeProbe("First", "first");
        // Runs while the switch to the second scene is tearing this one down, so a new request
        // arrives in the middle of a switch.
        p->onDestroy = [](Probe&) { SceneManager::LoadScene("CoreRules.Second"); };
    });
    SceneManager::Register("CoreRules.Second", [](Scene&) { MakeProbe("Second", "second"); });
    ASSERT_TRUE(h.LoadScene("CoreRules.First"));
    h.Step(kDt);
    ASSERT_TRUE(SceneManager::LoadScene("CoreRules.Second"));
    // Asking twice in one frame is accepted, and the old scene is still torn down once.
    ASSERT_TRUE(SceneManager::LoadScene("CoreRules.Second"));
    // Several frames, so that the request made from OnDestroy has time to be carried out as well.
    for (int i = 0; i < 4; ++i) h.Step(kDt);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "CoreRules.Second");
    EXPECT_EQ(CountTraced("first.OnDestroy"), 1);
    EXPECT_NE(GameObject::Find("Second"), nullptr);
}

// ------------------------------------------------------------------ events, random, statics

TEST_F(CoreRulesTest, ListenersRunInOrderAddedAndAPendingOwnerStillHears) {
    Event<> ev;
    auto* owner = MakeProbe("Owner", "o");
    std::vector<int> got;
    for (int i = 0; i < 4; ++i) {
        // Odd numbers get an owner and even ones do not, so the two kinds alternate and any
        // grouping by kind would show in the order.
        if (i % 2) {
            ev.AddListener(owner, [&got, i] { got.push_back(i); });
        } else {
            ev.AddListener([&got, i] { got.push_back(i); });
        }
    }
    // Destroys the component alone, which is what the listeners are bound to. They still hear the
    // call in this frame and fall silent once it has ended.
    Destroy(owner);
    ev.Invoke();
    EXPECT_EQ(got, (std::vector<int>{0, 1, 2, 3})) << "the owner stays set until the end of the frame";
    h.Step(kDt);
    got.clear();
    ev.Invoke();
    EXPECT_EQ(got, (std::vector<int>{0, 2}));
}

// An invocation works on the list as it stood at its start: the second listener still hears 1 and
// adds 10. The call with 2 then finds nobody.
TEST_F(CoreRulesTest, ListenerMayClearTheListItIsCalledFrom) {
    Event<int> ev;
    std::vector<int> got;
    ev.AddListener([&](int v) {
        got.push_back(v);
        ev.RemoveAllListeners();
    });
    ev.AddListener([&](int v) { got.push_back(v * 10); });
    ev.Invoke(1);
    ev.Invoke(2);
    EXPECT_EQ(got, (std::vector<int>{1, 10}));
}

TEST_F(CoreRulesTest, RandomRangesFollowTheirFormulasInEitherOrder) {
    struct FloatCase {
        float a, b, u, expected;
    };
    // The results follow a + (b - a) * u, whichever bound is larger: from 10 to 0 with u = 0.25
    // gives 10 - 2.5 = 7.5. With u = 1 the far bound itself is returned.
    for (FloatCase c : {FloatCase{0, 10, 0.25f, 2.5f}, FloatCase{10, 0, 0.25f, 7.5f}, FloatCase{-4, 4, 1, 4},
                        FloatCase{5, 1, 1, 1}, FloatCase{3, 3, 0.5f, 3}}) {
        // Sets the next random draw, so the result can be worked out exactly.
        h.ScriptRandom({c.u});
        EXPECT_EQ(Random::Range(c.a, c.b), c.expected) << c.a << ".." << c.b << " u " << c.u;
    }
    struct IntCase {
        int a, b;
        float u;
        int expected;
    };
    // For whole numbers the upper bound is excluded: 0.99 * 4 = 3.96 gives 3, and u = 1, which
    // would reach 4, is held at 3. When the second bound is not above the first, as in 5..5 and
    // 5..2, the first is returned.
    for (IntCase c : {IntCase{0, 4, 0, 0}, IntCase{0, 4, 0.5f, 2}, IntCase{0, 4, 0.99f, 3}, IntCase{0, 4, 1, 3},
                      IntCase{-3, 3, 0.5f, 0}, IntCase{5, 5, 0.7f, 5}, IntCase{5, 2, 0.7f, 5}}) {
        h.ScriptRandom({c.u});
        EXPECT_EQ(Random::Range(c.a, c.b), c.expected) << c.a << ".." << c.b << " u " << c.u;
    }
    h.ScriptRandom({0.375f});
    EXPECT_EQ(Random::value(), 0.375f);
    // Reading one value uses up exactly one scripted draw.
    EXPECT_EQ(h.scriptedRandomLeft(), 0u);
    h.Seed(7);
    // With seeded draws only the ranges can be checked: the float may reach 1, while the whole
    // number stays below 5.
    for (int i = 0; i < 200; ++i) {
        float v = Random::value();
        EXPECT_TRUE(v >= 0 && v <= 1);
        int k = Random::Range(2, 5);
        EXPECT_TRUE(k >= 2 && k < 5);
    }
}

namespace {
Ref<Probe> g_instance;
std::vector<int> g_bus;
// Registered at file level, so these globals are emptied along with the engine's other registered
// statics, without any test calling it by name.
ENGINE_STATIC_RESET([] {
    g_instance = {};
    g_bus.clear();
});
}  // namespace

// State kept in globals would leak from one engine into the next. Creating a second harness has to
// run the registered resets, and so does the direct call at the end.
TEST_F(CoreRulesTest, StaticsAreResetThroughTheRegistryForEveryFreshEngine) {
    g_instance = MakeProbe("Single", "s");
    g_bus = {1, 2};
    {
        engine::testing::Harness fresh(100, 100);
        EXPECT_FALSE(g_instance);
        EXPECT_TRUE(g_bus.empty());
    }
    // Filled again, because the block above has already emptied it and the direct reset would
    // otherwise have nothing to show.
    g_bus = {3};
    Statics::ResetAll();
    EXPECT_TRUE(g_bus.empty());
}

// ------------------------------------------------------------------ faults that must stay contained

namespace {
struct Failing : Component {
    Routine Throws(bool inFirstStep) {
        // Chooses between failing inside the StartRoutine call and failing when resumed by the
        // frame; the error takes a different way out in the two cases.
        if (!inFirstStep) co_await NextFrame();
        Note("child throws");
        throw std::runtime_error("boom");
        co_return;
    }
    Routine Parent(bool inFirstStep) {
        Note("parent begins");
        co_await Throws(inFirstStep);
        Note("parent went on after its child failed");
        co_await NextFrame();
    }
    // Adds one more level, so the failure has to pass through a parent that itself has a parent
    // waiting.
    Routine Grandparent(bool inFirstStep) {
        co_await Parent(inFirstStep);
        Note("grandparent went on after its grandchild failed");
    }
};
}  // namespace

// Covers four combinations: failure at once or after a wait, under one or two waiting parents. In
// all of them the error is logged, does not reach the test, and ends the whole chain, so no "went
// on" line appears.
TEST_F(CoreRulesTest, AFailingChildRoutineEndsItsParentsAndLeavesNothingBehind) {
    for (bool inFirstStep : {true, false}) {
        for (bool deep : {false, true}) {
            engine::testing::Harness fresh(100, 100);
            trace.clear();
            auto* f = GameObject::Create("F")->AddComponent<Failing>();
            f->StartRoutine(deep ? f->Grandparent(inFirstStep) : f->Parent(inFirstStep));
            fresh.Step(kDt);
            fresh.Step(kDt);
            EXPECT_EQ(trace, (std::vector<std::string>{"parent begins", "child throws"}))
                << "first step " << inFirstStep << " deep " << deep;
            EXPECT_TRUE(fresh.Logged(LogLevel::Error, "Routine stopped by an error: boom"));
            EXPECT_EQ(Engine::Get().routines().count(), 0u);
            // Nothing is left to stop here. This and the destruction below check that the failed
            // chain has left no stale entry on its owner.
            f->StopAllRoutines();
            Destroy(&f->gameObject());
            fresh.Step(kDt);
        }
    }
}

namespace {
struct LateStarter : Component {
    bool* invoked = nullptr;
    void OnDestroy() override {
        // Neither may outlive the component.
        StartRoutine(Later());
        // The call captures this, so running it after the component is gone would touch freed
        // memory. The flag itself lives in the test and can still be read then.
        Invoke("Later", 0, [this] { *invoked = true; });
    }
    Routine Later() {
        co_await NextFrame();
        Note("resumed on a destroyed component");
    }
};
}  // namespace

TEST_F(CoreRulesTest, RoutinesAndDelayedCallsStartedInOnDestroyDieWithTheComponent) {
    bool invoked = false;
    auto* l = GameObject::Create("L")->AddComponent<LateStarter>();
    l->invoked = &invoked;
    auto* m = GameObject::Create("M")->AddComponent<LateStarter>();
    m->invoked = &invoked;
    // One component goes with its whole object and the other alone, since the two ways of
    // destruction must both clean up what OnDestroy starts.
    Destroy(&l->gameObject());
    Destroy(m);
    h.Step(kDt);
    EXPECT_EQ(Engine::Get().routines().count(), 0u);
    // The routine and the zero-delay call would be due in the frame after the destruction, so
    // further frames are needed to see that they never run.
    h.Step(kDt);
    h.Step(kDt);
    EXPECT_FALSE(invoked);
    EXPECT_TRUE(trace.empty());
}

// Being pending comes from an object's own mark or from a parent's. Moving out sheds the inherited
// mark but not an own one.
TEST_F(CoreRulesTest, AChildMovedOutFromUnderADestroyedParentLivesOn) {
    auto* doomed = GameObject::Create("Doomed");
    auto* keep = GameObject::Create("Keep");
    auto* saved = MakeProbe("Saved", "saved", doomed);
    auto* condemned = MakeProbe("Condemned", "condemned", doomed);
    h.Step(kDt);
    trace.clear();
    Destroy(doomed);
    Destroy(&condemned->gameObject());  // destroyed itself as well: moving it does not save it
    EXPECT_EQ(GameObject::Find("Saved"), nullptr);
    saved->transform().SetParent(&keep->transform(), true);
    condemned->transform().SetParent(&keep->transform(), true);
    EXPECT_EQ(GameObject::Find("Saved"), &saved->gameObject()) << "no longer pending";
    EXPECT_EQ(GameObject::Find("Condemned"), nullptr);
    h.Step(kDt);
    EXPECT_EQ(keep->childCount(), 1u);
    EXPECT_EQ(keep->GetChild(0), &saved->gameObject());
    EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
    // The saved object gets no OnDisable or OnEnable from the move, just its usual Update. The
    // condemned one has no Update, because it stayed pending through the frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"saved.Update", "condemned.OnDisable", "condemned.OnDestroy"}));
}

// The reverse of moving out: whatever is put under a pending parent becomes pending with it,
// whether newly made or already running.
TEST_F(CoreRulesTest, AnObjectMadeOrMovedUnderADestroyedParentGoesWithIt) {
    auto* doomed = GameObject::Create("Doomed");
    auto* mover = MakeProbe("Mover", "mover");
    h.Step(kDt);
    trace.clear();
    Destroy(doomed);
    // Being made under a pending parent does not hold back the wake: Awake and OnEnable still run,
    // which is why the trace begins with them.
    auto* made = MakeProbe("Made", "made", doomed);
    mover->transform().SetParent(&doomed->transform(), false);
    EXPECT_EQ(GameObject::Find("Made"), nullptr);
    EXPECT_EQ(GameObject::Find("Mover"), nullptr);
    EXPECT_EQ(GameObject::FindObjectOfType<Probe>(), nullptr);
    Ref<Probe> refs[] = {made, mover};
    h.Step(kDt);
    // Both objects are disabled before either is destroyed. Mover was started in the earlier step,
    // so here it only shows its end.
    EXPECT_EQ(trace, (std::vector<std::string>{"made.Awake", "made.OnEnable", "made.OnDisable", "mover.OnDisable",
                                               "made.OnDestroy", "mover.OnDestroy"}))
        << "neither starts nor updates";
    for (auto& r : refs) EXPECT_FALSE(r);
}

// First shows that a pending component reaches its end without Start, then that one moved out in
// time gets Start in the same frame as any other.
TEST_F(CoreRulesTest, AComponentThatStartsLaterStillStartsAfterItsObjectWasSaved) {
    auto* doomed = GameObject::Create("Doomed");
    auto* keep = GameObject::Create("Keep");
    Probe* saved = nullptr;
    Engine::Get().Build([&] { saved = MakeProbe("Saved", "saved", doomed); });
    Destroy(doomed);
    h.Step(kDt);  // pending: no Start
    EXPECT_EQ(trace, (std::vector<std::string>{"saved.Awake", "saved.OnEnable", "saved.OnDisable",
                                               "saved.OnDestroy"}));
    trace.clear();
    // The first Doomed and its child are gone after the step, so both pointers are set anew before
    // they are used again.
    doomed = GameObject::Create("Doomed");
    Engine::Get().Build([&] { saved = MakeProbe("Saved", "saved", doomed); });
    Destroy(doomed);
    saved->transform().SetParent(&keep->transform(), false);
    h.Step(kDt);
    EXPECT_EQ(trace, (std::vector<std::string>{"saved.Awake", "saved.OnEnable", "saved.Start", "saved.Update"}));
}

// Assets and prefabs belong to no scene object, yet Destroy treats them alike: references stay set
// for the rest of the frame and are cleared when it ends.
TEST_F(CoreRulesTest, AFreeObjectDestroyedStaysSetUntilTheEndOfTheFrame) {
    Ref<Asset> asset = New<Asset>("Character");
    Ref<Prefab> prefab = New<Prefab>("Item", [](GameObject* parent) { return GameObject::Create("Item", parent); });
    // Builds the prototype in advance, so that the destruction also has to deal with a template
    // that already holds an object.
    ASSERT_NE(prefab->Prototype(), nullptr);
    Destroy(asset.get());
    Destroy(prefab.get());
    Destroy(asset.get());  // twice is harmless
    EXPECT_TRUE(asset);
    EXPECT_TRUE(prefab);
    EXPECT_NE(Instantiate(prefab, nullptr), nullptr) << "a template still builds until the end of the frame";
    h.Step(kDt);
    EXPECT_FALSE(asset);
    EXPECT_FALSE(prefab);
    // With the reference cleared, Instantiate returns null and logs an error.
    EXPECT_EQ(Instantiate(prefab, nullptr), nullptr);
    EXPECT_TRUE(h.Logged(LogLevel::Error, "Instantiate: the template is not set."));
}

namespace {

// "MusicButton/Button": a "Button" whose parent is "MusicButton", which may itself sit anywhere.
TEST(FindByPath, APathNamesAChildChainFromAnActiveObjectAtAnyDepth) {
    // A plain TEST has no fixture, so it brings its own engine. Nothing here notes to the trace,
    // which is not set.
    engine::testing::Harness h(320, 200);
    auto* canvas = engine::GameObject::Create("Canvas");
    auto* holder = engine::GameObject::Create("MusicButton", canvas);
    auto* button = engine::GameObject::Create("Button", holder);
    engine::GameObject::Create("Button");  // a root of the same name is not it
    EXPECT_EQ(engine::GameObject::Find("MusicButton/Button"), button);
    // The path may begin at a root or, as in the line above, further down.
    EXPECT_EQ(engine::GameObject::Find("Canvas/MusicButton/Button"), button);
    // Each part must be a direct child of the one before: Button is a grandchild of Canvas, so
    // leaving out MusicButton finds nothing.
    EXPECT_EQ(engine::GameObject::Find("Canvas/Button"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("MusicButton/Nothing"), nullptr);
    button->SetActive(false);
    EXPECT_EQ(engine::GameObject::Find("MusicButton/Button"), nullptr) << "only active objects";
}

}  // namespace
