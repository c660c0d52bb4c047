#include "scenes/FloodCleanup/FloodItemFace.h"

#include "engine/UI/TextLabel.h"
#include "scenes/FloodCleanup/FloodContent.h"
#include "Scripts/MiniGames/FloodCleanup/FallingItem.h"

namespace scenes {

void FloodItemFace::Start() {
    auto* item = GetComponent<Pelomar::MiniGames::FloodCleanup::FallingItem>();
    if (!item || !item->Data()) return;
    const auto& data = *item->Data();
    // A kind with its own picture shows it on the icon; otherwise its emoji stands on the disc.
    if (pictureLabel) pictureLabel->SetText(data.sprite ? std::string() : content::FloodItemEmoji(data));
    if (nameLabel) nameLabel->SetText(data.itemName);
}

}  // namespace scenes
