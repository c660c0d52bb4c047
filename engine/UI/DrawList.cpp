/*
 * Flattens the UI object trees into one list of draw commands, in drawing order. Build walks each
 * root canvas depth first, handing the matrix, rectangle, alpha and clip down, so a parent's
 * graphics come before its children's. The list is static and is reused from build to build.
 * Current prunes it before returning a reference, and a later Build, Prune or Clear changes what
 * that reference shows.
 */
#include "engine/UI/DrawList.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/RectMask.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/UiTree.h"

namespace engine {

namespace {

struct Lists {
    std::vector<DrawCommand> commands;
    std::vector<Canvas*> canvases;
    Lists() {
        commands.reserve(256);
        canvases.reserve(8);
    }
};

Lists& L() {
    static Lists l;
    return l;
}

// Rectangles that don't overlap give zero size, not a negative one: x ranges 0 to 10 and 20 to 30
// give x 20 and width 0.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The screen rectangle a mask covers (its bounds, when it is rotated).
Rect WorldBounds(const Rect& r, const Mat& m) {
    Vec2 p[4] = {m.MultiplyPoint({r.xMin(), r.yMin()}), m.MultiplyPoint({r.xMin(), r.yMax()}),
                 m.MultiplyPoint({r.xMax(), r.yMax()}), m.MultiplyPoint({r.xMax(), r.yMin()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Alpha, clipped and clip are passed by value, so a group or mask affects its own subtree and
// never its siblings. An inactive or dying object drops its whole subtree.
void Visit(GameObject& o, const Mat& parent, const Rect& parentRect, float alpha, bool clipped, Rect clip,
           std::vector<DrawCommand>& out) {
    if (!o.activeSelf() || o.pendingDestroy()) return;
    const RectTransform& t = o.transform();
    Mat m = parent * t.LocalMatrixFor(parentRect);
    Rect r = t.RectFor(parentRect);
    const auto& comps = o.components();
    // One pass sorts the components (the first is the rectangle itself): groups fade the
    // object's own graphics too, so the graphics are drawn after it.
    bool masks = false;
    Graphic* graphics[4];
    std::size_t graphicCount = 0;
    bool moreGraphics = false;
    for (std::size_t i = 1; i < comps.size(); ++i) {
        Component* comp = comps[i].get();
        if (!comp->enabled() || comp->markedForDestroy()) continue;
        if (auto* g = dynamic_cast<Graphic*>(comp)) {
            if (graphicCount < 4) {
                graphics[graphicCount++] = g;
            } else {
                moreGraphics = true;
            }
        } else if (auto* group = dynamic_cast<const CanvasGroup*>(comp)) {
            // Groups multiply down the tree: 0.5 inside 0.5 draws at 0.25. An alpha of 0 still
            // produces commands.
            alpha *= group->alpha;
        } else if (dynamic_cast<const RectMask*>(comp)) {
            masks = true;
        }
    }
    auto draw = [&](Graphic* g) {
        DrawCommand cmd;
        cmd.graphic = g;
        cmd.text = g->asText();
        cmd.toScreen = m;
        cmd.alpha = alpha;
        cmd.tint = g->tint();
        cmd.clipped = clipped;
        cmd.clipRect = clip;
        cmd.texture = g->mainTexture();
        cmd.alive = g;
        out.push_back(std::move(cmd));
    };
    if (!moreGraphics) {
        for (std::size_t i = 0; i < graphicCount; ++i) draw(graphics[i]);
    } else {
        // With more than four graphics the array is incomplete, so all of them are drawn from a
        // second walk in component order. Its tests must match those of the first pass.
        for (std::size_t i = 1; i < comps.size(); ++i) {
            auto* g = dynamic_cast<Graphic*>(comps[i].get());
            if (g && g->enabled() && !g->markedForDestroy()) draw(g);
        }
    }
    // Applied after the object's own graphics are queued, so a mask clips its descendants but not
    // graphics on the same object. Nested masks can only narrow the clip.
    if (masks) {
        Rect bounds = WorldBounds(r, m);
        clip = clipped ? Intersect(clip, bounds) : bounds;
        clipped = true;
    }
    for (std::size_t i = 0; i < o.childCount(); ++i) Visit(*o.GetChild(i), m, r, alpha, clipped, clip, out);
}

}  // namespace

const std::vector<DrawCommand>& DrawList::Current() {
    Prune();
    return L().commands;
}

void DrawList::Build() {
    Lists& l = L();
    l.commands.clear();
    UiTree::RootCanvases(l.canvases);
    for (Canvas* c : l.canvases) {
        GameObject& root = c->gameObject();
        RectTransform* parent = root.transform().parent();
        // A root canvas whose object has a parent starts from that parent's matrix and rectangle,
        // but alpha and clipping start fresh, so groups and masks above it have no effect.
        Mat base = parent ? parent->localToWorldMatrix() : Mat::Identity();
        Visit(root, base, parent ? parent->rect() : Rect{}, 1.0f, false, Rect{}, l.commands);
    }
}

void DrawList::Prune() {
    // Commands hold a plain graphic pointer, so those whose graphic has gone since Build must be
    // removed before the list is read.
    std::erase_if(L().commands, [](const DrawCommand& c) { return !c.alive; });
}

void DrawList::Clear() { L().commands.clear(); }

}  // namespace engine
