#pragma once

namespace engine {

// Turns the real time between frames into fixed game steps. The game always steps 1/60 s (the
// water spring and every routine see the same dt on every machine); a long frame (a stall, a
// dragged window, a debugger) counts as at most 0.1 s, so the game never runs a burst of catch-up.
class FrameClock {
public:
    static constexpr double kStep = 1.0 / 60.0;
    static constexpr double kMaxFrame = 0.1;
    // A display refreshing at 60 Hz delivers frames a little early or late; within this margin a
    // frame still counts as one step, so vsync jitter never shows as a skipped or doubled step.
    static constexpr double kTolerance = 0.002;

    // Adds the real time since the last frame; returns how many game steps are due now.
    int Advance(double elapsedSeconds);
    // Real time owed to the game beyond the steps taken (may be slightly negative).
    double pending() const { return pending_; }

private:
    double pending_ = 0;
};

}  // namespace engine
