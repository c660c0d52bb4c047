// The way into the game: the boot scene with the loader, the main menu's buttons reaching their
// screens through it, and the way back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/UI/LoadingScreenManager.h"
#include "engine/Backends/Headless/Harness.h"
#include "tests/support/GameHarness.h"
#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/SceneManager.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/Slider.h"
#include "engine/UI/TextLabel.h"
#include "scenes/BootScene.h"
#include "scenes/Games.h"
#include "scenes/MainMenuScene.h"
#include "scenes/Navigation.h"
#include "scenes/Widgets.h"

using namespace engine;

namespace {

// Exact in binary, so the time loops below count whole frames: a limit of 4.0 seconds is 256
// steps.
constexpr double kDt = 1.0 / 64.0;

// A screen that is not in the menu, with nothing but the way back.
void BuildBackOnly(Scene&) {
    // Registered as MenuTest_BackOnly, this gives the tests a destination that does not depend on
    // which games are registered.
    Canvas* canvas = scenes::MakeCanvas("BackOnly");
    scenes::MakeBackButton(&canvas->gameObject());
}

Vec2 CentreOf(const GameObject& o) {
    // Corners 0 and 2 are diagonally opposite, so their mean is the centre wherever the pivot
    // lies. Corners at (100, 200) and (300, 260) give (200, 230).
    auto corners = o.transform().GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

// The active, named object of the current screen (not the loader's).
GameObject* FindInActiveScene(std::string_view name) {
    GameObject* found = nullptr;
    // A depth-first walk with its own stack, started from every root of the scene and ended by the
    // first match. The result is null when there is no active scene or no match.
    std::vector<GameObject*> stack;
    Scene* scene = Engine::Get().activeScene();
    if (!scene) return nullptr;
    for (std::size_t i = 0; i < scene->rootCount(); ++i) stack.push_back(scene->GetRoot(i));
    while (!stack.empty() && !found) {
        GameObject* o = stack.back();
        stack.pop_back();
        // Skipping here also keeps the children off the stack, so nothing below an inactive or
        // dying parent is found.
        if (!o->activeInHierarchy() || o->pendingDestroy()) continue;
        if (o->name == name) found = o;
        // The last child pushed is the first one popped, so among siblings with the same name the
        // later one is found.
        for (std::size_t i = 0; i < o->childCount(); ++i) stack.push_back(o->GetChild(i));
    }
    return found;
}

std::vector<const scenes::GameEntry*> RegisteredGames() {
    std::vector<const scenes::GameEntry*> out;
    for (const scenes::GameEntry& e : scenes::Games()) {
        if (SceneManager::IsRegistered(e.scene)) out.push_back(&e);
    }
    return out;
}

class BootAndMenuTest : public ::testing::Test {
protected:
    void SetUp() override { SceneManager::Register("MenuTest_BackOnly", BuildBackOnly); }

    // Boots the game and runs until the menu is up and the loading screen gone.
    void BootToMenu() {
        // An ASSERT needs a void function and leaves only that function, so a failed boot is
        // recorded here while the calling test goes on to its next line.
        ASSERT_TRUE(h.LoadScene("Boot"));
        ASSERT_TRUE(RunUntilScene("MainMenu", 4.0));
        ASSERT_TRUE(RunUntilScreenHidden(1.0));
    }

    bool RunUntilScene(std::string_view name, double seconds) {
        for (double t = 0; t < seconds; t += kDt) {
            // Steps before it looks, so at least one frame runs even when the wanted scene is
            // already active.
            h.Step(kDt);
            if (SceneManager::GetActiveScene().name == name) return true;
        }
        return false;
    }

    bool LoadingScreenShown() const {
        LoadingScreenManager* loader = LoadingScreenManager::Instance;
        // False also when there is no loader at all, as after opening a screen directly without
        // the boot scene.
        return loader && loader->loadingScreen && loader->loadingScreen->activeSelf();
    }

    bool RunUntilScreenHidden(double seconds) {
        for (double t = 0; t < seconds; t += kDt) {
            // Looks before it steps, so no frame is spent when the screen is already hidden. The
            // check after the loop covers the last step.
            if (!LoadingScreenShown()) return true;
            h.Step(kDt);
        }
        return !LoadingScreenShown();
    }

    // A tap as a finger makes it: press in one frame, release in the next.
    void TapObject(const GameObject& o) {
        h.Tap(CentreOf(o), 0);
        h.Step(kDt);
        h.Step(kDt);
    }

    pelomar::testing::GameHarness h{1920, 1080};
};

TEST_F(BootAndMenuTest, BootIsTheFirstSceneAndTheMenuTheSecond) {
    EXPECT_EQ(SceneManager::NameOfBuildIndex(0), "Boot");
    EXPECT_EQ(SceneManager::NameOfBuildIndex(1), "MainMenu");
}

TEST_F(BootAndMenuTest, BootShowsTheLoaderAboveEverythingAndOpensTheMenu) {
    ASSERT_TRUE(h.LoadScene("Boot"));
    LoadingScreenManager* loader = LoadingScreenManager::Instance;
    ASSERT_NE(loader, nullptr);
    // The loader has to live in the kept scene, not in Boot, to survive the change to the menu;
    // the same pointer is compared again once the menu is open.
    EXPECT_EQ(loader->gameObject().scene(), &Engine::Get().keptScene());
    auto* loaderCanvas = loader->GetComponent<Canvas>();
    ASSERT_NE(loaderCanvas, nullptr);
    EXPECT_EQ(loaderCanvas->sortingOrder, scenes::kLoaderSortingOrder);
    ASSERT_TRUE(loader->loadingScreen);
    ASSERT_TRUE(loader->loadingSlider);

    h.Step(kDt);  // the loader starts and asks for the menu
    EXPECT_TRUE(loader->loadingScreen->activeSelf());
    EXPECT_TRUE(loader->isLoading());
    h.Advance(1.0, kDt);
    // About one second has passed and the bar is half full, between 0.48 and 0.52, while Boot is
    // still the active scene. The wait for the menu below therefore needs roughly one second of
    // its two.
    EXPECT_NEAR(loader->loadingSlider->value(), 0.5f, 0.02f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Boot");

    ASSERT_TRUE(RunUntilScene("MainMenu", 2.0));
    EXPECT_TRUE(RunUntilScreenHidden(0.5));
    EXPECT_EQ(LoadingScreenManager::Instance.get(), loader);
    for (Canvas* c : GameObject::FindObjectsOfType<Canvas>()) {
        // The loader's own canvas is left out because the comparison is strict: an equal order on
        // another canvas must fail too.
        if (c != loaderCanvas) {
            EXPECT_LT(c->sortingOrder, loaderCanvas->sortingOrder) << c->gameObject().name;
        }
    }
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(h.log().empty()) << h.log().front().text;
}

TEST_F(BootAndMenuTest, MenuHasTheTitleAndOneButtonPerRegisteredGame) {
    BootToMenu();
    GameObject* title = FindInActiveScene("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<TextLabel>()->text(), "Pelomar");

    std::vector<const scenes::GameEntry*> games = RegisteredGames();
    for (const scenes::GameEntry* game : games) {
        GameObject* o = FindInActiveScene(game->scene);
        ASSERT_NE(o, nullptr) << game->scene;
        ASSERT_NE(o->GetComponent<Button>(), nullptr) << game->scene;
        auto* caption = o->GetComponentInChildren<TextLabel>();
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), game->title);
        // Large enough for a small finger.
        EXPECT_GE(o->transform().rect().height, 100.0f) << game->scene;
    }
    // Every game of the table is registered, so the menu shows them all.
    EXPECT_EQ(games.size(), scenes::Games().size());
    // Buttons never overlap.
    for (std::size_t i = 0; i < games.size(); ++i) {
        for (std::size_t j = i + 1; j < games.size(); ++j) {
            auto a = FindInActiveScene(games[i]->scene)->transform().GetWorldCorners();
            auto b = FindInActiveScene(games[j]->scene)->transform().GetWorldCorners();
            const bool apart = a[2].x <= b[0].x || b[2].x <= a[0].x || a[2].y <= b[0].y || b[2].y <= a[0].y;
            EXPECT_TRUE(apart) << games[i]->scene << " / " << games[j]->scene;
        }
    }
    EXPECT_EQ(FindInActiveScene("ComingSoon") != nullptr, games.empty());
}

// Every tile stays whole on a 4:3, a 16:10 and a 16:9 screen.
TEST(MainMenuLayout, EveryTileIsFullyOnScreenAtEachShape) {
    for (auto [w, hgt] : {std::pair{800, 600}, std::pair{1280, 800}, std::pair{1920, 1080}}) {
        pelomar::testing::GameHarness h{w, hgt};
        ASSERT_TRUE(h.LoadScene(scenes::kMainMenuScene));
        h.Step(kDt);
        for (const scenes::GameEntry& game : scenes::Games()) {
            GameObject* tile = FindInActiveScene(game.scene);
            ASSERT_NE(tile, nullptr) << game.scene;
            auto c = tile->transform().GetWorldCorners();
            EXPECT_TRUE(c[0].x >= 0 && c[0].y >= 0 && c[2].x <= static_cast<float>(w) && c[2].y <= static_cast<float>(hgt))
                << game.scene << " at " << w << "x" << hgt;
        }
    }
}

TEST_F(BootAndMenuTest, EveryMenuButtonReachesItsScreenThroughTheLoader) {
    for (const scenes::GameEntry* game : RegisteredGames()) {
        SCOPED_TRACE(std::string(game->scene));
        pelomar::testing::GameHarness fresh{1920, 1080};
        SceneManager::Register("MenuTest_BackOnly", BuildBackOnly);
        ASSERT_TRUE(fresh.LoadScene("Boot"));
        ASSERT_TRUE(RunUntilScene("MainMenu", 4.0));
        ASSERT_TRUE(RunUntilScreenHidden(1.0));

        GameObject* button = FindInActiveScene(game->scene);
        ASSERT_NE(button, nullptr);
        fresh.Tap(CentreOf(*button), 0);
        fresh.Step(kDt);
        fresh.Step(kDt);
        EXPECT_TRUE(LoadingScreenShown());
        EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");  // the loading screen is up first
        ASSERT_TRUE(RunUntilScene(game->scene, 3.0));
        EXPECT_TRUE(RunUntilScreenHidden(0.5));
    }
}

// One stray tap on "Keluar" must not end a child's game: it asks first.
TEST_F(BootAndMenuTest, KeluarAsksBeforeItEndsTheGame) {
    BootToMenu();
    GameObject* quit = FindInActiveScene("Keluar");
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->GetComponentInChildren<TextLabel>()->text(), "Keluar");
    EXPECT_EQ(FindInActiveScene("KonfirmasiKeluar"), nullptr);
    TapObject(*quit);
    EXPECT_FALSE(Application::quitRequested());
    GameObject* question = FindInActiveScene("KonfirmasiKeluar");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(FindInActiveScene("Pertanyaan")->GetComponent<TextLabel>()->text(), "Mau keluar?");

    // "Tidak" puts the question away; the menu's tiles under it took no tap meanwhile.
    GameObject* no = FindInActiveScene("Tidak");
    ASSERT_NE(no, nullptr);
    EXPECT_EQ(no->GetComponentInChildren<TextLabel>()->text(), "Tidak");
    TapObject(*no);
    EXPECT_EQ(FindInActiveScene("KonfirmasiKeluar"), nullptr);
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");

    // Asked again, "Ya" ends the game.
    TapObject(*quit);
    GameObject* yes = FindInActiveScene("Ya");
    ASSERT_NE(yes, nullptr);
    EXPECT_EQ(yes->GetComponentInChildren<TextLabel>()->text(), "Ya");
    TapObject(*yes);
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_FALSE(Application::isPlaying());
}

// While the question is up, a tap where a game tile lies opens no game.
TEST_F(BootAndMenuTest, TheQuitQuestionKeepsTapsOffTheTiles) {
    BootToMenu();
    auto games = RegisteredGames();
    ASSERT_FALSE(games.empty());
    GameObject* tile = FindInActiveScene(games.front()->scene);
    ASSERT_NE(tile, nullptr);
    TapObject(*FindInActiveScene("Keluar"));
    TapObject(*tile);
    h.Advance(0.5, kDt);
    EXPECT_FALSE(LoadingScreenShown());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
}

// Every game screen has a way back to the menu.
TEST_F(BootAndMenuTest, EveryGameScreenHasAWayBack) {
    for (const scenes::GameEntry* game : RegisteredGames()) {
        SCOPED_TRACE(std::string(game->scene));
        pelomar::testing::GameHarness fresh{1920, 1080};
        ASSERT_TRUE(fresh.LoadScene(game->scene));
        fresh.Step(kDt);
        GameObject* back = FindInActiveScene("Kembali");
        ASSERT_NE(back, nullptr) << "no \"Kembali\" button: use scenes::MakeBackButton";
        TapObject(*back);
        // Without the loader (the screen was opened directly) the way back goes straight there.
        ASSERT_TRUE(RunUntilScene("MainMenu", 3.0));
    }
}

TEST_F(BootAndMenuTest, BackButtonGoesHomeThroughTheLoader) {
    BootToMenu();
    // The loader is asked directly because this screen has no button in the menu.
    LoadingScreenManager::Instance->LoadSceneByName("MenuTest_BackOnly");
    ASSERT_TRUE(RunUntilScene("MenuTest_BackOnly", 3.0));
    ASSERT_TRUE(RunUntilScreenHidden(0.5));

    GameObject* back = FindInActiveScene("Kembali");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetComponentInChildren<TextLabel>()->text(), "Kembali");
    // In the top-left corner.
    Vec2 centre = CentreOf(*back);
    // World y grows upwards, so the top-left corner means x below 480 and y above 810. The centre
    // is kept for the second tap, which must hit the same spot.
    EXPECT_LT(centre.x, 1920.0f / 4);
    EXPECT_GT(centre.y, 1080.0f * 3 / 4);

