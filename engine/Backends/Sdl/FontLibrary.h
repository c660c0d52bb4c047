#pragma once
#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace engine {

// The font faces text draws with, as a fallback chain: the Latin face (in its four styles), then
// the Arabic face for the Hijaiyah letters, then the colour emoji face. Faces open on first use,
// so a screen without Arabic or emoji never pays for those files.
enum class FontFace : std::uint8_t {
    Latin, LatinBold, LatinItalic, LatinBoldItalic, Arabic, ArabicBold, Emoji, Count
};

class FontLibrary {
public:
    // The emoji face is a bitmap colour font with one fixed size: it opens at that size and its
    // pictures are scaled to the text.
    static constexpr int kEmojiSize = 109;
    static constexpr int kMaxPixelSize = 400;

    explicit FontLibrary(std::string fontDir = "/usr/share/fonts/truetype/noto");
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face at a pixel size (the emoji face always at its fixed size); nullptr when the face's
    // file is missing (one warning, and the chain goes on without it).
    TTF_Font* Get(FontFace face, int pixelSize);
    // The face that draws this code point with the given style: the first of the chain that has
    // it; `next` is the code point after it (an emoji presentation selector asks for the picture).
    FontFace FaceFor(char32_t codePoint, char32_t next, bool bold, bool italic);
    // Whether the face has a picture of its own for the code point.
    bool Provides(FontFace face, char32_t codePoint);

    static bool IsEmoji(FontFace f) { return f == FontFace::Emoji; }
    // Marks and joiners that belong to the code point before them, never starting a face of their own.
    static bool Attaches(char32_t c);

private:
    struct Key {
        FontFace face;
        int size;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<int>()(k.size * 16 + static_cast<int>(k.face));
        }
    };
    std::string PathOf(FontFace face) const;
    static FontFace LatinStyle(bool bold, bool italic);

    std::string dir_;
    bool ttfStarted_ = false;
    std::unordered_map<Key, TTF_Font*, KeyHash> fonts_;
    std::array<bool, static_cast<std::size_t>(FontFace::Count)> missing_{};
    // Code point -> (face + 1) of the chain's choice, per style bits; 0 means not looked up yet.
    std::unordered_map<std::uint32_t, std::uint8_t> choice_;
};

}  // namespace engine
