#include "engine/Backends/Sdl/RunTextureCache.h"

#include "engine/Core/Log.h"

namespace engine {

namespace {
// Pictures unused this many frames are dropped; a cache this large is swept every frame.
constexpr std::int64_t kUnusedFrames = 180;
constexpr std::size_t kSoftLimit = 1024;
}  // namespace

RunTextureCache::~RunTextureCache() {
    for (auto& [key, e] : entries_) {
        if (e.texture) SDL_DestroyTexture(e.texture);
    }
}

RunTextureCache::Entry RunTextureCache::Render(FontFace face, int pixelSize, std::string_view text) {
    Entry e;
    TTF_Font* font = fonts_.Get(face, pixelSize);
    if (!font || text.empty()) return e;
    scratch_.assign(text);
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, scratch_.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return e;  // a piece of zero width (only marks or joiners) has no picture
    // A streaming texture, as the engine's own textures are: its pixels stay plain in the software
    // renderer, whose triangle path reads them directly.
    e.texture = SDL_CreateTexture(renderer_, s->format->format, SDL_TEXTUREACCESS_STREAMING, s->w, s->h);
    if (e.texture && SDL_UpdateTexture(e.texture, nullptr, s->pixels, s->pitch) != 0) {
        SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
    }
    e.width = s->w;
    e.height = s->h;
    SDL_FreeSurface(s);
    if (!e.texture) {
        Log::Warning(std::string("Cannot make a text picture: ") + SDL_GetError());
        return e;
    }
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    return e;
}

RunTextureCache::Entry* RunTextureCache::Get(FontFace face, int pixelSize, std::string_view text, std::int64_t frame) {
    auto it = entries_.find(KeyView{face, pixelSize, text});
    if (it == entries_.end()) {
        it = entries_.emplace(Key{face, pixelSize, std::string(text)}, Render(face, pixelSize, text)).first;
    }
    it->second.lastUsed = frame;
    return &it->second;
}

void RunTextureCache::Sweep(std::int64_t frame) {
    if (entries_.size() < kSoftLimit && frame % 60 != 0) return;
    bool dropped = false;
    for (auto it = entries_.begin(); it != entries_.end();) {
        bool old = frame - it->second.lastUsed > kUnusedFrames;
        bool crowded = entries_.size() >= kSoftLimit && it->second.lastUsed < frame;
        if (old || crowded) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
            dropped = true;
        } else {
            ++it;
        }
    }
    if (dropped) ++generation_;
}

}  // namespace engine
