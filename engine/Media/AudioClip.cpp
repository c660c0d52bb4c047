/*
 * Holds decoded sound as interleaved float samples and fills it either from the caller or from a
 * file through libsndfile. Each way in passes the same format check, which bounds the channels,
 * the rate and the total size. The sample buffer is shared and treated as immutable: a write
 * builds a new buffer and swaps the pointer. The buffer length stays equal to samples per channel
 * times channels, and the range checks in GetData and SetData rest on its size.
 */
#include "engine/Media/AudioClip.h"

#include <sndfile.h>

#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"

namespace engine {

namespace {
// Takes the sample count as long long so that a file's 64-bit frame count is checked before it is
// narrowed to int. The channel limits are tested before the product that uses them.
bool ValidFormat(long long samples, int channels, int frequency) {
    return samples >= 0 && channels >= 1 && channels <= AudioClip::kMaxChannels && frequency >= AudioClip::kMinFrequency &&
           frequency <= AudioClip::kMaxFrequency && samples * channels <= AudioClip::kMaxTotalSamples;
}
}  // namespace

AudioClip::AudioClip(std::string name_, int samplesPerChannel, int channels, int frequency) : Object(std::move(name_)) {
    if (!ValidFormat(samplesPerChannel, channels, frequency)) {
        Log::Error("Audio clip '" + name + "': " + std::to_string(samplesPerChannel) + " samples, " +
                   std::to_string(channels) + " channels at " + std::to_string(frequency) +
                   " Hz is not a format we play; the clip is empty.");
        samplesPerChannel = 0;
        // Only the values that are out of range are replaced: 0 channels at 48000 Hz becomes 1
        // channel, and the rate stays if it is within the limits.
        channels = channels >= 1 && channels <= kMaxChannels ? channels : 1;
        frequency = frequency >= kMinFrequency && frequency <= kMaxFrequency ? frequency : 44100;
    }
    samples_ = samplesPerChannel;
    channels_ = channels;
    frequency_ = frequency;
    // A new clip is silent, since each sample starts at 0. The pointer is set even for an empty
    // clip, so the accessors can use it without a null test.
    data_ = std::make_shared<const std::vector<float>>(static_cast<std::size_t>(samples_) * static_cast<std::size_t>(channels_), 0.0f);
}

AudioClip* AudioClip::Create(std::string name, int samplesPerChannel, int channels, int frequency) {
    return New<AudioClip>(std::move(name), samplesPerChannel, channels, frequency);
}

// Fails without copying anything if the request runs past the end; there is no partial read.
bool AudioClip::GetData(std::span<float> out, int offsetSamples) const {
    // Offsets count samples per channel while the buffer is interleaved: offset 100 in a stereo
    // clip is index 200.
    const std::size_t start = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(channels_);
    // The order matters with unsigned sizes: start must be known to be within the buffer before it
    // is subtracted, or the difference would wrap to a huge value. A negative offset is refused
    // before its converted value is used.
    if (offsetSamples < 0 || start > data_->size() || out.size() > data_->size() - start) return false;
    std::copy(data_->begin() + static_cast<std::ptrdiff_t>(start),
              data_->begin() + static_cast<std::ptrdiff_t>(start + out.size()), out.begin());
    return true;
}

// Each successful call copies the entire buffer, so one large write is cheaper than many small
// ones. On failure the clip keeps its data.
bool AudioClip::SetData(std::span<const float> in, int offsetSamples) {
    const std::size_t start = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(channels_);
    if (offsetSamples < 0 || start > data_->size() || in.size() > data_->size() - start) {
        Log::Error("Audio clip '" + name + "': " + std::to_string(in.size()) + " samples at " +
                   std::to_string(offsetSamples) + " do not fit its " + std::to_string(data_->size()) + ".");
        return false;
    }
    // Copy on write: a voice that plays this clip keeps the old samples.
    auto next = std::make_shared<std::vector<float>>(*data_);
    std::copy(in.begin(), in.end(), next->begin() + static_cast<std::ptrdiff_t>(start));
    data_ = std::move(next);
    return true;
}

AudioClip* AudioClip::LoadFromFile(const std::filesystem::path& file) {
    // Zeroed because libsndfile expects the format field to be 0 when it opens an ordinary file
    // for reading.
    SF_INFO info{};
    SNDFILE* sf = sf_open(file.string().c_str(), SFM_READ, &info);
    if (!sf) {
        std::error_code ec;
        // The error_code overload keeps a failing file system query from throwing while the error
        // is being reported.
        if (!std::filesystem::exists(file, ec)) {
            Log::Error("Sound file '" + file.string() + "' not found.");
        } else {
            // No handle exists after a failed open, so the null argument asks the library for its
            // last open error.
            Log::Error("Sound file '" + file.string() + "' could not be read: " + sf_strerror(nullptr));
        }
        return nullptr;
    }
    if (!ValidFormat(info.frames, info.channels, info.samplerate)) {
        Log::Error("Sound file '" + file.string() + "': " + std::to_string(info.channels) + " channels at " +
                   std::to_string(info.samplerate) + " Hz, " + std::to_string(info.frames) +
                   " samples is not a format we play.");
        // The handle is a plain C pointer that nothing closes automatically, so this early exit
        // has to close it.
        sf_close(sf);
        return nullptr;
    }
    std::vector<float> samples(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
    // Counts in frames, where one frame holds a value for each channel, so the buffer needs frames
    // * channels floats.
    sf_count_t got = sf_readf_float(sf, samples.data(), info.frames);
    sf_close(sf);
    if (got < 0) got = 0;
    if (got < info.frames) {
        Log::Warning("Sound file '" + file.string() + "' ended early: " + std::to_string(got) + " of " +
                     std::to_string(info.frames) + " samples read.");
        // Cuts off the unread tail, so the clip ends where the decoded sound does and the buffer
        // still matches the sample count.
        samples.resize(static_cast<std::size_t>(got) * static_cast<std::size_t>(info.channels));
    }
    // Created with no samples because the decoded buffer is moved in just below; asking for the
    // full size would allocate a silent buffer only to drop it. The count and the data must be set
    // together.
    auto* clip = Create(file.stem().string(), 0, info.channels, info.samplerate);
    clip->samples_ = static_cast<int>(got);
    clip->data_ = std::make_shared<const std::vector<float>>(std::move(samples));
    return clip;
}

}  // namespace engine
