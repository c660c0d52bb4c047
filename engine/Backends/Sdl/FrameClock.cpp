#include "engine/Backends/Sdl/FrameClock.h"

#include <cmath>

namespace engine {

int FrameClock::Advance(double elapsedSeconds) {
    if (!std::isfinite(elapsedSeconds) || elapsedSeconds < 0) elapsedSeconds = 0;
    if (elapsedSeconds > kMaxFrame) elapsedSeconds = kMaxFrame;
    pending_ += elapsedSeconds;
    // Never more owed than one capped frame, whatever the history.
    if (pending_ > kMaxFrame) pending_ = kMaxFrame;
    int steps = 0;
    while (pending_ + kTolerance >= kStep) {
        pending_ -= kStep;
        ++steps;
    }
    return steps;
}

}  // namespace engine
