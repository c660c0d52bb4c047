/*
 * Keeps a graphic's colour, tint and cached mesh, refilling the mesh through PopulateMesh only
 * when something it depends on changed. The setters just mark it dirty; Rebuild does the work
 * later.
 */
#include "engine/UI/Graphic.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/Core/RectTransform.h"

namespace engine {

void Graphic::SetColor(Color c) {
    if (c == color_) return;
    color_ = c;
    SetVerticesDirty();
}

void Graphic::SetTint(Color c) {
    if (c == tint_) return;
    tint_ = c;
    SetVerticesDirty();
}

Rect Graphic::GetPixelAdjustedRect() const { return transform().rect(); }

void Graphic::Rebuild() { Rebuild(transform().rect()); }

void Graphic::Rebuild(const Rect& r) {
    // The rectangle passed in only decides whether to rebuild and is remembered; PopulateMesh
    // reads the transform itself, so the two must agree.
    if (!dirty_ && built_ && r == builtRect_) return;
    mesh_.Clear();
    PopulateMesh(mesh_);
    dirty_ = false;
    built_ = true;
    builtRect_ = r;
}

void Graphic::PopulateMesh(MeshBuilder& mb) {
    Rect r = GetPixelAdjustedRect();
    Color32 c = vertexColor().ToColor32();
    mb.AddVert({r.xMin(), r.yMin()}, c, {0, 0});
    mb.AddVert({r.xMin(), r.yMax()}, c, {0, 1});
    mb.AddVert({r.xMax(), r.yMax()}, c, {1, 1});
    mb.AddVert({r.xMax(), r.yMin()}, c, {1, 0});
    mb.AddTriangle(0, 1, 2);
    mb.AddTriangle(2, 3, 0);
}

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

float Graphic::inheritedAlpha() const {
    float a = 1.0f;
    // Starts at the graphic's own object, so a group beside it counts too. Two nested groups at
    // 0.5 give 0.25.
    for (const GameObject* o = &gameObject(); o; o = o->parent()) {
        for (auto& c : o->components()) {
            if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled()) a *= g->alpha;
        }
    }
    return a;
}

}  // namespace engine
