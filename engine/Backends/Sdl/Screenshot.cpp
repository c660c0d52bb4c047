/*
 * Counts, saves and loads pictures held as tightly packed four-byte pixels, top row first. Saving
 * lends the pixel buffer to an SDL surface, while loading converts the decoded image to that same
 * layout and copies it out. Failures are logged and come back as false or an empty picture.
 */
#include "engine/Backends/Sdl/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/Core/Log.h"

namespace engine {

std::size_t Screenshot::CountDiffering() const {
    if (pixels.empty()) return 0;
    std::size_t n = 0;
    for (const Color32& p : pixels) n += p == pixels[0] ? 0 : 1;
    return n;
}

bool Screenshot::SavePng(const std::string& path) const {
    if (Empty()) {
        Log::Error("No frame was drawn, so there is no picture to write to " + path);
        return false;
    }
    // RGBA32 is the byte order R, G, B, A, as Color32 lays them out.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("Cannot make the picture: ") + SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Error("Cannot write the picture " + path + ": " + IMG_GetError());
    // The surface only borrowed `pixels`, so this leaves the buffer itself alone.
    SDL_FreeSurface(surface);
    return ok;
}

Screenshot Screenshot::LoadPng(const std::string& path) {
    Screenshot shot;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Error("Cannot read the picture " + path + ": " + IMG_GetError());
        return shot;
    }
    // The conversion makes a separate surface, so `loaded` can go before the result is checked.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error("Cannot read the picture " + path + ": " + SDL_GetError());
        return shot;
    }
    shot.width = rgba->w;
    shot.height = rgba->h;
    shot.pixels.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
    // Copied by row because `pitch` may include padding that `pixels` lacks: at width 3, row 2
    // starts at index 6 and takes 12 bytes.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&shot.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w)],
                    static_cast<const Uint8*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return shot;
}

}  // namespace engine
