/*
 * Builds sprites whose rectangle is kept inside their texture, and scales that rectangle to
 * texture coordinates for drawing. The whole-texture overload goes through the clipping one, so
 * both share its default name.
 */
#include "engine/Media/Sprite.h"

#include <algorithm>

#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"

namespace engine {

Sprite* Sprite::Create(Ref<Texture2D> texture, Rect rect, Vec2 pivot, std::string name) {
    if (name.empty() && texture) name = texture->name;
    if (texture) {
        const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
        Rect clipped;
        clipped.x = std::clamp(rect.x, 0.0f, tw);
        clipped.y = std::clamp(rect.y, 0.0f, th);
        // The far edge is clamped, not the width: x = -10 and width 50 on a 100 pixel texture give
        // x = 0 and width 40. The lower bound clipped.x keeps the width from going negative.
        clipped.width = std::clamp(rect.x + rect.width, clipped.x, tw) - clipped.x;
        clipped.height = std::clamp(rect.y + rect.height, clipped.y, th) - clipped.y;
        if (!(clipped == rect)) {
            Log::Warning("Sprite '" + name + "': its rectangle lies outside texture '" + texture->name +
                         "' and was clipped to it.");
        }
        rect = clipped;
    } else {
        rect = {};
    }
    return New<Sprite>(texture, rect, pivot, std::move(name));
}

Sprite* Sprite::Create(Ref<Texture2D> texture, std::string name) {
    Rect full = texture ? Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())} : Rect{};
    return Create(texture, full, {0.5f, 0.5f}, std::move(name));
}

Rect Sprite::uvRect() const {
    // An empty texture would mean dividing by zero below.
    if (!texture || texture->width() == 0 || texture->height() == 0) return {};
    const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    return {rect.x / tw, rect.y / th, rect.width / tw, rect.height / th};
}

}  // namespace engine
