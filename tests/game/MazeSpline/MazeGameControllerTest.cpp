/*
 * Plays the maze game in a headless scene and checks what reaching a place sets off: the dialogue,
 * the events, the cooldown after a wrong place and the end after a safe one. Many tests put the
 * hero straight onto a spot and step one frame, since targets are tested as frames run. Others
 * walk it with the pad or the keys, 6.25 units a frame at full push. The order of effects is read
 * from the map's trace, and cases that need a clean game build their own harness and map.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Engine.h"
#include "MazeFixture.h"

using namespace mazespline_test;
using Trace = std::vector<std::string>;

namespace {

class MazeGameControllerTest : public ::testing::Test {
protected:
    engine::testing::Harness h{1920, 1080};
    // Declared after the harness because its constructor already builds objects on that canvas.
    MazeMap m{h};
};

TEST_F(MazeGameControllerTest, TheFirstDestinationInListOrderIsTakenEvenAWrongOneOverlappingTheSafe) {
    m.AddTarget("Tepi sungai", {100, 0}, false, OneLine("Jangan ke sungai!"));
    m.AddTarget("Bukit", {150, 0}, true, OneLine("Kamu aman!"));
    // 10 units from the river bank and 40 from the hill, both within the default radius of 70.
    // Only the first match acts in a frame, so the win has to wait although the hill is reached
    // too.
    m.hero->anchoredPosition = {110, 0};  // inside both
    m.Frames(1);
    EXPECT_EQ(m.wrongs, 1);
    EXPECT_EQ(m.wins, 0);
    EXPECT_EQ(m.Said(), "Jangan ke sungai!");
    // Now 100 units from the river bank and 50 from the hill.
    m.hero->anchoredPosition = {200, 0};  // out of the river bank's reach, still on the hill
    m.Frames(1);
    EXPECT_EQ(m.wins, 1);
    EXPECT_EQ(m.Said(), "Kamu aman!");
}

TEST_F(MazeGameControllerTest, ReachIsMeasuredInTheUiRootsUnitsAndTheRadiusItselfCounts) {
    struct Case {
        const char* name;
        Vec2 hero;
        bool reaches;
    };
    // At scale factor 2 the world distance is twice these.
    const std::vector<Case> cases = {
        {"exactly the radius", {-70, 0}, true},
        {"a diagonal of exactly the radius", {42, 56}, true},
        {"just past it", {-70.25f, 0}, false},
    };
    m.AddTarget("Bukit", {0, 0}, true);
    for (const Case& c : cases) {
        // A win ends the game and stops the testing of targets, so without the reset a case after
        // a winning one could not win.
        m.maze->ResetGame();
        m.wins = 0;
        m.hero->anchoredPosition = c.hero;
        m.Frames(1);
        EXPECT_EQ(m.wins, c.reaches ? 1 : 0) << c.name;
    }
}

TEST(MazeGameControllerWorldTest, WithoutAUiRootDistancesAreWorldUnits) {
    engine::testing::Harness h{1920, 1080};
    MazeGameController* maze = nullptr;
    RectTransform* zone = nullptr;
    int wins = 0;
    Engine::Get().ReplaceScenes("Loose", 0, [&](Scene&) {
        GameObject* root = GameObject::Create("Loose");  // no canvas anywhere above
        // The doubled scale makes local and world distances differ, so the test can tell which of
        // them is compared with the radius.
        root->transform().localScale = {2, 2, 1};
        GameObject* hero = GameObject::Create("Hero", root);
        GameObject* z = GameObject::Create("Zone", root);
        zone = &z->transform();
        maze = GameObject::Create("Maze", root)->AddComponent<MazeGameController>();
        maze->character = &hero->transform();
        maze->targets.push_back({"Bukit", zone, 70, true, {}});
        maze->onReachSafe.AddListener([&] { ++wins; });
    });
    zone->anchoredPosition = {40, 0};  // 40 local units, 80 in the world: out of reach
    h.Step(kDt);
    EXPECT_EQ(wins, 0);
    // No reference rectangle has been filled in, so the distance is taken as it is: 80 is beyond
    // 70, and the 70 reached below just counts.
    EXPECT_EQ(maze->referenceRect.get(), nullptr);
    zone->anchoredPosition = {35, 0};  // 70 in the world
    h.Step(kDt);
    EXPECT_EQ(wins, 1);
}

TEST_F(MazeGameControllerTest, AWrongPlaceReactsAtOnceThenAgainAfterExactlyTheCooldown) {
    m.AddTarget("Pantai", {0, 0}, false, OneLine("Pantai tidak aman."));
    m.Frames(1);  // the first arrival reacts at once
    EXPECT_EQ(m.wrongs, 1);
    // 1.5 s is 96 frames of 1/64 s. The first reaction falls in frame 1, so frames 2 to 96 stay
    // quiet and frame 97 reacts again. 1/64 is exact in binary, so the summed time carries no
    // rounding error that could shift this by a frame.
    m.Frames(95);  // 1.5 s less one frame
    EXPECT_EQ(m.wrongs, 1);
    m.Frames(1);  // exactly 1.5 s later
    EXPECT_EQ(m.wrongs, 2);
    // The warning dialogue starts before the wrong event fires, so a listener on that event finds
    // it already begun.
    EXPECT_EQ(m.trace, (Trace{"dialog while playing", "wrong", "dialog while playing", "wrong"}));
    EXPECT_FALSE(m.maze->finished());
}

TEST_F(MazeGameControllerTest, TheWinFinishesThenPlaysItsDialogueThenTellsTheBusThenFires) {
    struct Case {
        const char* name;
        bool ownDialog, defaultDialog;
        std::string id;
        std::string said;
        Trace trace;
    };
    const std::vector<Case> cases = {
        {"its own dialogue", true, true, "MazeSafePlace", "Di sini aman.",
         {"dialog after finish", "bus MazeSafePlace", "safe"}},
        {"the default one", false, true, "PetaBanjir", "Hebat, kamu sampai!",
         {"dialog after finish", "bus PetaBanjir", "safe"}},
        {"none at all", false, false, "MazeSafePlace", "", {"bus MazeSafePlace", "safe"}},
    };
    for (const Case& c : cases) {
        // Each case gets its own scene, because a finished game and a filled trace would spoil the
        // next one.
        engine::testing::Harness h2{1920, 1080};
        MazeMap map{h2};
        map.AddTarget("Bukit", {0, 0}, true, c.ownDialog ? OneLine("Di sini aman.") : nullptr);
        // In the first case both dialogues are set, which shows that the target's own one goes
        // before the default.
        if (c.defaultDialog) map.maze->defaultWinDialog = OneLine("Hebat, kamu sampai!");
        // The other cases leave the id alone, so they also check the controller's preset value.
        if (c.id != "MazeSafePlace") map.maze->miniGameId = c.id;
        map.Frames(1);
        EXPECT_TRUE(map.maze->finished()) << c.name;
        EXPECT_EQ(map.trace, c.trace) << c.name;
        EXPECT_EQ(map.Said(), c.said) << c.name;
        EXPECT_EQ(map.dialogObject->activeSelf(), !c.said.empty()) << c.name << ": switched on only to play";
    }
}

TEST_F(MazeGameControllerTest, AfterTheWinTheCharacterStandsUntilResetAndStillOnTheHillWinsAgain) {
    m.AddTarget("Bukit", {0, 0}, true, OneLine("Di sini aman."));
    m.Frames(1);
    ASSERT_EQ(m.wins, 1);
    // The press stays down through the reset below, so the walk resumes without a new touch.
    h.Press(m.pad.At({75, 0}));
    m.Frames(10);
    EXPECT_EQ(m.hero->anchoredPosition, Vec2(0, 0)) << "no walking after the win";
    EXPECT_EQ(m.wins, 1) << "no target is tested after the win";
    m.maze->ResetGame();
    m.Frames(1);
    // One frame at full push: 400 / 64 = 6.25. That is still well within 70 of the hill, so the
    // same frame both walks and wins.
    EXPECT_NEAR(m.hero->anchoredPosition.x, 6.25f, 1e-4f) << "walks on from where it stood";
    EXPECT_EQ(m.wins, 2) << "still on the hill: the win comes again at once";
    EXPECT_EQ(m.trace, (Trace{"dialog after finish", "bus MazeSafePlace", "safe", "dialog after finish",
                              "bus MazeSafePlace", "safe"}));
}

TEST_F(MazeGameControllerTest, ResetLetsTheNextWrongArrivalReactAtOnce) {
    m.AddTarget("Pohon", {0, 0}, false, OneLine("Jangan berteduh di bawah pohon."));
    m.Frames(1);
    // Eleven frames in all, far short of the 96 the cooldown takes, so the second reaction below
    // can only come from the reset.
    m.Frames(10);
    ASSERT_EQ(m.wrongs, 1);
    m.maze->ResetGame();
    m.Frames(1);
    EXPECT_EQ(m.wrongs, 2);
}

TEST_F(MazeGameControllerTest, TheGuidePlaysAfterItsDelayAndANegativeDelayCountsAsNone) {
    struct Case {
        float delay;
        int framesBefore;  // frames in which it has not played yet
    };
    // 0.5 s is 32 frames. The frame that starts the wait does not count towards it, so the guide
    // plays in frame 33. A delay of -2 is over at once, yet the guide still plays only in frame 2.
    for (const Case& c : {Case{0.5f, 32}, Case{-2, 1}}) {
        engine::testing::Harness h2{1920, 1080};
        MazeMap map{h2};
        map.maze->guideDialog = OneLine("Ayo cari tempat yang aman!");
        map.maze->playGuideOnStart = true;
        map.maze->guideDelay = c.delay;
        map.Frames(c.framesBefore);  // started in the first frame, the delay counted from there
        EXPECT_EQ(map.Said(), "") << c.delay;
        map.Frames(1);
        EXPECT_EQ(map.Said(), "Ayo cari tempat yang aman!") << c.delay;
        EXPECT_TRUE(map.dialogObject->activeSelf());
    }
}

TEST_F(MazeGameControllerTest, WithoutAutoStartTheGuideWaitsForACall) {
    m.maze->guideDialog = OneLine("Ayo cari tempat yang aman!");
    m.Frames(64);
    EXPECT_EQ(m.Said(), "");
    // The text is there as soon as the call returns; no frame is stepped in between.
    m.maze->PlayGuide();
    EXPECT_EQ(m.Said(), "Ayo cari tempat yang aman!");
}

// A child who wins before the guide is due keeps hearing the win: the late guide must not cut it
// off (and with it whatever the screen does when the win dialogue ends).
TEST_F(MazeGameControllerTest, AGuideDueAfterAQuickWinStaysSilent) {
    m.maze->guideDialog = OneLine("Ayo cari tempat yang aman!");
    m.maze->playGuideOnStart = true;
    m.AddTarget("Bukit", {0, 0}, true, OneLine("Hore, kamu sampai di tempat aman!"));
    int completes = 0;
    // Counts dialogues that end, so a win line that was closed early would be noticed.
    m.dm->onDialogComplete.AddListener([&] { ++completes; });
    m.Frames(64);
    EXPECT_EQ(m.Said(), "Hore, kamu sampai di tempat aman!");
    // A single dialogue entry shows that the guide did not start at all, rather than starting and
    // being replaced.
    EXPECT_EQ(m.trace, (Trace{"dialog after finish", "bus MazeSafePlace", "safe"}));
    EXPECT_EQ(completes, 0);
}

TEST_F(MazeGameControllerTest, APressOnThePadWhileALineTypesSteersAndCompletesTheLine) {
    m.maze->guideDialog = OneLine("Gerakkan tombol bulat untuk berjalan ke tempat yang aman.");
    m.maze->PlayGuide();
    m.Frames(2);
    // The line must still be typing here, or the check after the press would pass without the
    // press doing anything.
    ASSERT_LT(m.dialogText->visibleCharacterCount(), m.dialogText->characterCount());
    h.Press(m.pad.At({75, 0}));
    m.Frames(1);
    EXPECT_EQ(m.dialogText->visibleCharacterCount(), m.dialogText->characterCount());
    EXPECT_NEAR(m.hero->anchoredPosition.x, 6.25f, 1e-4f) << "steered in the same frame";
    m.Frames(15);
    // 16 frames since the press, 16 * 6.25 = 100.
    EXPECT_NEAR(m.hero->anchoredPosition.x, 100, 1e-3f) << "walks on while the dialogue shows";
}

TEST_F(MazeGameControllerTest, ACancelledTouchStopsTheCharacter) {
    h.Press(m.pad.At({0, 0}), 0);
    m.Frames(1);
    // The touch starts in the centre, which is no push, and is then dragged to full push under the
    // same pointer id. Four frames give about 25 units, above the 20 asked for.
    h.Move(m.pad.At({0, 75}), 0);
    m.Frames(4);
    ASSERT_GT(m.hero->anchoredPosition.y, 20);
    h.Cancel(m.pad.At({0, 75}), 0);
    m.Frames(1);
    // Read one frame after the cancel, so what is checked is that the character stays put from
    // then on.
    const Vec2 stopped = m.hero->anchoredPosition;
    m.Frames(8);
    EXPECT_EQ(m.hero->anchoredPosition, stopped);
}

TEST_F(MazeGameControllerTest, KeysWalkTheCharacterInsideTheBoundsWhenThereIsNoStick) {
    m.maze->joystick = Ref<VirtualJoystick>();
    m.maze->bounds = m.map;
    h.Hold(Key::Left);
    // The hero starts in the middle of a map 1000 wide, so the left edge is 500 units or 80 frames
    // away. The remaining frames push against the edge.
    m.Frames(200);
    EXPECT_FLOAT_EQ(m.hero->position().x, m.map->GetWorldCorners()[0].x);
    EXPECT_EQ(m.maze->facing(), -1);
    EXPECT_LT(m.hero->localScale.x, 0);
}

// The manager is off in the scene setup with a default dialogue to play on start; the warning the
// controller starts as it switches the manager on must survive the manager's own first start.
TEST_F(MazeGameControllerTest, TheManagersFirstStartKeepsTheWarningJustStarted) {
    m.dm->playOnStart = true;
    m.dm->dialogData = OneLine("Selamat datang!");
    m.AddTarget("Tepi sungai", {0, 0}, false, OneLine("Air sungai bisa naik. Cari tempat lain!"));
    // One frame for the arrival that switches the manager on, and more so that the manager's own
    // start has had its turn.
    m.Frames(3);
    EXPECT_EQ(m.Said(), "Air sungai bisa naik. Cari tempat lain!");
    // The welcome line would have added a second dialogue entry.
    EXPECT_EQ(m.trace, (Trace{"dialog while playing", "wrong"}));
}

TEST_F(MazeGameControllerTest, DestinationsWithoutAZoneAreSkippedAndNoCharacterMeansIdle) {
    Target& gone = m.AddTarget("Hilang", {0, 0}, false, OneLine("Tidak ada."));
    // Emptied before the next AddTarget, while the reference is still good. This target is first
    // in the list and lies under the hero, so it would react before the hill if it were not
    // skipped.
    gone.zone = Ref<RectTransform>();
    m.AddTarget("Bukit", {0, 0}, true);
    m.Frames(1);
    EXPECT_EQ(m.wrongs, 0);
    EXPECT_EQ(m.wins, 1);

    engine::testing::Harness h2{1920, 1080};
    MazeMap idle{h2};
    idle.maze->character = Ref<RectTransform>();
    idle.AddTarget("Bukit", {0, 0}, true);
    idle.Frames(4);
    EXPECT_EQ(idle.wins, 0);
}

}  // namespace
