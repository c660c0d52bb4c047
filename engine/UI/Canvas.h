#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Vec2.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

// A UI root. Its object's rectangle covers the screen at the canvas scale: one canvas unit is
// scaleFactor screen pixels, world space is screen pixels (y-up, origin bottom-left). A root
// canvas belongs on a root object of its scene; a canvas under another canvas is part of that
// one (it draws in hierarchy order and reports the root's scale factor).
class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float scaleFactor = 1.0f;
    // Canvases draw in sort order (higher on top; a loading screen draws above every scene).
    int sortingOrder = 0;

    // The scaler: when on, the scale factor fits the reference resolution to the screen,
    // matching width (0) or height (1) or between.
    bool scaleWithScreenSize = false;
    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0.5f;

    // Places the root over the screen; the layout phase calls it each frame (and the canvas
    // does on Awake and OnEnable, so rectangles are right before the first frame).
    void UpdatePlacement();
    // The outermost canvas above (or this one).
    Canvas* rootCanvas() const;
    bool isRootCanvas() const;
    // The scaler's factor: the screen against the reference resolution, width and height
    // blended in log space by match (0 width, 1 height).
    static float ScaleForScreen(Vec2 screen, Vec2 reference, float match);

    void Awake() override;
    void OnEnable() override;

    // The screen size in pixels, set by the backend (or the harness).
    static Vec2 screenSize();
    static void SetScreenSize(Vec2 size);
};

}  // namespace engine
