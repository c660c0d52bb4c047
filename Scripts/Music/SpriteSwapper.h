#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

// Swaps its object's image between two pictures (the music button's on and off). The image is
// set up showing `enabledSprite`, so the first swap shows `disabledSprite`.
class SpriteSwapper : public engine::Component {
public:
    engine::Ref<engine::Sprite> enabledSprite;
    engine::Ref<engine::Sprite> disabledSprite;

    void SwapSprite();

    void Awake() override;

private:
    bool m_swapped = true;
    engine::Ref<engine::Image> m_image;
};
