#pragma once
#include <cstdint>

namespace engine {

// Puts events on SDL's own queue as a window system would, so that tests drive the backend's real
// event pump (the next frame of an open SdlApp reads them). Window coordinates, y-down, as SDL
// reports them; touch positions as SDL's fractions of the window.
class SdlTestEvents {
public:
    static void MouseButton(int x, int y, bool down, bool fromTouch = false);
    static void MouseMove(int x, int y, bool fromTouch = false);
    static void Finger(std::int64_t fingerId, float x, float y, int phase /* 0 down, 1 move, 2 up */);
    // Keys by their SDL scancode names' letters: "Left", "Right", "Up", "Down", "A", "D", "W", "S",
    // "Space", "Return", "Escape".
    static void KeyByName(const char* name, bool down, bool repeat = false);
    static void FocusLost();
    // Resizes the open window, as a player dragging its corner does.
    static void ResizeWindow(int width, int height);
};

}  // namespace engine
