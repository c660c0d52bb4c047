#pragma once
#include <string>

#include "Scripts/Events/BusEvent.h"

namespace Pelomar::Events {

// The game's process-wide event bus: a mini-game announces an outcome without knowing who, if
// anyone, listens. Static only; the listener lists live as long as the program (the test harness
// empties them between tests).
//
//   GameEventManager::OnMiniGameSuccess.Subscribe(this, [](const std::string& id) { ... });
//   GameEventManager::OnMiniGameSuccess.Unsubscribe(this);
//   GameEventManager::TriggerMiniGameSuccess(miniGameId);
class GameEventManager {
public:
    GameEventManager() = delete;

    static inline BusEvent<const std::string&> OnMiniGameSuccess;
    static inline BusEvent<int> OnQuizStreakChanged;
    static inline BusEvent<int> OnActivityMetricsUpdated;
    static inline BusEvent<const std::string&, bool> OnDecisionOutcome;
    static inline BusEvent<bool> OnFoodChoiceMade;
    static inline BusEvent<const std::string&, bool> OnEmergencyScenario;
    static inline BusEvent<bool> OnVitalsStabilized;

    static void TriggerMiniGameSuccess(const std::string& miniGameId);
    static void TriggerQuizStreakChanged(int streak);
    static void TriggerActivityMetricsUpdated(int steps);
    static void TriggerDecisionOutcome(const std::string& decisionId, bool success);
    static void TriggerFoodChoiceMade(bool isBalanced);
    static void TriggerEmergencyScenario(const std::string& scenarioId, bool success);
    static void TriggerVitalsStabilized(bool stabilized);
};

}  // namespace Pelomar::Events
