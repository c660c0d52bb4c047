/*
 * Plays rounds of the flood game in steps of kDt and checks score, flood level, spawning, the
 * bin's pile and the end of a round. A test calls Build for a scene, changes the controller's
 * fields, and then takes a first step, which starts the round and drops one object at once.
 * Settings such as the start level or the duration therefore have to be in place before that step.
 * The item pool is usually emptied right after it, so that later changes come from objects the
 * test sends itself. Objects are then driven by taps through the simulated screen, or reported
 * straight to the controller by hand.
 */
#include <cmath>

#include "engine/Math/Mathf.h"
#include "tests/game/FloodCleanup/FloodFixture.h"

using namespace floodtest;

namespace {

class FloodCleanupControllerTest : public FloodFixture {
protected:
    // Steps until the object has reached the water (floating) or is gone.
    void WaitUntilInWater(fc::FallingItem* item) {
        // The reference turns false when the object is destroyed, which ends the loop; a plain
        // pointer would be read after its object had gone. The limit of 1000 frames, about 15.6 s,
        // keeps a stuck object from hanging the run, so callers check the state or the level
        // afterwards.
        engine::Ref<fc::FallingItem> ref = item;
        for (int i = 0; i < 1000 && ref && ref->state() == fc::FallingItem::State::Falling; ++i) h.Step(kDt);
    }

    // The controller may show any one of several remarks, so the text is looked up in the whole
    // list and not compared with a single line.
    bool IsMissLine(const std::string& text) const {
        for (const auto& l : ctl->missLines) {
            if (l.text == text) return true;
        }
        return false;
    }
};

}  // namespace

// A whole round as a child plays it: trash tapped, a fish thrown away by mistake, a bottle missed
// that then floats and is fished out, and the win when the time is up.
TEST_F(FloodCleanupControllerTest, WholeRoundDrivenByTaps) {
    h.Seed(11);
    Build();
    h.Step(kDt);  // the controller starts: one bottle falls at once
    // With the pool empty the spawner adds nothing more, so the flood level below depends on just
    // the objects this test asks for.
    ctl->itemPool.clear();
    EXPECT_TRUE(ctl->IsPlaying());
    EXPECT_EQ(scoreText->text(), "0");
    EXPECT_EQ(timerText->text(), "60");
    EXPECT_FLOAT_EQ(ctl->FloodLevel(), 0.1f);
    ASSERT_EQ(Items().size(), 1u);

    // Trash into the bin: score 1, the flood drops by 0.03, the bottle lies on the pile.
    fc::FallingItem* first = Items()[0];
    // A new object starts around the top edge of the field, so the tap has to wait until it has
    // fallen into view.
    WaitUntilVisible(first);
    TapAndLand(first);
    EXPECT_EQ(ctl->Score(), 1);
    EXPECT_EQ(scoreText->text(), "1");
    EXPECT_NEAR(ctl->FloodLevel(), 0.07f, 1e-6);
    EXPECT_EQ(first->transform().parent(), hole);
    // The flight shrinks an object towards 0.2 of its size; lying on the pile it is given 0.4
    // instead, so this also shows that the hand-over took place.
    EXPECT_FLOAT_EQ(first->transform().localScale.x, 0.4f);
    EXPECT_EQ(first->state(), fc::FallingItem::State::Collected);
    // With this off, a piled object no longer catches taps meant for something else.
    EXPECT_FALSE(first->iconImage->raycastTarget);

    // A fish is not rubbish: throwing it away raises the flood by 0.06, the score stays.
    fc::FallingItem* fish = SpawnNext(ikan);
    ASSERT_NE(fish, nullptr);
    WaitUntilVisible(fish);
    TapAndLand(fish);
    EXPECT_EQ(ctl->Score(), 1);
    EXPECT_NEAR(ctl->FloodLevel(), 0.13f, 1e-6);
    EXPECT_EQ(fish->transform().parent(), hole);

    // A bottle that reaches the water raises the flood by 0.12 and always brings a miss remark.
    fc::FallingItem* missed = SpawnNext(botol);
    ASSERT_NE(missed, nullptr);
    WaitUntilInWater(missed);
    ASSERT_EQ(missed->state(), fc::FallingItem::State::Floating);
    EXPECT_NEAR(ctl->FloodLevel(), 0.25f, 1e-6);
    EXPECT_TRUE(bubble->activeSelf());
    EXPECT_TRUE(IsMissLine(bubbleText->text())) << bubbleText->text();

    // Fished out of the water it still counts as trash thrown away.
    h.Advance(0.5, kDt);
    TapAndLand(missed);
    EXPECT_EQ(ctl->Score(), 2);
    // The whole sum so far is 0.1 - 0.03 + 0.06 + 0.12 - 0.03 = 0.22. Fishing the bottle out earns
    // the usual drop of 0.03 but does not give back the 0.12 it cost when it was missed.
    EXPECT_NEAR(ctl->FloodLevel(), 0.22f, 1e-6);

    // The visuals show the eased level once it has caught up.
    h.Advance(0.5, kDt);
    // The shown level moves at 3 per second, so half a second covers up to 1.5, far more than the
    // gap left here.
    EXPECT_NEAR(ctl->ShownFloodLevel(), 0.22f, 1e-6);
    EXPECT_NEAR(slider->value(), 0.22f, 1e-6);
    // The image grows from 60 to 900 high, which gives 60 + 0.22 x 840 = 244.8. The water body
    // instead slides up from -650, to -650 + 143 = -507, and stays completely filled.
    EXPECT_NEAR(floodImage->sizeDelta.y, 60 + 0.22f * 840, 1e-3);
    EXPECT_NEAR(water->transform().anchoredPosition.y, -650 + 0.22f * 650, 1e-3);
    EXPECT_FLOAT_EQ(water->fillLevel, 1);

    // Time runs low: one remark at 10 seconds left.
    while (ctl->TimeLeft() > 10) h.Step(kDt);
    EXPECT_TRUE(bubble->activeSelf());
    EXPECT_TRUE(bubbleText->text() == "Sedikit lagi!" || bubbleText->text() == "Ayo... semangat!") << bubbleText->text();

    // Time is up: won, whatever the score.
    EXPECT_TRUE(bus.empty());
    // At most 10 seconds are left, so the limit of 15 seconds' worth of frames is reached only if
    // the round fails to end.
    for (int i = 0; i < 64 * 15 && ctl->IsPlaying(); ++i) h.Step(kDt);
    EXPECT_FALSE(ctl->IsPlaying());
    EXPECT_EQ(timerText->text(), "0");
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 0);
    EXPECT_EQ(bus, (std::vector<std::string>{"FloodCleanup"}));
    EXPECT_TRUE(dialog.panel->activeSelf());
    EXPECT_EQ(dialog.nameText->text(), "Bima");
    EXPECT_EQ(dialog.dialogText->text(), "Hore, kita menang!");

    // The shown level keeps easing; nothing more is counted.
    const float level = ctl->FloodLevel();
    h.Advance(3, kDt);
    EXPECT_EQ(wins, 1);
    EXPECT_FLOAT_EQ(ctl->FloodLevel(), level);
    EXPECT_TRUE(h.log().empty()) << h.log().front().text;
}

