#include "scenes/art/FloodPictures.h"

#include "engine/Core/Statics.h"
#include "engine/Media/Sprite.h"
#include "scenes/art/PicturePainter.h"

namespace scenes::art {

using engine::Color;
using engine::Ref;
using engine::Sprite;
using P = PicturePainter;

namespace {

struct Cache {
    Ref<Sprite> disc;
};

Cache& cache() {
    static Cache c;
    return c;
}

// Sprites belong to the engine; a fresh engine draws them again.
ENGINE_STATIC_RESET([] { cache() = Cache{}; });

}  // namespace

Ref<Sprite> FloodItemDiscSprite() {
    Cache& c = cache();
    if (!c.disc) {
        P p(128, 128);
        p.Paint(P::Circle({64, 64}, 62), Color{1, 1, 1, 0.35f});
        p.Paint(P::Circle({64, 64}, 56), Color{1, 1, 1, 0.85f});
        c.disc = p.ToSprite("flood_disc");
    }
    return c.disc;
}

}  // namespace scenes::art
