#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Math/Color.h"

namespace engine {

// What a prepared video holds.
struct VideoInfo {
    int width = 0;
    int height = 0;
    double frameRate = 0;        // frames per second
    std::int64_t frameCount = 0;
    double length = 0;           // seconds: frameCount / frameRate
    int audioTracks = 0;         // 0 or 1: the first sound track is the one played
    int audioFrequency = 0;      // of the decoded sound, always interleaved stereo floats
};

// One opened video, decoding forward. Decoding is a backend's business (the engine knows no
// codec): the FFmpeg decoder lives in engine/Backends/Video and is installed like the picture
// codec, by the program and by the headless harness. A decoder is used by one thread at a time.
class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;
    virtual const VideoInfo& info() const = 0;
    // Writes frame `index` (0 .. frameCount - 1), bottom row first, into `out` (width x height
    // pixels). Going forward decodes on; going back, or far ahead, seeks first. False, with
    // `error` saying why, when the frame cannot be had.
    virtual bool ReadFrame(std::int64_t index, std::span<Color32> out, std::string& error) = 0;
    // The sound decoded while reading frames, since the last call, appended to `out`
    // (interleaved stereo at info().audioFrequency). A seek drops what lay before it.
    virtual void TakeAudio(std::vector<float>& out) = 0;
};

struct VideoDecoderBackend {
    // Opens a local file or an http(s) address, blocking (it runs on a worker thread); a set
    // `cancel` ends the wait early. nullptr with `error` saying why.
    std::unique_ptr<VideoDecoder> (*open)(const std::string& fileOrUrl, const std::atomic<bool>& cancel,
                                          std::string& error) = nullptr;
};

void SetVideoDecoderBackend(const VideoDecoderBackend& backend);
const VideoDecoderBackend& GetVideoDecoderBackend();

}  // namespace engine
