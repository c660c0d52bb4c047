/*
 * Holds stereo frames in a ring: Push writes at read_ + count_, MixInto takes from read_ and
 * resamples as it goes, and the mutex keeps the two threads apart. The gain stays outside the
 * lock.
 */
#include "engine/Media/AudioStream.h"

#include <algorithm>

namespace engine {

AudioStream::AudioStream(int frequency, double seconds) : frequency_(std::max(frequency, 1)) {
    // At least one frame, or the modulo by capacity_ would divide by zero. 48000 Hz for 0.5 s
    // gives 24000 frames, so 48000 floats.
    capacity_ = std::max<std::size_t>(1, static_cast<std::size_t>(frequency_ * std::max(seconds, 0.01)));
    ring_.assign(capacity_ * 2, 0.0f);
}

std::size_t AudioStream::buffered() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return count_;
}

std::size_t AudioStream::pushed() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pushed_;
}

void AudioStream::Push(std::span<const float> samples) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::size_t frames = samples.size() / 2;
    pushed_ += frames;
    for (std::size_t i = 0; i < frames; ++i) {
        if (count_ == capacity_) {  // full: the oldest frame makes room
            read_ = (read_ + 1) % capacity_;
            --count_;
        }
        const std::size_t at = (read_ + count_) % capacity_;
        ring_[2 * at] = samples[2 * i];
        ring_[2 * at + 1] = samples[2 * i + 1];
        ++count_;
    }
}

void AudioStream::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    read_ = count_ = pushed_ = 0;
    frac_ = 0;
}

void AudioStream::MixInto(std::span<float> out, int sampleRate) {
    if (sampleRate <= 0) return;
    const float g = gain();
    std::lock_guard<std::mutex> lock(mutex_);
    const double step = static_cast<double>(frequency_) / sampleRate;
    const std::size_t frames = out.size() / 2;
    for (std::size_t i = 0; i < frames && count_ > 0; ++i) {
        const std::size_t a = read_;
        // The last waiting frame is blended with itself, since the slot after it holds nothing to
        // play.
        const std::size_t b = count_ > 1 ? (read_ + 1) % capacity_ : read_;
        const auto f = static_cast<float>(frac_);
        out[2 * i] += (ring_[2 * a] + (ring_[2 * b] - ring_[2 * a]) * f) * g;
        out[2 * i + 1] += (ring_[2 * a + 1] + (ring_[2 * b + 1] - ring_[2 * a + 1]) * f) * g;
        frac_ += step;
        // Frames are used up as frac_ passes whole numbers: a 24000 Hz stream at 48000 Hz steps by
        // 0.5 and drops one frame every two outputs.
        while (frac_ >= 1.0 && count_ > 0) {
            frac_ -= 1.0;
            read_ = (read_ + 1) % capacity_;
            --count_;
        }
    }
}

}  // namespace engine
