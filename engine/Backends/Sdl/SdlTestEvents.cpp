/*
 * Builds SDL events by hand and pushes them on SDL's queue, where the normal event loop picks them
 * up. Each event is zeroed first, then given the fields its kind needs. Resizing is the exception:
 * it acts on the window itself.
 */
#include "engine/Backends/Sdl/SdlTestEvents.h"

#include <SDL.h>

namespace engine {

void SdlTestEvents::MouseButton(int x, int y, bool down, bool fromTouch) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    // SDL's touch-mouse id marks the event as made up from a touch, which SdlInput drops.
    e.button.which = fromTouch ? SDL_TOUCH_MOUSEID : 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void SdlTestEvents::MouseMove(int x, int y, bool fromTouch) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = fromTouch ? SDL_TOUCH_MOUSEID : 0;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

void SdlTestEvents::Finger(std::int64_t fingerId, float x, float y, int phase) {
    SDL_Event e{};
    e.type = phase == 0 ? SDL_FINGERDOWN : phase == 1 ? SDL_FINGERMOTION : SDL_FINGERUP;
    // One fixed device, so fingers differ by `fingerId` alone.
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = fingerId;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.pressure = 1;
    SDL_PushEvent(&e);
}

void SdlTestEvents::KeyByName(const char* name, bool down, bool repeat) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = SDL_GetScancodeFromName(name);
    e.key.keysym.sym = SDL_GetKeyFromScancode(e.key.keysym.scancode);
    SDL_PushEvent(&e);
}

void SdlTestEvents::FocusLost() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
}

void SdlTestEvents::ResizeWindow(int width, int height) {
    // The window's id is not known here, so ids 1 to 63 are tried and the first window found is
    // resized.
    for (Uint32 id = 1; id < 64; ++id) {
        if (SDL_Window* w = SDL_GetWindowFromID(id)) {
            SDL_SetWindowSize(w, width, height);
            return;
        }
    }
}

}  // namespace engine
