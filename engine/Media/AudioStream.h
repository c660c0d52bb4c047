#pragma once
#include <atomic>
#include <cstddef>
#include <mutex>
#include <span>
#include <vector>

namespace engine {

// A voice fed while it plays (a video's sound): the main thread pushes interleaved stereo
// samples as they are decoded, the sound card's side takes them in Render. The buffer is a ring of
// fixed size made once, so feeding and playing allocate nothing; when nobody takes the samples
// (headless runs open no sound device) the oldest are dropped. The gain is set by the main thread
// and read by the sound card's side without a lock.
class AudioStream {
public:
    AudioStream(int frequency, double seconds);

    int frequency() const { return frequency_; }
    // Stereo frames waiting to be played.
    std::size_t buffered() const;
    // Every frame pushed since the stream was made or cleared (played, waiting or dropped).
    std::size_t pushed() const;

    void Push(std::span<const float> interleavedStereo);
    void Clear();
    void SetGain(float gain) { gain_.store(gain, std::memory_order_relaxed); }
    float gain() const { return gain_.load(std::memory_order_relaxed); }

    // Sound card side: adds the next samples, resampled to `sampleRate`, into `out` (interleaved
    // stereo, not cleared first).
    void MixInto(std::span<float> out, int sampleRate);

private:
    int frequency_;
    mutable std::mutex mutex_;
    std::vector<float> ring_;  // stereo frames
    std::size_t capacity_ = 0;  // in frames
    std::size_t read_ = 0, count_ = 0, pushed_ = 0;
    double frac_ = 0;  // the resampler's position between the first two waiting frames
    std::atomic<float> gain_{0.0f};
};

}  // namespace engine
