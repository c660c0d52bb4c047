// Makes the small clips the tests play, at build time, so the repository holds no test video.
//   count.mp4: 64 x 48, 16 frames a second, 32 frames (2 s), a keyframe every 8 frames, a 440 Hz tone.
//   Frame n is one colour, red = 8 n, green = 255 - 8 n, blue = 128, with a white band over its top
//   8 rows, so a test reads which frame is shown and that the picture stands upright.
#include <cmath>
#include <cstdio>
#include <string>

#include "ClipWriter.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    ClipSpec spec;
    const double kPi = 3.14159265358979323846;
    spec.sound.resize(static_cast<std::size_t>(spec.soundRate) * spec.frameCount / spec.frameRate);
    for (std::size_t i = 0; i < spec.sound.size(); ++i) {
        spec.sound[i] = static_cast<float>(0.3 * std::sin(2 * kPi * 440.0 * static_cast<double>(i) / spec.soundRate));
    }
    std::string error;
    const bool ok = WriteClip(folder + "/count.mp4", spec, [&](int n, std::span<std::uint8_t> rgba) {
        for (int y = 0; y < spec.height; ++y) {
            for (int x = 0; x < spec.width; ++x) {
                std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * spec.width + x) * 4;
                const bool band = y < 8;
                p[0] = band ? 255 : static_cast<std::uint8_t>(8 * n);
                p[1] = band ? 255 : static_cast<std::uint8_t>(255 - 8 * n);
                p[2] = band ? 255 : 128;
                p[3] = 255;
            }
        }
    }, error);
    if (!ok) {
        std::fprintf(stderr, "count.mp4: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
