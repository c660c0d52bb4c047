#pragma once
#include <string>

#include "engine/Core/Object.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Rect.h"
#include "engine/Math/Vec2.h"
#include "engine/Media/Texture2D.h"

namespace engine {

// A picture cut from a texture: a rectangle of it in pixels (x, y from the bottom-left) and a
// pivot as a fraction of that rectangle ((0.5, 0.5) is its centre). Sprites share their texture.
class Sprite : public Object {
public:
    Ref<Texture2D> texture;
    Rect rect;                 // in the texture's pixels
    Vec2 pivot{0.5f, 0.5f};    // normalised within `rect`

    Sprite() = default;
    Sprite(Ref<Texture2D> tex, Rect r, Vec2 p, std::string n) : Object(std::move(n)), texture(tex), rect(r), pivot(p) {}

    // A free sprite owned by the engine. The rectangle is clipped to the texture (with a log line
    // when it had to be); without a texture the sprite is empty.
    static Sprite* Create(Ref<Texture2D> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f}, std::string name = {});
    // A sprite over the whole texture, pivot at the centre.
    static Sprite* Create(Ref<Texture2D> texture, std::string name = {});

    // The rectangle in texture coordinates 0..1 (for drawing); zero when there is no texture.
    Rect uvRect() const;
    // The pivot in pixels from the rectangle's bottom-left corner.
    Vec2 pivotPixels() const { return {pivot.x * rect.width, pivot.y * rect.height}; }
};

}  // namespace engine