    TapObject(*back);
    EXPECT_TRUE(LoadingScreenShown());
    // A second tap lands on the loading screen, which covers everything; nothing else starts.
    h.Tap(centre, 0);
    h.Step(kDt);
    h.Step(kDt);
    ASSERT_TRUE(RunUntilScene("MainMenu", 3.0));
    EXPECT_TRUE(RunUntilScreenHidden(0.5));
    // Long enough for a second load to finish if the extra tap had started one; without the wait
    // the last check could pass too early.
    h.Advance(3.0, kDt);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
}

TEST_F(BootAndMenuTest, GoToSceneWithoutTheLoaderLoadsDirectly) {
    ASSERT_TRUE(h.LoadScene("MenuTest_BackOnly"));
    // Boot was not opened, so no loader exists and GoToScene has to load the scene itself.
    EXPECT_FALSE(LoadingScreenManager::Instance);
    h.Step(kDt);
    scenes::GoToScene("MainMenu");
    h.Step(kDt);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");

    // An unknown name must log an error and leave the current scene in place.
    scenes::GoToScene("NoSuchScene");
    h.Step(kDt);
    EXPECT_TRUE(h.Logged(LogLevel::Error, "Failed to load scene NoSuchScene"));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
}

// A double tap on a menu button asks the loader twice; only one load runs.
TEST_F(BootAndMenuTest, DoubleRequestFromTheMenuLoadsOnce) {
    BootToMenu();
    // Both requests come without a frame between them. They name different scenes, so the active
    // scene at the end shows which one ran.
    scenes::GoToScene("MenuTest_BackOnly");
    scenes::GoToScene("MainMenu");
    EXPECT_TRUE(h.Logged(LogLevel::Warning,
                         "[LoadingScreenManager] A scene is already loading; ignored the request for MainMenu."));
    ASSERT_TRUE(RunUntilScene("MenuTest_BackOnly", 3.0));
    h.Advance(3.0, kDt);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MenuTest_BackOnly");
}

// Opening the boot scene again (its loader is already alive) leaves one loader.
TEST_F(BootAndMenuTest, ReloadedBootKeepsTheFirstLoader) {
    BootToMenu();
    // Taken before Boot is loaded again, to tell the first loader from the copy that the second
    // Boot creates.
    LoadingScreenManager* loader = LoadingScreenManager::Instance;
    loader->LoadSceneByName("Boot");
    ASSERT_TRUE(RunUntilScene("Boot", 3.0));
    h.Advance(3.0, kDt);
    EXPECT_EQ(LoadingScreenManager::Instance.get(), loader);
    EXPECT_EQ(GameObject::FindObjectsOfType<LoadingScreenManager>().size(), 1u);
    EXPECT_EQ(GameObject::FindObjectsOfType<Canvas>().size(), 1u);  // the copy's canvas went with it
    EXPECT_FALSE(LoadingScreenShown());
}

}  // namespace
