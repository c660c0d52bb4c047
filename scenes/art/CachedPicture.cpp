/*
 * Keeps painted sprites in a map by name, so a repeated request returns the stored sprite without
 * painting.
 */
#include "scenes/art/CachedPicture.h"

#include <map>
#include <string>

#include "engine/Core/Statics.h"
#include "engine/Media/Sprite.h"

namespace scenes::art {

namespace {

std::map<std::string, engine::Ref<engine::Sprite>, std::less<>>& cache() {
    static std::map<std::string, engine::Ref<engine::Sprite>, std::less<>> c;
    return c;
}

// Sprites belong to the engine; a fresh engine draws them again.
ENGINE_STATIC_RESET([] { cache().clear(); });

}  // namespace

engine::Ref<engine::Sprite> CachedPicture(std::string_view name, int width, int height,
                                          const std::function<void(PicturePainter&)>& paint) {
    auto& c = cache();
    // An entry can outlive its sprite, so the Ref is tested as well; a dead one is painted again
    // and overwritten below.
    if (auto it = c.find(name); it != c.end() && it->second) return it->second;
    PicturePainter p(width, height);
    paint(p);
    engine::Ref<engine::Sprite> sprite(p.ToSprite(std::string(name)));
    c[std::string(name)] = sprite;
    return sprite;
}

}  // namespace scenes::art
