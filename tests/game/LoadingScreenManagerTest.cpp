#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Scripts/UI/LoadingScreenManager.h"
#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Platform/SceneManager.h"
#include "engine/UI/Slider.h"

using namespace engine;

namespace {

constexpr double kDt = 1.0 / 64.0;

// What the next build of the home scene's loader is set to.
struct HomeSetup {
    bool loadOnStart = false;
    std::string sceneToLoadOnStart;
    bool withReferences = true;
};
HomeSetup g_home;

// A scene holding a loader with a loading screen and a bar, as a boot scene would.
void BuildHome(Scene&) {
    GameObject* root = GameObject::Create("Loader");
    GameObject* screen = GameObject::Create("LoadingScreen", root);
    auto* bar = GameObject::Create("Bar", screen)->AddComponent<Slider>();
    auto* loader = root->AddComponent<LoadingScreenManager>();
    if (g_home.withReferences) {
        loader->loadingScreen = screen;
        loader->loadingSlider = bar;
    }
    loader->loadOnStart = g_home.loadOnStart;
    loader->sceneToLoadOnStart = g_home.sceneToLoadOnStart;
}

void BuildPlain(Scene&) { GameObject::Create("Content"); }

void RegisterTestScenes() {
    SceneManager::Register("LoaderTest_Home", BuildHome);
    SceneManager::Register("LoaderTest_Target", BuildPlain);
    SceneManager::Register("LoaderTest_Other", BuildPlain);
    // A scene whose name is made of digits, registered after at least three others, so that build
    // index 2 is a different scene.
    SceneManager::Register("2", BuildPlain);
}

// One frame as the test sees it after stepping.
struct Sample {
    float bar;
    bool screenShown;
    std::string scene;
};

class LoadingScreenManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestScenes();
        g_home = {};
    }

    // Opens the home scene and runs its first frame (the loader's start).
    LoadingScreenManager* OpenHome() {
        EXPECT_TRUE(h.LoadScene("LoaderTest_Home"));
        LoadingScreenManager* loader = LoadingScreenManager::Instance;
        EXPECT_NE(loader, nullptr);
        if (loader) {
            screen = loader->loadingScreen;
            bar = loader->loadingSlider;
        }
        h.Step(kDt);
        return loader;
    }

    // Steps `frames` frames; sample i is the state after the (i+1)-th frame.
    std::vector<Sample> Run(int frames) {
        std::vector<Sample> out;
        for (int i = 0; i < frames; ++i) {
            h.Step(kDt);
            out.push_back({bar ? bar->value() : -1.0f, screen && screen->activeSelf(),
                           SceneManager::GetActiveScene().name});
        }
        return out;
    }

    // The 1-based frame after the call at which `pred` first holds, or 0.
    template <class P>
    static int FirstFrame(const std::vector<Sample>& s, P pred) {
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (pred(s[i])) return static_cast<int>(i) + 1;
        }
        return 0;
    }

    engine::testing::Harness h{1920, 1080};
    Ref<GameObject> screen;
    Ref<Slider> bar;
};

TEST_F(LoadingScreenManagerTest, StartsHiddenAndKeptAcrossLoads) {
    LoadingScreenManager* loader = OpenHome();
    ASSERT_NE(loader, nullptr);
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_EQ(loader->gameObject().scene(), &Engine::Get().keptScene());
    EXPECT_FLOAT_EQ(loader->minimumLoadingTime, 2.0f);
    EXPECT_FALSE(loader->loadOnStart);
    EXPECT_TRUE(loader->sceneToLoadOnStart.empty());
}

// An instant load with the default two seconds: the bar follows the time at 0.5 units per second,
// is full at 2 s, the scene comes in 0.2 s later, and the screen goes 0.2 s after that.
TEST_F(LoadingScreenManagerTest, InstantLoadFollowsTheMinimumTime) {
    LoadingScreenManager* loader = OpenHome();
    loader->LoadSceneByName("LoaderTest_Target");
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_EQ(bar->value(), 0.0f);
    EXPECT_TRUE(loader->isLoading());

    std::vector<Sample> s = Run(170);
    // The first pass ran inside the call; the load reports 0.9 from the second frame on, and from
    // then the bar stands at the elapsed time over two.
    EXPECT_EQ(s[0].bar, 0.0f);
    for (int frame = 2; frame <= 127; ++frame) {
        ASSERT_EQ(s[frame - 1].bar, static_cast<float>(frame + 1) / 128.0f) << "frame " << frame;
    }
    EXPECT_EQ(FirstFrame(s, [](const Sample& x) { return x.bar >= 0.5f; }), 63);
    EXPECT_EQ(s[62].bar, 0.5f);
    EXPECT_EQ(FirstFrame(s, [](const Sample& x) { return x.bar >= 1.0f; }), 127);

    // Full at 2.0 s; the wait of 0.2 s ends 13 frames later, when activation is allowed and the
    // scene switches at the end of that frame.
    EXPECT_EQ(FirstFrame(s, [](const Sample& x) { return x.scene == "LoaderTest_Target"; }), 140);
    EXPECT_EQ(s[138].scene, "LoaderTest_Home");
    // The routine was already waiting again; it sees the load done 0.2 s later and hides the screen
    // in the new scene.
    EXPECT_EQ(FirstFrame(s, [](const Sample& x) { return !x.screenShown; }), 153);
    EXPECT_FALSE(loader->isLoading());
    EXPECT_EQ(LoadingScreenManager::Instance.get(), loader);
    EXPECT_EQ(s.back().bar, 1.0f);
}

