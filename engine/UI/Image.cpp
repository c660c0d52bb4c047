#include "engine/UI/Image.h"

#include "engine/UI/RectTransform.h"

namespace engine {

void Image::SetSprite(Ref<Sprite> s) {
    if (s == sprite_ && s.raw() == sprite_.raw()) return;
    sprite_ = s;
    SetVerticesDirty();
}

void Image::SetNativeSize() {}

Texture2D* Image::mainTexture() const { return nullptr; }

void Image::PopulateMesh(MeshBuilder& mb) { Graphic::PopulateMesh(mb); }

}  // namespace engine
