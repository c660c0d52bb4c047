#pragma once
#include <deque>
#include <utility>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Random.h"
#include "engine/Core/Ref.h"
#include "Scripts/MiniGames/GIClassification/GIMiniGameItemData.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Prefab;
class RectTransform;
class TextLabel;
}  // namespace engine

namespace Pelomar::MiniGames::GIClassification {

class DraggableFoodItem;

// The food sorting round: lays out one card per food in the tray at start and, at each submit,
// checks the board: wrongly placed cards go back to the tray and the popup explains every wrong or
// unplaced card in turn; a board with every card in its right zone is reported on the bus.
class GIMiniGameController : public engine::Component {
public:
    // ---- Data Source
    // The foods of the game; the shuffle at start reorders this list itself.
    std::vector<engine::Ref<GIMiniGameItemData>> allGameItems;

    // ---- UI Generation
    // The card template; its object carries a DraggableFoodItem.
    engine::Ref<engine::Prefab> draggableItemPrefab;
    // The tray the cards are made in (its layout arranges them).
    engine::Ref<engine::RectTransform> draggableItemContainer;

    // ---- Validation UI
    engine::Ref<engine::Button> submitButton;

    // ---- Feedback Popup
    engine::Ref<engine::GameObject> feedbackPopup;
    engine::Ref<engine::TextLabel> feedbackItemNameText;
    engine::Ref<engine::TextLabel> feedbackNoteText;
    engine::Ref<engine::Image> feedbackItemImage;
    // Its click is bound to OnFeedbackNextClicked in the scene setup.
    engine::Ref<engine::Button> feedbackNextButton;

    void InitializeGame();
    void ValidateAnswers();
    void OnFeedbackNextClicked();

    // Every card made, in the order it was made.
    const std::vector<engine::Ref<DraggableFoodItem>>& spawnedItems() const { return spawnedItems_; }
    // The cards still to be explained, next first.
    const std::deque<engine::Ref<DraggableFoodItem>>& queuedMistakes() const { return queuedMistakes_; }

    void Start() override;

private:
    // A forward Fisher-Yates pass in place.
    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        const int n = static_cast<int>(list.size());
        for (int i = 0; i < n; ++i) {
            const int j = i + engine::Random::Range(0, n - i);
            std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
    }
    void HandlePerfectScore();
    void ShowNextMistakeFeedback();

    std::vector<engine::Ref<DraggableFoodItem>> spawnedItems_;
    std::deque<engine::Ref<DraggableFoodItem>> queuedMistakes_;
};

}  // namespace Pelomar::MiniGames::GIClassification
