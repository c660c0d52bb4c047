// The flood screen as a five-year-old meets it: what it says aloud, the answer to every tap at the
// object, a band along the top that nothing covers, names that never print over each other, a
// fresh round on replay, one box at a time at the end, and every button whole at 4:3, 16:10 and
// 16:9.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Scripts/Dialog/DialogManager.h"
#include "Scripts/MiniGames/FloodCleanup/FallingItem.h"
#include "Scripts/MiniGames/FloodCleanup/FloodCleanupController.h"
#include "Scripts/MiniGames/FloodCleanup/UIWaterSurface.h"
#include "engine/UI/RectMask.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/RectTransform.h"
#include "engine/Platform/SceneManager.h"
#include "engine/UI/Image.h"
#include "engine/UI/TextLabel.h"
#include "scenes/Celebration.h"
#include "scenes/FloodCleanup/FloodCleanupScene.h"
#include "scenes/ItemCardFace.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScreenFit.h"

namespace {

namespace fc = Pelomar::MiniGames::FloodCleanup;
using engine::AudioEvent;
using engine::GameObject;
using engine::Rect;
using engine::Vec2;
using pelomar::testing::ScreenRectOf;

constexpr double kDt = 1.0 / 64;

class FloodCleanupChildTest : public ::testing::Test {
protected:
    pelomar::testing::GameHarness h{1920, 1080};
    fc::FloodCleanupController* game = nullptr;

    void Open() {
        ASSERT_TRUE(h.LoadScene(scenes::kFloodCleanupScene));
        h.Step(kDt);
        game = GameObject::FindObjectOfType<fc::FloodCleanupController>();
        ASSERT_NE(game, nullptr);
    }
    void SetUp() override {
        h.Seed(4);
        Open();
    }

    int Count(AudioEvent::Kind kind, const std::string& clip) const {
        return static_cast<int>(std::count_if(h.audio().begin(), h.audio().end(), [&](const AudioEvent& e) {
            return e.kind == kind && e.clip.find(clip) != std::string::npos;
        }));
    }

    // The first object of the kind asked for that is wholly inside the play field.
    fc::FallingItem* Visible(bool trash) const {
        const Rect field = ScreenRectOf(game->playField->gameObject());
        for (fc::FallingItem* item : GameObject::FindObjectsOfType<fc::FallingItem>()) {
            if (item->state() == fc::FallingItem::State::Collected || !item->Data() || item->Data()->isTrash != trash)
                continue;
            const Rect r = ScreenRectOf(item->gameObject());
            if (r.x >= field.x && r.xMax() <= field.xMax() && r.y >= field.y && r.yMax() <= field.yMax()) return item;
        }
        return nullptr;
    }
    fc::FallingItem* WaitFor(bool trash) {
        for (int i = 0; i < 64 * 30; ++i) {
            if (fc::FallingItem* item = Visible(trash)) return item;
            h.Step(kDt);
        }
        return nullptr;
    }
};

}  // namespace

TEST_F(FloodCleanupChildTest, TheHintIsSpokenAsTheScreenOpensAndTheSpeakerSaysItAgain) {
    GameObject* hint = GameObject::Find("Hint");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->transform().Find("HintText")->gameObject().GetComponent<engine::TextLabel>()->text(),
              "Ketuk sampahnya! Ikan, bebek, tanaman, sepatu, dan buku jangan dibuang.");
    EXPECT_EQ(Count(AudioEvent::Kind::Play, "flood_hint_1"), 1);
    h.Advance(6, kDt);
    h.Tap(hint->transform().Find("HintSpeaker")->position().xy());
    h.Step(kDt);
    h.Step(kDt);
    EXPECT_EQ(Count(AudioEvent::Kind::Play, "flood_hint_1"), 2);
}

TEST_F(FloodCleanupChildTest, ARightTapIsRewardedAndAWrongOneGetsASoftSignAtOnceAtTheObject) {
    fc::FallingItem* rubbish = WaitFor(true);
    ASSERT_NE(rubbish, nullptr);
    const Vec2 at = rubbish->transform().position().xy();
    h.Tap(at);
    h.Step(kDt);
    h.Step(kDt);
    // In the frame of the tap, long before the object reaches the bin.
    GameObject* right = GameObject::Find("Benar");
    ASSERT_NE(right, nullptr);
    EXPECT_LT((right->transform().position().xy() - at).magnitude(), 120);
    EXPECT_EQ(right->transform().Find("Plus")->gameObject().GetComponent<engine::TextLabel>()->text(), "+1");
    EXPECT_EQ(Count(AudioEvent::Kind::OneShot, "Benar"), 1);
    EXPECT_EQ(Count(AudioEvent::Kind::OneShot, "Ups"), 0);

    fc::FallingItem* keep = WaitFor(false);
    ASSERT_NE(keep, nullptr);
    const Vec2 there = keep->transform().position().xy();
    h.Tap(there);
    h.Step(kDt);
    h.Step(kDt);
    GameObject* wrong = GameObject::Find("Salah");
    ASSERT_NE(wrong, nullptr);
    EXPECT_LT((wrong->transform().position().xy() - there).magnitude(), 120);
    EXPECT_EQ(Count(AudioEvent::Kind::OneShot, "Ups"), 1);
    // The object itself turns reddish as it flies.
    const engine::Color tint = keep->GetComponent<engine::Image>()->color();
    EXPECT_LT(tint.g, 0.8f);
    // Both signs go by themselves and never take a tap.
    h.Advance(1.2, kDt);
    EXPECT_EQ(GameObject::Find("Benar"), nullptr);
    EXPECT_EQ(GameObject::Find("Salah"), nullptr);
}

