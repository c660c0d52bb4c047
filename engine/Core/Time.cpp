/*
 * Steps the shared static clock and puts it back to its starting values.
 */
#include "engine/Core/Time.h"

namespace engine {

void Time::Advance(double dt) {
    // A negative step counts as zero, so neither total runs backwards, but the frame is still
    // counted.
    if (dt < 0) dt = 0;
    unscaledDeltaTime_ = dt;
    // Only the scaled pair feels the time scale: a step of 0.02 at scale 0.5 adds 0.01 to time_
    // and 0.02 to unscaledTime_.
    deltaTime_ = dt * timeScale_;
    unscaledTime_ += dt;
    time_ += deltaTime_;
    ++frameCount_;
}

void Time::Reset() {
    time_ = deltaTime_ = unscaledTime_ = unscaledDeltaTime_ = 0;
    timeScale_ = 1;
    frameCount_ = 0;
}

}  // namespace engine
