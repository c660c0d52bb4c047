/*
 * Plays whole drags against the maze referee and checks its rulings: completions, wrong goals and
 * lives, wall hits, releases off the goal, popups, delayed line removal and restart. A drag can be
 * judged at a wall, at the goal it is dropped on and again at its release, so many tests compare
 * the exact log and event order to show which of these spoke and which kept quiet. Removals run on
 * time, so their tests advance the clock to just before and just after the delay. Pressing a
 * handle for a new drawing closes the open popup, which lets one test play several drags in a row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MazeFixture.h"

using namespace maze_test;
using Lines = std::vector<std::string>;

namespace {

// Adds a shorthand for the commonest step here: one complete drag, compared by its messages.
class MazeGameManagerTest : public MazeTest {
protected:
    // Plays a path and returns what it logged.
    Lines Play(const std::vector<Vec2>& path) {
        // Taken before the drag, so messages from the build or earlier drags stay out of the
        // result.
        const std::size_t from = h.log().size();
        DrawThrough(h, path);
        return LogFrom(h, from);
    }
};

// ------------------------------------------------------------------ the single referee

TEST_F(MazeGameManagerTest, FirstRefereeStaysAndALaterOneRemovesItsOwnObject) {
    GameObject* second = nullptr;
    // The extra referee is added after the fixture's own, in the same scene. The frame that Build
    // steps is enough for its object to be gone.
    Build([&](MazeScene& m) {
        second = GameObject::Create("SecondReferee", m.root);
        second->AddComponent<MazeGameManager>();
    });
    EXPECT_EQ(MazeGameManager::Instance.get(), s.manager);
    EXPECT_EQ(s.root->transform().Find("SecondReferee"), nullptr);
}

TEST_F(MazeGameManagerTest, TheRefereeOfANewlyLoadedMazeTakesOver) {
    Build();
    // A Ref turns false once its object is destroyed, which a raw pointer could not show after the
    // second build.
    Ref<MazeGameManager> old = s.manager;
    EXPECT_EQ(MazeGameManager::Instance.get(), old.get());
    Build();
    EXPECT_FALSE(old) << "the old maze is gone";
    EXPECT_EQ(MazeGameManager::Instance.get(), s.manager);
    EXPECT_EQ(s.manager->GetCurrentLives(), 3);
    EXPECT_EQ(s.manager->GetMaxLives(), 3);
    // And it judges: the new maze's route completes.
    Play(kRouteAToGoalA);
    EXPECT_TRUE(s.handleA->isLocked);
}

// ------------------------------------------------------------------ completions

TEST_F(MazeGameManagerTest, RouteDrawnToItsOwnGoalIsLockedAndKeepsItsLine) {
    Build();
    // The total of 4 is the referee's own setting, as this test leaves it alone; one completion
    // therefore stays below the target and raises OnOneCorrect.
    EXPECT_EQ(Play(kRouteAToGoalA), (Lines{"Correct Target Reached! Score: 1/4"}));
    EXPECT_TRUE(s.handleA->isLocked);
    EXPECT_EQ(s.events, (Lines{"OnOneCorrect"}));
    EXPECT_TRUE(s.Popups().empty()) << "no popup below the target";
    // Two seconds is longer than both removal delays, 0.2 s after a failed release and 1 s after a
    // wrong goal, so a removal scheduled by mistake would show.
    h.Advance(2.0, kDt);
    ASSERT_NE(LineOf(s.handleA), nullptr) << "a completed route keeps its line";
    // The route moves through four points after the press, which gives three segments.
    EXPECT_EQ(SegmentsOf(s.handleA).size(), 3u);
    EXPECT_EQ(s.manager->GetCurrentLives(), 3);
}

TEST_F(MazeGameManagerTest, EveryCompletionFromTheTargetOnShowsTheWinPopupAgain) {
    Build([](MazeScene& m) { m.manager->totalTargets = 1; });
    std::size_t popupsAtWin = 0;
    // Counts the popups inside the event itself, because a check after the drag could not tell
    // whether the popup or the event came first.
    s.manager->OnAllCorrect.AddListener([&] { popupsAtWin = s.Popups().size(); });

    EXPECT_EQ(Play(kRouteAToGoalA), (Lines{"Correct Target Reached! Score: 1/1", "PopupParent was null, found Canvas: Root",
                                           "Popup instantiated: CorrectPopup", "ALL TARGETS REACHED! You Win!"}));
    EXPECT_EQ(popupsAtWin, 1u) << "the popup is up when OnAllCorrect is raised";
    auto popups = s.Popups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->parent(), s.root);
    // The template sits at (120, -80) with scale 0.5, so these values show that the referee
    // centres the copy and resets its scale.
    EXPECT_EQ(popups[0]->transform().anchoredPosition, (Vec2{0, 0}));
    EXPECT_EQ(popups[0]->transform().localScale, (Vec3{1, 1, 1}));

    // The score runs past the target to 2/1 and still wins, so the target is a lower bound and not
    // an exact match. The canvas message is missing this time, as the parent found for the first
    // popup is kept.
    EXPECT_EQ(Play(kRouteBToGoalB), (Lines{"Correct Target Reached! Score: 2/1", "Popup instantiated: CorrectPopup",
                                           "ALL TARGETS REACHED! You Win!"}));
    EXPECT_EQ(s.events, (Lines{"OnAllCorrect", "OnAllCorrect"}));
    EXPECT_EQ(s.Popups().size(), 1u) << "one popup at a time";
}

// ------------------------------------------------------------------ wrong goals and lives

TEST_F(MazeGameManagerTest, ThreeWrongGoalsCostEveryLifeAndEndTheGame) {
    Build();
    // The goal rules first, at the drop: a life goes, the popup opens and OnIncorrect is raised.
    // The release of the same drag comes after it and adds nothing.
    EXPECT_EQ(Play(kRouteAToGoalB), (Lines{"Lives remaining: 2/3", "PopupParent was null, found Canvas: Root",
                                           "Popup instantiated: TryAgainPopup", "Wrong Target Reached! (Or hit wall)"}));
    EXPECT_EQ(s.events, (Lines{"OnIncorrect"})) << "the release's own check finds the popup open";
    EXPECT_EQ(s.manager->GetCurrentLives(), 2);
    EXPECT_FALSE(s.handleA->isLocked);

    // The wrong line goes a second after the drop.
    h.Advance(0.9, kDt);
    EXPECT_NE(LineOf(s.handleA), nullptr);
    h.Advance(0.2, kDt);
    EXPECT_EQ(LineOf(s.handleA), nullptr);

    EXPECT_EQ(Play(kRouteAToGoalB),
              (Lines{"Lives remaining: 1/3", "Popup instantiated: TryAgainPopup", "Wrong Target Reached! (Or hit wall)"}));
    // The last life swaps the try-again popup for the lose popup. The log names the game over
    // before the wrong target, yet the events come the other way round, OnIncorrect and then
    // OnGameOver.
    EXPECT_EQ(Play(kRouteAToGoalB), (Lines{"Lives remaining: 0/3", "Popup instantiated: LosePopup",
                                           "GAME OVER! No lives remaining.", "Wrong Target Reached! (Or hit wall)"}));
    EXPECT_EQ(s.events, (Lines{"OnIncorrect", "OnIncorrect", "OnIncorrect", "OnGameOver"}));
    EXPECT_EQ(s.Popups().size(), 1u);
}

TEST_F(MazeGameManagerTest, AfterGameOverAGoalIsIgnoredButAReleaseStillShowsTheLosePopup) {
    // With a single life the first wrong goal takes the count from 1 to 0 and ends the game.
    Build([](MazeScene& m) { m.manager->maxLives = 1; });
    Play(kRouteAToGoalB);
    ASSERT_EQ(s.events, (Lines{"OnIncorrect", "OnGameOver"}));
    s.events.clear();

    // The right goal now: the drop is ignored, so the release counts as off the goal.
    EXPECT_EQ(Play(kRouteAToGoalA), (Lines{"Popup instantiated: LosePopup", "Wall Hit! Lose Popup instantiated."}));
    EXPECT_FALSE(s.handleA->isLocked);
    EXPECT_EQ(s.events, (Lines{"OnIncorrect"}));
    // The later release raises OnIncorrect but takes no life, so the count stays at 0.
    EXPECT_EQ(s.manager->GetCurrentLives(), 0);
    EXPECT_EQ(s.Popups().size(), 1u);
}

TEST_F(MazeGameManagerTest, NoLivesAtAllEndTheGameAtTheFirstWrongGoal) {
    // The life is taken before the check, so the count goes from 0 to -1. The game ends on zero or
    // less; a test for exactly zero would miss this case.
    Build([](MazeScene& m) { m.manager->maxLives = 0; });
    EXPECT_EQ(Play(kRouteAToGoalB), (Lines{"Lives remaining: -1/0", "PopupParent was null, found Canvas: Root",
                                           "Popup instantiated: LosePopup", "GAME OVER! No lives remaining.",
                                           "Wrong Target Reached! (Or hit wall)"}));
    EXPECT_EQ(s.manager->GetCurrentLives(), -1);
}

// ------------------------------------------------------------------ walls and releases off the goal

TEST_F(MazeGameManagerTest, ReleaseOffTheGoalShowsTheLosePopupWithoutCostingALife) {
    Build();
    EXPECT_EQ(Play(kRouteAToFloor), (Lines{"PopupParent was null, found Canvas: Root", "Popup instantiated: LosePopup",
                                           "Wall Hit! Lose Popup instantiated."}));
    EXPECT_EQ(s.events, (Lines{"OnIncorrect"}));
    // Only a wrong goal costs a life. A release on open floor raises the same event but leaves the
    // count at 3.
    EXPECT_EQ(s.manager->GetCurrentLives(), 3);
    EXPECT_NE(LineOf(s.handleA), nullptr);
    // A quarter of a second is just past the 0.2 s delay.
    h.Advance(0.25, kDt);
    EXPECT_EQ(LineOf(s.handleA), nullptr) << "removed 0.2 s after the release";
}

TEST_F(MazeGameManagerTest, AWallEndsTheDragOnceWhereverItIsReleased) {
    struct Case {
        const char* name;
        Vec2 release;
    };
    for (const Case& c : {Case{"own goal", kGoalA}, Case{"other goal", kGoalB}, Case{"floor", kOpenFloor}}) {
        SCOPED_TRACE(c.name);
        Build();
        const std::size_t from = h.log().size();
        // The pointer leaves the wall again before the release, so the failure has to be
        // remembered for the rest of the drag and cannot depend on where the pointer is at the
        // end.
        DrawThrough(h, {kHandleA, {500, 600}, {800, 700}, kInThickWall, {1100, 840}, c.release});
        EXPECT_EQ(LogFrom(h, from), (Lines{"Hit Maze Wall!", "PopupParent was null, found Canvas: Root",
                                           "Popup instantiated: LosePopup", "Wall Hit! Lose Popup instantiated."}));
        EXPECT_EQ(s.events, (Lines{"OnIncorrect"})) << "one failed drag is judged once";
        EXPECT_FALSE(s.handleA->isLocked) << "a drag that hit a wall cannot complete its route";
        EXPECT_EQ(s.manager->GetCurrentLives(), 3) << "nor cost a life";
        // Four frames of 1/64 s pass from the contact to the end of the release, about 0.06 s, so
        // the line is still inside its 0.2 s delay and can be examined.
        ASSERT_NE(LineComponentOf(s.handleA), nullptr);
        EXPECT_EQ(LineComponentOf(s.handleA)->points.size(), 2u) << "the line stops before the wall";
    }
}

TEST_F(MazeGameManagerTest, AWallContactRemovesTheLineAFifthOfASecondLater) {
    Build();
    h.Press(kHandleA);
    h.Step(kDt);
    h.Move({700, 700});
    h.Step(kDt);
    h.Move(kInThickWall);
    h.Step(kDt);
    EXPECT_EQ(s.events, (Lines{"OnIncorrect"})) << "judged at the contact, the finger still down";
    // The delay runs from the contact and not from the release: with the pointer still down the
    // line is there after 0.15 s and gone after 0.25 s.
    h.Advance(0.15, kDt);
    EXPECT_NE(LineOf(s.handleA), nullptr);
    h.Advance(0.1, kDt);
    EXPECT_EQ(LineOf(s.handleA), nullptr);
    // The line no longer exists at this point, and the release must cope with that without
    // reporting a second failure.
    h.Release(kInThickWall);
    h.Step(kDt);
    EXPECT_EQ(s.events, (Lines{"OnIncorrect"}));
}

// ------------------------------------------------------------------ missing popups and canvas

TEST_F(MazeGameManagerTest, AMissingLosePopupIsReportedAndTheWallStillJudgedOnce) {
    Build([](MazeScene& m) { m.manager->losePrefab = nullptr; });
    const std::size_t from = h.log().size();
    DrawThrough(h, {kHandleA, {700, 700}, kInThickWall});
    EXPECT_EQ(LogFrom(h, from),
              (Lines{"Hit Maze Wall!", "Popup Prefab is null! Check Inspector.", "Wall Hit! Lose Popup instantiated."}));
    EXPECT_TRUE(h.Logged(LogLevel::Error, "Popup Prefab is null! Check Inspector."));
    // No popup is open here, so an open popup cannot be what keeps the release quiet after a wall.
    // The drag itself has to count as already judged.
    EXPECT_EQ(s.events, (Lines{"OnIncorrect"})) << "the release after the wall is not a second failure";
    EXPECT_TRUE(s.Popups().empty());
    // The removal is scheduled even though no popup could be shown.
    h.Advance(0.25, kDt);
    EXPECT_EQ(LineOf(s.handleA), nullptr);
}

TEST_F(MazeGameManagerTest, WithoutATryAgainPopupAWrongGoalIsFollowedByTheReleaseOutcome) {
    Build([](MazeScene& m) { m.manager->tryAgainPrefab = nullptr; });
    // After a wrong goal the release stays quiet only because a popup is open. Without one it is
    // judged as well, so one drag raises OnIncorrect twice but costs a single life. The canvas
    // message appears only with the lose popup, since a null template is reported before a canvas
    // is looked for.
    EXPECT_EQ(Play(kRouteAToGoalB),
              (Lines{"Lives remaining: 2/3", "Popup Prefab is null! Check Inspector.", "Wrong Target Reached! (Or hit wall)",
                     "PopupParent was null, found Canvas: Root", "Popup instantiated: LosePopup",
                     "Wall Hit! Lose Popup instantiated."}));
    EXPECT_EQ(s.events, (Lines{"OnIncorrect", "OnIncorrect"}));
    EXPECT_EQ(s.manager->GetCurrentLives(), 2);
}

TEST_F(MazeGameManagerTest, PopupsGoUnderTheScreensCanvasNeverTheKeptLoadingCanvas) {
    // A canvas kept across loads, as the loading screen's is, drawn above every screen.
    Engine::Get().ReplaceScenes("Boot", 0, [](Scene&) { GameObject::Create("Loader")->AddComponent<Canvas>()->sortingOrder = 1000; });
    // Moves the loader out of the scene's lifetime, so its canvas is still present in both screens
    // loaded below and could be picked by mistake.
    DontDestroyOnLoad(GameObject::Find("Loader"));
    h.Step(kDt);

    // A screen without a canvas of its own: no popup anywhere.
    MazeGameManager* referee = nullptr;
    Engine::Get().ReplaceScenes("Bare", 1, [&](Scene&) { referee = GameObject::Create("Referee")->AddComponent<MazeGameManager>(); });
    // Set so that the missing canvas is the only reason for the popup not to appear.
    referee->losePrefab = MakePopup("LosePopup");
    int incorrect = 0;
    referee->OnIncorrect.AddListener([&] { ++incorrect; });
    h.Step(kDt);
    std::size_t from = h.log().size();
    // This screen has no handle, so the referee is called directly and with no drawer. The outcome
    // is still logged and raised, with no line to remove.
    referee->CheckWallHit(nullptr);
    EXPECT_EQ(LogFrom(h, from), (Lines{"No Canvas found in scene! UI Popup won't render.", "Wall Hit! Lose Popup instantiated."}));
    EXPECT_TRUE(h.Logged(LogLevel::Error, "No Canvas found in scene! UI Popup won't render."));
    EXPECT_EQ(incorrect, 1);
    EXPECT_EQ(GameObject::Find("Loader")->childCount(), 0u);

    // The maze screen: its own canvas.
    Build();
    from = h.log().size();
    Play(kRouteAToFloor);
    EXPECT_EQ(s.Popups().size(), 1u);
    EXPECT_EQ(GameObject::Find("Loader")->childCount(), 0u);
    // The referee of the maze screen searches afresh and settles on the maze's own canvas,
    // although the kept one has the higher sorting order.
    EXPECT_EQ(h.CountLogged("PopupParent was null, found Canvas: Root"), 1u);
}

// ------------------------------------------------------------------ delayed removals

TEST_F(MazeGameManagerTest, ANewDrawingInsideTheRemovalDelayKeepsItsLine) {
    Build();
    Play(kRouteAToFloor);
    GameObject* failed = LineOf(s.handleA);
    ASSERT_NE(failed, nullptr);
    ASSERT_EQ(s.Popups().size(), 1u);

    // Only two frames pass up to the first move, about 0.03 s, so the removal scheduled for the
    // failed line is still pending when the new line starts.
    h.Press(kHandleA);
    h.Step(kDt);
    h.Move({500, 540});
    h.Step(kDt);
    EXPECT_TRUE(s.Popups().empty()) << "a new drawing closes the popup";
    GameObject* fresh = LineOf(s.handleA);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, failed) << "the failed line went at once";
    EXPECT_EQ(s.lines->childCount(), 1u);

    h.Advance(0.3, kDt);  // past the failed line's removal
    // The pending removal must be tied to the line that failed. If it cleared whatever line the
    // handle holds when it fires, it would wipe the drawing in progress.
    EXPECT_EQ(LineOf(s.handleA), fresh);
    h.Move({900, 540});
    h.Step(kDt);
    ASSERT_NE(LineComponentOf(s.handleA), nullptr);
    EXPECT_EQ(LineComponentOf(s.handleA)->points.size(), 2u) << "still drawing";
    h.Move(kGoalA);
    h.Step(kDt);
    h.Release(kGoalA);
    h.Step(kDt);
    EXPECT_TRUE(s.handleA->isLocked);
}

// ------------------------------------------------------------------ restart

TEST_F(MazeGameManagerTest, RestartUnlocksAndClearsActiveRoutesOnly) {
    Build();
    Play(kRouteAToGoalA);
    Play(kRouteBToGoalB);
    ASSERT_TRUE(s.handleA->isLocked && s.handleB->isLocked);
    GameObject* lineB = LineOf(s.handleB);
    // Hides the handle but not its line, which lives in the separate container and can therefore
    // still be compared after the restart.
    s.handleB->gameObject().SetActive(false);

    const std::size_t from = h.log().size();
    s.manager->RestartGame();
    EXPECT_EQ(LogFrom(h, from), (Lines{"Game Fully Restarted!"}));
    h.Step(kDt);
    EXPECT_FALSE(s.handleA->isLocked);
    EXPECT_EQ(LineOf(s.handleA), nullptr);
    EXPECT_TRUE(s.handleB->isLocked) << "a hidden handle keeps its state";
    EXPECT_EQ(LineOf(s.handleB), lineB);

    // Two routes were completed before the restart, so a kept score would read 3/4 here. The
    // handle must also be unlocked, or the drag would log nothing.
    EXPECT_EQ(Play(kRouteAToGoalA), (Lines{"Correct Target Reached! Score: 1/4"})) << "the score starts again";
}

TEST_F(MazeGameManagerTest, RestartAfterGameOverGivesBackLivesAndGoals) {
    Build([](MazeScene& m) { m.manager->maxLives = 1; });
    Play(kRouteAToGoalA);
    // Goal A has already been reached by its own route, yet it still judges a wrong line dropped
    // on it and takes the only life.
    Play(kRouteBToGoalA);
    ASSERT_EQ(s.events, (Lines{"OnOneCorrect", "OnIncorrect", "OnGameOver"}));
    ASSERT_EQ(s.Popups().size(), 1u);

    s.manager->RestartGame();
    h.Step(kDt);
    EXPECT_TRUE(s.Popups().empty());
    EXPECT_EQ(s.manager->GetCurrentLives(), 1);
    // The restart clears the wrong line at once, without waiting for the end of its one-second
    // delay.
    EXPECT_EQ(LineOf(s.handleB), nullptr);

    // A new line on B outlives the removal the wrong goal had scheduled.
    h.Press(kHandleB);
    h.Step(kDt);
    h.Move({400, 240});
    h.Step(kDt);
    GameObject* fresh = LineOf(s.handleB);
    ASSERT_NE(fresh, nullptr);
    // Runs past the moment at which the old removal was due, so it would hit the new line if the
    // restart or the redraw had left it aimed at the handle.
    h.Advance(1.2, kDt);
    EXPECT_EQ(LineOf(s.handleB), fresh);
    // This release is off the goal and fails, but it costs no life, so the one restored life is
    // still there for the two routes below.
    h.Release({400, 240});
    h.Step(kDt);

    // Both goals were ignored after the game over. Counting from 1/4 to 2/4 shows that the restart
    // lifted that state and reset the score.
    EXPECT_EQ(Play(kRouteAToGoalA), (Lines{"Correct Target Reached! Score: 1/4"}));
    EXPECT_EQ(Play(kRouteBToGoalB), (Lines{"Correct Target Reached! Score: 2/4"}));
}

}  // namespace
