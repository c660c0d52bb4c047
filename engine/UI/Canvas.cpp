/*
 * Holds the screen size and fits root canvases over it, turning a scale factor into a size,
 * position and local scale. Nested canvases only copy their root's factor. The root therefore has
 * to be updated first for that copy to be current.
 */
#include "engine/UI/Canvas.h"

#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Math/Mathf.h"
#include "engine/Core/RectTransform.h"

namespace engine {

namespace {
Vec2 g_screenSize{1920, 1080};
}

Vec2 Canvas::screenSize() { return g_screenSize; }

void Canvas::SetScreenSize(Vec2 size) {
    g_screenSize = {size.x > 1 ? size.x : 1, size.y > 1 ? size.y : 1};
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    // Does not stop at the first canvas found: the last match on the way up is the outermost.
    for (GameObject* o = gameObject().parent(); o; o = o->parent()) {
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    }
    return const_cast<Canvas*>(root);
}

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

float Canvas::ScaleForScreen(Vec2 screen, Vec2 reference, float match) {
    if (reference.x <= 0 || reference.y <= 0) return 1.0f;
    // Blend in log space, so that a screen twice as wide and half as high gives 1 at match 0.5.
    double logW = std::log2(screen.x / reference.x);
    double logH = std::log2(screen.y / reference.y);
    double m = Mathf::Clamp01(match);
    return static_cast<float>(std::exp2(logW + (logH - logW) * m));
}

void Canvas::UpdatePlacement() {
    Canvas* root = rootCanvas();
    if (root != this) {
        // A nested canvas lives in its root's space and reports the root's scale.
        scaleFactor = root->scaleFactor;
        return;
    }
    if (scaleWithScreenSize) scaleFactor = ScaleForScreen(g_screenSize, referenceResolution, matchWidthOrHeight);
    // The negated test also catches NaN, and the division below needs a positive factor.
    if (!(scaleFactor > 0) || !std::isfinite(scaleFactor)) scaleFactor = 1.0f;
    RectTransform& t = transform();
    t.anchorMin = {0, 0};
    t.anchorMax = {0, 0};
    t.pivot = {0.5f, 0.5f};
    // Size times scale gives the screen again: a 1280x720 screen with a 1920x1080 reference has
    // factor 2/3, size 1920x1080 and centre (640, 360).
    t.sizeDelta = g_screenSize / scaleFactor;
    t.anchoredPosition = g_screenSize * 0.5f;
    t.localScale = {scaleFactor, scaleFactor, 1};
    t.localRotation = 0;
}

void Canvas::Awake() { UpdatePlacement(); }
void Canvas::OnEnable() { UpdatePlacement(); }

}  // namespace engine
