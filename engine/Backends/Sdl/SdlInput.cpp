/*
 * Translates SDL events into calls on the engine's input queue. Each event goes through one
 * switch, which maps its key, button or position and drops what the engine has no name for. The
 * finger table and the held-key flags outlive single events: they give each touch a steady id and
 * let a focus loss end whatever is still down.
 */
#include "engine/Backends/Sdl/SdlInput.h"

#include <algorithm>

namespace engine {

std::optional<Key> SdlInput::KeyOf(SDL_Scancode code) {
    // Scancodes: the keys' places on the keyboard, so WASD works on every layout.
    switch (code) {
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN: case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        default: return std::nullopt;
    }
}

int SdlInput::ButtonOf(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

// Window points become drawing pixels before the flip. With a scale of 2 and a height of 1440, y =
// 100 becomes 1440 - 200 = 1240.
Vec2 SdlInput::MousePoint(int x, int y, const Screen& s) const {
    return {static_cast<float>(x) * s.scaleX, static_cast<float>(s.pixelHeight) - static_cast<float>(y) * s.scaleY};
}

// Looks a finger up by device and finger id together, since two devices may use the same finger
// id. Without `create`, an unknown finger gives -1 and the table is unchanged.
int SdlInput::FingerIdFor(SDL_TouchID device, SDL_FingerID finger, bool create) {
    for (const Finger& f : fingers_) {
        if (f.device == device && f.finger == finger) return f.id;
    }
    if (!create) return -1;
    // SDL's finger ids can be any number; the game sees small ones, the lowest free first, as a
    // phone numbers its fingers.
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; })) ++id;
    // The position is empty here; Handle fills it in from the same event.
    fingers_.push_back({device, finger, id, {}});
    return id;
}

void SdlInput::Handle(const SDL_Event& e, const Screen& s) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            Input::QueueMouseMove(MousePoint(e.motion.x, e.motion.y, s));
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return;
            int b = ButtonOf(e.button.button);
            if (b < 0) return;
            Input::QueueMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN, MousePoint(e.button.x, e.button.y, s));
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            bool down = e.type == SDL_FINGERDOWN;
            // Only a finger going down may add an entry, so a late move or lift cannot start a
            // touch.
            int id = FingerIdFor(e.tfinger.touchId, e.tfinger.fingerId, down);
            if (id < 0) return;  // a finger that went down before the window saw it
            Vec2 p{e.tfinger.x * static_cast<float>(s.pixelWidth),
                   static_cast<float>(s.pixelHeight) - e.tfinger.y * static_cast<float>(s.pixelHeight)};
            TouchPhase phase = down ? TouchPhase::Began : e.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
            Input::QueueTouch(id, phase, p);
            // The entry goes only after the end is queued, which frees its id for the next finger:
            // with 0 and 1 down, lifting 0 makes the next one 0 again.
            if (e.type == SDL_FINGERUP) {
                std::erase_if(fingers_, [&](const Finger& f) {
                    return f.device == e.tfinger.touchId && f.finger == e.tfinger.fingerId;
                });
            } else {
                // Remembered so that ReleaseAll can cancel the touch where it was last seen.
                for (Finger& f : fingers_) {
                    if (f.id == id) f.position = p;
                }
            }
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat would otherwise queue further presses for a key that is already down.
            if (e.key.repeat) return;
            std::optional<Key> k = KeyOf(e.key.keysym.scancode);
            if (!k) return;
            bool down = e.type == SDL_KEYDOWN;
            held_[static_cast<int>(*k)] = down;
            Input::QueueKey(*k, down);
            return;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
            return;
        default:
            return;
    }
}

void SdlInput::ReleaseAll() {
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
        // Keys that are not held get no release, so calling this twice queues nothing the second
        // time.
        if (held_[k]) Input::QueueKey(static_cast<Key>(k), false);
        held_[k] = false;
    }
    // A touch the window will not hear the end of is cancelled, so its press still gets released.
    for (const Finger& f : fingers_) Input::QueueTouch(f.id, TouchPhase::Canceled, f.position);
    fingers_.clear();
}

}  // namespace engine
