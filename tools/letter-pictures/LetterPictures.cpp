// Renders the tracing game's letter pictures: for every letter of assets/tracing/letters.json, its
// isolated form in the bold Arabic face, white with the glyph's coverage as alpha, centred and
// grown to fill a square PNG at the letter's "picture" path. The pictures are committed, so the
// game and its tests read the same masks whatever fonts a machine has; run it again only after
// changing a letter or the face.
//
//     letter_pictures ASSET_DIR [SIDE]
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Backends/Sdl/FontLibrary.h"

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The share of the square the letter's larger side fills.
constexpr double kFill = 0.8;
// The size the letter is first measured at.
constexpr int kProbeSize = 200;

struct Ink {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive, in the rendered surface
    int width() const { return x1 - x0 + 1; }
    int height() const { return y1 - y0 + 1; }
    bool empty() const { return x1 < x0 || y1 < y0; }
};

SurfacePtr Render(TTF_Font* font, const std::string& text) {
    SurfacePtr glyph(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!glyph) return nullptr;
    return SurfacePtr(SDL_ConvertSurfaceFormat(glyph.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

Uint8 AlphaAt(const SDL_Surface& s, int x, int y) {
    const auto* row = static_cast<const Uint8*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch;
    return row[4 * x + 3];
}

Ink FindInk(const SDL_Surface& s) {
    Ink ink{s.w, s.h, -1, -1};
    for (int y = 0; y < s.h; ++y) {
        for (int x = 0; x < s.w; ++x) {
            if (AlphaAt(s, x, y) == 0) continue;
            ink.x0 = std::min(ink.x0, x);
            ink.y0 = std::min(ink.y0, y);
            ink.x1 = std::max(ink.x1, x);
            ink.y1 = std::max(ink.y1, y);
        }
    }
    return ink;
}

bool WritePicture(engine::FontLibrary& fonts, const std::string& letter, int side, const std::filesystem::path& out) {
    TTF_Font* probeFont = fonts.Get(engine::FontFace::ArabicBold, kProbeSize);
    SurfacePtr probe = probeFont ? Render(probeFont, letter) : nullptr;
    if (!probe) return false;
    const Ink probeInk = FindInk(*probe);
    if (probeInk.empty()) return false;
    const double scale = kFill * side / std::max(probeInk.width(), probeInk.height());
    const int size = std::clamp(static_cast<int>(std::lround(kProbeSize * scale)), 1, engine::FontLibrary::kMaxPixelSize);

    TTF_Font* font = fonts.Get(engine::FontFace::ArabicBold, size);
    SurfacePtr glyph = font ? Render(font, letter) : nullptr;
    if (!glyph) return false;
    const Ink ink = FindInk(*glyph);
    if (ink.empty()) return false;

    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32));
    if (!picture) return false;
    // White everywhere, so that filtering at the letter's edge never darkens it; the alpha is the shape.
    SDL_FillRect(picture.get(), nullptr, SDL_MapRGBA(picture->format, 255, 255, 255, 0));
    const int offsetX = (side - ink.width()) / 2 - ink.x0;
    const int offsetY = (side - ink.height()) / 2 - ink.y0;
    auto* dst = static_cast<Uint8*>(picture->pixels);
    for (int y = ink.y0; y <= ink.y1; ++y) {
        for (int x = ink.x0; x <= ink.x1; ++x) {
            const int px = x + offsetX, py = y + offsetY;
            if (px < 0 || py < 0 || px >= side || py >= side) continue;
            dst[static_cast<std::ptrdiff_t>(py) * picture->pitch + 4 * px + 3] = AlphaAt(*glyph, x, y);
        }
    }
    std::filesystem::create_directories(out.parent_path());
    return IMG_SavePNG(picture.get(), out.string().c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s ASSET_DIR [SIDE]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path assets = argv[1];
    const int side = argc > 2 ? std::atoi(argv[2]) : 320;
    if (side < 16 || side > 2048) {
        std::fprintf(stderr, "the side must lie between 16 and 2048 pixels\n");
        return 2;
    }
    std::ifstream in(assets / "tracing" / "letters.json");
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (!doc.is_object() || !doc.contains("letters") || !doc["letters"].is_array()) {
        std::fprintf(stderr, "cannot read %s\n", (assets / "tracing" / "letters.json").c_str());
        return 1;
    }
    engine::FontLibrary fonts;
    int written = 0, failed = 0;
    for (const auto& entry : doc["letters"]) {
        const std::string letter = entry.value("letter", "");
        const std::string picture = entry.value("picture", "");
        if (letter.empty() || picture.empty()) {
            ++failed;
            continue;
        }
        if (WritePicture(fonts, letter, side, assets / picture)) {
            ++written;
            std::printf("%s: %s\n", picture.c_str(), letter.c_str());
        } else {
            ++failed;
            std::fprintf(stderr, "%s: could not be drawn (%s)\n", picture.c_str(), TTF_GetError());
        }
    }
    std::printf("%d letter pictures\n", written);
    return failed == 0 ? 0 : 1;
}
