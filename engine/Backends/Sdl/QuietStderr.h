#pragma once

namespace engine {

// Keeps the system libraries under SDL (the sound and display client libraries) from printing
// their own diagnostics while SDL probes them: standard error goes to /dev/null for the life of
// this object and comes back afterwards. SDL still reports why a probe failed (SDL_GetError), and
// the backend logs that in its own words, so a user reads one line instead of a dozen.
class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

}  // namespace engine
