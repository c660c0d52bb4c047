// The emergency bag screen played through as a child would: taps on the cards, the remarks, the
// packed count, the win dialogue, the win panel and its buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Backends/Headless/Harness.h"
#include "tests/support/GameHarness.h"
#include "engine/Core/GameObject.h"
#include "engine/Media/Sprite.h"
#include "engine/Platform/SceneManager.h"
#include "engine/UI/Image.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/TextLabel.h"
#include "Scripts/MiniGames/SiagaBag/SiagaBagController.h"
#include "Scripts/MiniGames/SiagaBag/SiagaBagItem.h"
#include "scenes/Navigation.h"
#include "scenes/SiagaBag/SiagaBagScene.h"

namespace {

using namespace engine;
using Pelomar::MiniGames::SiagaBag::SiagaBagController;
using Pelomar::MiniGames::SiagaBag::SiagaBagItem;

constexpr double kDt = 1.0 / 64;

class SiagaBagSceneTest : public ::testing::Test {
protected:
    pelomar::testing::GameHarness h{1920, 1080};

    // The second step matters: the cards come into being in the first and have no text on them
    // until they have started themselves.
    void SetUp() override {
        ASSERT_TRUE(h.LoadScene(scenes::kSiagaBagScene));
        // The game lays the cards out as it starts; they write their faces as they start.
        h.Step(kDt);
        h.Step(kDt);
    }

    // The controller's parent holds the whole screen, and the paths in this file start from it. It
    // is searched for on each call, so it is also right after the scene has been loaded again.
    RectTransform& Root() const {
        return GameObject::FindObjectOfType<SiagaBagController>()->gameObject().parent()->transform();
    }
    RectTransform* At(std::string_view path) const { return Root().Find(path); }
    // The path must exist, as the result of At is used unchecked.
    TextLabel* Label(std::string_view path) const { return At(path)->gameObject().GetComponent<TextLabel>(); }

    // Searches the whole screen and not only the field, so cards already in the bag are found too.
    std::vector<SiagaBagItem*> Cards() const {
        std::vector<SiagaBagItem*> out;
        for (auto* c : Root().gameObject().GetComponentsInChildren<SiagaBagItem>()) out.push_back(c);
        return out;
    }
    // Splits the cards by their item's own flag, so the tests need not know which items belong in
    // the bag.
    std::vector<SiagaBagItem*> Cards(bool important) const {
        std::vector<SiagaBagItem*> out;
        for (auto* c : Cards()) {
            if (c->Data()->isImportant == important) out.push_back(c);
        }
        return out;
    }

