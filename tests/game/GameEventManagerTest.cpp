/*
 * Checks the event bus by subscribing small listeners that write to a shared list, triggering
 * events and comparing the whole list, so order, number of calls and payload are tested together.
 * A listener is known by the address it subscribed with, and that address is also what removes it.
 * Changes made while a trigger runs take effect from the next trigger. The tests leave
 * subscriptions behind, so each relies on starting with an empty bus.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Events/GameEventManager.h"
#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/Engine.h"

using Pelomar::Events::GameEventManager;

namespace {

class GameEventManagerTest : public ::testing::Test {
protected:
    // The tests never use it by name; it is here to hold up the engine, and its screen size plays
    // no part.
    engine::testing::Harness h{320, 240};
    std::vector<std::string> calls;

    // A listener that notes its name and the payload; its address is its identity on the bus.
    struct Named {
        std::string name;
    };
    // Members rather than locals, so the addresses stay distinct and fixed for the whole test.
    Named a{"A"}, b{"B"}, c{"C"};

    // The callback keeps a reference to n, so n must live as long as the subscription. A with
    // payload "x" is noted as "A:x".
    void Sub(Named& n) {
        GameEventManager::OnMiniGameSuccess.Subscribe(&n, [this, &n](const std::string& id) {
            calls.push_back(n.name + ":" + id);
        });
    }
};

}  // namespace

TEST_F(GameEventManagerTest, TriggerWithoutListenersDoesNothing) {
    GameEventManager::TriggerMiniGameSuccess("FloodCleanup");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(GameEventManager::OnMiniGameSuccess.listenerCount(), 0u);
}

TEST_F(GameEventManagerTest, ListenersRunInSubscriptionOrderWithThePayload) {
    Sub(a);
    Sub(b);
    GameEventManager::TriggerMiniGameSuccess("FloodCleanup");
    EXPECT_EQ(calls, (std::vector<std::string>{"A:FloodCleanup", "B:FloodCleanup"}));
}

TEST_F(GameEventManagerTest, EmptyIdIsPassedOnUnchanged) {
    Sub(a);
    GameEventManager::TriggerMiniGameSuccess("");
    // The bare "A:" proves that the listener ran; a skipped call would leave the list empty.
    EXPECT_EQ(calls, (std::vector<std::string>{"A:"}));
}

TEST_F(GameEventManagerTest, DuplicateListenerRunsTwiceAndOneUnsubscribeRemovesItsLastOccurrence) {
    Sub(a);
    Sub(b);
    // The same key again gives the list A, B, A instead of replacing the first entry.
    Sub(a);
    GameEventManager::TriggerMiniGameSuccess("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"A:x", "B:x", "A:x"}));

    calls.clear();
    // Removing the first A would give B, A and removing both would give B alone, so the expected
    // A, B tells the three apart.
    GameEventManager::OnMiniGameSuccess.Unsubscribe(&a);
    GameEventManager::TriggerMiniGameSuccess("y");
    // The first A stays in its place before B.
    EXPECT_EQ(calls, (std::vector<std::string>{"A:y", "B:y"}));
}

TEST_F(GameEventManagerTest, UnsubscribingAnUnknownListenerChangesNothing) {
    Sub(a);
    GameEventManager::OnMiniGameSuccess.Unsubscribe(&c);
    GameEventManager::TriggerMiniGameSuccess("z");
    EXPECT_EQ(calls, (std::vector<std::string>{"A:z"}));
}

TEST_F(GameEventManagerTest, ListenerThatUnsubscribesItselfIsFollowedByTheRestAndNotCalledAgain) {
    // Subscribed by hand because the callback must change the bus. Unsubscribing is its last act,
    // so it uses nothing it captured once its entry is gone.
    GameEventManager::OnMiniGameSuccess.Subscribe(&a, [this](const std::string& id) {
        calls.push_back("A:" + id);
        GameEventManager::OnMiniGameSuccess.Unsubscribe(&a);
    });
    Sub(b);
    GameEventManager::TriggerMiniGameSuccess("1");
    GameEventManager::TriggerMiniGameSuccess("2");
    // "B:1" is the critical entry: a loop over the live list could skip B when A's removal shifts
    // it forward.
    EXPECT_EQ(calls, (std::vector<std::string>{"A:1", "B:1", "B:2"}));
}

TEST_F(GameEventManagerTest, ListenerAddedDuringATriggerCountsFromTheNextOne) {
    GameEventManager::OnMiniGameSuccess.Subscribe(&a, [this](const std::string& id) {
        calls.push_back("A:" + id);
        // The condition keeps c to one subscription; without it the second trigger would add
        // another.
        if (id == "1") Sub(c);
    });
    GameEventManager::TriggerMiniGameSuccess("1");
    GameEventManager::TriggerMiniGameSuccess("2");
    EXPECT_EQ(calls, (std::vector<std::string>{"A:1", "A:2", "C:2"}));
}

TEST_F(GameEventManagerTest, ListenerRemovedDuringATriggerStillRunsInThatTrigger) {
    GameEventManager::OnMiniGameSuccess.Subscribe(&a, [this](const std::string& id) {
        calls.push_back("A:" + id);
        // Runs in the second trigger too, when b is already gone, and must then change nothing.
        GameEventManager::OnMiniGameSuccess.Unsubscribe(&b);
    });
    Sub(b);
    GameEventManager::TriggerMiniGameSuccess("1");
    GameEventManager::TriggerMiniGameSuccess("2");
    EXPECT_EQ(calls, (std::vector<std::string>{"A:1", "B:1", "A:2"}));
}

TEST_F(GameEventManagerTest, EveryOtherEventCarriesItsPayload) {
    std::vector<std::string> got;
    // One key serves all these events, as each keeps its own list of subscribers.
    int key = 0;
    // Every callback writes its own wording, so a payload delivered to the wrong event would show
    // up in the comparison.
    GameEventManager::OnQuizStreakChanged.Subscribe(&key, [&](int s) { got.push_back("streak " + std::to_string(s)); });
    GameEventManager::OnActivityMetricsUpdated.Subscribe(&key, [&](int s) { got.push_back("steps " + std::to_string(s)); });
    GameEventManager::OnDecisionOutcome.Subscribe(
        &key, [&](const std::string& id, bool ok) { got.push_back("decision " + id + (ok ? " ok" : " no")); });
    GameEventManager::OnFoodChoiceMade.Subscribe(&key, [&](bool b) { got.push_back(b ? "balanced" : "unbalanced"); });
    GameEventManager::OnEmergencyScenario.Subscribe(
        &key, [&](const std::string& id, bool ok) { got.push_back("scenario " + id + (ok ? " ok" : " no")); });
    GameEventManager::OnVitalsStabilized.Subscribe(&key, [&](bool b) { got.push_back(b ? "stable" : "unstable"); });

    // The flags mix true and false, so a bus that passed a constant would fail.
    GameEventManager::TriggerQuizStreakChanged(3);
    GameEventManager::TriggerActivityMetricsUpdated(120);
    GameEventManager::TriggerDecisionOutcome("evakuasi", true);
    GameEventManager::TriggerFoodChoiceMade(false);
    GameEventManager::TriggerEmergencyScenario("banjir", false);
    GameEventManager::TriggerVitalsStabilized(true);
    EXPECT_EQ(got, (std::vector<std::string>{"streak 3", "steps 120", "decision evakuasi ok", "unbalanced",
                                             "scenario banjir no", "stable"}));
}

TEST_F(GameEventManagerTest, AFreshEngineStartsWithNoSubscribers) {
    Sub(a);
    // Stops the test here if the subscription did not register, since the zero below would then
    // prove nothing.
    ASSERT_EQ(GameEventManager::OnMiniGameSuccess.listenerCount(), 1u);
    // Replaces the engine while the harness is still alive; the zero that follows shows that
    // subscribers last no longer than the engine.
    engine::Engine::Reset();
    EXPECT_EQ(GameEventManager::OnMiniGameSuccess.listenerCount(), 0u);
}
