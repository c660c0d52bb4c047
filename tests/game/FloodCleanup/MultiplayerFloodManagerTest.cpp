// Split-screen flood play: choosing the players, the panel layout, the rounds the manager starts,
// the counting of ends and the results, driven with real flood controllers on a small screen.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Prefab.h"
#include "engine/Core/Time.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectMask.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/TextLabel.h"
#include "Scripts/Events/GameEventManager.h"
#include "Scripts/MiniGames/FloodCleanup/FallingItem.h"
#include "Scripts/MiniGames/FloodCleanup/FallingItemData.h"
#include "Scripts/MiniGames/FloodCleanup/FloodCleanupController.h"
#include "Scripts/MiniGames/FloodCleanup/MultiplayerFloodManager.h"

namespace {

using namespace engine;
using namespace Pelomar::MiniGames::FloodCleanup;
using Pelomar::Events::GameEventManager;

// Exactly representable in binary, so step sums stay exact: Advance(1.25, kDt) is 80 steps.
constexpr double kDt = 1.0 / 64;

// A screen 1000 x 600 with four masked player panels (hidden, as stored), each holding a whole
// play field with its controller, a choosing screen and a results screen with four rows.
struct SplitScene {
    // The scene owns the objects; this struct only points at them, so copies of it refer to the
    // same scene. Index i stands for player i + 1 in each array.
    GameObject* root = nullptr;
    std::array<GameObject*, 4> panels{};
    std::array<FloodCleanupController*, 4> controllers{};
    GameObject* choose = nullptr;
    GameObject* results = nullptr;
    std::array<GameObject*, 4> rows{};
    std::array<TextLabel*, 4> scores{};
    MultiplayerFloodManager* manager = nullptr;

    // The objects still falling in a player's play field, in spawn order.
    std::vector<FallingItem*> Falling(int player) const {
        std::vector<FallingItem*> out;
        // The controller sits on the PlayField object itself, so its transform is the field whose
        // children are the spawned objects.
        RectTransform& field = controllers[static_cast<std::size_t>(player)]->transform();
        for (std::size_t i = 0; i < field.childCount(); ++i) {
            auto* item = field.GetChild(i)->gameObject().GetComponent<FallingItem>();
            // Leaves out the bin, which has no FallingItem, objects already marked for
            // destruction, and objects that were tapped and are on their way to the bin.
            if (item && !item->gameObject().pendingDestroy() && item->state() == FallingItem::State::Falling) {
                out.push_back(item);
            }
        }
        return out;
    }
    // Counts each object still parented to the field, whatever its state. It is not a running
    // total: an object that was removed no longer counts, so compare it soon after a spawn.
    int SpawnedIn(int player) const {
        RectTransform& field = controllers[static_cast<std::size_t>(player)]->transform();
        int n = 0;
        for (std::size_t i = 0; i < field.childCount(); ++i) {
            if (field.GetChild(i)->gameObject().GetComponent<FallingItem>()) ++n;
        }
        return n;
    }
    bool PanelShown(int player) const { return panels[static_cast<std::size_t>(player)]->activeSelf(); }
};

FallingItemData* Trash() {
    auto* d = engine::New<FallingItemData>();
    d->id = "botol";
    d->itemName = "Botol plastik";
    d->isTrash = true;
    return d;
}

// `configure` runs inside the scene's setup, before anything wakes.
SplitScene BuildSplitScene(const std::function<void(SplitScene&)>& configure = {}) {
    // Filled by reference inside the setup callback. ReplaceScenes runs that callback before it
    // returns, so the pointers are valid when `s` is handed back.
    SplitScene s;
    auto* prefab = engine::New<Prefab>("Benda", [](GameObject* parent) {
        GameObject* o = GameObject::Create("Benda", parent);
        o->transform().sizeDelta = {60, 60};
        o->AddComponent<Image>();
        o->AddComponent<FallingItem>();
        return o;
    });
    FallingItemData* trash = Trash();

    Engine::Get().ReplaceScenes("SplitTest", 0, [&](Scene&) {
        s.root = GameObject::Create("Layar");
        s.root->AddComponent<Canvas>()->UpdatePlacement();

        for (std::size_t i = 0; i < 4; ++i) {
            GameObject* panel = GameObject::Create("Panel" + std::to_string(i + 1), s.root);
            // The mask cuts off what lies outside the panel, for taps as well as for drawing.
            // Objects begin above the panel's top edge, so without it they could be tapped over a
            // neighbour's field.
            panel->AddComponent<RectMask>();
            // A controller inside a hidden panel does not start until the manager shows that
            // panel.
            panel->SetActive(false);
            s.panels[i] = panel;

            GameObject* field = GameObject::Create("PlayField", panel);
            field->transform().Stretch();
            GameObject* bin = GameObject::Create("Bin", field);
            // Anchored to the lower right corner, so the bin keeps its place there whatever size
            // the panel gets for the number of players.
            bin->transform().anchorMin = bin->transform().anchorMax = {1, 0};
            bin->transform().anchoredPosition = {-50, 50};
            bin->transform().sizeDelta = {80, 80};

            auto* c = field->AddComponent<FloodCleanupController>();
            c->itemPool = {trash};
            c->fallingItemPrefab = prefab;
            c->playField = &field->transform();
            c->trashBin = &bin->transform();
            // Equal ends leave nothing to chance: each object falls 200 units a second, or 3.125 a
            // step. Together with the spawn interval of 1.5 seconds this fixes the moments at
            // which the tests below look and tap.
            c->fallSpeedRange = {200, 200};
            c->spawnInterval = 1.5f;
            c->groundOffset = 20;
            c->successReactionChance = 0;
            s.controllers[i] = c;
        }

        s.choose = GameObject::Create("PilihJumlah", s.root);
        s.results = GameObject::Create("Hasil", s.root);
        for (std::size_t i = 0; i < 4; ++i) {
            s.rows[i] = GameObject::Create("Baris" + std::to_string(i + 1), s.results);
            s.scores[i] = GameObject::Create("Skor", s.rows[i])->AddComponent<TextLabel>();
            // The dash marks a cell the manager has not written. Tests tell "no score" from a real
            // score of 0 by it.
            s.scores[i]->SetText("-");
        }

        // The manager has an object of its own outside the panels, so it runs from the first frame
        // while they are hidden.
        s.manager = GameObject::Create("Manager", s.root)->AddComponent<MultiplayerFloodManager>();
        MultiplayerFloodManager& m = *s.manager;
        for (std::size_t i = 0; i < 4; ++i) {
            // Assigning by index relies on the manager's lists having four slots from the start;
            // nothing here resizes them.
            m.panelPemain[i] = &s.panels[i]->transform();
            m.pemain[i] = s.controllers[i];
            m.barisHasil[i] = s.rows[i];
            m.teksSkorHasil[i] = s.scores[i];
        }
        m.panelPilihJumlah = s.choose;
        m.panelHasil = s.results;
        // Runs last, so a test's changes win over the defaults above, and still before any object
        // has woken.
        if (configure) configure(s);
    });
    return s;
}

class MultiplayerFloodManagerTest : public ::testing::Test {
protected:
    engine::testing::Harness h{1000, 600};

