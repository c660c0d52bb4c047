// The flood screen played end to end on the headless harness, as a child plays it: rubbish tapped
// as it comes down, the round's end with its dialogue, the result panel, replay and the way back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Scripts/Dialog/DialogManager.h"
#include "Scripts/Events/GameEventManager.h"
#include "Scripts/MiniGames/FloodCleanup/FallingItem.h"
#include "Scripts/MiniGames/FloodCleanup/FloodCleanupController.h"
#include "Scripts/MiniGames/FloodCleanup/UIWaterSurface.h"
#include "engine/Backends/Headless/Harness.h"
#include "tests/support/GameHarness.h"
#include "engine/Core/GameObject.h"
#include "engine/Platform/SceneManager.h"
#include "engine/UI/Button.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/TextLabel.h"
#include "scenes/content/DialogContent.h"

namespace {

namespace fc = Pelomar::MiniGames::FloodCleanup;
using engine::GameObject;
using engine::Vec2;

constexpr double kDt = 1.0 / 64;

class FloodCleanupSceneTest : public ::testing::Test {
protected:
    pelomar::testing::GameHarness h{1920, 1080};
    fc::FloodCleanupController* game = nullptr;
    std::vector<std::string> bus;
    int busKey = 0;

    void SetUp() override {
        Pelomar::Events::GameEventManager::OnMiniGameSuccess.Subscribe(
            &busKey, [this](const std::string& id) { bus.push_back(id); });
        ASSERT_TRUE(h.LoadScene("FloodCleanup"));
        h.Step(kDt);
        game = GameObject::FindObjectOfType<fc::FloodCleanupController>();
        ASSERT_NE(game, nullptr);
    }

    GameObject* Named(const char* name) const { return GameObject::Find(name); }
    engine::TextLabel* Label(const char* path) const {
        for (GameObject* o : {Named("Waktu"), Named("Skor"), Named("PanelHasil")}) {
            if (!o) continue;
            if (engine::RectTransform* t = o->transform().Find(path)) return t->gameObject().GetComponent<engine::TextLabel>();
        }
        return nullptr;
    }

    // One frame of a child who throws away every piece of rubbish they can see: at most one tap in
    // flight at a time, on rubbish well inside the screen.
    int tapCooldown = 0;
    void PlayFrame() {
        if (tapCooldown > 0) {
            --tapCooldown;
        } else {
            for (fc::FallingItem* item : GameObject::FindObjectsOfType<fc::FallingItem>()) {
                if (item->state() == fc::FallingItem::State::Collected || !item->Data() || !item->Data()->isTrash) continue;
                const Vec2 p = item->transform().position().xy();
                if (p.y > 740 || p.y < 60 || p.x < 80 || p.x > 1840) continue;
                h.Tap(p);
                tapCooldown = 3;
                break;
            }
        }
        h.Step(kDt);
    }

    void TapButton(const char* name) {
        GameObject* b = Named(name);
        ASSERT_NE(b, nullptr) << name;
        h.Tap(b->transform().position().xy());
        h.Step(kDt);
        h.Step(kDt);
        h.Step(kDt);
    }

    // Taps through the closing dialogue until the result panel shows.
    void TapThroughDialogue() {
        GameObject* panel = nullptr;
        for (int i = 0; i < 200; ++i) {
            panel = Named("PanelHasil");
            if (panel && panel->activeInHierarchy()) return;
            h.Tap({960, 200});
            h.Step(kDt);
            h.Step(kDt);
            h.Step(kDt);
        }
        FAIL() << "the result panel never showed";
    }
};

}  // namespace

TEST_F(FloodCleanupSceneTest, ScreenOpensWithEveryPartInPlace) {
    EXPECT_TRUE(h.log().empty()) << h.log().front().text;
    EXPECT_GE(game->itemPool.size(), 6u);
    int trash = 0, other = 0;
    for (const auto& kind : game->itemPool) {
        ASSERT_TRUE(kind);
        EXPECT_FALSE(kind->itemName.empty());
        (kind->isTrash ? trash : other) += 1;
    }
    EXPECT_GT(trash, other);  // most of what falls is rubbish
    EXPECT_GE(other, 3);
    ASSERT_TRUE(game->FloodWaterUI());
    EXPECT_FLOAT_EQ(game->FloodWaterUI()->fillLevel, 1);
    EXPECT_FALSE(game->FloodWaterUI()->raycastTarget);
    EXPECT_TRUE(game->IsPlaying());
    // The remarks' speakers come from the dialogue characters: both children among them.
    for (const char* child : {"Bima", "Tara"}) {
        auto ch = scenes::content::FindDialogCharacter(child);
        ASSERT_TRUE(ch) << child;
        EXPECT_NE(std::find(game->reactionCharacters.begin(), game->reactionCharacters.end(), ch),
                  game->reactionCharacters.end())
            << child;
    }
    ASSERT_TRUE(game->endDialogManager);
    EXPECT_FALSE(game->endDialogManager->playOnStart);
    EXPECT_TRUE(game->winDialog);
    EXPECT_TRUE(game->loseDialog);
    EXPECT_EQ(Label("Angka") != nullptr, true);
    EXPECT_FALSE(Named("PanelHasil"));  // hidden: Find sees active objects only
}

TEST_F(FloodCleanupSceneTest, ChildThrowsAwayTheRubbishWinsAndPlaysAgain) {
    h.Seed(5);
    for (int i = 0; i < 64 * 70 && game->IsPlaying(); ++i) PlayFrame();
    ASSERT_FALSE(game->IsPlaying());
    EXPECT_EQ(bus, (std::vector<std::string>{"FloodCleanup"}));
    EXPECT_GT(game->Score(), 10);
    EXPECT_LT(game->FloodLevel(), 1);
    const int score = game->Score();

    // The win dialogue plays; after it the result panel.
    GameObject* dialogPanel = GameObject::Find("DialogPanel");
    ASSERT_NE(dialogPanel, nullptr);
    TapThroughDialogue();
    engine::TextLabel* title = Label("Kartu/Judul");
    engine::TextLabel* message = Label("Kartu/Pesan");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Hebat!");
    EXPECT_EQ(message->text(), "Kamu membuang " + std::to_string(score) + " sampah.\nLingkungan jadi bersih!");

    // "Main lagi" opens the screen again: a new round from its start.
    TapButton("MainLagi");
    game = GameObject::FindObjectOfType<fc::FloodCleanupController>();
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(Named("PanelHasil"));
    EXPECT_TRUE(game->IsPlaying());
    EXPECT_EQ(game->Score(), 0);
    EXPECT_FLOAT_EQ(game->FloodLevel(), 0.1f);
    EXPECT_EQ(GameObject::Find("Skor")->transform().Find("Angka")->gameObject().GetComponent<engine::TextLabel>()->text(),
              "0");
}

TEST_F(FloodCleanupSceneTest, UntouchedRubbishFloodsTheScreenAndTheMenuIsOneTapAway) {
    for (int i = 0; i < 64 * 70 && game->IsPlaying(); ++i) h.Step(kDt);
    ASSERT_FALSE(game->IsPlaying());
    EXPECT_FLOAT_EQ(game->FloodLevel(), 1);
    EXPECT_TRUE(bus.empty());
    TapThroughDialogue();
    EXPECT_EQ(Label("Kartu/Judul")->text(), "Yah, banjir!");
    TapButton("KeMenu");
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "MainMenu");
}

TEST_F(FloodCleanupSceneTest, BackButtonLeavesForTheMenuDuringARound) {
    h.Advance(2, kDt);
    TapButton("Kembali");
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "MainMenu");
}
