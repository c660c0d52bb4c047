#include <gtest/gtest.h>

#include <limits>

#include "engine/Backends/Sdl/FrameClock.h"

using engine::FrameClock;

TEST(FrameClock, OneStepPerDisplayFrameDespiteJitter) {
    FrameClock clock;
    // A 60 Hz display delivers frames a little early and late; each is still exactly one step.
    const double frames[] = {0.0166, 0.0168, 0.0165, 0.0169, 0.01667, 0.0164, 0.0170};
    for (double f : frames) EXPECT_EQ(clock.Advance(f), 1) << f;
}

TEST(FrameClock, FastDisplayStepsEveryOtherFrame) {
    FrameClock clock;
    int steps = 0;
    for (int i = 0; i < 120; ++i) steps += clock.Advance(1.0 / 120.0);
    EXPECT_EQ(steps, 60);
}

TEST(FrameClock, SlowDisplayCatchesUp) {
    FrameClock clock;
    int steps = 0;
    for (int i = 0; i < 30; ++i) steps += clock.Advance(1.0 / 30.0);
    EXPECT_EQ(steps, 60);
}

TEST(FrameClock, LongFrameIsCappedAtOneTenth) {
    FrameClock clock;
    // A 2 s stall counts as 0.1 s: six steps, no burst of catch-up.
    EXPECT_EQ(clock.Advance(2.0), 6);
    EXPECT_LT(clock.pending(), FrameClock::kStep);
    EXPECT_EQ(clock.Advance(1.0 / 60.0), 1);
}

TEST(FrameClock, BadTimeIsNoTime) {
    FrameClock clock;
    EXPECT_EQ(clock.Advance(-1.0), 0);
    EXPECT_EQ(clock.Advance(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(clock.Advance(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(clock.Advance(1.0 / 60.0), 1);
}
