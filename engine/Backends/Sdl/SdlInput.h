#pragma once
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Math/Vec2.h"
#include "engine/Platform/Input.h"

namespace engine {

// Turns SDL's input events into the engine's queued input, in screen pixels, y-up from the
// bottom-left (the one place the y axis is flipped). The mouse and every finger are separate
// pointers; SDL's mouse events made up from touches are dropped so that a tap counts once (the
// engine's own mouse simulation drives button 0 from the first touch).
class SdlInput {
public:
    struct Screen {
        int pixelWidth = 0, pixelHeight = 0;
        // Drawing pixels per window point (2 on a high-DPI screen).
        float scaleX = 1, scaleY = 1;
    };

    void Handle(const SDL_Event& e, const Screen& screen);
    // Lifts every held key and ends every touch (the window lost the focus).
    void ReleaseAll();

    static std::optional<Key> KeyOf(SDL_Scancode code);
    static int ButtonOf(Uint8 sdlButton);

private:
    struct Finger {
        SDL_TouchID device;
        SDL_FingerID finger;
        int id;
        Vec2 position;
    };
    int FingerIdFor(SDL_TouchID device, SDL_FingerID finger, bool create);
    Vec2 MousePoint(int x, int y, const Screen& s) const;

    std::vector<Finger> fingers_;
    bool held_[static_cast<int>(Key::Count)] = {};
};

}  // namespace engine
