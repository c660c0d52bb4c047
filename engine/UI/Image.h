#pragma once
#include "engine/Core/Ref.h"
#include "engine/UI/Graphic.h"

namespace engine {

class Sprite;

// A sprite tinted with the graphic's colour; without a sprite it draws a solid rectangle.
class Image : public Graphic {
public:
    Ref<Sprite> sprite() const { return sprite_; }
    void SetSprite(Ref<Sprite> s);
    // Keeps the sprite's width to height inside the rectangle.
    bool preserveAspect = false;
    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();

    Texture2D* mainTexture() const override;

protected:
    void PopulateMesh(MeshBuilder& mb) override;

private:
    Ref<Sprite> sprite_;
};

}  // namespace engine
