#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/Math/Color.h"

namespace engine {

// Picture files are a backend's business: the engine keeps pixels, a backend turns a file's bytes
// into them and back. The SDL backend's codec is installed when an app opens and by the headless
// harness; until one is installed, loading or encoding a picture fails with one clear log line.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;  // bottom row first, as textures keep them
};

struct ImageCodec {
    // A picture file's bytes to pixels; false, with `error` saying why, when they are not one.
    bool (*decode)(std::span<const std::uint8_t> bytes, DecodedImage& out, std::string& error) = nullptr;
    // Pixels (bottom row first) to a PNG file's bytes; empty on failure.
    std::vector<std::uint8_t> (*encodePng)(int width, int height, std::span<const Color32> pixels) = nullptr;
};

void SetImageCodec(const ImageCodec& codec);
const ImageCodec& GetImageCodec();

}  // namespace engine
