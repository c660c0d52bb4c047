#pragma once
#include "engine/Core/Component.h"

namespace engine {

// The camera of a canvas in camera render mode. The UI draws flat, so it maps the canvas straight
// onto the screen; it exists so that screen-point conversions can name the camera they use.
class Camera : public Component {
public:
    // The first active camera of the loaded scenes, or none.
    static Camera* main();
};

}  // namespace engine
