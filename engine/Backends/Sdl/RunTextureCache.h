#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Backends/Sdl/FontLibrary.h"

namespace engine {

// Pictures of text pieces (one face, one size, drawn in white so that a vertex colour tints them),
// kept while they are in use. A label that does not change draws from here without touching the
// font again; a typed line adds one picture per new character.
class RunTextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;  // nullptr: nothing to draw (a font is missing)
        int width = 0, height = 0;
        std::int64_t lastUsed = 0;
    };

    RunTextureCache(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}
    ~RunTextureCache();
    RunTextureCache(const RunTextureCache&) = delete;
    RunTextureCache& operator=(const RunTextureCache&) = delete;

    Entry* Get(FontFace face, int pixelSize, std::string_view text, std::int64_t frame);
    // Drops the pictures unused for a while; entries handed out before stay valid while
    // generation() is unchanged.
    void Sweep(std::int64_t frame);
    std::uint64_t generation() const { return generation_; }
    std::size_t size() const { return entries_.size(); }

private:
    struct Key {
        FontFace face;
        int size;
        std::string text;
    };
    struct KeyView {
        FontFace face;
        int size;
        std::string_view text;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& k) const {
            return std::hash<std::string_view>()(k.text) ^ (static_cast<std::size_t>(k.size) * 131u + static_cast<std::size_t>(k.face));
        }
        std::size_t operator()(const Key& k) const { return (*this)(KeyView{k.face, k.size, k.text}); }
    };
    struct Equal {
        using is_transparent = void;
        static KeyView View(const Key& k) { return {k.face, k.size, k.text}; }
        static KeyView View(const KeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            KeyView x = View(a), y = View(b);
            return x.face == y.face && x.size == y.size && x.text == y.text;
        }
    };

    Entry Render(FontFace face, int pixelSize, std::string_view text);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    std::unordered_map<Key, Entry, Hash, Equal> entries_;
    std::string scratch_;
    std::uint64_t generation_ = 0;
};

}  // namespace engine
