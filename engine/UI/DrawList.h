#pragma once
#include <vector>

#include "engine/Math/Color.h"
#include "engine/Math/Mat.h"
#include "engine/Math/Rect.h"

namespace engine {

class Graphic;
class TextLabel;
class Texture2D;

// One graphic to draw, in drawing order. The UI layer fills the list each frame (canvases by sort
// order, then hierarchy order); a renderer draws it. Headless, nothing draws it, but tests can read it.
struct DrawCommand {
    const Graphic* graphic = nullptr;
    const TextLabel* text = nullptr;  // set for text labels: the renderer lays out their runs
    Mat toScreen;                     // graphic-local units to screen pixels (y-up)
    float alpha = 1;                  // groups' alpha above the graphic
    bool clipped = false;
    Rect clipRect;                    // screen pixels, y-up, when clipped
    Texture2D* texture = nullptr;
};

class DrawList {
public:
    static const std::vector<DrawCommand>& Current();
    // Rebuilds the list from the loaded scenes (the draw phase calls it).
    static void Build();
};

}  // namespace engine
