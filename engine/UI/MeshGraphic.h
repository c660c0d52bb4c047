#pragma once
#include "engine/UI/Graphic.h"

namespace engine {

// A graphic with a custom mesh: subclasses override PopulateMesh and call SetVerticesDirty when
// their shape changes (a water surface, a drawn line).
class MeshGraphic : public Graphic {
public:
    Texture2D* mainTexture() const override { return texture.get(); }
    Ref<Texture2D> texture;
};

}  // namespace engine