    void TapAt(Vec2 p) {
        h.Tap(p);
        h.Step(kDt);
        h.Step(kDt);
    }
    // The position is read at the moment of the tap, so it holds for a card that has moved.
    void TapCard(const SiagaBagItem* card) { TapAt(card->transform().position()); }
    void TapButton(std::string_view path) { TapAt(At(path)->position()); }
};

TEST_F(SiagaBagSceneTest, OpensWithTheItemsOnTheFieldAndNothingPacked) {
    const auto cards = Cards();
    // Nine cards, seven of them important, leaves two that do not belong.
    ASSERT_EQ(cards.size(), 9u);
    EXPECT_EQ(Cards(true).size(), 7u);
    for (auto* c : cards) {
        EXPECT_EQ(c->transform().parent(), At("PlayField"));
        EXPECT_FALSE(c->Data()->reaction.empty()) << c->Data()->itemName << " has something to say";
        // Every card shows a picture: drawn, or an emoji on the plain card.
        const bool drawn = static_cast<bool>(c->Data()->sprite);
        const std::string emoji = c->transform().Find("Gambar")->gameObject().GetComponent<TextLabel>()->text();
        // True when exactly one of the two is there. A drawn card with an emoji gives true != true
        // and fails, and a card with neither gives false != false and fails too.
        EXPECT_TRUE(drawn != !emoji.empty()) << c->Data()->itemName;
        EXPECT_EQ(c->transform().Find("Nama")->gameObject().GetComponent<TextLabel>()->text(), c->Data()->itemName);
    }
    EXPECT_EQ(Label("Progress/Angka")->text(), "0/7");
    EXPECT_FALSE(At("Bubble")->gameObject().activeSelf());
    EXPECT_FALSE(At("PanelMenang")->gameObject().activeSelf());
    // The screen must open without a single error in the log. Lower levels are let through.
    for (const auto& line : h.log()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

TEST_F(SiagaBagSceneTest, TappingAThingThatDoesNotBelongBouncesItAndTheyExplainWhy) {
    SiagaBagItem* toy = Cards(false).front();
    const Vec2 rest = toy->transform().anchoredPosition;
    TapCard(toy);
    EXPECT_TRUE(At("Bubble")->gameObject().activeSelf());
    EXPECT_EQ(Label("Bubble/Nama")->text(), toy->Data()->reaction[0].speaker);
    EXPECT_EQ(Label("Bubble/Reaksi")->text(), toy->Data()->reaction[0].text);
    EXPECT_EQ(Label("Progress/Angka")->text(), "0/7");
    // Time for the bounce to finish. The card must then be exactly where it rested, still on the
    // field.
    h.Advance(0.5, kDt);
    EXPECT_EQ(toy->transform().anchoredPosition, rest);
    EXPECT_EQ(toy->transform().parent(), At("PlayField"));
}

TEST_F(SiagaBagSceneTest, PackingEveryImportantItemWinsAndThePanelPlaysAgain) {
    // Collected once before packing. The same card objects move from the field to the bag, so the
    // pointers stay good throughout the loop.
    const auto important = Cards(true);
    int packed = 0;
    for (SiagaBagItem* card : important) {
        TapCard(card);
        ++packed;
        // The count and the remark are checked straight after the tap, the move into the bag only
        // after half a second. The first tap must show "1/7" at once.
        EXPECT_EQ(Label("Progress/Angka")->text(), std::to_string(packed) + "/7");
        EXPECT_EQ(Label("Bubble/Reaksi")->text(), card->Data()->reaction[0].text);
        h.Advance(0.5, kDt);
        EXPECT_EQ(card->transform().parent(), At("TasSiaga")) << card->Data()->itemName << " is in the bag";
    }

    // The win dialogue is up, spoken by the characters.
    GameObject& panel = At("Dialog/DialogPanel")->gameObject();
    // activeInHierarchy also takes the parents into account, so the panel does not count as up
    // while "Dialog" around it is off.
    ASSERT_TRUE(panel.activeInHierarchy());
    EXPECT_EQ(Label("Dialog/DialogPanel/Box/Name")->text(), "Tara");
    EXPECT_FALSE(At("Bubble")->gameObject().activeSelf()) << "the dialogue takes over from the remarks";
    EXPECT_FALSE(At("PanelMenang")->gameObject().activeSelf());

    // Taps on the dialogue box finish each line and go on, until the dialogue ends.
    const Vec2 box = At("Dialog/DialogPanel/Box")->position();
    // The limit of 20 taps keeps a dialogue that never ends from hanging the test. The assertion
    // after the loop then fails instead.
    for (int i = 0; i < 20 && panel.activeInHierarchy(); ++i) TapAt(box);
    ASSERT_FALSE(panel.activeInHierarchy());
    ASSERT_TRUE(At("PanelMenang")->gameObject().activeSelf());

    // Once the last remarks are over, taps on the cards left on the field do nothing any more.
    h.Advance(6, kDt);
    // The bubble must be gone before the tap, or its absence afterwards would say nothing about
    // what the tap did.
    ASSERT_FALSE(At("Bubble")->gameObject().activeSelf());
    SiagaBagItem* toy = Cards(false).front();
    const Vec2 rest = toy->transform().anchoredPosition;
    TapCard(toy);
    EXPECT_FALSE(At("Bubble")->gameObject().activeSelf());
    EXPECT_EQ(toy->transform().anchoredPosition, rest);

    TapButton("PanelMenang/Kartu/MainLagi");
    h.Step(kDt);
    // The name was the same before the tap, so it does not prove a restart by itself. The count
    // back at zero and the cards back on the field do.
    EXPECT_EQ(SceneManager::GetActiveScene().name, scenes::kSiagaBagScene);
    EXPECT_EQ(Label("Progress/Angka")->text(), "0/7") << "a fresh game";
    EXPECT_FALSE(At("PanelMenang")->gameObject().activeSelf());
    // Cards() is called again because the earlier pointers belong to the scene that was replaced.
    for (SiagaBagItem* card : Cards()) EXPECT_EQ(card->transform().parent(), At("PlayField"));
}

TEST_F(SiagaBagSceneTest, BackButtonGoesToTheMenu) {
    TapButton("Kembali");
    // Leaves time for the change of scene, which is not over within the tap's two steps.
    h.Advance(3, kDt);
    EXPECT_EQ(SceneManager::GetActiveScene().name, scenes::kMainMenuScene);
}

}  // namespace
