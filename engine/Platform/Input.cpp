#include "engine/Platform/Input.h"

#include <algorithm>

#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"
#include "engine/Core/Statics.h"

namespace engine {

namespace {

// One shape serves all four kinds, so a field that a kind has no use for holds a filler, such as
// Began in a key event. Read `kind` first.
struct RawEvent {
    enum class Kind : std::uint8_t { MouseButton, MouseMove, Touch, Key } kind;
    int a = 0;  // button, finger id or key
    bool down = false;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
};

// Who an event belongs to: the mouse (its buttons and moves), one finger, or one key. Held-back
// events wait per source, so one pointer's quick release never delays another's.
struct Source {
    RawEvent::Kind group;
    int id;
    bool operator==(const Source&) const = default;
};

Source SourceOf(const RawEvent& e) {
    if (e.kind == RawEvent::Kind::MouseMove) return {RawEvent::Kind::MouseButton, 0};
    if (e.kind == RawEvent::Kind::MouseButton) return {RawEvent::Kind::MouseButton, 0};
    return {e.kind, e.a};
}

// lastFramePosition is where the finger stood when the frame began. Deltas are measured from it,
// so several moves in one frame add up: from x = 10, moves to 12 and then 15 give a delta of 5,
// not 3.
struct TouchState {
    Touch touch;
    Vec2 lastFramePosition;
};

struct State {
    std::vector<RawEvent> queue;
    std::vector<RawEvent> deferred;
    std::vector<Source> waiting;  // this frame's sources with an event held back
    std::vector<TouchState> touches;
    Input::MouseState real;
    // The polled mouse: the real one and the touch that drives button 0.
    Vec2 polledPosition;
    // Button 0 as pressed by a touch. It stays out of `real` so that realMouse() does not report a
    // tap as a mouse press.
    bool simHeld = false, simDown = false, simUp = false;
    bool simActive = false;
    int simFinger = 0;
    bool keyHeld[static_cast<int>(Key::Count)] = {};
    bool keyDown[static_cast<int>(Key::Count)] = {};
    bool keyUp[static_cast<int>(Key::Count)] = {};