    // A fixed seed makes the random draws, and with them the spawn places, the same in every run.
    void SetUp() override { h.Seed(7); }

    // Taps every given item at once, one finger each, as children playing side by side do: all
    // fingers go down in one frame and lift in the next.
    void TapTogether(const std::vector<FallingItem*>& items) {
        int finger = 0;
        for (FallingItem* item : items) h.Press(item->transform().position().xy(), finger++);
        h.Step(kDt);
        finger = 0;
        // The position is read again because the objects fell another 3.125 units during the press
        // step.
        for (FallingItem* item : items) h.Release(item->transform().position().xy(), finger++);
        h.Step(kDt);
        // The state changes as soon as the finger lifts. The score follows only when the object
        // reaches the bin, so callers advance half a second before they check it.
        for (FallingItem* item : items) EXPECT_EQ(item->state(), FallingItem::State::Collected);
    }
};

// ------------------------------------------------------------------ screens and choosing

TEST_F(MultiplayerFloodManagerTest, StartsOnTheChoosingScreenWithEveryPanelHidden) {
    // Each screen starts in the opposite state to the expected one, so the checks pass only if the
    // manager sets them itself in its first frame.
    SplitScene s = BuildSplitScene([](SplitScene& b) {
        // Even panels left shown by the scene setup are hidden before the first frame.
        b.panels[0]->SetActive(true);
        b.results->SetActive(true);
        b.choose->SetActive(false);
    });
    h.Step(kDt);
    EXPECT_TRUE(s.choose->activeSelf());
    EXPECT_FALSE(s.results->activeSelf());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(s.PanelShown(i)) << i;
    // A count of 0 means that no game is running.
    EXPECT_EQ(s.manager->JumlahMain(), 0);
}

// `asked` is what Mulai receives, `players` the count the manager should settle on.
struct CountCase {
    int asked;
    int players;
};

class MultiplayerFloodCountTest : public MultiplayerFloodManagerTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(MultiplayerFloodCountTest, NumberOfPlayersIsHeldToThePanelSlots) {
    SplitScene s = BuildSplitScene();
    h.Step(kDt);
    // No step follows the call: the count and the visible screens must be right when Mulai
    // returns.
    s.manager->Mulai(GetParam().asked);
    EXPECT_EQ(s.manager->JumlahMain(), GetParam().players);
    EXPECT_FALSE(s.choose->activeSelf());
    EXPECT_FALSE(s.results->activeSelf());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.PanelShown(i), i < GetParam().players) << i;
}

