/*
 * Runs a sorting round from the shuffled food list to the success event. Start deals the cards,
 * then binds the submit button to the check. Each check rebuilds the mistake queue from the zones
 * the cards report. A full score triggers the event; otherwise the first mistake is shown, and
 * each click on to the next one pulls another card from the same queue until it is empty and the
 * popup closes.
 */
#include "Scripts/MiniGames/GIClassification/GIMiniGameController.h"

#include <string>

#include "engine/Core/Format.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Prefab.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/TextLabel.h"
#include "Scripts/Events/GameEventManager.h"
#include "Scripts/MiniGames/GIClassification/DraggableFoodItem.h"
#include "Scripts/MiniGames/GIClassification/UIDropZone.h"

namespace Pelomar::MiniGames::GIClassification {

using engine::Ref;

void GIMiniGameController::Start() {
    InitializeGame();
    if (submitButton) submitButton->onClick.AddListener(this, [this] { ValidateAnswers(); });
}

void GIMiniGameController::InitializeGame() {
    // Shuffling comes first because the cards are made in list order, and that order fixes their
    // places in the tray.
    ShuffleList(allGameItems);
    if (!draggableItemPrefab || !draggableItemContainer) return;
    for (const Ref<GIMiniGameItemData>& food : allGameItems) {
        // An empty entry of the list is no food: it gets no card.
        if (!food) continue;
        engine::GameObject* obj = engine::Instantiate(draggableItemPrefab, &draggableItemContainer->gameObject());
        if (!obj) continue;
        DraggableFoodItem* card = obj->GetComponent<DraggableFoodItem>();
        if (!card) continue;
        card->Setup(food);
        spawnedItems_.emplace_back(card);
    }
}

void GIMiniGameController::ValidateAnswers() {
    queuedMistakes_.clear();
    int correct = 0;
    int total = 0;
    for (const Ref<DraggableFoodItem>& card : spawnedItems_) {
        if (!card) continue;
        ++total;
        const Ref<UIDropZone>& zone = card->CurrentZone();
        // An unplaced card is queued for an explanation but has no zone to be sent back from. With
        // 3 cards right, 1 wrong and 1 unplaced, the result is 3 of 5 and two cards are queued.
        if (!zone) {
            queuedMistakes_.push_back(card);
        } else if (card->ItemData() && zone->zoneCategory == card->ItemData()->correctCategory) {
            ++correct;
        } else {
            queuedMistakes_.push_back(card);
            // This clears the card's own zone field, which the reference above points to, so zone
            // must not be read after the call.
            card->ReturnToOrigin();
        }
    }

    engine::Log::Info("[GIMiniGame] Validation complete. " + engine::FormatInt(correct) + "/" +
                      engine::FormatInt(total) + " correct.");

    // An empty board has nothing sorted on it: it is no perfect score.
    if (total > 0 && correct == total) {
        HandlePerfectScore();
    } else {
        ShowNextMistakeFeedback();
    }
}

void GIMiniGameController::HandlePerfectScore() {
    engine::Log::Info("[GIMiniGame] PERFECT SCORE! Triggering The Molecule Mapper Badge.");
    Pelomar::Events::GameEventManager::TriggerMiniGameSuccess("GIMiniGame");
}

void GIMiniGameController::OnFeedbackNextClicked() { ShowNextMistakeFeedback(); }

// Takes entries off the queue until one still has both a card and its food data. A check on an
// empty board also ends up here with nothing queued, which just hides the popup.
void GIMiniGameController::ShowNextMistakeFeedback() {
    Ref<DraggableFoodItem> card;
    while (!queuedMistakes_.empty() && !card) {
        card = queuedMistakes_.front();
        queuedMistakes_.pop_front();
        if (card && !card->ItemData()) card.reset();
    }
    if (!card) {
        if (feedbackPopup) feedbackPopup->SetActive(false);
        return;
    }

    const GIMiniGameItemData& food = *card->ItemData();
    const char* classWord = food.correctCategory == GICategory::LowGI ? "Rendah" : "Tinggi";
    const std::string sentence = "Ayuk coba lagi, kamu dapat menaruh " + food.itemName + " di indeks glikemik " +
                                 classWord + "!\n\n" + food.educationalNote;

    if (feedbackItemNameText) feedbackItemNameText->SetText(food.itemName);
    if (feedbackNoteText) feedbackNoteText->SetText(sentence);
    if (feedbackItemImage) {
        // A food without a picture must not show the one of the mistake before it.
        const bool hasPicture = static_cast<bool>(food.itemImage);
        if (hasPicture) feedbackItemImage->SetSprite(food.itemImage);
        feedbackItemImage->SetEnabled(hasPicture);
    }
    if (feedbackPopup) feedbackPopup->SetActive(true);
}

}  // namespace Pelomar::MiniGames::GIClassification
