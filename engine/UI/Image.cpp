/*
 * Draws a sprite, or a plain coloured quad without one, by filling the mesh its base class caches.
 * Changes to the sprite mark that mesh dirty.
 */
#include "engine/UI/Image.h"

#include "engine/Media/Sprite.h"
#include "engine/Media/Texture2D.h"
#include "engine/Core/RectTransform.h"

namespace engine {

void Image::SetSprite(Ref<Sprite> s) {
    if (s == sprite_ && s.raw() == sprite_.raw()) return;
    sprite_ = s;
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    Sprite* s = sprite_.get();
    if (!s) return;
    RectTransform& t = transform();
    // sizeDelta is the size itself only when both anchors coincide, so they are collapsed first.
    t.anchorMax = t.anchorMin;
    t.sizeDelta = s->rect.size();
    SetVerticesDirty();
}

Texture2D* Image::mainTexture() const {
    Sprite* s = sprite_.get();
    return s ? s->texture.get() : nullptr;
}

void Image::PopulateMesh(MeshBuilder& mb) {
    Rect r = GetPixelAdjustedRect();
    Rect uv{0, 0, 1, 1};
    Sprite* s = sprite_.get();
    if (s && s->texture) {
        uv = s->uvRect();
        if (preserveAspect && s->rect.width > 0 && s->rect.height > 0 && r.width > 0 && r.height > 0) {
            // Shrink one side to the sprite's proportions, keeping the pivot where it is.
            Vec2 pivot = transform().pivot;
            float spriteRatio = s->rect.width / s->rect.height;
            float rectRatio = r.width / r.height;
            // A 200x100 sprite in a 100x100 rectangle has ratio 2 against 1, so the height becomes
            // 50; with pivot.y at 0.5 the quad moves up by 25 and stays centred. A sprite narrower
            // than the rectangle loses width instead.
            if (spriteRatio > rectRatio) {
                float h = r.width / spriteRatio;
                r.y += (r.height - h) * pivot.y;
                r.height = h;
            } else {
                float w = r.height * spriteRatio;
                r.x += (r.width - w) * pivot.x;
                r.width = w;
            }
        }
    }
    Color32 c = vertexColor().ToColor32();
    mb.AddVert({r.xMin(), r.yMin()}, c, {uv.xMin(), uv.yMin()});
    mb.AddVert({r.xMin(), r.yMax()}, c, {uv.xMin(), uv.yMax()});
    mb.AddVert({r.xMax(), r.yMax()}, c, {uv.xMax(), uv.yMax()});
    mb.AddVert({r.xMax(), r.yMin()}, c, {uv.xMax(), uv.yMin()});
    mb.AddTriangle(0, 1, 2);
    mb.AddTriangle(2, 3, 0);
}

}  // namespace engine
