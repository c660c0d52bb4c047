/*
 * Each trigger hands its arguments to the matching event's Raise, which runs the listeners inside
 * the call, so the announcing mini-game continues once all have returned. The listener lists are
 * static and outlast the objects that subscribe, so a subscriber must remove itself before it
 * goes.
 */
#include "Scripts/Events/GameEventManager.h"

#include "engine/Core/Statics.h"

namespace Pelomar::Events {

namespace {
// A fresh engine (each test) starts with no subscribers.
ENGINE_STATIC_RESET([] {
    // An event added to the class needs its own line here, or its listeners survive the reset.
    GameEventManager::OnMiniGameSuccess.Clear();
    GameEventManager::OnQuizStreakChanged.Clear();
    GameEventManager::OnActivityMetricsUpdated.Clear();
    GameEventManager::OnDecisionOutcome.Clear();
    GameEventManager::OnFoodChoiceMade.Clear();
    GameEventManager::OnEmergencyScenario.Clear();
    GameEventManager::OnVitalsStabilized.Clear();
});
}  // namespace

void GameEventManager::TriggerMiniGameSuccess(const std::string& miniGameId) { OnMiniGameSuccess.Raise(miniGameId); }
void GameEventManager::TriggerQuizStreakChanged(int streak) { OnQuizStreakChanged.Raise(streak); }
void GameEventManager::TriggerActivityMetricsUpdated(int steps) { OnActivityMetricsUpdated.Raise(steps); }
void GameEventManager::TriggerDecisionOutcome(const std::string& decisionId, bool success) {
    OnDecisionOutcome.Raise(decisionId, success);
}
void GameEventManager::TriggerFoodChoiceMade(bool isBalanced) { OnFoodChoiceMade.Raise(isBalanced); }
void GameEventManager::TriggerEmergencyScenario(const std::string& scenarioId, bool success) {
    OnEmergencyScenario.Raise(scenarioId, success);
}
void GameEventManager::TriggerVitalsStabilized(bool stabilized) { OnVitalsStabilized.Raise(stabilized); }

}  // namespace Pelomar::Events
