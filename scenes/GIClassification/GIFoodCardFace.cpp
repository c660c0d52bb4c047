/*
 * Runs once at Start and writes the food's emoji into the picture label, or clears the label when
 * the food has an itemImage; an unbound card changes nothing.
 */
#include "scenes/GIClassification/GIFoodCardFace.h"

#include <string>

#include "engine/UI/TextLabel.h"
#include "scenes/GIClassification/GIClassificationContent.h"
#include "Scripts/MiniGames/GIClassification/DraggableFoodItem.h"

namespace scenes {

void GIFoodCardFace::Start() {
    auto* card = GetComponent<Pelomar::MiniGames::GIClassification::DraggableFoodItem>();
    if (!card || !card->ItemData() || !pictureLabel) return;
    const auto& food = *card->ItemData();
    pictureLabel->SetText(food.itemImage ? std::string() : content::GIFoodEmoji(food));
}

}  // namespace scenes
