/*
 * Drives scene loading through a headless harness and checks which scene is active, when a switch
 * takes effect and which objects outlive it. Small registered scenes build a root and a child that
 * write their waking, starting and destruction into one shared trace, which the tests compare in
 * exact order. The fixture loads scene A, steps past its Start and empties the trace, so a test
 * sees only what its own loads cause. A load is only requested by the call; the switch comes at
 * the end of a stepped frame, so a step must follow before results are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Routine.h"
#include "engine/Platform/SceneManager.h"
#include "tests/support/LifecycleTracer.h"

using namespace engine;

namespace {

using pelomar::testing::LifecycleTracer;
// A reference to the tracer's static pointer, not a copy, so assigning g_trace redirects the
// tracers themselves.
std::vector<std::string>*& g_trace = LifecycleTracer::trace;

// Counts frames in a routine; kept across loads.
struct Counter : Component {
    // Grows by one per frame from Start on, so a routine that was stopped, or one started twice,
    // shows up as a wrong total.
    int frames = 0;
    void Start() override { StartRoutine(Count()); }
    Routine Count() {
        for (;;) {
            ++frames;
            co_await NextFrame();
        }
    }
};

// Builds a root and child tagged, for "A", as "A" and "A/child". The tags are set after
// AddComponent, yet the expected Awake entries carry them, so waking must wait until the scene's
// builder has filled them in.
void Traced(const std::string& sceneTag) {
    auto* root = GameObject::Create(sceneTag + "Root");
    // The scene tests are about waking, starting and destruction only.
    constexpr unsigned kSteps = LifecycleTracer::kAwake | LifecycleTracer::kStart | LifecycleTracer::kOnDestroy;
    auto* rootTracer = root->AddComponent<LifecycleTracer>();
    rootTracer->tag = sceneTag;
    rootTracer->only = kSteps;
    auto* child = GameObject::Create(sceneTag + "Child", root);
    auto* childTracer = child->AddComponent<LifecycleTracer>();
    childTracer->tag = sceneTag + "/child";
    childTracer->only = kSteps;
}

// Test scenes, registered after the game's own ones.
void RegisterTestScenes() {
    // SetUp runs this before each test, so the same names are registered again when one process
    // runs several tests.
    SceneManager::Register("SceneTest.A", [](Scene&) { Traced("A"); });
    SceneManager::Register("SceneTest.B", [](Scene&) { Traced("B"); });
    SceneManager::Register("SceneTest.Keeper", [](Scene&) {
        auto* keeper = GameObject::Create("Keeper");
        keeper->AddComponent<Counter>();
        // Only the keeper is exempt from destruction; the traced K objects beside it go with their
        // scene, which lets a test tell the two apart.
        DontDestroyOnLoad(keeper);
        Traced("K");
    });
    // Fourth in build order, so that the name "2" and build index 2 are different scenes.
    SceneManager::Register("2", [](Scene&) { Traced("Two"); });
}

class SceneTest : public ::testing::Test {
protected:
    // The order matters: scenes must be registered before one is loaded, and the trace is emptied
    // last so that A's own Awake and Start entries don't count.
    void SetUp() override {
        RegisterTestScenes();
        g_trace = &trace;
        ASSERT_TRUE(h.LoadScene("SceneTest.A"));
        h.Step(kDt);  // past the first scene's Start
        trace.clear();
    }
    // Members are destroyed in reverse order, so the trace vector goes before the harness. Without
    // this reset the static pointer would still refer to the dead vector while the harness is torn
    // down.
    void TearDown() override { g_trace = nullptr; }

    engine::testing::Harness h{800, 600};
    std::vector<std::string> trace;
    // A power of two, so the step is exact in binary and adding up steps brings in no rounding.
    static constexpr double kDt = 1.0 / 64;
};

}  // namespace

TEST_F(SceneTest, UnknownNamesAndIndicesGiveNothing) {
    const int count = SceneManager::sceneCountInBuildSettings();
    // Near misses of real names: a path, another case, a leading space, and numbers that must not
    // be read as an index.
    for (const char* name : {"", "Nope", "scenes/SceneTest.A", "SceneTest.a", " SceneTest.A", "02", "-1"}) {
        EXPECT_FALSE(SceneManager::LoadScene(name)) << name;
        EXPECT_EQ(SceneManager::LoadSceneAsync(name), nullptr) << name;
    }
    // Valid indices end at count - 1, so count is the first one past the end.
    for (int index : {-1, count, count + 5}) {
        EXPECT_FALSE(SceneManager::LoadScene(index)) << index;
        EXPECT_EQ(SceneManager::LoadSceneAsync(index), nullptr) << index;
    }
    // A load queued by mistake would only show at the end of a frame, so one is run before
    // checking that nothing changed.
    h.Step(kDt);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "SceneTest.A");
    EXPECT_TRUE(trace.empty());
}

TEST_F(SceneTest, TwoIsANameAndNeverAnIndex) {
    const int two = SceneManager::BuildIndexOf("2");
    ASSERT_NE(two, 2) << "the test needs the scene named \"2\" away from build index 2";
    ASSERT_GT(SceneManager::sceneCountInBuildSettings(), 2);
    auto op = SceneManager::LoadSceneAsync("2");
    ASSERT_NE(op, nullptr);
    h.Step(kDt);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "2");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, two);
    // By index, 2 is whatever scene is third in build order.
    ASSERT_TRUE(SceneManager::LoadScene(2));
    h.Step(kDt);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, SceneManager::NameOfBuildIndex(2));
}

TEST_F(SceneTest, AsyncProgressRisesToPointNineAndActivatesAtTheEndOfTheAllowedFrame) {
    // One value is used per frame. The third, 0.95, is reported as 0.9, the ceiling while
    // activation is held, and the progress stays there once the values run out.
    SceneManager::SetLoadCurve("SceneTest.B", {0.25f, 0.5f, 0.95f});
    auto op = SceneManager::LoadSceneAsync("SceneTest.B");
    ASSERT_NE(op, nullptr);
    op->allowSceneActivation = false;
    int completions = 0;
    // Captures by reference: a copied shared_ptr inside the operation's own listener would keep
    // the operation alive through itself.
    op->completed.AddListener([&](AsyncOperation* o) {
        ++completions;
        EXPECT_EQ(o, op.get());
        EXPECT_EQ(SceneManager::GetActiveScene().name, "SceneTest.B") << "the new scene is active when told";
    });
    EXPECT_EQ(op->progress(), 0.0f);
    std::vector<float> seen;
    for (int i = 0; i < 5; ++i) {
        h.Step(kDt);
        seen.push_back(op->progress());
    }
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.9f, 0.9f, 0.9f})) << "held at 0.9 while activation is held";
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "SceneTest.A");
    EXPECT_TRUE(trace.empty());

    // Allowed during a frame: the switch happens at the end of that same frame.
    struct Allow : Component {
        std::shared_ptr<AsyncOperation> op;
        void Update() override { op->allowSceneActivation = true; }
    };
    auto* allow = GameObject::Create("Allow");
    allow->AddComponent<Allow>()->op = op;
    // Kept, because the switch this object sets off would otherwise destroy it along with scene A.
    DontDestroyOnLoad(allow);
    const auto frame = h.frame();
    h.Step(kDt);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(h.frame(), frame + 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "SceneTest.B");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, SceneManager::BuildIndexOf("SceneTest.B"));
    // Only the last entry is compared, since the trace also holds the destruction of A from the
    // same frame.
    EXPECT_EQ(trace.back(), "B/child.Awake") << "woken in the switch frame";
    trace.clear();
    h.Step(kDt);
    EXPECT_EQ(trace, (std::vector<std::string>{"B.Start", "B/child.Start"})) << "started in the next frame";
    EXPECT_EQ(completions, 1);
}

TEST_F(SceneTest, OldSceneIsDestroyedBeforeTheNewSceneWakes) {
    ASSERT_TRUE(SceneManager::LoadScene("SceneTest.B"));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "SceneTest.A") << "not before the end of the frame";
    h.Step(kDt);
    // Children are destroyed before their parent, but a parent wakes before its children.
    EXPECT_EQ(trace, (std::vector<std::string>{"A/child.OnDestroy", "A.OnDestroy",
                                               "B.Awake", "B/child.Awake"}));
    EXPECT_EQ(GameObject::Find("ARoot"), nullptr);
    EXPECT_NE(GameObject::Find("BRoot"), nullptr);
}

TEST_F(SceneTest, KeptObjectsSurviveLoadsWithTheirRoutines) {
    ASSERT_TRUE(h.LoadScene("SceneTest.Keeper"));
    GameObject* keeper = GameObject::Find("Keeper");
    ASSERT_NE(keeper, nullptr);
    // Held as a Ref so that it can be tested after the load; a raw pointer could not tell whether
    // the component still exists.
    Ref<Counter> counter = keeper->GetComponent<Counter>();
    h.Step(kDt);
    h.Step(kDt);
    EXPECT_EQ(counter->frames, 2);
    ASSERT_TRUE(SceneManager::LoadScene("SceneTest.B"));
    h.Step(kDt);
    ASSERT_TRUE(counter);
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    EXPECT_EQ(GameObject::Find("KRoot"), nullptr);
    h.Step(kDt);
    h.Step(kDt);
    // Two frames before the load, one in which the switch happens and two after it: 2 + 1 + 2 = 5.
    EXPECT_EQ(counter->frames, 5) << "the routine went on across the switch";
    // Loading the keeper's scene again does not wake the kept one twice.
    ASSERT_TRUE(SceneManager::LoadScene("SceneTest.A"));
    h.Step(kDt);
    EXPECT_EQ(counter->frames, 6);
}

TEST_F(SceneTest, TwoLoadsInOneFrameRunInOrder) {
    ASSERT_TRUE(SceneManager::LoadScene("SceneTest.B"));
    ASSERT_TRUE(SceneManager::LoadScene("2"));
    // Two steps leave a frame end for each request. Run in the opposite order, the loads would
    // leave B active.
    h.Step(kDt);
    h.Step(kDt);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "2");
}
