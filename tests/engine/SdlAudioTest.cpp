// The sound device: the mixer's samples reach SDL's audio thread; without a device the game runs
// silently after one warning.
#include <gtest/gtest.h>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Backends/Sdl/SdlApp.h"
#include "tests/support/Offscreen.h"

using namespace engine;

namespace {

// Only the fixed start of the warning; the text after the colon varies with the cause, so the
// tests compare prefixes.
const char* kNoSound = "No sound device could be opened, the game runs without sound: ";

std::size_t CountStartingWith(const engine::testing::Harness& h, const std::string& prefix) {
    std::size_t n = 0;
    // rfind with position 0 can match only at the very start, so a message that merely contains
    // the prefix further on is not counted.
    for (const auto& l : h.log()) n += l.text.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

TEST(SdlAudio, OpensAfterTheFirstFrameAndPlays) {
    engine::testing::Harness h(320, 240);
    SdlApp app;
    SdlAppOptions o = pelomar::testing::OffscreenWindow(320, 240);
    // SDL's dummy driver takes samples without any sound hardware, so the test also runs on
    // machines that have none.
    o.audioDriver = "dummy";
    ASSERT_TRUE(app.Open(o));
    EXPECT_FALSE(app.soundPlaying()) << "nothing opens before the first picture is up";
    app.RunFrames(3);
    EXPECT_TRUE(app.soundPlaying());
    EXPECT_EQ(CountStartingWith(h, kNoSound), 0u);
}

TEST(SdlAudio, NoDeviceRunsSilentlyWithOneWarning) {
    engine::testing::Harness h(320, 240);
    SdlApp app;
    SdlAppOptions o = pelomar::testing::OffscreenWindow(320, 240);
    o.audioDriver = "no-such-sound-driver";
    ASSERT_TRUE(app.Open(o));
    // Enough frames that an attempt repeated in each of them would log more than the single
    // warning expected below.
    app.RunFrames(30);
    EXPECT_FALSE(app.soundPlaying());
    EXPECT_EQ(CountStartingWith(h, kNoSound), 1u);
    // The missing device must not hold up the loop: all 30 frames still ran.
    EXPECT_EQ(h.frame(), 30);
}

TEST(SdlAudio, HeadlessRunsOpenNoDevice) {
    engine::testing::Harness h(320, 240);
    SdlApp app;
    SdlAppOptions o = pelomar::testing::OffscreenWindow(320, 240);
    // No audio driver is named here, unlike in the other tests, and the silence that follows is
    // intended, so it must not log the warning either.
    ASSERT_TRUE(app.Open(o));
    app.RunFrames(2);
    EXPECT_FALSE(app.soundPlaying());
    EXPECT_EQ(CountStartingWith(h, kNoSound), 0u);
}

}  // namespace
