#pragma once
#include "engine/Core/Ref.h"
#include "engine/Math/Vec2.h"

namespace engine {

class Camera;
class GameObject;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Vec2 screenPosition;
    Vec2 worldPosition;
    int depth = 0;
    bool isValid() const { return static_cast<bool>(gameObject); }
};

// What a pointer handler is told. Screen points are y-up from the bottom-left.
struct PointerEventData {
    int pointerId = -1;  // the mouse is -1; touches have their finger ids
    int button = 0;      // the mouse button (0 left); 0 for touches
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> pointerPress;
    Ref<GameObject> pointerEnter;
    bool dragging = false;
    Ref<Camera> pressEventCamera;
    Ref<Camera> enterEventCamera;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
};

}  // namespace engine
