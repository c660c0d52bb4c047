/*
 * Draws one textured quad over the graphic's pixel-adjusted rectangle, marking its vertices dirty
 * when a setter really changes the texture or the uv rectangle.
 */
#include "engine/UI/RawImage.h"

#include "engine/Core/RectTransform.h"

namespace engine {

void RawImage::SetTexture(Ref<Texture2D> t) {
    if (t == texture_ && t.raw() == texture_.raw()) return;
    texture_ = t;
    SetVerticesDirty();
}

void RawImage::SetUvRect(Rect r) {
    if (r == uvRect_) return;
    uvRect_ = r;
    SetVerticesDirty();
}

Texture2D* RawImage::mainTexture() const { return texture_.get(); }

void RawImage::PopulateMesh(MeshBuilder& mb) {
    Rect r = GetPixelAdjustedRect();
    Color32 c = vertexColor().ToColor32();
    const Rect& uv = uvRect_;
    mb.AddVert({r.xMin(), r.yMin()}, c, {uv.xMin(), uv.yMin()});
    mb.AddVert({r.xMin(), r.yMax()}, c, {uv.xMin(), uv.yMax()});
    mb.AddVert({r.xMax(), r.yMax()}, c, {uv.xMax(), uv.yMax()});
    mb.AddVert({r.xMax(), r.yMin()}, c, {uv.xMax(), uv.yMin()});
    // The indices are fixed numbers, so these four vertices must be the mesh's first; both
    // triangles share the diagonal from 0 to 2.
    mb.AddTriangle(0, 1, 2);
    mb.AddTriangle(2, 3, 0);
}

}  // namespace engine
