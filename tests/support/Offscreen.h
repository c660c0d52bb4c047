#pragma once
#include "engine/Backends/Sdl/SdlApp.h"

namespace pelomar::testing {

// A window drawn offscreen for the drawing tests: the software renderer into memory, no display
// and no sound device, `width` x `height` pixels.
inline engine::SdlAppOptions OffscreenWindow(int width = 1280, int height = 720) {
    engine::SdlAppOptions o;
    o.headless = true;
    o.width = width;
    o.height = height;
    return o;
}

}  // namespace pelomar::testing
