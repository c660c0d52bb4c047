/*
 * Notices a new food on the popup by comparing the name label's text with the last text seen, then
 * finds the food by that name in the controller's list to set the emoji and play the sound.
 */
#include "scenes/GIClassification/GIFeedbackFace.h"

#include "engine/Media/AudioSource.h"
#include "engine/UI/TextLabel.h"
#include "scenes/GIClassification/GIClassificationContent.h"
#include "scenes/art/Sounds.h"
#include "Scripts/MiniGames/GIClassification/GIMiniGameController.h"

namespace scenes {

using Pelomar::MiniGames::GIClassification::GIMiniGameItemData;

void GIFeedbackFace::OnEnable() {
    // Opened again: the same food as last time is news again.
    shownName_.clear();
    ShowFood();
}

void GIFeedbackFace::LateUpdate() {
    if (nameLabel && nameLabel->text() != shownName_) ShowFood();
}

void GIFeedbackFace::ShowFood() {
    if (!nameLabel || !game) return;
    // Stored before the search, so a name that matches no food is not looked up again every frame.
    shownName_ = nameLabel->text();
    const GIMiniGameItemData* food = nullptr;
    for (const auto& f : game->allGameItems) {
        // There is no early exit: if two foods share a name, the later one counts.
        if (f && f->itemName == shownName_) food = f.get();
    }
    // The empty text also clears the emoji left by the food before.
    if (emojiLabel) emojiLabel->SetText(food && !food->itemImage ? content::GIFoodEmoji(*food) : std::string());
    if (food && sound) sound->PlayOneShot(art::OopsSound(), 1.0f);
}

}  // namespace scenes
