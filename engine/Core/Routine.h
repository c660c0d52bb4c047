#pragma once
#include <coroutine>
#include <cstdint>

namespace engine {

class Component;
struct RoutinePromise;
using RoutineCoro = std::coroutine_handle<RoutinePromise>;

enum class WaitKind : std::uint8_t { None, NextFrame, Seconds, Unscaled, EndOfFrame, Child };

// A routine: a C++20 coroutine that the engine resumes once per frame after its wait ends.
//   engine::Routine TypeLine(DialogLine line) { ...; co_await engine::Wait(0.04f); ... }
// Take parameters by value: the routine outlives its caller's frame.
class [[nodiscard]] Routine {
public:
    using promise_type = RoutinePromise;

    Routine() = default;
    explicit Routine(RoutineCoro h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(h_); }
    RoutineCoro Release() {
        RoutineCoro h = h_;
        h_ = {};
        return h;
    }

    // Awaiting a routine runs it as a child and resumes when it has finished.
    bool await_ready() const noexcept { return !h_; }
    bool await_suspend(RoutineCoro parent);
    void await_resume() const noexcept {}

private:
    RoutineCoro h_;
};

struct RoutinePromise {
    WaitKind wait = WaitKind::None;
    double waitUntil = 0;
    std::int64_t waitFrame = 0;
    bool waitSetInEndOfFramePass = false;
    bool running = false;
    bool done = false;
    bool stopped = false;
    std::uint64_t id = 0;
    Component* owner = nullptr;
    RoutineCoro parent;  // waiting on this routine as its child
    RoutineCoro child;   // the child this routine waits on

    Routine get_return_object() { return Routine(RoutineCoro::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(RoutineCoro h) noexcept { h.promise().done = true; }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
};

// A handle to a started routine; empty when nothing was started.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

struct WaitAwaiter {
    WaitKind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineCoro h) const;
    void await_resume() const noexcept {}
};

// Waits d seconds of game time: ends in the first later frame whose time >= start + d.
inline WaitAwaiter Wait(double seconds) { return {WaitKind::Seconds, seconds}; }
// Waits d seconds of unscaled time.
inline WaitAwaiter WaitUnscaled(double seconds) { return {WaitKind::Unscaled, seconds}; }
// Waits until the next frame's routine phase.
inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0}; }
// Waits until the end of this frame, after drawing.
inline WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0}; }
// Runs another routine as a child: co_await Child(FadeOut());
inline Routine Child(Routine r) { return r; }

}  // namespace engine