// The count is held between 1 and 4: 0 and -3 both become 1, and 7 becomes 4.
INSTANTIATE_TEST_SUITE_P(Cases, MultiplayerFloodCountTest,
                         ::testing::Values(CountCase{0, 1}, CountCase{-3, 1}, CountCase{1, 1}, CountCase{2, 2},
                                           CountCase{3, 3}, CountCase{4, 4}, CountCase{7, 4}));

TEST_F(MultiplayerFloodManagerTest, ThreePlayersLeaveTheFourthPanelHiddenAndUnheard) {
    SplitScene s = BuildSplitScene();
    h.Step(kDt);
    s.manager->Mulai3Pemain();
    // The controllers wake when their panels are shown and begin to play in the next step, so
    // IsPlaying is checked only after it.
    h.Step(kDt);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s.controllers[i]->onWin.listenerCount(), 1u) << i;
        EXPECT_EQ(s.controllers[i]->onLose.listenerCount(), 1u) << i;
        EXPECT_TRUE(s.controllers[i]->IsPlaying()) << i;
    }
    EXPECT_FALSE(s.PanelShown(3));
    EXPECT_EQ(s.controllers[3]->onWin.listenerCount(), 0u);
    EXPECT_EQ(s.controllers[3]->onLose.listenerCount(), 0u);
    EXPECT_FALSE(s.controllers[3]->IsPlaying());

    // By now each round is over, either at its time limit or earlier through the flood.
    h.Advance(60, kDt);
    // The wait before the results is 1.2 seconds. 76 steps make 1.1875 and 77 make 1.203125, so
    // the 80 steps of 1.25 seconds reach past it with a little to spare. The other tests use the
    // same margin.
    h.Advance(1.25, kDt);
    ASSERT_TRUE(s.results->activeSelf());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(s.rows[i]->activeSelf()) << i;
    EXPECT_FALSE(s.rows[3]->activeSelf());
    // The fourth player did not take part, so the cell keeps the dash from the scene setup.
    EXPECT_EQ(s.scores[3]->text(), "-");
}

TEST_F(MultiplayerFloodManagerTest, MulaiWhileAGameIsPlayedIsIgnored) {
    SplitScene s = BuildSplitScene();
    h.Step(kDt);
    s.manager->Mulai(2);
    h.Step(kDt);
    // If this call were accepted, the count would rise to 4 and two more panels would appear in
    // the middle of a game.
    s.manager->Mulai(4);
    EXPECT_EQ(s.manager->JumlahMain(), 2);
    EXPECT_FALSE(s.PanelShown(2));
    EXPECT_FALSE(s.PanelShown(3));
}

// ------------------------------------------------------------------ the layout

struct Anchors {
    Vec2 min;
    Vec2 max;
};

// Holds expected anchors for all four slots, since the manager also places the panels that are not
// played.
struct LayoutCase {
    int players;
    std::array<Anchors, 4> anchors;
};

class MultiplayerFloodLayoutTest : public MultiplayerFloodManagerTest,
                                   public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(MultiplayerFloodLayoutTest, EveryPanelSlotGetsItsAnchorsAndTheGap) {
    SplitScene s = BuildSplitScene([](SplitScene& b) {
        // A panel left scaled and off-centre by the scene setup is put right.
        b.panels[1]->transform().localScale = {2, 2, 1};
        b.panels[1]->transform().pivot = {0, 1};
    });
    h.Step(kDt);
    s.manager->Mulai(GetParam().players);
    for (std::size_t i = 0; i < 4; ++i) {
        const RectTransform& t = s.panels[i]->transform();
        const Anchors& a = GetParam().anchors[i];
        EXPECT_NEAR(t.anchorMin.x, a.min.x, 1e-6) << "panel " << i + 1;
        EXPECT_NEAR(t.anchorMin.y, a.min.y, 1e-6) << "panel " << i + 1;
        EXPECT_NEAR(t.anchorMax.x, a.max.x, 1e-6) << "panel " << i + 1;
        EXPECT_NEAR(t.anchorMax.y, a.max.y, 1e-6) << "panel " << i + 1;
        EXPECT_EQ(t.pivot, (Vec2{0.5f, 0.5f}));
        // Each panel is drawn in by half the gap on every side. With the default gap of 10 that is
        // 5, so two neighbours end up 10 apart and a panel at the screen edge keeps 5.
        EXPECT_NEAR(t.offsetMin().x, 5, 1e-4);
        EXPECT_NEAR(t.offsetMin().y, 5, 1e-4);
        EXPECT_NEAR(t.offsetMax().x, -5, 1e-4);
        EXPECT_NEAR(t.offsetMax().y, -5, 1e-4);
        EXPECT_EQ(t.localScale, (Vec3{1, 1, 1}));
    }
}

