#include "engine/Backends/Sdl/FontLibrary.h"

#include <algorithm>
#include <filesystem>

#include "engine/Core/Log.h"

namespace engine {

FontLibrary::FontLibrary(std::string fontDir) : dir_(std::move(fontDir)) {
    // The font system counts its users: every library starts it and stops it once.
    if (TTF_Init() != 0) {
        Log::Error(std::string("Cannot start the font system: ") + TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    choice_.reserve(256);
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
    if (ttfStarted_) TTF_Quit();
}

std::string FontLibrary::PathOf(FontFace face) const {
    const char* file = "";
    switch (face) {
        case FontFace::Latin: file = "NotoSans-Regular.ttf"; break;
        case FontFace::LatinBold: file = "NotoSans-Bold.ttf"; break;
        case FontFace::LatinItalic: file = "NotoSans-Italic.ttf"; break;
        case FontFace::LatinBoldItalic: file = "NotoSans-BoldItalic.ttf"; break;
        case FontFace::Arabic: file = "NotoNaskhArabic-Regular.ttf"; break;
        case FontFace::ArabicBold: file = "NotoNaskhArabic-Bold.ttf"; break;
        case FontFace::Emoji: file = "NotoColorEmoji.ttf"; break;
        case FontFace::Count: break;
    }
    return dir_ + "/" + file;
}

TTF_Font* FontLibrary::Get(FontFace face, int pixelSize) {
    if (!ttfStarted_ || face == FontFace::Count) return nullptr;
    auto index = static_cast<std::size_t>(face);
    if (missing_[index]) return nullptr;
    int size = face == FontFace::Emoji ? kEmojiSize : std::clamp(pixelSize, 1, kMaxPixelSize);
    Key key{face, size};
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    std::string path = PathOf(face);
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if (!font) {
        missing_[index] = true;
        Log::Warning("Cannot open the font " + path + ": " + TTF_GetError());
        // A missing style falls back to the regular face of its script.
        if (face == FontFace::LatinBold || face == FontFace::LatinItalic || face == FontFace::LatinBoldItalic) {
            return Get(FontFace::Latin, pixelSize);
        }
        if (face == FontFace::ArabicBold) return Get(FontFace::Arabic, pixelSize);
        return nullptr;
    }
    // Shaping joins the Arabic letters and places their marks; the Latin face kerns.
    if (face == FontFace::Arabic || face == FontFace::ArabicBold) {
        TTF_SetFontDirection(font, TTF_DIRECTION_RTL);
        TTF_SetFontScriptName(font, "Arab");
    }
    fonts_.emplace(key, font);
    return font;
}

bool FontLibrary::Provides(FontFace face, char32_t codePoint) {
    // Any size answers; the size the chain probes at is opened once.
    TTF_Font* f = Get(face, 24);
    return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(codePoint)) != 0;
}

bool FontLibrary::Attaches(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) ||   // combining marks
           (c >= 0x064B && c <= 0x065F) ||   // Arabic vowel marks
           c == 0x0670 ||                    // Arabic superscript alef
           c == 0x200D ||                    // zero-width joiner
           (c >= 0xFE00 && c <= 0xFE0F) ||   // variation selectors
           c == 0x20E3 ||                    // keycap
           (c >= 0x1F3FB && c <= 0x1F3FF) || // skin tones
           (c >= 0xE0020 && c <= 0xE007F);   // flag tags
}

FontFace FontLibrary::LatinStyle(bool bold, bool italic) {
    if (bold && italic) return FontFace::LatinBoldItalic;
    if (bold) return FontFace::LatinBold;
    if (italic) return FontFace::LatinItalic;
    return FontFace::Latin;
}

FontFace FontLibrary::FaceFor(char32_t c, char32_t next, bool bold, bool italic) {
    FontFace latin = LatinStyle(bold, italic);
    // Latin, its extensions and the common punctuation: the Latin face, without a look-up.
    if (c < 0x0250 && next != 0xFE0F) return latin;
    std::uint32_t key = static_cast<std::uint32_t>(c) << 1 | (next == 0xFE0F ? 1u : 0u);
    std::uint8_t& known = choice_[key];
    FontFace script = FontFace::Latin;
    if (known == 0) {
        FontFace found = FontFace::Latin;  // nothing has it: the Latin face shows its missing-glyph box
        if (next == 0xFE0F && Provides(FontFace::Emoji, c)) {
            found = FontFace::Emoji;
        } else if (Provides(FontFace::Latin, c)) {
            found = FontFace::Latin;
        } else if (Provides(FontFace::Arabic, c)) {
            found = FontFace::Arabic;
        } else if (Provides(FontFace::Emoji, c)) {
            found = FontFace::Emoji;
        }
        known = static_cast<std::uint8_t>(static_cast<int>(found) + 1);
    }
    script = static_cast<FontFace>(known - 1);
    if (script == FontFace::Latin) return latin;
    if (script == FontFace::Arabic) return bold ? FontFace::ArabicBold : FontFace::Arabic;
    return script;
}

}  // namespace engine
