#pragma once
#include <utility>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Random.h"
#include "engine/Core/Ref.h"
#include "Scripts/MiniGames/DefinitionMatching/MatchItemData.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Prefab;
class RectTransform;
}  // namespace engine

namespace Pelomar::MiniGames::DefinitionMatching {

class UIDefinitionNode;
class UILineConnection;
class UITermNode;

// The matching board: terms in data order on the left, the same pairs shuffled on the right, a
// pool of connector lines that the terms drag, and the decision on every drop. Reports a full
// board on the game's bus as "DefinitionMatch".
class MatchingGameController : public engine::Component {
public:
    // The pairs; the terms are shown in this order.
    std::vector<engine::Ref<MatchItemData>> matchingPairs;
    // The left column: parent of the term nodes.
    engine::Ref<engine::GameObject> termContainerLeft;
    // The right column: parent of the definition nodes.
    engine::Ref<engine::GameObject> definitionContainerRight;
    // Parent of every connector line; line points are in its local coordinates.
    engine::Ref<engine::RectTransform> lineDrawingContainer;
    engine::Ref<engine::Prefab> termNodePrefab;
    engine::Ref<engine::Prefab> definitionNodePrefab;
    engine::Ref<engine::Prefab> lineConnectionPrefab;
    engine::Ref<engine::AudioClip> successSound;
    engine::Ref<engine::AudioClip> errorSound;
    // Fired once all pairs have been correctly matched.
    engine::Event<> OnMatchingComplete;

    // Builds (or rebuilds) the board: old nodes go at the end of the frame, every line goes back
    // to the pool, the count starts again and the definitions get a fresh order.
    void InitializeGame();
    // A line that is switched on and drawn above the other lines; none when the line template or
    // container is missing.
    UILineConnection* GetLineFromPool();
    void ReturnLineToPool(UILineConnection* line);
    // Whether the term's line, dropped on the definition, is accepted.
    bool ValidateMatch(UITermNode* termNode, UIDefinitionNode* definitionNode, UILineConnection* activeLine);

    int matchCount() const { return matchCount_; }
    // The pairs on the current board (the set entries of matchingPairs).
    int pairsOnBoard() const { return pairsOnBoard_; }
    const std::vector<engine::Ref<UILineConnection>>& linePool() const { return linePool_; }
    engine::AudioSource* audioSource() const { return audioSource_.get(); }

    void Start() override;

private:
    void ClearContainers();
    void PlaySuccess();
    void PlayError();
    void CheckGameComplete();

    // A forward Fisher-Yates pass in place: one draw per element, the last one included.
    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        const int n = static_cast<int>(list.size());
        for (int i = 0; i < n; ++i) {
            const int j = i + engine::Random::Range(0, n - i);
            std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
    }

    engine::Ref<engine::AudioSource> audioSource_;
    std::vector<engine::Ref<UILineConnection>> linePool_;
    int matchCount_ = 0;
    int pairsOnBoard_ = 0;
    bool completed_ = false;
};

}  // namespace Pelomar::MiniGames::DefinitionMatching