constexpr float kThird = 1.0f / 3;

// For 2 and 3 players slot i covers the columns from i/n to (i+1)/n, so unused slots fall off the
// right edge: with 2 players the third lies at 1 to 1.5. With 1 player every slot fills the
// screen. With 4 there are two rows, and since y grows upwards the first row has y from 0.5 to 1.
INSTANTIATE_TEST_SUITE_P(
    Table, MultiplayerFloodLayoutTest,
    ::testing::Values(
        LayoutCase{1, {{{{0, 0}, {1, 1}}, {{0, 0}, {1, 1}}, {{0, 0}, {1, 1}}, {{0, 0}, {1, 1}}}}},
        LayoutCase{2, {{{{0, 0}, {0.5f, 1}}, {{0.5f, 0}, {1, 1}}, {{1, 0}, {1.5f, 1}}, {{1.5f, 0}, {2, 1}}}}},
        LayoutCase{3,
                   {{{{0, 0}, {kThird, 1}}, {{kThird, 0}, {2 * kThird, 1}}, {{2 * kThird, 0}, {1, 1}},
                     {{1, 0}, {4 * kThird, 1}}}}},
        LayoutCase{4,
                   {{{{0, 0.5f}, {0.5f, 1}}, {{0.5f, 0.5f}, {1, 1}}, {{0, 0}, {0.5f, 0.5f}}, {{0.5f, 0}, {1, 0.5f}}}}}),
    [](const ::testing::TestParamInfo<LayoutCase>& i) { return std::to_string(i.param.players) + "Pemain"; });

TEST_F(MultiplayerFloodManagerTest, TwoPanelsOnAThousandUnitsLeaveTenBetweenThem) {
    SplitScene s = BuildSplitScene();
    h.Step(kDt);
    s.manager->Mulai2Pemain();
    // Corner 0 is the lower left and corner 2 the upper right. The left half of 1000 runs from 0
    // to 500, and drawing it in by 5 gives 5 to 495; the right half gives 505 to 995.
    const auto left = s.panels[0]->transform().GetWorldCorners();
    const auto right = s.panels[1]->transform().GetWorldCorners();
    EXPECT_NEAR(left[0].x, 5, 1e-3);
    EXPECT_NEAR(left[2].x, 495, 1e-3);
    EXPECT_NEAR(right[0].x, 505, 1e-3);
    EXPECT_NEAR(right[2].x, 995, 1e-3);
    EXPECT_NEAR(left[0].y, 5, 1e-3);
    EXPECT_NEAR(left[2].y, 595, 1e-3);
}

TEST_F(MultiplayerFloodManagerTest, FourPanelsShareTheScreenInTwoRows) {
    // A gap of 20 draws each side in by 10. The upper left quarter, 0 to 500 by 300 to 600, thus
    // becomes 10 to 490 by 310 to 590.
    SplitScene s = BuildSplitScene([](SplitScene& b) { b.manager->jarakPanel = 20; });
    h.Step(kDt);
    s.manager->Mulai4Pemain();
    const std::array<std::array<float, 4>, 4> expected{{
        {10, 310, 490, 590},   // player 1: top left (x0, y0, x1, y1)
        {510, 310, 990, 590},  // player 2: top right
        {10, 10, 490, 290},    // player 3: bottom left
        {510, 10, 990, 290},   // player 4: bottom right
    }};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto c = s.panels[i]->transform().GetWorldCorners();
        EXPECT_NEAR(c[0].x, expected[i][0], 1e-3) << i;
        EXPECT_NEAR(c[0].y, expected[i][1], 1e-3) << i;
        EXPECT_NEAR(c[2].x, expected[i][2], 1e-3) << i;
        EXPECT_NEAR(c[2].y, expected[i][3], 1e-3) << i;
    }
}

// ------------------------------------------------------------------ rounds

TEST_F(MultiplayerFloodManagerTest, FirstGameStartsOneRoundInControllersThatNeverStarted) {
    SplitScene s = BuildSplitScene();
    h.Step(kDt);
    s.manager->Mulai(4);
    // This step runs the first start of the controllers. A round could come from that start as
    // well as from Mulai, and the spawn counts below show that only one is running.
    h.Step(kDt);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(s.controllers[i]->started()) << i;
        // Two rounds begun would have spawned twice at once.
        EXPECT_EQ(s.SpawnedIn(i), 1) << i;
    }
    // 1.4 seconds stay under the spawn interval of 1.5; another 0.2 make 1.6, so exactly one more
    // object has come.
    h.Advance(1.4, kDt);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.SpawnedIn(i), 1) << i;
    h.Advance(0.2, kDt);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.SpawnedIn(i), 2) << i;
}

