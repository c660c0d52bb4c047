/*
 * Connects coroutines to the scheduler: who owns a frame, how a child starts, what an error does
 * and when a wait ends.
 */
#include "engine/Core/Routine.h"

#include <exception>
#include <string>

#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"
#include "engine/Core/RoutineScheduler.h"
#include "engine/Core/Time.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

bool Routine::await_suspend(RoutineCoro parent) {
    // Release gives the frame to the scheduler, so this Routine's destructor leaves it alone.
    // False means the child has already finished and the parent goes on at once.
    return Engine::Get().routines().BeginChild(Release(), parent);
}

void RoutinePromise::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine stopped by an error: ") + e.what());
    } catch (...) {
        Log::Error("Routine stopped by an error.");
    }
    // The final suspend sets done even after an error; stopped is what marks the failure.
    stopped = true;
}

void WaitAwaiter::await_suspend(RoutineCoro h) const {
    auto& p = h.promise();
    p.wait = kind;
    p.waitFrame = Time::frameCount();
    p.waitSetInEndOfFramePass = Engine::Get().routines().inEndOfFramePass();
    // Wait(0.5) at time 2.0 sets 2.5.
    if (kind == WaitKind::Seconds) p.waitUntil = Time::timeAsDouble() + seconds;
    if (kind == WaitKind::Unscaled) p.waitUntil = Time::unscaledTimeAsDouble() + seconds;
}

}  // namespace engine