// A whole round left alone at the highest water: no object is ever drawn over the band with the
// title, the way back, the counters, the meter, the hint and the bubble; the bubble sits in the band.
TEST_F(FloodCleanupChildTest, NothingOfThePlayReachesIntoTheBand) {
    GameObject* band = GameObject::Find("Kepala");
    ASSERT_NE(band, nullptr);
    const Rect b = ScreenRectOf(*band);
    const Rect field = ScreenRectOf(game->playField->gameObject());
    EXPECT_LE(field.yMax(), b.y + 0.5f);
    for (int i = 0; i < 64 * 70 && game->IsPlaying(); ++i) {
        h.Step(kDt);
        if (GameObject* bubble = GameObject::Find("BubbleReaksi")) {
            const Rect r = ScreenRectOf(*bubble);
            EXPECT_GE(r.y, b.y - 0.5f) << "frame " << i;
        }
    }
    // The play field clips what it holds: objects show only inside it, and the water tops out at its
    // top edge, under the band.
    EXPECT_NE(game->playField->gameObject().parent()->GetComponent<engine::RectMask>(), nullptr);
    const Rect water = ScreenRectOf(game->FloodWaterUI()->gameObject());
    EXPECT_LE(water.yMax(), b.y + 1);
}

TEST_F(FloodCleanupChildTest, TheNamesOfFloatingObjectsNeverPrintOverEachOther) {
    int checked = 0;
    for (int i = 0; i < 64 * 50 && game->IsPlaying(); ++i) {
        h.Step(kDt);
        std::vector<Rect> names;
        for (scenes::ItemCardFace* face : GameObject::FindObjectsOfType<scenes::ItemCardFace>()) {
            if (!face->nameLabel || !face->nameLabel->enabled() || face->nameLabel->text().empty()) continue;
            names.push_back(ScreenRectOf(face->nameLabel->gameObject()));
        }
        for (std::size_t a = 0; a < names.size(); ++a) {
            for (std::size_t c = a + 1; c < names.size(); ++c) {
                const bool apart = names[a].xMax() <= names[c].x || names[c].xMax() <= names[a].x ||
                                   names[a].yMax() <= names[c].y || names[c].yMax() <= names[a].y;
                EXPECT_TRUE(apart) << "frame " << i;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 50);  // the round had many objects on screen at once
}

TEST_F(FloodCleanupChildTest, MainLagiStartsAFreshRoundWithNothingLeftOfTheLastOne) {
    game->gameDuration = 8;
    game->StartGame();
    while (game->IsPlaying()) h.Step(kDt);
    ASSERT_GT(GameObject::FindObjectsOfType<fc::FallingItem>().size(), 1u);
    for (int i = 0; i < 400 && !GameObject::Find("PanelHasil"); ++i) {
        h.Tap({960, 200});
        h.Step(kDt);
        h.Step(kDt);
    }
    GameObject* again = GameObject::Find("MainLagi");
    ASSERT_NE(again, nullptr);
    h.Tap(again->transform().position().xy());
    for (int i = 0; i < 4; ++i) h.Step(kDt);
    game = GameObject::FindObjectOfType<fc::FloodCleanupController>();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->IsPlaying());
    EXPECT_EQ(game->Score(), 0);
    EXPECT_FLOAT_EQ(game->FloodLevel(), game->startFloodLevel);
    // Only what the new round has spawned so far: one object, above the field still.
    EXPECT_EQ(GameObject::FindObjectsOfType<fc::FallingItem>().size(), 1u);
    EXPECT_EQ(GameObject::Find("PanelHasil"), nullptr);
}

TEST_F(FloodCleanupChildTest, TheClosingDialogueHidesTheBubbleAndAWinIsCelebrated) {
    // A remark on screen as the round is won.
    game->gameDuration = 12;
    game->StartGame();
    for (int i = 0; i < 64 * 14 && game->IsPlaying(); ++i) {
        if (fc::FallingItem* r = Visible(true)) h.Tap(r->transform().position().xy());
        h.Step(kDt);
        h.Step(kDt);
    }
    ASSERT_FALSE(game->IsPlaying());
    ASSERT_GT(game->Score(), 0);
    EXPECT_NE(GameObject::FindObjectOfType<scenes::Celebration>(), nullptr);
    h.Step(kDt);
    ASSERT_NE(GameObject::Find("DialogPanel"), nullptr);
    EXPECT_EQ(GameObject::Find("BubbleReaksi"), nullptr);
}

TEST(FloodCleanupFit, EveryButtonAndCardIsWhollyOnScreenAtEachShape) {
    for (const auto& shape : pelomar::testing::kScreenShapes) {
        SCOPED_TRACE(shape.name);
        pelomar::testing::GameHarness h{shape.width, shape.height};
        ASSERT_TRUE(h.LoadScene(scenes::kFloodCleanupScene));
        h.Step(kDt);
        for (const std::string& e : pelomar::testing::OffScreen(
                 {"Judul", "Waktu", "Skor", "Banjir", "Hint", "TempatSampah", "Kembali"}))
            ADD_FAILURE() << e;
        for (const std::string& e : pelomar::testing::OverlappingButtons()) ADD_FAILURE() << e;
        // The result card and its buttons too.
        auto* game = GameObject::FindObjectOfType<fc::FloodCleanupController>();
        game->winDialog = {};
        game->loseDialog = {};
        game->gameDuration = 1;
        game->StartGame();
        h.Advance(1.2, kDt);
        ASSERT_NE(GameObject::Find("PanelHasil"), nullptr);
        for (const std::string& e : pelomar::testing::OffScreen({"Kartu"})) ADD_FAILURE() << e;
        for (const std::string& e : pelomar::testing::OverlappingButtons()) ADD_FAILURE() << e;
    }
}
