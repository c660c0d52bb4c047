#pragma once
#include "engine/Core/Component.h"
#include "engine/Math/Color.h"
#include "engine/Math/Rect.h"
#include "engine/UI/MeshBuilder.h"

namespace engine {

class Canvas;
class TextGraphic;
class Texture2D;

// The base of everything drawn in the UI. A graphic fills its mesh in local space; the layout
// phase rebuilds dirty meshes (headless too, so tests can read them) and drawing takes them.
class Graphic : public Component {
public:
    // The pointer-hit flag: off lets pointer events through to what lies behind.
    bool raycastTarget = true;

    const Color& color() const { return color_; }
    // Setting an unchanged colour dirties nothing.
    void SetColor(Color c);

    // The state tint a control (a button's colour block) lays over the colour, without changing
    // the colour the scene set. The built-in graphics (plain quad, Image, RawImage) bake
    // vertexColor() = colour x tint into their vertices; a custom mesh may use it too.
    const Color& tint() const { return tint_; }
    void SetTint(Color c);
    Color vertexColor() const { return color_ * tint_; }

    // Asks for a rebuild of the mesh in this frame's layout phase.
    void SetVerticesDirty() { dirty_ = true; }
    bool verticesDirty() const { return dirty_; }
    // Rebuilds now if dirty or if the rectangle changed since the last build (the layout phase
    // calls it; tests may too).
    void Rebuild();
    // The same, with the rectangle already known (the layout walk computes it top-down).
    void Rebuild(const Rect& currentRect);
    // The rectangle the mesh is built over. The UI draws without pixel snapping, so this is the
    // rectangle itself.
    Rect GetPixelAdjustedRect() const;
    // The mesh as last built, in local space.
    const MeshBuilder& mesh() const { return mesh_; }
    // The texture the mesh samples, if any (a sprite's, a raw image's, the renderer's font page).
    virtual Texture2D* mainTexture() const { return nullptr; }
    // This graphic as a text label, or none (the renderer lays text out itself).
    virtual const TextGraphic* asText() const { return nullptr; }

    // The nearest canvas above this graphic.
    Canvas* canvas() const;
    // The product of the alphas of every group above this graphic (its own colour not included).
    float inheritedAlpha() const;

    void OnEnable() override { SetVerticesDirty(); }

protected:
    // Fills the mesh: by default a quad over the rectangle in the graphic's colour.
    virtual void PopulateMesh(MeshBuilder& mb);

private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool dirty_ = true;
    bool built_ = false;
    Rect builtRect_;
    MeshBuilder mesh_;
};

}  // namespace engine
