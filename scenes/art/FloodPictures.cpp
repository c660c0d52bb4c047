/*
 * Draws the disc as two circles on one centre, cached by name.
 */
#include "scenes/art/FloodPictures.h"

#include "engine/Media/Sprite.h"
#include "scenes/art/CachedPicture.h"
#include "scenes/art/PicturePainter.h"

namespace scenes::art {

using engine::Color;
using P = PicturePainter;

engine::Ref<engine::Sprite> FloodItemDiscSprite() {
    return CachedPicture("flood_disc", 128, 128, [](P& p) {
        p.Paint(P::Circle({64, 64}, 62), Color{1, 1, 1, 0.35f});
        // Where both circles overlap, alpha reaches 0.85 + 0.35 * 0.15, about 0.9; the outer ring
        // stays at 0.35.
        p.Paint(P::Circle({64, 64}, 56), Color{1, 1, 1, 0.85f});
    });
}

}  // namespace scenes::art
