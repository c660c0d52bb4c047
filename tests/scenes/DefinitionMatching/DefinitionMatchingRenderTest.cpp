// Draws the matching screen offscreen with the software renderer: a matched pair joined by a green
// line between the knobs, a line being dragged in the line colour over the board, and the cards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Backends/Sdl/SdlApp.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/RectTransform.h"
#include "Scripts/MiniGames/DefinitionMatching/MatchingGameController.h"
#include "Scripts/MiniGames/DefinitionMatching/UIDefinitionNode.h"
#include "Scripts/MiniGames/DefinitionMatching/UITermNode.h"
#include "scenes/DefinitionMatching/DefinitionMatchingScene.h"
#include "scenes/SceneList.h"
#include "tests/support/Offscreen.h"

using namespace engine;
using namespace Pelomar::MiniGames::DefinitionMatching;

namespace {

// Window and harness share one size, so a point in the layout can be used directly as a pixel of
// the picture.
constexpr int kW = 1280, kH = 800;
constexpr double kDt = 1.0 / 64;

Vec2 At(const RectTransform& rt) {
    const Vec3 p = rt.position();
    return {p.x, p.y};
}

// Wide colour bands instead of exact values, so blended pixels still count. The two cannot both
// match: green needs red below 120, pink needs it above 170. For example (230, 60, 130) is pink,
// while (230, 60, 60) fails on blue.
bool Green(Color32 c) { return c.g > 140 && c.r < 120 && c.b < 120; }
bool LinePink(Color32 c) { return c.r > 170 && c.g < 110 && c.b > 100 && c.b < 170; }

class DefinitionMatchingRender : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app.Open(pelomar::testing::OffscreenWindow(kW, kH)));
        scenes::RegisterScenes();
        // The draws must be scripted before the scene loads and the first frames deal the round.
        // With eight zeros each run shows the same pairs.
        h.ScriptRandom(std::vector<float>(8, 0.0f));
        ASSERT_TRUE(h.LoadScene(scenes::kDefinitionMatchingScene));
        h.Step(kDt);
        h.Step(kDt);
        game = GameObject::FindObjectOfType<MatchingGameController>();
        ASSERT_NE(game, nullptr);
    }
    // Refreshes the picture that Pixel() reads, so it has to run after the last change and before
    // any pixel check. With PELOMAR_SHOTS set, the picture is also saved there under the test's
    // name.
    void Draw() {
        app.RunFrames(2);
        shot = app.Capture();
        if (const char* dir = std::getenv("PELOMAR_SHOTS")) {
            shot.SavePng(std::string(dir) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
        }
    }
    UIDefinitionNode* DefinitionFor(const std::string& id) const {
        for (auto* d : GameObject::FindObjectsOfType<UIDefinitionNode>()) {
            if (d->assignedId() == id) return d;
        }
        return nullptr;
    }
    // Fractions are cut off, and the point has to lie inside the picture.
    Color32 Pixel(Vec2 p) const { return shot.At(static_cast<int>(p.x), static_cast<int>(p.y)); }

    engine::testing::Harness h{kW, kH};
    SdlApp app;
    Screenshot shot;
    MatchingGameController* game = nullptr;
};

TEST_F(DefinitionMatchingRender, AMatchedLineIsGreenAndADraggedOneShowsOverTheBoard) {
    std::vector<UITermNode*> terms;
    for (auto* t : GameObject::FindObjectsOfType<UITermNode>()) terms.push_back(t);
    ASSERT_EQ(terms.size(), 4u);
    // The first term goes to its meaning, the second is held half way to the last definition.
    UITermNode* first = terms[0];
    UIDefinitionNode* meaning = DefinitionFor(first->assignedId());
    h.Drag(At(first->transform()), At(meaning->transform()), 4, kDt);
    ASSERT_TRUE(first->isMatched());

    const Vec2 held = At(terms[1]->transform()) + Vec2{420, -150};
    // No release yet: the line must still be held when the picture is taken, so Release() comes
    // only after Draw() and the checks.
    h.Press(At(terms[1]->transform()));
    h.Step(kDt);
    h.Move(held);
    h.Step(kDt);
    Draw();

    const Vec2 a = At(*first->connectionAnchor);
    const Vec2 b = At(*meaning->connectionAnchor);
    EXPECT_TRUE(Green(Pixel((a + b) * 0.5f))) << "the matched line between the knobs";
    const Vec2 start = At(*terms[1]->connectionAnchor);
    // Sixty per cent of the way from the knob to the pointer falls on the open stretch of the
    // line, away from both of its ends.
    const Vec2 mid = start + (held - start) * 0.6f;
    EXPECT_TRUE(LinePink(Pixel(mid))) << "the line being dragged";
    h.Release(held);
    h.Step(kDt);
}

TEST_F(DefinitionMatchingRender, TheWinPanelShowsOverTheFullBoard) {
    for (auto* t : GameObject::FindObjectsOfType<UITermNode>()) {
        h.Drag(At(t->transform()), At(DefinitionFor(t->assignedId())->transform()), 4, kDt);
    }
    ASSERT_EQ(game->matchCount(), 4);
    // Long enough for the celebration to finish and the win panel to open, so the picture shows
    // the panel alone over the board.
    h.Advance(2.5, kDt);
    Draw();
    RectTransform* again = game->gameObject().parent()->transform().Find("PanelMenang/Kartu/MainLagi");
    ASSERT_NE(again, nullptr);
    // Samples the button's face 100 pixels to the left of its position. A matched line or card
    // drawn above the panel would not be this button's green by design, only by chance.
    EXPECT_TRUE(Green(Pixel(At(*again) + Vec2{-100, 0}))) << "the replay button is on top";
}

}  // namespace