TEST_F(MultiplayerFloodManagerTest, FourTouchesAtOnceScoreEachInItsOwnPanel) {
    SplitScene s = BuildSplitScene();
    h.Step(kDt);
    s.manager->Mulai(4);
    h.Step(kDt);
    // One second after the spawn every first object is well inside its panel.
    h.Advance(1.0, kDt);
    std::vector<FallingItem*> first;
    for (int i = 0; i < 4; ++i) {
        auto falling = s.Falling(i);
        ASSERT_EQ(falling.size(), 1u) << i;
        first.push_back(falling[0]);
    }
    TapTogether(first);
    // The flight to the bin has to end before the score counts the catch.
    h.Advance(0.5, kDt);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.controllers[i]->Score(), 1) << i;

    // Only players 2 and 4 catch the next ones.
    h.Advance(0.9, kDt);
    std::vector<FallingItem*> next;
    for (int i : {1, 3}) {
        auto falling = s.Falling(i);
        ASSERT_EQ(falling.size(), 1u) << i;
        next.push_back(falling[0]);
    }
    TapTogether(next);
    h.Advance(0.5, kDt);
    const std::array<int, 4> expected{1, 2, 1, 2};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(s.controllers[i]->Score(), expected[i]) << i;

    // The results list each score as a plain number.
    for (auto* c : s.controllers) c->itemPool.clear();  // nothing more falls: the scores stay
    h.Advance(60, kDt);
    h.Advance(1.25, kDt);
    ASSERT_TRUE(s.results->activeSelf());
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(s.scores[i]->text(), std::to_string(expected[i])) << i;
}

TEST_F(MultiplayerFloodManagerTest, TapOnAnObjectAboveItsOwnPanelIsClippedAway) {
    SplitScene s = BuildSplitScene();
    h.Step(kDt);
    s.manager->Mulai(4);
    h.Step(kDt);
    // Player 3's first object is still above its panel, over player 1's field.
    h.Advance(0.25, kDt);
    // With four players index 2 is the lower left panel, whose top edge is at 295. After a quarter
    // of a second the object has dropped only about 50 units.
    auto falling = s.Falling(2);
    ASSERT_EQ(falling.size(), 1u);
    const Vec2 p = falling[0]->transform().position().xy();
    // Above 300 the point belongs to the upper row. This guards the test itself: lower down, the
    // tap would be a normal catch.
    ASSERT_GT(p.y, 300);
    h.Tap(p, 3);
    h.Step(kDt);
    h.Step(kDt);
    h.Advance(0.5, kDt);
    EXPECT_EQ(s.controllers[2]->Score(), 0);
    // Less than 0.8 seconds have passed, so no second object has come and the one found must be
    // the object that was tapped at.
    EXPECT_EQ(s.Falling(2).size(), 1u);
}

// ------------------------------------------------------------------ counting the ends

TEST_F(MultiplayerFloodManagerTest, ResultsComeOnePointTwoSecondsAfterTheLastEnd) {
    SplitScene s = BuildSplitScene([](SplitScene& b) {
        // Player 1 drowns at the first missed trash; player 2 has nothing falling and lasts.
        b.controllers[0]->floodRiseOnMissedTrash = 0.95f;
        b.controllers[1]->itemPool.clear();
    });
    int shown = 0;
    s.manager->onSemuaSelesai.AddListener([&] { ++shown; });
    h.Step(kDt);
    s.manager->Mulai(2);
    h.Step(kDt);
    h.Advance(4, kDt);
    ASSERT_FALSE(s.controllers[0]->IsPlaying());
    EXPECT_TRUE(s.controllers[1]->IsPlaying());
    EXPECT_TRUE(s.PanelShown(0));

    // Player 2's timer runs out 60 s after its start.
    while (s.controllers[1]->IsPlaying()) h.Step(kDt);
    // Taken in the same frame in which the last round was seen to end, so the wait is measured
    // from that end and not from player 1's earlier loss.
    const double end = engine::Time::timeAsDouble();
    // The small tolerance keeps rounding in the sum from adding a step. The loop checks up to step
    // 76 after the end, and the results must be there at step 77, the first one past 1.2 seconds.
    while (engine::Time::timeAsDouble() < end + 1.2 - 1e-9) {
        EXPECT_FALSE(s.results->activeSelf());
        EXPECT_TRUE(s.PanelShown(0));
        EXPECT_TRUE(s.PanelShown(1));
        h.Step(kDt);
    }
    EXPECT_TRUE(s.results->activeSelf());
    EXPECT_FALSE(s.PanelShown(0));
    EXPECT_FALSE(s.PanelShown(1));
    // The event must come once for the whole game, not once for each player.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(s.scores[0]->text(), "0");
    EXPECT_EQ(s.scores[1]->text(), "0");
}

