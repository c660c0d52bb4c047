#pragma once
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Math/Rect.h"

namespace scenes {

// On a flood play field: keeps the names of the objects in it from printing over each other.
// Objects bunch up where they float; each frame an object's name shows only where it is clear of
// the names already shown, older objects first; a name waits until its object has come into the
// field from above, and a name flying to the bin is put away. The
// pictures stay; a child who cannot read goes by them.
class FloodNameSpacer : public engine::Component {
public:
    void LateUpdate() override;

private:
    std::vector<engine::Rect> shown_;  // kept between frames: no allocation once warm
};

}  // namespace scenes
