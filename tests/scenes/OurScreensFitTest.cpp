// The menu, the loading screen and the bag game laid out at 4:3, 16:10 and 16:9: every button and
// card wholly on screen, no button over another, with the shared check of tests/support.
#include <gtest/gtest.h>

#include <string>

#include "engine/Core/GameObject.h"
#include "scenes/SiagaBag/SiagaBagScene.h"
#include "scenes/SceneNames.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScreenFit.h"

namespace {

constexpr double kDt = 1.0 / 64;


void CheckFits(std::string_view scene, std::initializer_list<std::string_view> cards) {
    for (const auto& shape : pelomar::testing::kScreenShapes) {
        SCOPED_TRACE(std::string(scene) + " at " + shape.name);
        pelomar::testing::GameHarness h{shape.width, shape.height};
        ASSERT_TRUE(h.LoadScene(scene));
        h.Step(kDt);
        h.Step(kDt);
        for (const std::string& e : pelomar::testing::OffScreen(cards)) ADD_FAILURE() << e;
        for (const std::string& e : pelomar::testing::OverlappingButtons()) ADD_FAILURE() << e;
    }
}

}  // namespace

TEST(OurScreensFit, TheMenu) { CheckFits(scenes::kMainMenuScene, {"Title", "Hint"}); }

TEST(OurScreensFit, TheLoadingScreen) { CheckFits(scenes::kBootScene, {"Title", "Message", "LoadingBar"}); }

TEST(OurScreensFit, TheBagGame) {
    CheckFits(scenes::kSiagaBagScene, {"Judul", "Hint", "Progress", "TasSiaga", "PlayField"});
}
