#pragma once
#include "engine/Core/Component.h"

namespace engine {

// Clips the drawing and the pointer hits of its descendants to its rectangle.
class RectMask : public Component {};

}  // namespace engine