// One miss is enough here: 0.9 + 0.12 would be 1.02, which is held at 1, and a level raised to 1
// loses the round.
TEST_F(FloodCleanupControllerTest, MissedTrashThatFillsTheFloodLosesTheRound) {
    Build();
    ctl->startFloodLevel = 0.9f;
    h.Step(kDt);
    ctl->itemPool.clear();
    fc::FallingItem* bottle = Items()[0];
    WaitUntilInWater(bottle);
    EXPECT_FLOAT_EQ(ctl->FloodLevel(), 1);
    EXPECT_FALSE(ctl->IsPlaying());
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(wins, 0);
    EXPECT_TRUE(bus.empty());
    // The miss remark came first and stays while the lose dialogue begins.
    EXPECT_TRUE(bubble->activeSelf());
    EXPECT_TRUE(IsMissLine(bubbleText->text()));
    EXPECT_TRUE(dialog.panel->activeSelf());
    EXPECT_EQ(dialog.dialogText->text(), "Ayo coba lagi!");
    EXPECT_EQ(dialog.nameText->text(), "Tara");

    // Without a round nothing moves or answers a tap.
    fc::FallingItem* other = SpawnNext(botol);
    EXPECT_EQ(other, nullptr);  // nothing spawns after the end
    const Vec3 at = bottle->transform().position();
    h.Advance(1, kDt);
    // The bottle is afloat and would bob during a round. Exact equality after a whole second shows
    // that its motion stops with the round.
    EXPECT_EQ(bottle->transform().position(), at);
    h.Tap(at.xy());
    h.Advance(1, kDt);
    // A tap that was accepted would have changed the state to Collected.
    EXPECT_EQ(bottle->state(), fc::FallingItem::State::Floating);
}

// The fish adds 0.06 to 0.95, which is held at 1 and loses. The loss is decided when the fish
// lands, yet it still goes onto the pile afterwards.
TEST_F(FloodCleanupControllerTest, WrongTapAtTheBrinkLoses) {
    Build();
    ctl->startFloodLevel = 0.95f;
    ctl->itemPool = {ikan};
    h.Step(kDt);
    ctl->itemPool.clear();
    fc::FallingItem* fish = Items()[0];
    WaitUntilVisible(fish);
    TapAndLand(fish);
    EXPECT_FLOAT_EQ(ctl->FloodLevel(), 1);
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(ctl->Score(), 0);
    EXPECT_FALSE(bubble->activeSelf());  // no remark for a wrong object
    EXPECT_EQ(fish->transform().parent(), hole);
}

TEST_F(FloodCleanupControllerTest, ReachingTheTargetScoreWinsEarly) {
    Build();
    ctl->targetScore = 2;
    h.Step(kDt);
    ctl->itemPool.clear();
    fc::FallingItem* first = Items()[0];
    WaitUntilVisible(first);
    TapAndLand(first);
    // One point is short of the target of 2, so the round has to go on; the second landing then
    // ends it long before the 60 seconds are over.
    EXPECT_TRUE(ctl->IsPlaying());
    fc::FallingItem* second = SpawnNext(botol);
    WaitUntilVisible(second);
    TapAndLand(second);
    EXPECT_EQ(scoreText->text(), "2");
    EXPECT_FALSE(ctl->IsPlaying());
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(bus, (std::vector<std::string>{"FloodCleanup"}));
}

