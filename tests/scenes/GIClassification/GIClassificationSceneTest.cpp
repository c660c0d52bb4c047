// The food sorting screen played through as a child would: cards dragged onto the zones, the
// check button, the feedback popup page by page, the win panel and its buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/GameObject.h"
#include "engine/Platform/SceneManager.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/TextLabel.h"
#include "Scripts/Events/GameEventManager.h"
#include "Scripts/MiniGames/GIClassification/DraggableFoodItem.h"
#include "Scripts/MiniGames/GIClassification/GIMiniGameController.h"
#include "Scripts/MiniGames/GIClassification/UIDropZone.h"
#include "scenes/Celebration.h"
#include "scenes/GIClassification/GIClassificationScene.h"
#include "scenes/SceneList.h"
#include "scenes/SceneNames.h"

namespace {

using namespace engine;
using namespace Pelomar::MiniGames::GIClassification;

// A power of two, so a double holds it exactly and 64 steps add up to exactly one second.
constexpr double kDt = 1.0 / 64;

// Counts over the whole record, not since the last call, so expected numbers grow as a test goes
// on. The clip name must match in full.
std::size_t Count(const std::vector<AudioEvent>& record, AudioEvent::Kind kind, std::string_view clip) {
    return static_cast<std::size_t>(std::count_if(
        record.begin(), record.end(), [&](const AudioEvent& e) { return e.kind == kind && e.clip == clip; }));
}

// Corners 0 and 2 lie diagonally opposite, so their mean is the middle: (100, 200) and (300, 260)
// give (200, 230).
Vec2 Centre(const RectTransform& t) {
    const auto c = t.GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

// Helpers look objects up afresh on each call, so they still work after the scene has been loaded
// again. Pointers kept from before a reload belong to the old screen and must not be used.
class GIClassificationSceneTest : public ::testing::Test {
protected:
    engine::testing::Harness h{1920, 1080};

    void SetUp() override {
        scenes::RegisterScenes();
        ASSERT_TRUE(h.LoadScene(scenes::kGIClassificationScene));
        // The game makes the cards as it starts; they write their faces as they start.
        h.Step(kDt);
        h.Step(kDt);
    }

    GIMiniGameController* Game() const { return GameObject::FindObjectOfType<GIMiniGameController>(); }
    // Paths given to the helpers start at the controller's parent, so a scene with a controller
    // must be loaded first.
    RectTransform& Root() const { return Game()->gameObject().parent()->transform(); }
    RectTransform* At(std::string_view path) const { return Root().Find(path); }
    // The path must exist, as the result of At is used unchecked.
    TextLabel* Label(std::string_view path) const { return At(path)->gameObject().GetComponent<TextLabel>(); }
    // Asks about the parents too: a label inside a closed popup counts as not shown.
    bool Shown(std::string_view path) const { return At(path)->gameObject().activeInHierarchy(); }

    // Borrowed pointers, in the order the controller made the cards; the feedback pages are
    // expected in that same order.
    std::vector<DraggableFoodItem*> Cards() const {
        std::vector<DraggableFoodItem*> out;
        for (const auto& c : Game()->spawnedItems()) out.push_back(c.get());
        return out;
    }
    // Anything other than LowGI maps to the high zone, so this suits only foods with a true class.
    RectTransform* ZoneFor(GICategory c) const { return At(c == GICategory::LowGI ? "ZonaRendah" : "ZonaTinggi"); }
    RectTransform* OtherZone(GICategory c) const { return At(c == GICategory::LowGI ? "ZonaTinggi" : "ZonaRendah"); }

    // Drags from centre to centre, so cards sent to one zone are dropped on the same point. The
    // extra step lets the game run once more after the release.
    void DragTo(const DraggableFoodItem* card, const RectTransform* zone) {
        h.Drag(Centre(card->transform()), Centre(*zone), 5, kDt);
        h.Step(kDt);
    }
    // Two steps follow the tap, so that its effects have run before the caller looks at the
    // screen.
    void TapAt(Vec2 p) {
        h.Tap(p);
        h.Step(kDt);
        h.Step(kDt);
    }
    void TapButton(std::string_view path) { TapAt(Centre(*At(path))); }
};

// Checks the fresh board: eight cards in the tray with their faces written, both zones with the
// right class and title, and both panels closed.
TEST_F(GIClassificationSceneTest, OpensWithFourFoodsOfEachClassInTheTrayAndSpeaksTheHint) {
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 8u);
    int low = 0;
    for (auto* c : cards) {
        const auto& food = *c->ItemData();
        low += food.correctCategory == GICategory::LowGI ? 1 : 0;
        EXPECT_EQ(c->transform().parent(), At("Nampan"));
        EXPECT_EQ(c->transform().Find("Nama")->gameObject().GetComponent<TextLabel>()->text(), food.itemName);
        // Every card shows a picture: drawn, or an emoji on the plain card.
        const std::string emoji = c->transform().Find("Emoji")->gameObject().GetComponent<TextLabel>()->text();
        // An exclusive or again: a drawn picture or an emoji, but not both.
        EXPECT_TRUE(static_cast<bool>(food.itemImage) != !emoji.empty()) << food.itemName;
    }
    EXPECT_EQ(low, 4);
    EXPECT_EQ(Label("ZonaRendah/Judul")->text(), "Indeks Glikemik Rendah");
    EXPECT_EQ(Label("ZonaTinggi/Judul")->text(), "Indeks Glikemik Tinggi");
    EXPECT_EQ(At("ZonaRendah")->gameObject().GetComponent<UIDropZone>()->zoneCategory, GICategory::LowGI);
    EXPECT_EQ(At("ZonaTinggi")->gameObject().GetComponent<UIDropZone>()->zoneCategory, GICategory::HighGI);
    EXPECT_EQ(Label("Periksa/Text")->text(), "Periksa");
    EXPECT_FALSE(Shown("Umpan Balik"));
    EXPECT_FALSE(Shown("PanelMenang"));
    // Exactly one, so a hint started twice would fail as well.
    EXPECT_EQ(Count(h.audio(), AudioEvent::Kind::Play, "gi_hint_1"), 1u) << "the instruction is spoken";
    EXPECT_FALSE(Label("Hint/HintText")->text().empty());
}

// One card goes to the wrong zone, one to the right zone and six stay in the tray. The check must
// therefore report 1/8 and explain seven foods.
TEST_F(GIClassificationSceneTest, EachMistakeIsExplainedOnItsOwnPageWithASoftSound) {
    const auto cards = Cards();
    DraggableFoodItem* wrong = cards[0];
    DraggableFoodItem* right = cards[1];
    // The zones are picked from each card's own class, so the test does not depend on which foods
    // were dealt first.
    DragTo(wrong, OtherZone(wrong->ItemData()->correctCategory));
    DragTo(right, ZoneFor(right->ItemData()->correctCategory));
    // Makes sure that the drop took hold before the check button is tapped; otherwise the score
    // below would fail for another reason.
    ASSERT_EQ(right->CurrentZone().get(),
              ZoneFor(right->ItemData()->correctCategory)->gameObject().GetComponent<UIDropZone>());

    TapButton("Periksa");
    EXPECT_TRUE(h.Logged("[GIMiniGame] Validation complete. 1/8 correct."));
    EXPECT_EQ(wrong->transform().parent(), At("Nampan")) << "the wrong card is back in the tray";
    ASSERT_TRUE(Shown("Umpan Balik"));

    // Seven pages: the wrong card, then the six left in the tray, in the order they were made.
    std::vector<DraggableFoodItem*> explained;
    // Leaves out the one right card and keeps the order of making, which is the order of the
    // pages.
    for (auto* c : cards) {
        if (c != right) explained.push_back(c);
    }
    for (std::size_t i = 0; i < explained.size(); ++i) {
        const auto& food = *explained[i]->ItemData();
        // Stops at the first missing page, and the index tells which one it was.
        ASSERT_TRUE(Shown("Umpan Balik")) << i;
        EXPECT_EQ(Label("Umpan Balik/Kartu/Nama")->text(), food.itemName);
        const char* word = food.correctCategory == GICategory::LowGI ? "Rendah" : "Tinggi";
        EXPECT_EQ(Label("Umpan Balik/Kartu/Catatan")->text(), "Ayuk coba lagi, kamu dapat menaruh " + food.itemName +
                                                                  " di indeks glikemik " + word + "!\n\n" +
                                                                  food.educationalNote);
        // The picture is the food's drawn one, or its emoji where it has none.
        auto* picture = At("Umpan Balik/Kartu/Gambar")->gameObject().GetComponent<Image>();
        const std::string emoji = Label("Umpan Balik/Kartu/Emoji")->text();
        EXPECT_EQ(picture->enabled(), static_cast<bool>(food.itemImage)) << food.itemName;
        EXPECT_EQ(emoji.empty(), static_cast<bool>(food.itemImage)) << food.itemName;
        // The count runs over the whole game, so page i must bring it to i + 1. The first page has
        // sounded once before any tap on Lanjut, and the seventh makes it seven.
        EXPECT_EQ(Count(h.audio(), AudioEvent::Kind::OneShot, "Ups"), i + 1) << "one soft sound per page";
        // Turns to the next page; after the seventh page the same button closes the popup.
        TapButton("Umpan Balik/Kartu/Lanjut");
    }
    EXPECT_FALSE(Shown("Umpan Balik"));
    // Closing the last page must not bring up the win panel, since the board is not solved.
    EXPECT_FALSE(Shown("PanelMenang"));
}

// Sorts the eight cards by their true class, checks, then plays again. After the replay the cards
// and panels are looked up anew, because the old pointers went with the old screen.
TEST_F(GIClassificationSceneTest, AFullRightBoardCelebratesAndPlaysAgainWithFreshCards) {
    for (auto* c : Cards()) DragTo(c, ZoneFor(c->ItemData()->correctCategory));
    TapButton("Periksa");
    EXPECT_TRUE(h.Logged("[GIMiniGame] PERFECT SCORE! Triggering The Molecule Mapper Badge."));
    ASSERT_TRUE(Shown("PanelMenang"));
    EXPECT_EQ(Label("PanelMenang/Kartu/Judul")->text(), "Hebat!");
    EXPECT_NE(GameObject::FindObjectOfType<scenes::Celebration>(), nullptr);
    // The win panel comes alone: with nothing to explain, the feedback popup stays closed.
    EXPECT_FALSE(Shown("Umpan Balik"));

    TapButton("PanelMenang/Kartu/MainLagi");
    h.Step(kDt);
    h.Step(kDt);
    // The scene has the same name before and after, so this alone proves no reload; the closed win
    // panel and the eight cards back in the tray do.
    EXPECT_EQ(SceneManager::GetActiveScene().name, scenes::kGIClassificationScene);
    EXPECT_FALSE(Shown("PanelMenang"));
    ASSERT_EQ(Cards().size(), 8u) << "one fresh set of cards";
    for (auto* c : Cards()) EXPECT_EQ(c->transform().parent(), At("Nampan"));
    // The old screen's listener left the bus with it.
    EXPECT_EQ(Pelomar::Events::GameEventManager::OnMiniGameSuccess.listenerCount(), 1u);
}

TEST_F(GIClassificationSceneTest, BackButtonGoesToTheMenu) {
    TapButton("Kembali");
    // Leaves three seconds of frames for the change of scene, which need not be over right after
    // the tap.
    h.Advance(3, kDt);
    EXPECT_EQ(SceneManager::GetActiveScene().name, scenes::kMainMenuScene);
}

// Every button, the popup's and the win panel's too, lies fully on the screen at 4:3, 16:10 and
// 16:9, and the cards in the tray and the zones as well.
TEST(GIClassificationSceneLayout, EverythingTheChildTouchesIsOnTheScreen) {
    for (Vec2 size : {Vec2{800, 600}, Vec2{1280, 800}, Vec2{1920, 1080}}) {
        engine::testing::Harness h{static_cast<int>(size.x), static_cast<int>(size.y)};
        scenes::RegisterScenes();
        ASSERT_TRUE(h.LoadScene(scenes::kGIClassificationScene));
        h.Step(kDt);
        h.Step(kDt);
        auto* game = GameObject::FindObjectOfType<GIMiniGameController>();
        GameObject& root = *game->gameObject().parent();
        std::vector<const RectTransform*> targets;
        // The true asks for inactive objects as well; without it the buttons of the closed popup
        // and win panel would be skipped.
        for (auto* b : root.GetComponentsInChildren<Button>(true)) targets.push_back(&b->transform());
        for (auto* z : root.GetComponentsInChildren<UIDropZone>(true)) targets.push_back(&z->transform());
        for (const auto& c : game->spawnedItems()) targets.push_back(&c->transform());
        // Guards against a lookup that finds too little and lets the loop below pass on nothing.
        // With two zones and eight cards, 16 asks for at least six buttons.
        EXPECT_GE(targets.size(), 16u);
        for (const RectTransform* t : targets) {
            for (const Vec3& corner : t->GetWorldCorners()) {
                // Half a pixel of slack allows for rounding: at 800 wide, x may run from -0.5 to
                // 800.5.
                EXPECT_GE(corner.x, -0.5f) << t->gameObject().name << " at " << size.x;
                EXPECT_GE(corner.y, -0.5f) << t->gameObject().name << " at " << size.x;
                EXPECT_LE(corner.x, size.x + 0.5f) << t->gameObject().name << " at " << size.x;
                EXPECT_LE(corner.y, size.y + 0.5f) << t->gameObject().name << " at " << size.x;
            }
        }
        // The instruction and its speaker stay clear of the back button.
        const auto back = root.transform().Find("Kembali")->GetWorldCorners();
        const auto hint = root.transform().Find("Hint")->GetWorldCorners();
        // Corner 0 has the lowest x and y, corner 2 the highest. The hint is apart when it starts
        // at or past the button's right edge, or when its top is no higher than the button's
        // bottom. A button ending at x 200 and a hint starting at 220 pass, whatever their
        // heights.
        const bool apart = hint[0].x >= back[2].x || hint[2].y <= back[0].y;
        EXPECT_TRUE(apart) << "at " << size.x;
    }
}

}  // namespace
