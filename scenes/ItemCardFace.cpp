/*
 * Writes a card's two labels once, from what its describe function returns.
 */
#include "scenes/ItemCardFace.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/TextLabel.h"

namespace scenes {

void ItemCardFace::Start() {
    if (!describe) return;
    const std::optional<CardFace> face = describe(gameObject());
    if (!face) return;
    // Drawn items blank this label, so no emoji shows over the picture.
    if (pictureLabel) pictureLabel->SetText(face->drawn ? std::string() : face->emoji);
    if (nameLabel) nameLabel->SetText(face->name);
}

}  // namespace scenes