TEST_F(FloodCleanupControllerTest, TimerTextShowsWholeSecondsLeftAndNeverANegativeCount) {
    struct Case {
        float duration;
        const char* atStart;
        const char* afterOneSecond;
    };
    // Part seconds are rounded up. The first frame leaves 2.5 - 1/64 = 2.48 s, shown as 3, and one
    // second later 1.48 s is shown as 2. The huge duration is held at 2000000000, which still fits
    // a 32-bit int, while 1e12 would not.
    const Case cases[] = {{60, "60", "59"}, {2.5f, "3", "2"}, {0, "0", "0"},
                          // An untimed round with a negative duration shows 0, not "-5".
                          {-5, "0", "0"}, {1e12f, "2000000000", "2000000000"}};
    for (const Case& c : cases) {
        Build({.water = false, .bubble = false, .dialog = false});
        ctl->gameDuration = c.duration;
        ctl->itemPool.clear();
        h.Step(kDt);
        EXPECT_EQ(timerText->text(), c.atStart) << c.duration;
        h.Advance(1, kDt);
        EXPECT_EQ(timerText->text(), c.afterOneSecond) << c.duration;
        // The old controller and field must be gone before the next case, or the earlier round
        // would keep running beside the new one. Destruction takes effect with the step that
        // follows.
        engine::Destroy(&ctl->gameObject());
        engine::Destroy(&field->gameObject());
        h.Step(kDt);
    }
}

TEST_F(FloodCleanupControllerTest, UntimedRoundNeverEndsByTime) {
    Build();
    ctl->gameDuration = 0;
    ctl->itemPool.clear();
    h.Step(kDt);
    // Steps of 1/16 s cover the 100 seconds in 1600 frames, where kDt would need 6400.
    h.Advance(100, 1.0 / 16);
    EXPECT_TRUE(ctl->IsPlaying());
    EXPECT_EQ(wins, 0);
    EXPECT_FALSE(bubble->activeSelf());  // no time-low remark
    EXPECT_EQ(timerText->text(), "0");
}

TEST_F(FloodCleanupControllerTest, TimeOutShowsZeroAndWinsInTheSameFrameWithoutATimeLowRemark) {
    Build();
    // The round lasts exactly one frame, so the first step both starts it and uses it up.
    ctl->gameDuration = 1.0f / 64;
    ctl->itemPool.clear();
    h.Step(kDt);
    EXPECT_FALSE(ctl->IsPlaying());
    EXPECT_EQ(timerText->text(), "0");
    EXPECT_EQ(wins, 1);
    // Zero seconds left is also below the 10 second mark, so the end of the round has to take
    // precedence over the remark.
    EXPECT_FALSE(bubble->activeSelf());
}

TEST_F(FloodCleanupControllerTest, ShortRoundAsksForTheTimeLowRemarkInItsFirstFrameOnce) {
    Build();
    ctl->gameDuration = 5;
    ctl->itemPool.clear();
    h.Step(kDt);
    EXPECT_TRUE(bubble->activeSelf());
    const std::string first = bubbleText->text();
    EXPECT_TRUE(first == "Sedikit lagi!" || first == "Ayo... semangat!");
    // The bubble hides itself again after a while; 2.1 seconds is long enough for that.
    h.Advance(2.1, kDt);
    EXPECT_FALSE(bubble->activeSelf());
    h.Advance(2, kDt);
    EXPECT_FALSE(bubble->activeSelf());  // once per round
    // About 4.1 of the 5 seconds have passed by now. The next second takes the round past its end,
    // which brings the win.
    EXPECT_EQ(wins, 0);
    h.Advance(1, kDt);
    EXPECT_EQ(wins, 1);
}

