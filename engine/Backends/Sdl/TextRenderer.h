#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Backends/Sdl/FontLibrary.h"
#include "engine/Backends/Sdl/RunTextureCache.h"
#include "engine/Math/Color.h"
#include "engine/Math/Rect.h"
#include "engine/UI/DrawList.h"
#include "engine/UI/TextGraphic.h"

namespace engine {

class GeometryPainter;

// Lays out a label's parsed runs with the fonts and draws them: word wrap inside the label's
// rectangle, alignment, the fallback chain per character (Latin, Arabic, emoji), bold, italic,
// colour, size, underline and strike-through, and the visible-character limit counted the way the
// engine counts (code points of the parsed text, spaces and line breaks included). A label's layout
// is kept until its text, style, rectangle or screen scale changes; the visible-character limit
// only picks what to draw, so typing a line never moves its words.
class TextRenderer {
public:
    TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts) : fonts_(fonts), pictures_(renderer, fonts) {}

    void Draw(const DrawCommand& command, GeometryPainter& painter);
    void EndFrame();

    std::size_t cachedPictures() const { return pictures_.size(); }

private:
    enum class Kind : std::uint8_t { Glyphs, Space, Newline };
    struct Piece {
        Kind kind = Kind::Glyphs;
        FontFace face = FontFace::Latin;
        int renderSize = 0;     // the size the face draws at (the emoji face: its fixed size)
        float scale = 1;        // local units per rendered pixel
        int run = 0;
        std::uint32_t begin = 0, end = 0;  // bytes of the run's text
        int firstCharacter = 0, characterCount = 0;
        float width = 0;        // local units
        float ascent = 0, descent = 0, lineSkip = 0;  // local units
        int line = 0;
        float x = 0, baseline = 0;
        RunTextureCache::Entry* picture = nullptr;  // the whole piece, while the cache generation holds
        std::uint64_t pictureGeneration = 0;
    };
    struct Layout {
        std::string text;
        bool markup = true;
        float fontSize = 0;
        bool bold = false;
        TextAlignment alignment = TextAlignment::Center;
        bool wordWrap = true;
        Rect rect;
        float scale = 0;
        std::vector<Piece> pieces;
        std::int64_t lastUsed = 0;
    };
    struct Line {
        float width = 0, ascent = 0, descent = 0, lineSkip = 0;
    };

    Layout& LayoutFor(const TextGraphic& label, Rect rect, float scale);
    void Build(Layout& layout, const TextGraphic& label);
    void SplitRuns(Layout& layout, const TextGraphic& label);
    void Measure(Piece& piece, std::string_view text);
    void BreakLines(Layout& layout);
    void ReorderRightToLeft(Layout& layout);
    void DrawSpaceLines(const Layout& layout, std::size_t index, const TextGraphic& label, const DrawCommand& cmd,
                        GeometryPainter& painter, float scale);
    void Place(Layout& layout);

    FontLibrary& fonts_;
    RunTextureCache pictures_;
    std::unordered_map<const TextGraphic*, Layout> layouts_;
    std::vector<Line> lines_;
    std::string scratch_;
    std::int64_t frame_ = 0;
};

}  // namespace engine
