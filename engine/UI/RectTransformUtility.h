#pragma once
#include "engine/Math/Vec2.h"

namespace engine {

class Camera;
class RectTransform;

namespace RectTransformUtility {
// A screen point (y-up) in the rectangle's local space; false when it cannot be mapped.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, const Camera* camera,
                                        Vec2& localPoint);
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screenPoint, const Camera* camera,
                                        Vec2& worldPoint);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint, const Camera* camera = nullptr);
Vec2 WorldToScreenPoint(const Camera* camera, Vec2 world);
}  // namespace RectTransformUtility

}  // namespace engine