    State() {
        queue.reserve(64);
        deferred.reserve(64);
        waiting.reserve(32);
        touches.reserve(10);
    }
};

State& S() {
    static State s;
    return s;
}

ENGINE_STATIC_RESET([] { Input::Reset(); });

// The pointer goes into a vector: adding or erasing a touch makes it invalid.
TouchState* FindTouch(int finger) {
    for (auto& t : S().touches) {
        if (t.touch.fingerId == finger) return &t;
    }
    return nullptr;
}

// The bound matches the three-element arrays in MouseState.
bool InRange(int button) { return button >= 0 && button < 3; }

}  // namespace

// Queued events are dropped along with the state. A release that arrives later for a forgotten key
// or button makes no up edge, because nothing is held any more. simulateMouseWithTouches keeps its
// value.
void Input::Reset() {
    State& s = S();
    s.queue.clear();
    s.deferred.clear();
    s.touches.clear();
    s.real = {};
    s.polledPosition = {};
    s.simHeld = s.simDown = s.simUp = s.simActive = false;
    s.simFinger = 0;
    std::fill(std::begin(s.keyHeld), std::end(s.keyHeld), false);
    std::fill(std::begin(s.keyDown), std::end(s.keyDown), false);
    std::fill(std::begin(s.keyUp), std::end(s.keyUp), false);
}

void Input::QueueMouseButton(int button, bool down, Vec2 position) {
    S().queue.push_back({RawEvent::Kind::MouseButton, button, down, TouchPhase::Began, position});
}
void Input::QueueMouseMove(Vec2 position) {
    S().queue.push_back({RawEvent::Kind::MouseMove, 0, false, TouchPhase::Began, position});
}
void Input::QueueTouch(int fingerId, TouchPhase phase, Vec2 position) {
    S().queue.push_back({RawEvent::Kind::Touch, fingerId, false, phase, position});
}
void Input::QueueKey(Key k, bool down) {
    S().queue.push_back({RawEvent::Kind::Key, static_cast<int>(k), down, TouchPhase::Began, {}});
}

void Input::BeginFrame() {
    State& s = S();
    // Last frame's edges end; finished touches leave; the others stand still until they move.
    for (int b = 0; b < 3; ++b) s.real.down[b] = s.real.up[b] = false;
    s.simDown = s.simUp = false;
    std::fill(std::begin(s.keyDown), std::end(s.keyDown), false);
    std::fill(std::begin(s.keyUp), std::end(s.keyUp), false);
    std::erase_if(s.touches, [](const TouchState& t) {
        return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
    });
    for (auto& t : s.touches) {
        t.touch.phase = TouchPhase::Stationary;
        t.lastFramePosition = t.touch.position;
        t.touch.deltaPosition = {};
    }

    // Events wait their turn: a press and its release in one frame are seen in two frames, so
    // that every press is seen as a press (as a finger's tap spans frames). Only that pointer (or
    // key) waits: its later events keep their order behind it, everyone else's go on this frame.
    s.deferred.swap(s.queue);  // the queue is now empty; deferred holds this frame's events
    s.waiting.clear();
    for (const RawEvent& e : s.deferred) {
        const Source source = SourceOf(e);
        if (std::find(s.waiting.begin(), s.waiting.end(), source) != s.waiting.end()) {
            s.queue.push_back(e);
            continue;
        }
        bool stop = false;
        switch (e.kind) {
            case RawEvent::Kind::MouseButton: {
                if (!InRange(e.a)) break;
                // A press after this frame's release (a quick double click) waits too, so the
                // pointer phase sees the release and then the new press.
                if ((!e.down && s.real.down[e.a]) || (e.down && s.real.up[e.a])) {
                    stop = true;
                    break;
                }
                s.real.present = true;
                s.real.position = e.position;
                s.polledPosition = e.position;
                if (e.down && !s.real.held[e.a]) {
                    s.real.held[e.a] = true;
                    s.real.down[e.a] = true;
                } else if (!e.down && s.real.held[e.a]) {
                    s.real.held[e.a] = false;
                    s.real.up[e.a] = true;
                }
                break;
            }
            case RawEvent::Kind::MouseMove:
                s.real.present = true;
                s.real.position = e.position;
                s.polledPosition = e.position;
                break;
            case RawEvent::Kind::Touch: {
                TouchState* t = FindTouch(e.a);
                if (e.phase == TouchPhase::Began) {
                    if (t) {
                        // The same finger again after it lifted this frame: its new touch starts
                        // next frame, once the ended one has left.
                        if (t->touch.phase == TouchPhase::Ended || t->touch.phase == TouchPhase::Canceled) stop = true;
                        break;  // else already down
                    }
                    TouchState nt;
                    nt.touch = {e.a, e.position, {}, TouchPhase::Began};
                    nt.lastFramePosition = e.position;
                    s.touches.push_back(nt);
                    if (!s.simActive && simulateMouseWithTouches) {
                        s.simActive = true;
                        s.simFinger = e.a;
                        s.simHeld = true;
                        s.simDown = true;
                        s.polledPosition = e.position;
                    }
                    break;
                }
                if (!t) break;  // not down: nothing to move or lift
                if (e.phase == TouchPhase::Moved || e.phase == TouchPhase::Stationary) {
                    t->touch.position = e.position;
                    t->touch.deltaPosition = e.position - t->lastFramePosition;
                    if (t->touch.phase != TouchPhase::Began && t->touch.deltaPosition.sqrMagnitude() > 0) {
                        t->touch.phase = TouchPhase::Moved;
                    }
                    if (s.simActive && s.simFinger == e.a) s.polledPosition = e.position;
                    break;
                }
                // Ended or cancelled.
                if (t->touch.phase == TouchPhase::Began) {
                    stop = true;
                    break;
                }
                t->touch.position = e.position;
                t->touch.deltaPosition = e.position - t->lastFramePosition;
                t->touch.phase = e.phase;
                if (s.simActive && s.simFinger == e.a) {
                    s.simActive = false;
                    s.simHeld = false;
                    s.simUp = true;
                    s.polledPosition = e.position;
                }
                break;
            }
            case RawEvent::Kind::Key: {
                int k = e.a;
                if (k < 0 || k >= static_cast<int>(Key::Count)) break;
                if (!e.down && s.keyDown[k]) {
                    stop = true;
                    break;
                }
                if (e.down && !s.keyHeld[k]) {
                    s.keyHeld[k] = true;
                    s.keyDown[k] = true;
                } else if (!e.down && s.keyHeld[k]) {
                    s.keyHeld[k] = false;
                    s.keyUp[k] = true;
                }
                break;
            }
        }
        if (stop) {
            // What could not be taken this frame goes first next frame, before anything queued since.
            s.waiting.push_back(source);
            s.queue.push_back(e);
        }
    }
    s.deferred.clear();
}

bool Input::GetMouseButtonDown(int button) {
    if (!InRange(button)) return false;
    return S().real.down[button] || (button == 0 && S().simDown);
}
bool Input::GetMouseButton(int button) {
    if (!InRange(button)) return false;
    return S().real.held[button] || (button == 0 && S().simHeld);
}
bool Input::GetMouseButtonUp(int button) {
    if (!InRange(button)) return false;
    return S().real.up[button] || (button == 0 && S().simUp);
}
Vec2 Input::mousePosition() { return S().polledPosition; }
int Input::touchCount() { return static_cast<int>(S().touches.size()); }
// A bad index gives a default Touch, which reads as finger 0 in phase Began, so check touchCount()
// first.
Touch Input::GetTouch(int index) {
    auto& t = S().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) return {};
    return t[static_cast<std::size_t>(index)].touch;
}
bool Input::GetKey(Key k) {
    int i = static_cast<int>(k);
    return i >= 0 && i < static_cast<int>(Key::Count) && S().keyHeld[i];
}
bool Input::GetKeyDown(Key k) {
    int i = static_cast<int>(k);
    return i >= 0 && i < static_cast<int>(Key::Count) && S().keyDown[i];
}
bool Input::GetKeyUp(Key k) {
    int i = static_cast<int>(k);
    return i >= 0 && i < static_cast<int>(Key::Count) && S().keyUp[i];
}

// Two keys for the same direction count once: Right and D together give 1, and adding Left gives 1
// - 1 = 0. An unknown axis name gives 0.
float Input::GetAxisRaw(std::string_view axis) {
    auto held = [](Key a, Key b) { return GetKey(a) || GetKey(b); };
    if (axis == "Horizontal") {
        return (held(Key::Right, Key::D) ? 1.0f : 0.0f) - (held(Key::Left, Key::A) ? 1.0f : 0.0f);
    }
    if (axis == "Vertical") {
        return (held(Key::Up, Key::W) ? 1.0f : 0.0f) - (held(Key::Down, Key::S) ? 1.0f : 0.0f);
    }
    return 0.0f;
}

const Input::MouseState& Input::realMouse() { return S().real; }

// Later calls do nothing, since a second hook would run BeginFrame twice in a frame.
void Input::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Engine::Hooks h;
    h.input = [] { BeginFrame(); };
    Engine::Get().AddHooks(std::move(h));
}

}  // namespace engine
