#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace engine {
class TextLabel;
}

namespace scenes {

// The face of one falling object: once the round has told the object what it is, it writes the
// kind's emoji and its name under it.
class FloodItemFace : public engine::Component {
public:
    engine::Ref<engine::TextLabel> pictureLabel;
    engine::Ref<engine::TextLabel> nameLabel;

    void Start() override;
};

}  // namespace scenes