TEST_F(MultiplayerFloodManagerTest, AChildWhoReplaysInsideAPanelIsCountedOnce) {
    SplitScene s = BuildSplitScene([](SplitScene& b) {
        b.controllers[0]->gameDuration = 5;
        b.controllers[1]->gameDuration = 20;
        for (auto* c : b.controllers) c->itemPool.clear();
    });
    h.Step(kDt);
    s.manager->Mulai(2);
    h.Step(kDt);
    h.Advance(5.5, kDt);
    ASSERT_FALSE(s.controllers[0]->IsPlaying());
    // The panel's own replay button starts player 1 again; that round ends too.
    s.controllers[0]->StartGame();
    h.Advance(7, kDt);
    ASSERT_FALSE(s.controllers[0]->IsPlaying());
    EXPECT_TRUE(s.controllers[1]->IsPlaying());
    EXPECT_FALSE(s.results->activeSelf());
    EXPECT_TRUE(s.PanelShown(1));

    h.Advance(8.0, kDt);  // player 2 ends at 20 s
    ASSERT_FALSE(s.controllers[1]->IsPlaying());
    // It is now 20.5 seconds. Player 2's end at 20 puts the results at 21.2, so they must still be
    // hidden here and shown at 21.75.
    EXPECT_FALSE(s.results->activeSelf());
    h.Advance(1.25, kDt);
    EXPECT_TRUE(s.results->activeSelf());
}

TEST_F(MultiplayerFloodManagerTest, RepeatedGamesNeverAddASecondListener) {
    SplitScene s = BuildSplitScene();
    h.Step(kDt);
    // Three full cycles, each with an ignored call. A listener left behind by any of them would
    // raise the counts checked below above 1 and make one end count more than once.
    for (int game = 0; game < 3; ++game) {
        s.manager->Mulai(4);
        s.manager->Mulai(4);  // ignored while playing
        s.manager->MainLagi();
    }
    s.manager->Mulai(4);
    for (auto* c : s.controllers) {
        EXPECT_EQ(c->onWin.listenerCount(), 1u);
        EXPECT_EQ(c->onLose.listenerCount(), 1u);
    }
    s.manager->MainLagi();
    // All four controllers took part in the game before. Those no longer chosen must lose their
    // listeners, not merely avoid gaining a second one.
    s.manager->Mulai(1);
    EXPECT_EQ(s.controllers[0]->onWin.listenerCount(), 1u);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(s.controllers[i]->onWin.listenerCount(), 0u) << i;
        EXPECT_EQ(s.controllers[i]->onLose.listenerCount(), 0u) << i;
    }
}

TEST_F(MultiplayerFloodManagerTest, BusAnnouncesOnceForEachWinningPlayer) {
    std::vector<std::string> wins;
    GameEventManager::OnMiniGameSuccess.Subscribe(this, [&](const std::string& id) { wins.push_back(id); });
    int shown = 0;
    SplitScene s = BuildSplitScene([](SplitScene& b) {
        for (auto* c : b.controllers) c->itemPool.clear();
        // Player 3 loses to the flood at its first missed trash.
        b.controllers[2]->itemPool = {Trash()};
        b.controllers[2]->startFloodLevel = 0.95f;
    });
    s.manager->onSemuaSelesai.AddListener([&] { ++shown; });
    h.Step(kDt);
    s.manager->Mulai(4);
    h.Step(kDt);
    h.Advance(5, kDt);
    ASSERT_FALSE(s.controllers[2]->IsPlaying());
    // A lost round announces nothing on the bus.
    EXPECT_TRUE(wins.empty());
    // Players 1, 2 and 4 win at time-out.
    h.Advance(56.5, kDt);
    // The id names the game and not the player, so three wins give three equal entries. Comparing
    // the whole list also rules out a fourth.
    EXPECT_EQ(wins, (std::vector<std::string>{"FloodCleanup", "FloodCleanup", "FloodCleanup"}));
    EXPECT_TRUE(s.results->activeSelf());
    EXPECT_EQ(shown, 1);
    GameEventManager::OnMiniGameSuccess.Unsubscribe(this);
}

// ------------------------------------------------------------------ faults from the scene setup

