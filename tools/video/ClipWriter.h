#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

// Writes an MP4 file (MPEG-4 part 2 or H.264 pictures, AAC sound) from pictures and sound made by
// code, single-threaded with the libraries' bit-exact flags, so the same input gives the same bytes. Used by the build (the
// tests' clips) and by tools/make-video (the game's clips).
struct ClipSpec {
    int width = 64;
    int height = 48;
    int frameRate = 16;
    int frameCount = 32;
    int keyframeEvery = 8;
    int quality = 2;  // MPEG-4 part 2: 1 (best) .. 31, the fixed quantiser
    // 0: MPEG-4 part 2 (FFmpeg's own encoder, always there); above 0: H.264 at this constant
    // rate factor (much smaller files, for the game's films).
    int h264Crf = 0;
    // Mono sound at `soundRate` (empty: no sound track).
    std::vector<float> sound;
    int soundRate = 44100;
    int soundBitRate = 48000;
};

// `draw(frame, rgba)`: the frame's pixels, top row first, width x height x 4 bytes.
using DrawFrame = std::function<void(int frame, std::span<std::uint8_t> rgba)>;

// False, with `error` saying why, when the file cannot be written.
bool WriteClip(const std::string& path, const ClipSpec& spec, const DrawFrame& draw, std::string& error);
