#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Core/Object.h"
#include "engine/Media/Texture2D.h"

namespace engine {

// The renderer's copies of the engine's textures. A texture is uploaded when first drawn and
// again after each Apply, only the rows changed since the copy was made (in runs, so two changes far
// apart do not send the rows between them); rows are flipped on the way, since the engine's row 0 is the bottom and SDL's the top. A copy
// whose texture was destroyed is dropped.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The up-to-date copy; nullptr (one log line per texture) when it cannot be made.
    SDL_Texture* Get(const Texture2D& texture);
    // Drops the copies of destroyed textures.
    void Sweep();

    std::size_t size() const { return entries_.size(); }
    // Rows uploaded since the cache was made (for tests of partial uploads).
    std::uint64_t uploadedRows() const { return uploadedRows_; }

private:
    struct Entry {
        std::shared_ptr<detail::Life> life;
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::uint64_t version = 0;
        bool uploaded = false;
        bool failed = false;
        FilterMode filter = FilterMode::Bilinear;
    };
    bool Upload(Entry& e, const Texture2D& t, Texture2D::RowRange rows);

    SDL_Renderer* renderer_;
    int maxWidth_ = 0, maxHeight_ = 0;
    std::unordered_map<const Texture2D*, Entry> entries_;
    std::uint64_t uploadedRows_ = 0;
    std::vector<Texture2D::RowRange> runs_;  // reused for every texture, so uploads allocate nothing
};

}  // namespace engine