// The order of the draws is part of the behaviour: swapping two of them would give a seeded or
// scripted run different objects at different places.
TEST_F(FloodCleanupControllerTest, SpawnDrawsKindThenBobbingThenXThenSpeed) {
    Build();
    // The fish stands alone in the middle, so picking index 0 or 2 by mistake would give a bottle
    // and fail the check of the kind below.
    ctl->itemPool = {botol, ikan, botol};
    // index (0.5 of 3 -> 1), the new object's bobbing phase, x (left end), speed (top of the range)
    h.ScriptRandom({0.5f, 0.25f, 0.0f, 1.0f});
    h.Step(kDt);
    EXPECT_EQ(h.scriptedRandomLeft(), 0u);
    ctl->itemPool.clear();
    ASSERT_EQ(Items().size(), 1u);
    fc::FallingItem* item = Items()[0];
    RectTransform& t = item->transform();
    EXPECT_EQ(item->Data().get(), ikan);
    EXPECT_EQ(t.pivot, (Vec2{0.5f, 0.5f}));
    // Anchors and pivot at the centre make anchoredPosition count from the middle of the field,
    // which the x and y checks below rely on.
    EXPECT_EQ(t.anchorMin, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(t.anchorMax, (Vec2{0.5f, 0.5f}));
    // The field is 1920 wide, so its left edge is at -960; the margin of 80 puts the leftmost
    // spawn at -880.
    EXPECT_FLOAT_EQ(t.anchoredPosition.x, 80 - 960);
    const float y0 = t.anchoredPosition.y;
    // This is an upper bound and not an exact height, because the object may already have fallen a
    // little in the frame that made it.
    EXPECT_LE(y0, 540 + 100);
    h.Step(kDt);
    const float y1 = t.anchoredPosition.y;
    h.Step(kDt);
    // The draw of 1 picks the top speed of 300 per second, or 4.6875 per frame, measured between
    // two later frames so that the spawn frame plays no part.
    EXPECT_FLOAT_EQ(y1 - t.anchoredPosition.y, 300.0f / 64);
}

TEST_F(FloodCleanupControllerTest, ReversedRangesFromSceneDataStillPlaceTheObject) {
    Build();
    ctl->horizontalMargin = 1200;         // wider than half the field: the range runs backwards
    ctl->fallSpeedRange = {300, 150};      // min above max
    // The first two draws choose the kind and the bobbing phase. The third, 0.25, goes a quarter
    // of the way from 240 down to -240, which is 120. The fourth goes half way from 300 down to
    // 150, which is 225 per second.
    h.ScriptRandom({0.0f, 0.0f, 0.25f, 0.5f});
    h.Step(kDt);
    ctl->itemPool.clear();
    RectTransform& t = Items()[0]->transform();
    EXPECT_FLOAT_EQ(t.anchoredPosition.x, 240 + (-240 - 240) * 0.25f);
    const float y1 = t.anchoredPosition.y;
    h.Step(kDt);
    EXPECT_FLOAT_EQ(y1 - t.anchoredPosition.y, 225.0f / 64);
}

TEST_F(FloodCleanupControllerTest, PileKeepsTheNewestTwentyAndANegativeLimitKeepsNone) {
    Build();
    ctl->itemPool.clear();
    h.Step(kDt);
    // References are kept so that the test can tell afterwards which of the objects were
    // destroyed.
    std::vector<engine::Ref<fc::FallingItem>> made;
    for (int i = 0; i < 21; ++i) {
        auto* go = engine::Instantiate(prefab, &field->gameObject());
        made.emplace_back(go->GetComponent<fc::FallingItem>());
        ctl->DepositToPile(made.back());
    }
    h.Step(kDt);
    EXPECT_FALSE(made[0]);  // the oldest went first
    for (int i = 1; i < 21; ++i) EXPECT_TRUE(made[static_cast<std::size_t>(i)]) << i;
    // The count is taken after a step because a destroyed object leaves its parent only then.
    EXPECT_EQ(hole->childCount(), 20u);
    const RectTransform& r = made[20]->transform();
    EXPECT_GE(r.anchoredPosition.x, -45);
    EXPECT_LE(r.anchoredPosition.x, 45);
    EXPECT_GE(r.anchoredPosition.y, 0);
    EXPECT_LE(r.anchoredPosition.y, 30);
    EXPECT_GE(r.localRotation, -25);
    EXPECT_LE(r.localRotation, 25);

    // A negative limit has to act like 0. StartGame clears what the previous pass left, so each
    // limit begins with an empty pile.
    for (int limit : {0, -3}) {
        ctl->maxPileItems = limit;
        ctl->StartGame();
        h.Step(kDt);
        EXPECT_EQ(hole->childCount(), 0u);
        auto* go = engine::Instantiate(prefab, &field->gameObject());
        engine::Ref<fc::FallingItem> item = go->GetComponent<fc::FallingItem>();
        ctl->DepositToPile(item);
        h.Step(kDt);
        EXPECT_FALSE(item) << limit;
        // The shake lasts 0.25 s, so one frame after the deposit the bin is still enlarged, even
        // though the object itself was not kept.
        EXPECT_NE(bin->localScale.x, 1.0f) << "the bin still shakes";
    }
}

TEST_F(FloodCleanupControllerTest, BinShakesAroundItsHomeAndEndsExactlyThere) {
    Build();
    ctl->itemPool.clear();
    h.Step(kDt);
    const Vec2 home = bin->anchoredPosition;
    auto deposit = [&] {
        auto* go = engine::Instantiate(prefab, &field->gameObject());
        ctl->DepositToPile(go->GetComponent<fc::FallingItem>());
    };
    deposit();
    // The first step runs at once: k = 1 - (1/64) / 0.25.
    const float k = 1 - (1.0f / 64) / 0.25f;
    // After one frame k is 1 - 0.015625 / 0.25 = 0.9375, so the scale is about 1.1406 and the
    // sideways offset is at most 11.25.
    EXPECT_NEAR(bin->localScale.x, 1 + 0.15f * k, 1e-5);
    EXPECT_LE(std::fabs(bin->anchoredPosition.x - home.x), 12 * k + 1e-4);
    h.Step(kDt);
    h.Step(kDt);
    deposit();  // a second one restarts at full strength
    EXPECT_NEAR(bin->localScale.x, 1 + 0.15f * k, 1e-5);
    h.Advance(0.5, kDt);
    // The second shake began while the bin was still displaced by the first. Exact equality shows
    // that it returns to its place at rest and not to the shifted position where the restart found
    // it.
    EXPECT_EQ(bin->anchoredPosition, home);
    EXPECT_EQ(bin->localScale, (Vec3{1, 1, 1}));
}

TEST_F(FloodCleanupControllerTest, StartGameDuringARoundStartsAfresh) {
    Build();
    h.Step(kDt);
    ctl->itemPool.clear();
    fc::FallingItem* first = Items()[0];
    WaitUntilVisible(first);
    TapAndLand(first);
    fc::FallingItem* fish = SpawnNext(ikan);
    h.Advance(5, kDt);
    engine::Ref<fc::FallingItem> piled = first;
    ASSERT_EQ(ctl->Score(), 1);

    // The pool has to be filled before StartGame, which drops its first object during the call
    // itself.
    ctl->itemPool = {botol};
    const std::size_t before = field->childCount();
    ctl->StartGame();
    ctl->itemPool.clear();
    EXPECT_EQ(ctl->Score(), 0);
    EXPECT_EQ(scoreText->text(), "0");
    EXPECT_EQ(timerText->text(), "60");
    EXPECT_FLOAT_EQ(ctl->FloodLevel(), 0.1f);
    // No frame has run since StartGame, so the shown level was set outright from 0.07 to 0.1 and
    // did not ease there.
    EXPECT_FLOAT_EQ(ctl->ShownFloodLevel(), 0.1f);
    EXPECT_EQ(field->childCount(), before + 1);  // one at once; the fish stays
    h.Step(kDt);
    EXPECT_FALSE(piled);  // the pile is emptied
    EXPECT_EQ(fish->state(), fc::FallingItem::State::Floating);
}

TEST_F(FloodCleanupControllerTest, FlightEndingAfterTheRoundLandsOnThePileWithoutCounting) {
    Build();
    ctl->gameDuration = 2.7f;
    // Equal ends fix the speed at 100, so whatever the draw is, the bottle comes into view late
    // enough for its 0.35 s flight to run past the end of the round.
    ctl->fallSpeedRange = {100, 100};
    h.Step(kDt);
    ctl->itemPool.clear();
    fc::FallingItem* bottle = Items()[0];
    WaitUntilVisible(bottle);  // about 2.5 s in
    ASSERT_TRUE(ctl->IsPlaying());
    TapAndLand(bottle);  // the round ends at 2.7 s, during the flight
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(ctl->Score(), 0);
    EXPECT_FLOAT_EQ(ctl->FloodLevel(), 0.1f);
    EXPECT_EQ(bottle->transform().parent(), hole);
}

TEST_F(FloodCleanupControllerTest, WithoutInteractiveWaterObjectsVanishAtTheGroundLine) {
    Build({.water = false});
    h.Step(kDt);
    ctl->itemPool.clear();
    engine::Ref<fc::FallingItem> bottle = Items()[0];
    float lastY = bottle->transform().anchoredPosition.y;
    while (bottle && bottle->state() == fc::FallingItem::State::Falling) {
        // The height is noted before each step, so lastY ends up as the last one at which the
        // bottle was still falling. It must lie above the ground line at 120 - 540 = -420.
        lastY = bottle->transform().anchoredPosition.y;
        h.Step(kDt);
    }
    EXPECT_GT(lastY, 120 - 540);
    h.Step(kDt);
    EXPECT_FALSE(bottle);
    // Vanishing at the ground line counts as a miss just like reaching the water: 0.1 + 0.12 =
    // 0.22.
    EXPECT_NEAR(ctl->FloodLevel(), 0.22f, 1e-6);
}

// ---------------------------------------------------------------- bad input

TEST_F(FloodCleanupControllerTest, EmptyPoolSpawnsNothingButTheLoopKeepsWaiting) {
    Build();
    ctl->itemPool.clear();
    h.Advance(3, kDt);
    EXPECT_EQ(field->childCount(), 0u);
    // An empty entry: falls with the template's picture, never counts.
    fc::FallingItem* blank = SpawnNext(empty);
    // An object arriving now shows that the spawner kept trying through the seconds in which the
    // pool was empty.
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(field->childCount(), 1u);
    EXPECT_FALSE(blank->Data());
    WaitUntilVisible(blank);
    TapAndLand(blank);
    EXPECT_EQ(ctl->Score(), 0);
    EXPECT_FLOAT_EQ(ctl->FloodLevel(), 0.1f);
    EXPECT_EQ(blank->transform().parent(), hole);  // still piled
    EXPECT_TRUE(h.log().empty());
}

TEST_F(FloodCleanupControllerTest, RoundPlaysWithEveryOptionalPartMissing) {
    Build({.water = false, .bin = false, .hole = false, .labels = false, .slider = false, .floodImage = false,
           .bubble = false, .dialog = false});
    ctl->gameDuration = 12;
    h.Step(kDt);
    ctl->itemPool.clear();
    engine::Ref<fc::FallingItem> bottle = Items()[0];
    WaitUntilVisible(bottle);
    const Vec3 at = bottle->transform().position();
    TapAndLand(bottle);  // flies in place, shrinking, then counts and is destroyed (no pile)
    EXPECT_EQ(ctl->Score(), 1);
    h.Step(kDt);
    EXPECT_FALSE(bottle);
    (void)at;
    fc::FallingItem* missed = SpawnNext(botol);
    ASSERT_NE(missed, nullptr);
    // Twelve seconds outlast both the bottle's fall and the rest of the round, so the miss and the
    // win by time both happen in here.
    h.Advance(12, kDt);
    EXPECT_FALSE(ctl->IsPlaying());
    EXPECT_EQ(wins, 1);
    EXPECT_NEAR(ctl->FloodLevel(), 0.07f + 0.12f, 1e-6);
    EXPECT_TRUE(h.log().empty()) << h.log().front().text;
}

TEST_F(FloodCleanupControllerTest, BinDestroyedMidFlightAndMidShake) {
    Build();
    h.Step(kDt);
    ctl->itemPool.clear();
    engine::Ref<fc::FallingItem> bottle = Items()[0];
    WaitUntilVisible(bottle);
    h.Tap(bottle->transform().position().xy());
    // The tap takes two frames, a press and then a release; the flight starts with the release,
    // hence two steps before the state is checked.
    h.Step(kDt);
    h.Step(kDt);
    ASSERT_EQ(bottle->state(), fc::FallingItem::State::Collected);
    h.Step(kDt);
    // The flight aims at the position the opening had when it began, so the bottle can finish
    // without the bin. Only the pile it would have landed on is missing.
    engine::Destroy(&bin->gameObject());  // the opening goes with it
    h.Advance(0.5, kDt);
    EXPECT_EQ(ctl->Score(), 1);  // still counted on arrival
    EXPECT_FALSE(bottle);        // nowhere to pile it
    EXPECT_TRUE(ctl->IsPlaying());
    EXPECT_EQ(ctl->TrashBin(), nullptr);

    // A pile container of its own keeps working while the bin it shakes is gone mid-shake.
    Build({.pileContainer = true});
    h.Step(kDt);
    auto* go = engine::Instantiate(prefab, &field->gameObject());
    ctl->DepositToPile(go->GetComponent<fc::FallingItem>());
    h.Step(kDt);
    engine::Destroy(&bin->gameObject());
    h.Advance(0.5, kDt);
    // The object sits in the separate container, so destroying the bin one frame into the 0.25 s
    // shake must neither remove it nor log an error.
    EXPECT_EQ(pileBox->childCount(), 1u);
    EXPECT_TRUE(h.log().empty()) << h.log().front().text;
}

// ---------------------------------------------------------------- numbers and order

namespace {

// An object of `kind` that hangs where it was made (speed 0, ground line far below), so a test can
// report it to the controller by hand.
fc::FallingItem* MakeHanging(engine::Prefab* prefab, RectTransform* field, fc::FloodCleanupController* ctl,
                             fc::FallingItemData* kind) {
    auto* go = engine::Instantiate(prefab, &field->gameObject());
    auto* item = go->GetComponent<fc::FallingItem>();
    // At speed 0 it never gets down to -10000, so it does not report a miss of its own on top of
    // the one a test makes.
    item->Setup(kind, ctl, 0, -10000);
    return item;
}

}  // namespace

TEST_F(FloodCleanupControllerTest, EachReportMovesTheFloodByItsAmountAndNeverPastZeroOrOne) {
    enum class Report { Collected, Missed };
    struct Case {
        float start;
        Report report;
        int kind;  // 0 bottle (trash), 1 fish (not trash), 2 an empty entry
        float level;
        int score;
        bool lost;
    };
    // The third row begins with a full flood while the round is still on: the loss comes from a
    // report that raises the level to 1, not from starting there.
    const Case cases[] = {
        {0.1f, Report::Collected, 0, 0.1f - 0.03f, 1, false},
        {0.0f, Report::Collected, 0, 0.0f, 1, false},  // a drop at 0 stays 0
        {1.5f, Report::Collected, 0, 1.0f - 0.03f, 1, false},  // the start is clamped to 1
        {0.1f, Report::Collected, 1, 0.1f + 0.06f, 0, false},
        {0.95f, Report::Collected, 1, 1.0f, 0, true},
        {0.1f, Report::Missed, 0, 0.1f + 0.12f, 0, false},
        {0.9f, Report::Missed, 0, 1.0f, 0, true},
        {0.1f, Report::Missed, 1, 0.1f, 0, false},  // non-trash may reach the water freely
        {0.1f, Report::Collected, 2, 0.1f, 0, false},
        {0.1f, Report::Missed, 2, 0.1f, 0, false},
    };
    for (const Case& c : cases) {
        Build({.water = false, .bubble = false, .dialog = false});
        ctl->itemPool.clear();
        ctl->startFloodLevel = c.start;
        h.Step(kDt);
        const float shownBefore = ctl->ShownFloodLevel();
        fc::FallingItemData* kinds[] = {botol, ikan, empty};
        fc::FallingItem* item = MakeHanging(prefab, field, ctl, kinds[c.kind]);
        // The counter is shared by all cases of this test, so it is cleared to count just the loss
        // of this one.
        losses = 0;
        if (c.report == Report::Collected) {
            ctl->NotifyCollected(item);
        } else {
            ctl->NotifyMissed(item);
        }
        EXPECT_FLOAT_EQ(ctl->FloodLevel(), c.level) << c.start << " " << c.kind;
        EXPECT_EQ(ctl->Score(), c.score) << c.start << " " << c.kind;
        EXPECT_EQ(scoreText->text(), std::to_string(c.score));
        EXPECT_EQ(losses, c.lost ? 1 : 0) << c.start << " " << c.kind;
        EXPECT_EQ(ctl->IsPlaying(), !c.lost);
        // The shown level follows at 3 per second.
        h.Step(kDt);
        // One frame moves the shown level by at most 3 / 64 = 0.046875. A miss from 0.1 therefore
        // shows 0.146875 at first, while the smaller drop to 0.07 is complete at once. The easing
        // goes on even when the report has just ended the round.
        EXPECT_FLOAT_EQ(ctl->ShownFloodLevel(), engine::Mathf::MoveTowards(shownBefore, c.level, 3.0f / 64));
        engine::Destroy(root);  // the harness makes a fresh canvas for the next case
        h.Step(kDt);
    }
}

TEST_F(FloodCleanupControllerTest, EveryFloodVisualFollowsTheLevel) {
    struct Case {
        float level;
        bool usePosition;
    };
    const Case cases[] = {{0.0f, true}, {0.25f, true}, {1.0f, true}, {0.0f, false}, {0.25f, false}, {1.0f, false}};
    for (const Case& c : cases) {
        Build();
        GameObject* worldWater = GameObject::Create("WorldWater", root);
        // The odd coordinates tell the axes apart: the controller has to replace y with its own
        // value and leave 7 and 4 alone.
        worldWater->transform().SetPosition({7, -3, 4});
        // The -123 must survive when the level is shown by filling, and be overwritten when it is
        // shown by position; x stays 11 in both modes.
        water->transform().anchoredPosition = {11, -123};
        ctl->floodWaterObject = worldWater;
        ctl->waterUIUsePosition = c.usePosition;
        ctl->startFloodLevel = c.level;
        ctl->itemPool.clear();
        h.Step(kDt);
        const float a = c.level;
        // At level 0.25 the image is 270 high, the world object stands at 1.25, and the water body
        // is at -487.5 when it is moved by position.
        EXPECT_FLOAT_EQ(floodImage->sizeDelta.y, 60 + a * (900 - 60)) << a;
        EXPECT_FLOAT_EQ(floodImage->sizeDelta.x, 0);
        EXPECT_FLOAT_EQ(slider->value(), a);
        const Vec3 w = worldWater->transform().position();
        EXPECT_NEAR(w.y, 0 + a * 5, 1e-4) << a;
        EXPECT_NEAR(w.x, 7, 1e-4);
        EXPECT_NEAR(w.z, 4, 1e-4);
        if (c.usePosition) {
            EXPECT_FLOAT_EQ(water->fillLevel, 1);
            EXPECT_FLOAT_EQ(water->transform().anchoredPosition.y, -650 + a * 650) << a;
        } else {
            EXPECT_FLOAT_EQ(water->fillLevel, a);
            EXPECT_FLOAT_EQ(water->transform().anchoredPosition.y, -123);
        }
        EXPECT_FLOAT_EQ(water->transform().anchoredPosition.x, 11);
        engine::Destroy(root);
        h.Step(kDt);
    }
}

TEST_F(FloodCleanupControllerTest, OneObjectFallsAtOnceThenOneEachInterval) {
    struct Case {
        float interval;
        std::vector<double> spawnTimes;
    };
    const Case cases[] = {
        {1.0f, {1.0 / 64, 1.0 / 64 + 1, 1.0 / 64 + 2}},
        {0.5f, {1.0 / 64, 1.0 / 64 + 0.5, 1.0 / 64 + 1, 1.0 / 64 + 1.5, 1.0 / 64 + 2}},
    };
    for (const Case& c : cases) {
        Build({.bubble = false, .dialog = false});
        ctl->spawnInterval = c.interval;
        const double t0 = engine::Time::time();
        std::vector<double> times;
        std::size_t count = 0;
        while (engine::Time::time() - t0 < 2.5) {
            h.Step(kDt);
            // One time is noted per new child, so two objects made in the same frame would appear
            // as two equal entries and fail the comparison.
            for (; count < field->childCount(); ++count) times.push_back(engine::Time::time() - t0);
        }
        // The times can be compared exactly because 1/64 and both intervals are sums of powers of
        // two, which a double holds without rounding. At 0.5 s the next spawn would come at
        // 2.515625 s, after the loop has ended.
        EXPECT_EQ(times, c.spawnTimes) << c.interval;
        engine::Destroy(root);
        h.Step(kDt);
    }
}

// The end of a round in its order: the bus (wins only), then the event, then the closing dialogue
// on a dialogue box that is switched on first.
TEST_F(FloodCleanupControllerTest, RoundEndsWithBusThenEventThenDialogue) {
    struct Case {
        bool win;
        const char* id;
    };
    const Case cases[] = {{true, "FloodCleanup"}, {true, "Banjir_P2"}, {false, "FloodCleanup"}};
    for (const Case& c : cases) {
        Build();
        ctl->itemPool.clear();
        ctl->miniGameId = c.id;
        // With this target and a start level of 0.9, a single report decides the round either way:
        // one point wins, and a miss lifts the flood to 1.
        ctl->targetScore = 1;
        ctl->startFloodLevel = 0.9f;
        ctl->reactionBubble = nullptr;
        // The dialogue box starts switched off so that the checks below can show the controller
        // turning it on before it speaks.
        dialog.manager->gameObject().SetActive(false);
        h.Step(kDt);
        std::vector<std::string> steps;
        int key = 0;
        Pelomar::Events::GameEventManager::OnMiniGameSuccess.Subscribe(&key, [&](const std::string& id) {
            // The expected text has no " playing" at its end, so the round must already count as
            // over when the bus hears of the win.
            steps.push_back("bus " + id + (ctl->IsPlaying() ? " playing" : ""));
        });
        auto ended = [&](const char* what) {
            // The suffix would appear if the dialogue were already open. The expected lists do not
            // have it, which proves that the event comes first.
            steps.push_back(std::string(what) + (dialog.panel->activeInHierarchy() ? " dialogue" : ""));
        };
        ctl->onWin.AddListener([&] { ended("win"); });
        ctl->onLose.AddListener([&] { ended("lose"); });

        fc::FallingItem* item = MakeHanging(prefab, field, ctl, botol);
        if (c.win) {
            ctl->NotifyCollected(item);
        } else {
            ctl->NotifyMissed(item);
        }
        // The handler refers to local variables of this pass, so it has to be removed before they
        // go out of scope; otherwise the next win would call into dead ones.
        Pelomar::Events::GameEventManager::OnMiniGameSuccess.Unsubscribe(&key);
        const std::vector<std::string> expected =
            c.win ? std::vector<std::string>{"bus " + std::string(c.id), "win"} : std::vector<std::string>{"lose"};
        EXPECT_EQ(steps, expected) << c.id;
        EXPECT_TRUE(dialog.manager->gameObject().activeSelf());
        EXPECT_TRUE(dialog.panel->activeInHierarchy());
        EXPECT_EQ(dialog.nameText->text(), c.win ? "Bima" : "Tara");
        h.Advance(1, kDt);
        EXPECT_EQ(dialog.dialogText->text(), c.win ? "Hore, kita menang!" : "Ayo coba lagi!");
        EXPECT_TRUE(h.log().empty()) << h.log().front().text;
        engine::Destroy(root);
        h.Step(kDt);
    }
}

// Where a piled object lies and how the bin moves, for scripted draws: the pile's x, y and turn,
// then the shake's dx and dy.
TEST_F(FloodCleanupControllerTest, PiledObjectAndBinShakeFollowTheDrawsInOrder) {
    // The draws run from 0 to 1 and are spread evenly over each range: x = -45 + 90u, y = 30u,
    // turn = -25 + 50u, and a shake direction of 2u - 1. A draw of 0.75 for dx thus gives 0.5.
    struct Case {
        float ux, uy, uTurn, uDx, uDy;
        float x, y, turn, dx, dy;
    };
    // The opening is 180 x 60 with a centred pivot: x in [-45, 45], y in [0, 30].
    const Case cases[] = {
        {0, 0, 0.5f, 1, 0, -45, 0, 0, 1, -1},
        {1, 1, 0, 0.75f, 0.25f, 45, 30, -25, 0.5f, -0.5f},
        {0.5f, 0.5f, 1, 0.5f, 1, 0, 15, 25, 0, 1},
    };
    Build();
    ctl->itemPool.clear();
    h.Step(kDt);
    const Vec2 home = bin->anchoredPosition;
    const float k = 1 - (1.0f / 64) / 0.25f;
    for (const Case& c : cases) {
        fc::FallingItem* item = MakeHanging(prefab, field, ctl, botol);
        h.ScriptRandom({c.ux, c.uy, c.uTurn, c.uDx, c.uDy});
        ctl->DepositToPile(item);
        // The pile's three draws and the shake's first two are all taken inside the one
        // DepositToPile call, before any further step.
        EXPECT_EQ(h.scriptedRandomLeft(), 0u);
        const RectTransform& r = item->transform();
        EXPECT_EQ(r.parent(), hole);
        EXPECT_FLOAT_EQ(r.anchoredPosition.x, c.x);
        EXPECT_FLOAT_EQ(r.anchoredPosition.y, c.y);
        EXPECT_FLOAT_EQ(r.localRotation, c.turn);
        EXPECT_EQ(r.localScale, (Vec3{0.4f, 0.4f, 0.4f}));
        // In the first case k is 0.9375 and dx is 1, so the bin stands 11.25 to the right of its
        // home, and 11.25 below it for dy = -1.
        EXPECT_FLOAT_EQ(bin->anchoredPosition.x, home.x + k * c.dx * 12);
        EXPECT_FLOAT_EQ(bin->anchoredPosition.y, home.y + k * c.dy * 12);
        EXPECT_FLOAT_EQ(bin->localScale.x, 1 + 0.15f * k);
        // Half a second outlasts the 0.25 s shake, so the next case starts with the bin at rest.
        h.Advance(0.5, kDt);
        EXPECT_EQ(bin->anchoredPosition, home);
    }
}