TEST_F(MultiplayerFloodManagerTest, AChosenSlotWithoutAControllerIsNotAwaited) {
    SplitScene s = BuildSplitScene([](SplitScene& b) {
        b.manager->pemain[1] = nullptr;
        b.controllers[0]->gameDuration = 5;
        b.controllers[0]->itemPool.clear();
    });
    h.Step(kDt);
    s.manager->Mulai(2);
    h.Step(kDt);
    // The panel is shown because the slot was chosen, even though no controller is assigned to it.
    EXPECT_TRUE(s.PanelShown(1));
    h.Advance(5.1, kDt);
    ASSERT_FALSE(s.controllers[0]->IsPlaying());
    h.Advance(1.25, kDt);
    // Only player 1 is waited for. Waiting for two ends would keep the results away for good.
    ASSERT_TRUE(s.results->activeSelf());
    EXPECT_TRUE(s.rows[1]->activeSelf());
    EXPECT_EQ(s.scores[0]->text(), "0");
    // The row follows the number of players, but with no controller there is no score to write, so
    // the dash stays.
    EXPECT_EQ(s.scores[1]->text(), "-");
}

TEST_F(MultiplayerFloodManagerTest, WithNoControllerAtAllTheResultsFollowAtOnce) {
    SplitScene s = BuildSplitScene([](SplitScene& b) {
        // Taken by reference, so the manager's own entries are cleared and not copies of them.
        for (auto& c : b.manager->pemain) c = nullptr;
    });
    h.Step(kDt);
    s.manager->Mulai(3);
    h.Advance(1.25, kDt);
    EXPECT_TRUE(s.results->activeSelf());
    // The rows follow the count passed to Mulai, not the number of controllers found.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(s.rows[i]->activeSelf()) << i;
    EXPECT_FALSE(s.rows[3]->activeSelf());
}

TEST_F(MultiplayerFloodManagerTest, SlotsPastAShortArrayCountAsEmpty) {
    SplitScene s = BuildSplitScene([](SplitScene& b) {
        MultiplayerFloodManager& m = *b.manager;
        // The three lists now have different lengths and the panel list still has four. Each has
        // to be checked against its own length, because indexing past the end of a vector is
        // undefined.
        m.pemain.resize(2);
        m.barisHasil.resize(3);
        m.teksSkorHasil.resize(1);
        for (auto* c : b.controllers) {
            c->gameDuration = 2;
            c->itemPool.clear();
        }
    });
    h.Step(kDt);
    s.manager->Mulai(4);
    h.Step(kDt);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(s.PanelShown(i)) << i;
    // The third controller exists in its visible panel, but the manager no longer lists it and so
    // does not listen to it.
    EXPECT_EQ(s.controllers[2]->onWin.listenerCount(), 0u);
    h.Advance(2.0, kDt);
    h.Advance(1.25, kDt);
    ASSERT_TRUE(s.results->activeSelf());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(s.rows[i]->activeSelf()) << i;
    EXPECT_EQ(s.scores[0]->text(), "0");
    // The score list ends after player 1, so player 2's cell stays unwritten although that round
    // was played.
    EXPECT_EQ(s.scores[1]->text(), "-");
}

TEST_F(MultiplayerFloodManagerTest, AnEndReportedOutsideAGameIsIgnored) {
    SplitScene s = BuildSplitScene([](SplitScene& b) {
        for (auto* c : b.controllers) {
            c->gameDuration = 2;
            c->itemPool.clear();
        }
    });
    h.Step(kDt);
    s.manager->Mulai(1);
    s.manager->MainLagi();
    // Player 1's panel is hidden; its round is frozen. Playing it from outside changes nothing.
    s.panels[0]->SetActive(true);
    h.Advance(3, kDt);
    ASSERT_FALSE(s.controllers[0]->IsPlaying());
    // 4.5 seconds have passed since the panel was shown. Had the end at about 2 seconds been
    // counted, the results would have come at about 3.2.
    h.Advance(1.5, kDt);
    EXPECT_FALSE(s.results->activeSelf());
    EXPECT_TRUE(s.choose->activeSelf());
}

TEST_F(MultiplayerFloodManagerTest, AChosenControllerThatIsSwitchedOffIsNotAwaited) {
    SplitScene s = BuildSplitScene([](SplitScene& b) {
        b.controllers[1]->SetEnabled(false);
        b.controllers[0]->gameDuration = 2;
        b.controllers[0]->itemPool.clear();
    });
    h.Step(kDt);
    s.manager->Mulai(2);
    h.Step(kDt);
    // A disabled controller would never report an end, so the manager must neither listen to it
    // nor count it.
    EXPECT_EQ(s.controllers[1]->onWin.listenerCount(), 0u);
    h.Advance(2.0, kDt);
    h.Advance(1.25, kDt);
    EXPECT_TRUE(s.results->activeSelf());
}

TEST_F(MultiplayerFloodManagerTest, AGameStartedBeforeTheFirstFrameKeepsItsPanels) {
    SplitScene s = BuildSplitScene();
    // No step has run yet, so the manager's own first frame, which normally hides the panels and
    // shows the choosing screen, is still to come. It must not undo the game begun here.
    s.manager->Mulai(2);
    h.Step(kDt);
    EXPECT_TRUE(s.PanelShown(0));
    EXPECT_TRUE(s.PanelShown(1));
    EXPECT_FALSE(s.choose->activeSelf());
    EXPECT_EQ(s.SpawnedIn(0), 1);
}

