#pragma once
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Math/Color.h"
#include "engine/Math/Mat.h"
#include "engine/Math/Rect.h"

namespace engine {

class Graphic;
class TextGraphic;
class Texture2D;

// One graphic to draw, in drawing order. The UI layer fills the list each frame (canvases by sort
// order, then hierarchy order); a renderer draws it. Headless, nothing draws it, but tests can read it.
struct DrawCommand {
    const Graphic* graphic = nullptr;
    const TextGraphic* text = nullptr;  // set for text labels (rich and plain): the renderer lays out their runs
    Mat toScreen;                     // graphic-local units to screen pixels (y-up)
    float alpha = 1;                  // groups' alpha above the graphic
    Color tint = Color::white();      // the control state tint: already in the vertex colours of the
                                      // built-in graphics; a text renderer multiplies the label's colour
    bool clipped = false;
    Rect clipRect;                    // screen pixels, y-up, when clipped
    Texture2D* texture = nullptr;
    // Tests false once the graphic is gone; commands of graphics destroyed at the end of the
    // frame are dropped then, so the list never names a destroyed graphic.
    Ref<Graphic> alive;
};

class DrawList {
public:
    // The list as last built, without commands of graphics destroyed since.
    static const std::vector<DrawCommand>& Current();
    // Rebuilds the list from the loaded scenes (the draw phase calls it). Graphics under a root
    // canvas are drawn: canvases by sorting order, then hierarchy order (parents below children,
    // later siblings on top); inactive objects and disabled graphics are left out.
    static void Build();
    // Drops the commands of destroyed graphics (after the frame's destructions).
    static void Prune();
    static void Clear();
};

}  // namespace engine