// No minimum time (or a negative one) counts as already passed: the bar then rises at its top speed
// of two units per second, full half a second after the load reported in.
TEST_F(LoadingScreenManagerTest, MinimumTimeOfZeroOrLessIsAlreadyPassed) {
    for (float minimum : {0.0f, -1.0f}) {
        SCOPED_TRACE(minimum);
        engine::testing::Harness fresh{1920, 1080};
        RegisterTestScenes();
        LoadingScreenManager* loader = OpenHome();
        loader->minimumLoadingTime = minimum;
        loader->LoadSceneByName("LoaderTest_Target");
        std::vector<Sample> s = Run(80);
        EXPECT_EQ(s[0].bar, 0.0f);  // the load has not reported yet
        for (int frame = 2; frame <= 33; ++frame) {
            ASSERT_EQ(s[frame - 1].bar, static_cast<float>(frame - 1) / 32.0f) << "frame " << frame;
        }
        for (const Sample& x : s) ASSERT_FALSE(std::isnan(x.bar));
        EXPECT_EQ(FirstFrame(s, [](const Sample& x) { return x.scene == "LoaderTest_Target"; }), 46);
        EXPECT_EQ(FirstFrame(s, [](const Sample& x) { return !x.screenShown; }), 59);
    }
}

// A slow load: the bar never runs ahead of the load (0.9 counting as complete), waits while the load
// stalls, and then rises at no more than two units per second.
TEST_F(LoadingScreenManagerTest, SlowLoadHoldsTheBarToTheLoad) {
    std::vector<float> curve{0.09f, 0.18f, 0.27f, 0.36f};
    curve.insert(curve.end(), 100, 0.45f);  // stalls at half way for a long while
    curve.push_back(0.9f);
    SceneManager::SetLoadCurve("LoaderTest_Target", curve);

    LoadingScreenManager* loader = OpenHome();
    loader->minimumLoadingTime = 0.5f;
    loader->LoadSceneByName("LoaderTest_Target");
    std::vector<Sample> s = Run(160);

    // The progress reported at the end of frame f is seen from frame f + 1 on.
    for (std::size_t i = 1; i < s.size(); ++i) {
        const std::size_t reported = i - 1;
        const float progress = reported < curve.size() ? curve[reported] : 0.9f;
        ASSERT_LE(s[i].bar, progress / 0.9f + 1e-6f) << "frame " << i + 1;
        ASSERT_LE(s[i].bar - s[i - 1].bar, 2.0f * static_cast<float>(kDt) + 1e-6f) << "frame " << i + 1;
    }
    // During the stall the bar stands exactly at half.
    for (int frame = 40; frame <= 104; ++frame) ASSERT_EQ(s[frame - 1].bar, 0.5f) << "frame " << frame;
    EXPECT_EQ(s[103].scene, "LoaderTest_Home");

    // Then the load completes and the bar climbs at the top speed: 16 frames from half to full.
    const int rise = FirstFrame(s, [](const Sample& x) { return x.bar > 0.5f; });
    ASSERT_EQ(rise, 106);
    for (int k = 0; k < 16; ++k) EXPECT_EQ(s[rise - 1 + k].bar, 0.5f + static_cast<float>(k + 1) / 32.0f);
    const int full = FirstFrame(s, [](const Sample& x) { return x.bar >= 1.0f; });
    EXPECT_EQ(full, rise + 15);
    EXPECT_EQ(FirstFrame(s, [](const Sample& x) { return x.scene == "LoaderTest_Target"; }), full + 13);
}

// A name is always a name and an index always an index, even when the name is only digits.
TEST_F(LoadingScreenManagerTest, NamesAndIndicesAreNeverConfused) {
    ASSERT_NE(SceneManager::BuildIndexOf("2"), 2);
    LoadingScreenManager* loader = OpenHome();
    loader->minimumLoadingTime = 0;
    loader->LoadSceneByName("2");
    Run(60);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "2");

    const int target = SceneManager::BuildIndexOf("LoaderTest_Target");
    loader->LoadSceneByIndex(target);
    Run(60);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "LoaderTest_Target");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, target);
    EXPECT_FALSE(h.Logged(LogLevel::Error, "Failed to load scene 2"));
}