// ------------------------------------------------------------------ play again

TEST_F(MultiplayerFloodManagerTest, MainLagiDuringTheResultsWaitCancelsTheResults) {
    SplitScene s = BuildSplitScene([](SplitScene& b) {
        for (auto* c : b.controllers) {
            c->gameDuration = 2;
            c->itemPool.clear();
        }
    });
    int shown = 0;
    s.manager->onSemuaSelesai.AddListener([&] { ++shown; });
    h.Step(kDt);
    s.manager->Mulai(2);
    h.Step(kDt);
    h.Advance(2.5, kDt);  // both ended; the results are 1.2 s away
    // The rounds ended at 2 seconds and the results are due at 3.2, so this call at 2.5 falls
    // within the wait.
    s.manager->MainLagi();
    EXPECT_TRUE(s.choose->activeSelf());
    EXPECT_EQ(s.manager->JumlahMain(), 0);
    // Goes on to 4.5 seconds, well past 3.2, so a wait that was not cancelled would show here.
    h.Advance(2, kDt);
    EXPECT_FALSE(s.results->activeSelf());
    EXPECT_TRUE(s.choose->activeSelf());
    EXPECT_EQ(shown, 0);
}

TEST_F(MultiplayerFloodManagerTest, ANewGameDuringTheResultsWaitIsNotCutShort) {
    SplitScene s = BuildSplitScene([](SplitScene& b) {
        for (auto* c : b.controllers) {
            c->gameDuration = 2;
            c->itemPool.clear();
        }
    });
    h.Step(kDt);
    s.manager->Mulai(2);
    h.Step(kDt);
    h.Advance(2.5, kDt);
    // Accepted, unlike a call during play, because both rounds are over. It comes at 2.5 seconds,
    // before the old results at 3.2.
    s.manager->Mulai(3);
    h.Step(kDt);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(s.controllers[i]->IsPlaying()) << i;
    h.Advance(1.0, kDt);  // past where the old results would have come
    EXPECT_FALSE(s.results->activeSelf());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(s.PanelShown(i)) << i;
    // The new rounds end at 4.5 seconds and their results are due at 5.7. This line reaches 5.0
    // and the next one 6.25.
    h.Advance(1.5, kDt);  // this game's ends
    h.Advance(1.25, kDt);
    EXPECT_TRUE(s.results->activeSelf());
    // The third row shows that the results use the new count of 3 and not the earlier 2.
    EXPECT_TRUE(s.rows[2]->activeSelf());
}

TEST_F(MultiplayerFloodManagerTest, PlayingAgainStartsFreshRoundsForTheNewPlayers) {
    SplitScene s = BuildSplitScene([](SplitScene& b) {
        for (auto* c : b.controllers) c->gameDuration = 3;
    });
    h.Step(kDt);
    s.manager->Mulai(4);
    h.Step(kDt);
    h.Advance(1.0, kDt);
    // One second after the first spawn each field has one falling object, so taking element 0 is
    // valid.
    TapTogether({s.Falling(0)[0], s.Falling(1)[0]});
    // The rounds end at 3 seconds and the results come at 4.2; this reaches about 4.5.
    h.Advance(3.5, kDt);
    ASSERT_TRUE(s.results->activeSelf());
    EXPECT_EQ(s.scores[0]->text(), "1");

    s.manager->MainLagi();
    EXPECT_TRUE(s.choose->activeSelf());
    EXPECT_FALSE(s.results->activeSelf());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(s.PanelShown(i));

    s.manager->Mulai(2);
    // Checked without a step. These controllers have already started, so Mulai itself must begin
    // the new round, with the score cleared and the full 3 seconds on the clock.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(s.controllers[i]->IsPlaying()) << i;
        EXPECT_EQ(s.controllers[i]->Score(), 0) << i;
        EXPECT_FLOAT_EQ(s.controllers[i]->TimeLeft(), 3) << i;
    }
    EXPECT_NEAR(s.panels[0]->transform().anchorMax.x, 0.5f, 1e-6);
    EXPECT_NEAR(s.panels[1]->transform().anchorMin.x, 0.5f, 1e-6);
    EXPECT_FALSE(s.PanelShown(2));
    h.Advance(3, kDt);
    h.Advance(1.25, kDt);
    EXPECT_TRUE(s.results->activeSelf());
    EXPECT_FALSE(s.rows[2]->activeSelf());
    // The cell held "1" after the first game, so reading "0" proves it was written again.
    EXPECT_EQ(s.scores[0]->text(), "0");
}

}  // namespace
