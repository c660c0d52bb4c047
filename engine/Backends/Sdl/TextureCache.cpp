/*
 * Keeps one SDL streaming texture for each engine texture that is drawn, and brings it up to date
 * by copying the rows that changed. Get looks the entry up by address, checks it against the
 * texture's life token, size, filter and version, and returns a texture ready to draw, or null.
 * Upload flips the rows it copies, since the engine stores the bottom row first. Sweep drops the
 * entries of destroyed textures.
 */
#include "engine/Backends/Sdl/TextureCache.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/Core/Log.h"

namespace engine {

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        maxWidth_ = info.max_texture_width;
        maxHeight_ = info.max_texture_height;
    }
}

// SDL_DestroyRenderer frees its textures as well, so the cache has to be destroyed before the
// renderer.
TextureCache::~TextureCache() {
    for (auto& [key, e] : entries_) {
        if (e.texture) SDL_DestroyTexture(e.texture);
    }
}

SDL_Texture* TextureCache::Get(const Texture2D& t) {
    Entry& e = entries_[&t];
    if (e.life != t.life()) {
        // A new texture at the address of a destroyed one: start over.
        if (e.texture) SDL_DestroyTexture(e.texture);
        e = Entry{};
        e.life = t.life();
    }
    if (t.width() <= 0 || t.height() <= 0) return nullptr;
    if (e.texture && (e.width != t.width() || e.height != t.height())) {
        SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
        e.uploaded = false;
        e.failed = false;
    }
    if (!e.texture) {
        // A failed creation is remembered, so the error is logged once and not on every call.
        if (e.failed) return nullptr;
        bool tooLarge = (maxWidth_ > 0 && t.width() > maxWidth_) || (maxHeight_ > 0 && t.height() > maxHeight_);
        if (!tooLarge) {
            e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, t.width(),
                                          t.height());
        }
        if (!e.texture) {
            e.failed = true;
            Log::Error("Cannot draw the texture \"" + t.name + "\" (" + std::to_string(t.width()) + "x" +
                       std::to_string(t.height()) + "): " + (tooLarge ? "larger than the renderer allows" : SDL_GetError()));
            return nullptr;
        }
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        e.width = t.width();
        e.height = t.height();
        e.uploaded = false;
        e.filter = t.filterMode;
        SDL_SetTextureScaleMode(e.texture, t.filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    if (e.filter != t.filterMode) {
        e.filter = t.filterMode;
        SDL_SetTextureScaleMode(e.texture, t.filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    if (!e.uploaded) {
        if (!Upload(e, t, {0, t.height()})) return nullptr;
        e.uploaded = true;
        e.version = t.version();
    } else if (e.version != t.version()) {
        t.ChangedRowRunsSince(e.version, runs_);
        for (const Texture2D::RowRange& rows : runs_) {
            if (!Upload(e, t, rows)) return nullptr;
        }
        // Set only after every run of rows got through, so a failed upload is tried again at the
        // next call.
        e.version = t.version();
    }
    return e.texture;
}

bool TextureCache::Upload(Entry& e, const Texture2D& t, Texture2D::RowRange rows) {
    std::span<const Color32> pixels = t.rawPixels();
    const int w = t.width(), h = t.height();
    if (pixels.size() < static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) return false;
    // Ranges outside the texture are clipped; one with nothing left counts as done.
    int first = std::max(0, rows.first);
    int last = std::min(h - 1, rows.first + rows.count - 1);
    if (last < first) return true;
    // Engine rows first..last (from the bottom) are SDL rows h-1-last..h-1-first (from the top).
    SDL_Rect area{0, h - 1 - last, w, last - first + 1};
    void* out = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(e.texture, &area, &out, &pitch) != 0) {
        Log::Error("Cannot upload the texture \"" + t.name + "\": " + SDL_GetError());
        return false;
    }
    auto* dst = static_cast<std::uint8_t*>(out);
    for (int sdlRow = 0; sdlRow < area.h; ++sdlRow) {
        // The locked area starts at its top row, which is the engine's highest: for height 10 and
        // rows 2 to 4, SDL rows 5 to 7 are locked and the first takes engine row 4.
        int engineRow = last - sdlRow;
        // Copied row by row, since the pitch may be wider than the pixels. A locked area need not
        // hold its old content, so each row of it is written in full.
        std::memcpy(dst + static_cast<std::ptrdiff_t>(sdlRow) * pitch,
                    pixels.data() + static_cast<std::size_t>(engineRow) * static_cast<std::size_t>(w),
                    static_cast<std::size_t>(w) * sizeof(Color32));
    }
    SDL_UnlockTexture(e.texture);
    uploadedRows_ += static_cast<std::uint64_t>(area.h);
    return true;
}

void TextureCache::Sweep() {
    // Reads the life token and not the key, whose texture may already be destroyed.
    std::erase_if(entries_, [](auto& kv) {
        if (kv.second.life && kv.second.life->alive) return false;
        if (kv.second.texture) SDL_DestroyTexture(kv.second.texture);
        return true;
    });
}

}  // namespace engine
