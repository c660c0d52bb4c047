#pragma once
#include "engine/Core/Ref.h"
#include "engine/Math/Rect.h"
#include "engine/UI/Graphic.h"

namespace engine {

// A texture drawn over the rectangle with a uv rectangle (a painting surface, a video frame).
class RawImage : public Graphic {
public:
    Ref<Texture2D> texture() const { return texture_; }
    void SetTexture(Ref<Texture2D> t);
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect r);

    Texture2D* mainTexture() const override;

protected:
    void PopulateMesh(MeshBuilder& mb) override;

private:
    Ref<Texture2D> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
