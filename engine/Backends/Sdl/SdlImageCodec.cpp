/*
 * Converts between encoded picture files in memory and the engine's RGBA pixel rows, using
 * SDL_image, and hands both directions to the engine as one ImageCodec. Decoding and encoding each
 * go through a temporary 32-bit SDL surface, where the rows are flipped because the engine keeps
 * the bottom row first. Nothing is shared between calls, and the surfaces live in owning pointers,
 * so early returns free them.
 */
#include "engine/Backends/Sdl/SdlImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <memory>

#include "engine/Media/ImageCodec.h"

namespace engine {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// On failure `error` is set and `out` is not touched, since it is written only once the converted
// surface is locked.
bool Decode(std::span<const std::uint8_t> bytes, DecodedImage& out, std::string& error) {
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "the file is too big";
        return false;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes IMG_Load_RW close the stream, also when loading fails. A null at any step falls
    // through to the shared error below.
    SurfacePtr decoded(rw ? IMG_Load_RW(rw, 1) : nullptr);
    // RGBA32 names the byte order in memory, so byte 0 is red on any machine.
    SurfacePtr rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba || SDL_LockSurface(rgba.get()) != 0) {
        error = IMG_GetError();
        if (error.empty()) error = "not a picture this program reads";
        return false;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    out.pixels.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), Color32{});
    const auto* base = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < out.height; ++y) {
        // The file's first row is the top one; ours is the bottom one.
        const std::uint8_t* src =
            base + static_cast<std::size_t>(out.height - 1 - y) * static_cast<std::size_t>(rgba->pitch);
        Color32* dst = out.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width);
        for (int x = 0; x < out.width; ++x) dst[x] = {src[4 * x], src[4 * x + 1], src[4 * x + 2], src[4 * x + 3]};
    }
    SDL_UnlockSurface(rgba.get());
    return true;
}

// The reverse of Decode: `pixels` holds width * height colours, bottom row first, and with height
// 4 row 0 goes to surface row 3. An empty result means failure.
std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const Color32> pixels) {
    std::vector<std::uint8_t> bytes;
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!s || SDL_LockSurface(s.get()) != 0) return bytes;
    auto* base = static_cast<std::uint8_t*>(s->pixels);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* dst = base + static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(s->pitch);
        const Color32* src = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
            dst[4 * x] = src[x].r;
            dst[4 * x + 1] = src[x].g;
            dst[4 * x + 2] = src[x].b;
            dst[4 * x + 3] = src[x].a;
        }
    }
    SDL_UnlockSurface(s.get());
    // Grow a memory buffer through a small write-only stream.
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return bytes;
    rw->type = SDL_RWOPS_UNKNOWN;
    // The callbacks are plain C pointers and cannot capture, so the target vector travels in
    // data1.
    rw->hidden.unknown.data1 = &bytes;
    rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
    rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* p, size_t size, size_t num) -> size_t {
        auto* out = static_cast<std::vector<std::uint8_t>*>(ctx->hidden.unknown.data1);
        const auto* b = static_cast<const std::uint8_t*>(p);
        out->insert(out->end(), b, b + size * num);
        // SDL counts objects of `size` bytes here, not bytes.
        return num;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    // The 1 runs the close callback, which frees the stream; a half-written PNG is dropped.
    if (IMG_SavePNG_RW(s.get(), rw, 1) != 0) bytes.clear();
    return bytes;
}

}  // namespace

void InstallSdlImageCodec() {
    ImageCodec codec;
    codec.decode = Decode;
    codec.encodePng = EncodePng;
    SetImageCodec(codec);
}

bool OpenUrlWithSystem(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace engine
