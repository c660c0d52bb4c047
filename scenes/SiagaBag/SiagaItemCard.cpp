#include "scenes/SiagaBag/SiagaItemCard.h"

#include "engine/UI/TextLabel.h"
#include "scenes/SiagaBag/SiagaBagContent.h"
#include "Scripts/MiniGames/SiagaBag/SiagaBagItem.h"

namespace scenes {

void SiagaItemCard::Start() {
    auto* item = GetComponent<Pelomar::MiniGames::SiagaBag::SiagaBagItem>();
    if (!item || !item->Data()) return;
    const auto& data = *item->Data();
    // A drawn picture is the card itself; otherwise the emoji stands on a plain card.
    if (pictureLabel) pictureLabel->SetText(data.sprite ? std::string() : content::SiagaItemEmoji(data));
    if (nameLabel) nameLabel->SetText(data.itemName);
}

}  // namespace scenes
