#pragma once
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Core/Object.h"

namespace engine {

// Decoded sound: float PCM in -1..1, channels interleaved. The samples are shared with the mixer
// (copy on write), so a clip may be changed or destroyed while it plays: what already plays keeps
// the samples it started with.
class AudioClip : public Object {
public:
    static constexpr int kMaxChannels = 8;
    static constexpr int kMinFrequency = 1000;
    static constexpr int kMaxFrequency = 192000;
    // The longest clip accepted, in samples of all channels (about ten minutes of 48 kHz stereo).
    static constexpr long long kMaxTotalSamples = 60'000'000;

    AudioClip(std::string name, int samplesPerChannel, int channels, int frequency);

    // A free silent clip owned by the engine; invalid formats give an empty clip and a log line.
    static AudioClip* Create(std::string name, int samplesPerChannel, int channels, int frequency);
    // Decodes a WAV or OGG (Vorbis) file into a new free clip named after the file's stem; nullptr
    // with one log line when it is missing or cannot be decoded.
    static AudioClip* LoadFromFile(const std::filesystem::path& file);

    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Samples per channel (frames).
    int samples() const { return samples_; }
    // Seconds.
    float length() const { return frequency_ > 0 ? static_cast<float>(samples_) / static_cast<float>(frequency_) : 0.0f; }

    // Interleaved samples from frame `offsetSamples` on; false when they do not fit.
    bool GetData(std::span<float> out, int offsetSamples) const;
    bool SetData(std::span<const float> data, int offsetSamples);
    std::span<const float> data() const { return *data_; }

    // The mixer's handle on the samples.
    const std::shared_ptr<const std::vector<float>>& sharedData() const { return data_; }

private:
    int samples_ = 0, channels_ = 1, frequency_ = 44100;
    std::shared_ptr<const std::vector<float>> data_;
};

}  // namespace engine
