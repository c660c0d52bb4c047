#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Math/Color.h"

namespace engine {

// A picture read back from the renderer or from a PNG file. Rows are stored top row first (as on
// screen and in the file); At() takes engine screen points, y-up from the bottom-left.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    bool Empty() const { return pixels.empty(); }
    // Transparent black outside the picture.
    Color32 At(int x, int yUp) const {
        if (x < 0 || yUp < 0 || x >= width || yUp >= height) return Color32{0, 0, 0, 0};
        return pixels[static_cast<std::size_t>(height - 1 - yUp) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
    // How many pixels differ from the top-left one: 0 for a blank picture.
    std::size_t CountDiffering() const;

    // Writes a PNG; false, with a log line, when it cannot.
    bool SavePng(const std::string& path) const;
    // Reads a PNG (any format SDL_image reads); empty, with a log line, when it cannot.
    static Screenshot LoadPng(const std::string& path);
};

}  // namespace engine
