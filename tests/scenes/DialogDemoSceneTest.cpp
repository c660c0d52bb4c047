/*
 * Plays the dialogue demo scene on a headless 1920 by 1080 screen, driving it by taps alone and
 * reading the outcome from the labels and panels. The fixture registers the scenes, loads this one
 * and steps a frame before looking up the objects that the tests share. Taps on the open field
 * move the dialogue along, while taps at fixed points press its buttons, so those coordinates
 * depend on the screen size and layout.
 */
#include <gtest/gtest.h>

#include "Scripts/Dialog/DialogManager.h"
#include "engine/Backends/Headless/Harness.h"
#include "tests/support/GameHarness.h"
#include "engine/Core/GameObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/TextLabel.h"
#include "scenes/DialogDemoScene.h"
#include "scenes/SceneList.h"

using engine::GameObject;

namespace {

constexpr double kDt = 1.0 / 64;

class DialogDemoSceneTest : public ::testing::Test {
protected:
    pelomar::testing::GameHarness h{1920, 1080};
    GameObject* panel = nullptr;
    GameObject* jeda = nullptr;
    engine::TextLabel* name = nullptr;
    engine::TextLabel* text = nullptr;

    void SetUp() override {
        scenes::RegisterScenes();
        ASSERT_TRUE(h.LoadScene(scenes::kDialogDemoScene));
        h.Step(kDt);
        panel = GameObject::Find("DialogPanel");
        ASSERT_NE(panel, nullptr);
        auto* dm = GameObject::FindObjectOfType<Pelomar::Dialog::DialogManager>();
        ASSERT_NE(dm, nullptr);
        // Taken from the manager because GameObject::Find sees active objects only, and the pause
        // panel isn't due until mid-dialogue.
        jeda = dm->panelJeda;
        ASSERT_NE(jeda, nullptr);
        name = GameObject::Find("Name")->GetComponent<engine::TextLabel>();
        text = GameObject::Find("Text")->GetComponent<engine::TextLabel>();
    }
    // A tap on the play field, away from every button.
    void Tap(engine::Vec2 p = {300, 450}) {
        h.Tap(p);
        h.Step(kDt);
        h.Step(kDt);
    }
};

}  // namespace

TEST_F(DialogDemoSceneTest, PlaysThroughThePauseWithTheLanjutButton) {
    // Played on start: Bima greets, letter by letter.
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_EQ(name->text(), "Bima");
    EXPECT_EQ(text->text(), "Halo, aku <b>Bima</b>!");
    // The line must still be typing here, since a tap then completes it instead of moving on.
    EXPECT_LT(text->visibleCharacterCount(), text->characterCount());

    Tap();  // the whole line
    EXPECT_EQ(text->visibleText(), "Halo, aku Bima!");
    EXPECT_NE(GameObject::Find("ContinueIndicator"), nullptr);
    Tap();
    EXPECT_EQ(name->text(), "Tara");
    // Taps work in pairs: the first completes Tara's line, the second brings up the next speaker.
    Tap();
    Tap();
    EXPECT_EQ(name->text(), "Bima");
    Tap();  // the question is finished: the teacher's pause
    EXPECT_TRUE(jeda->activeInHierarchy());
    // During the pause a tap on the field changes nothing; only the button continues.
    Tap();
    EXPECT_EQ(name->text(), "Bima");

    Tap({1600, 370});  // "Lanjut"
    EXPECT_FALSE(jeda->activeInHierarchy());
    EXPECT_EQ(name->text(), "");  // the narrator
    Tap();
    Tap();
    EXPECT_FALSE(panel->activeInHierarchy());
    EXPECT_TRUE(h.log().empty()) << h.log().front().text;
}

TEST_F(DialogDemoSceneTest, UlangiPlaysTheDialogueAgain) {
    Tap();
    Tap();
    ASSERT_EQ(name->text(), "Tara");
    // One tap on the field would only complete Tara's line, so Bima's name here means a restart.
    Tap({960, 690});  // "Ulangi"
    EXPECT_EQ(name->text(), "Bima");
    EXPECT_TRUE(panel->activeInHierarchy());
}
TEST_F(DialogDemoSceneTest, BimasLinesShowHisPortrait) {
    auto* portrait = GameObject::Find("Portrait")->GetComponent<engine::Image>();
    EXPECT_TRUE(portrait->enabled());
    EXPECT_TRUE(portrait->sprite());
}
