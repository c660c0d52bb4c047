#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

namespace scenes {

// On the shared dialogue box: a narrator line has no portrait, so its name and text move left
// into the portrait's place instead of leaving an empty square beside them; a character's line
// puts them back beside the face. Follows the portrait each frame, before the box is drawn.
class DialogTextLayout : public engine::Component {
public:
    engine::Ref<engine::Image> portrait;
    engine::Ref<engine::TextLabel> nameText;
    engine::Ref<engine::TextLabel> dialogText;
    // The labels' left edge beside the portrait and without it, in the box's units from its centre.
    float besidePortrait = -510;
    float withoutPortrait = -760;

    void LateUpdate() override;

private:
    bool placedBeside_ = true;
};

}  // namespace scenes
