#include "engine/UI/RectTransformUtility.h"

#include <cmath>

#include "engine/Core/RectTransform.h"

namespace engine::RectTransformUtility {

// The UI draws flat: a canvas in camera mode maps onto the screen as an overlay does, so world
// space is screen pixels either way and the camera only names the conversion.

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screenPoint, const Camera*,
                                        Vec2& worldPoint) {
    if (!std::isfinite(screenPoint.x) || !std::isfinite(screenPoint.y)) return false;
    Mat m = rect.localToWorldMatrix();
    if (std::fabs(m.Determinant()) < 1e-12f) return false;  // a rectangle squashed to a line
    worldPoint = screenPoint;
    return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, const Camera* camera,
                                        Vec2& localPoint) {
    Vec2 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    localPoint = rect.InverseTransformPoint(world);
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint, const Camera* camera) {
    Vec2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    return rect.rect().Contains(local);
}

Vec2 WorldToScreenPoint(const Camera*, Vec2 world) { return world; }

}  // namespace engine::RectTransformUtility
