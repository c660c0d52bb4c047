#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Math/Vec2.h"

namespace engine {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

enum class Key : std::uint8_t { Left, Right, Up, Down, A, D, W, S, Space, Enter, Escape, Count };

// Input polled each frame. Screen points are y-up from the bottom-left. The first touch also
// drives mouse button 0, so "mouse down, else first touch began" counts a tap once.
class Input {
public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 mousePosition();
    static int touchCount();
    static Touch GetTouch(int index);
    static bool GetKey(Key k);
    static bool GetKeyDown(Key k);
    static bool GetKeyUp(Key k);
    // -1, 0 or 1 from the arrows and WASD ("Horizontal", "Vertical"); opposite keys cancel.
    static float GetAxisRaw(std::string_view axis);
    static inline bool simulateMouseWithTouches = true;

    // Backends (SDL, the harness) queue raw events; the input phase turns them into this frame's
    // edges.
    static void QueueMouseButton(int button, bool down, Vec2 position);
    static void QueueMouseMove(Vec2 position);
    static void QueueTouch(int fingerId, TouchPhase phase, Vec2 position);
    static void QueueKey(Key k, bool down);
    static void BeginFrame();
    static void Install();

    // What the pointer phase reads: the real mouse only (the polled mouse above also follows
    // the first touch). `present` once any real mouse event arrived.
    struct MouseState {
        bool present = false;
        Vec2 position;
        bool held[3] = {false, false, false};
        bool down[3] = {false, false, false};
        bool up[3] = {false, false, false};
    };
    static const MouseState& realMouse();
    // Forgets every held key, button and touch (a new engine for a test).
    static void Reset();
};

}  // namespace engine