// A scene that cannot be loaded is reported and the loading screen goes away again, so the child is
// never stuck behind it; the next request works.
TEST_F(LoadingScreenManagerTest, FailedLoadsAreReportedAndHideTheScreen) {
    struct Case {
        const char* name;  // or nullptr for an index
        int index;
        const char* line;
    };
    const Case cases[] = {
        {"NoSuchScene", 0, "Failed to load scene NoSuchScene"},
        {"", 0, "Failed to load scene "},
        {nullptr, 999, "Failed to load scene 999"},
        {nullptr, -1, "Failed to load scene -1"},
    };
    LoadingScreenManager* loader = OpenHome();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        h.ClearLog();
        if (c.name) {
            loader->LoadSceneByName(c.name);
        } else {
            loader->LoadSceneByIndex(c.index);
        }
        EXPECT_TRUE(h.Logged(LogLevel::Error, c.line));
        EXPECT_EQ(h.log().size(), 1u);
        EXPECT_FALSE(screen->activeSelf());
        EXPECT_EQ(bar->value(), 0.0f);
        EXPECT_FALSE(loader->isLoading());
        Run(5);
        EXPECT_EQ(SceneManager::GetActiveScene().name, "LoaderTest_Home");
    }
    loader->LoadSceneByName("LoaderTest_Target");
    Run(160);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "LoaderTest_Target");
}

// A double tap: the second request while a load runs is ignored with a line, and only the first
// scene is ever loaded.
TEST_F(LoadingScreenManagerTest, SecondRequestDuringALoadIsIgnored) {
    LoadingScreenManager* loader = OpenHome();
    loader->LoadSceneByName("LoaderTest_Target");
    Run(10);
    const float barBefore = bar->value();
    loader->LoadSceneByName("LoaderTest_Other");
    loader->LoadSceneByIndex(SceneManager::BuildIndexOf("LoaderTest_Other"));
    EXPECT_TRUE(h.Logged(LogLevel::Warning,
                         "[LoadingScreenManager] A scene is already loading; ignored the request for LoaderTest_Other."));
    EXPECT_EQ(h.CountLogged("[LoadingScreenManager] A scene is already loading; ignored the request for " +
                            std::to_string(SceneManager::BuildIndexOf("LoaderTest_Other")) + "."),
              1u);
    EXPECT_EQ(bar->value(), barBefore);  // the running load's bar is not reset

    std::vector<Sample> s = Run(300);
    EXPECT_EQ(FirstFrame(s, [](const Sample& x) { return x.scene == "LoaderTest_Target"; }), 130);
    EXPECT_EQ(s.back().scene, "LoaderTest_Target");
    EXPECT_FALSE(s.back().screenShown);

    // Once done, a new request is taken.
    loader->LoadSceneByName("LoaderTest_Other");
    Run(160);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "LoaderTest_Other");
}

// Reloading the scene that holds the loader brings in a copy; the copy removes itself, never starts
// a load of its own, and the first loader with its settings stays in force.
TEST_F(LoadingScreenManagerTest, DuplicateLoaderInAReloadedSceneRemovesItself) {
    LoadingScreenManager* loader = OpenHome();
    loader->minimumLoadingTime = 0.25f;
    // The copy would load another scene at start if it ever started.
    g_home.loadOnStart = true;
    g_home.sceneToLoadOnStart = "LoaderTest_Other";

    loader->LoadSceneByName("LoaderTest_Home");
    std::vector<Sample> s = Run(120);
    const int arrived = FirstFrame(s, [](const Sample& x) { return x.bar >= 1.0f; });
    ASSERT_GT(arrived, 0);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "LoaderTest_Home");
    EXPECT_EQ(LoadingScreenManager::Instance.get(), loader);
    EXPECT_FLOAT_EQ(loader->minimumLoadingTime, 0.25f);
    EXPECT_EQ(GameObject::FindObjectsOfType<LoadingScreenManager>().size(), 1u);
    EXPECT_EQ(GameObject::FindObjectsOfType<Slider>().size(), 0u);  // the copy's screen went with it
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_FALSE(loader->isLoading());
    EXPECT_EQ(s.back().scene, "LoaderTest_Home");
}

TEST_F(LoadingScreenManagerTest, LoadOnStart) {
    {
        g_home.loadOnStart = true;
        g_home.sceneToLoadOnStart = "LoaderTest_Target";
        LoadingScreenManager* loader = OpenHome();
        EXPECT_TRUE(loader->isLoading());
        EXPECT_TRUE(screen->activeSelf());
        Run(160);
        EXPECT_EQ(SceneManager::GetActiveScene().name, "LoaderTest_Target");
    }
    {
        engine::testing::Harness fresh{1920, 1080};
        RegisterTestScenes();
        g_home.loadOnStart = true;
        g_home.sceneToLoadOnStart.clear();
        LoadingScreenManager* loader = OpenHome();
        EXPECT_FALSE(loader->isLoading());
        Run(200);
        EXPECT_EQ(SceneManager::GetActiveScene().name, "LoaderTest_Home");
        EXPECT_TRUE(fresh.log().empty());
    }
}

// Without a screen and a bar the load runs the same way.
TEST_F(LoadingScreenManagerTest, UnsetReferencesAreSkipped) {
    g_home.withReferences = false;
    LoadingScreenManager* loader = OpenHome();
    loader->LoadSceneByName("LoaderTest_Target");
    Run(139);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "LoaderTest_Home");
    Run(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "LoaderTest_Target");
    EXPECT_TRUE(h.log().empty());
}

}  // namespace
