/*
 * Turns a label's styled runs into positioned pieces of text and draws them as textured quads.
 * Draw takes the screen scale from the command's matrix, gets a cached layout or has it rebuilt,
 * and picks what to show from the label's current colours and character limit. A rebuild cuts runs
 * into pieces of one face, breaks lines, mirrors Arabic stretches and places everything. Widths
 * are in screen pixels until the placing step divides them into local units. The list of lines is
 * scratch shared by breaking and placing, and EndFrame advances the frame count that ages the
 * caches.
 */
#include "engine/Backends/Sdl/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Backends/Sdl/GeometryPainter.h"
#include "engine/Core/RectTransform.h"

namespace engine {

namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// One character as the engine counts them: a lead byte and the continuation bytes after it.
char32_t NextCharacter(std::string_view s, std::size_t& i) {
    auto c = static_cast<unsigned char>(s[i++]);
    // The lead byte's top bits give the number of bytes to follow; -1 marks a byte that cannot
    // lead. For C3 A9, C3 >> 5 is 6, so one byte follows: 3 << 6 | 0x29 gives U+00E9.
    int need = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    char32_t cp = need == 0 ? c : need == 1 ? (c & 0x1Fu) : need == 2 ? (c & 0x0Fu) : need == 3 ? (c & 0x07u) : 0;
    int got = 0;
    while (i < s.size() && IsContinuation(s[i])) {
        // Surplus continuation bytes are consumed but not mixed in, so a malformed sequence still
        // counts as one character and comes back as U+FFFD.
        if (got < need) cp = cp << 6 | (static_cast<unsigned char>(s[i]) & 0x3Fu);
        ++got;
        ++i;
    }
    return (need < 0 || got != need) ? char32_t{0xFFFD} : cp;
}

char32_t PeekCharacter(std::string_view s, std::size_t i) {
    while (i < s.size() && IsContinuation(s[i])) ++i;
    if (i >= s.size()) return 0;
    return NextCharacter(s, i);
}

// The bytes of the first `count` characters of a piece.
std::string_view FirstCharacters(std::string_view s, int count) {
    // Steps over bytes the way NextCharacter does, so a cut never splits a character; a count past
    // the end gives the whole piece.
    std::size_t i = 0;
    for (int n = 0; n < count && i < s.size(); ++n) {
        ++i;
        while (i < s.size() && IsContinuation(s[i])) ++i;
    }
    return s.substr(0, i);
}

float Horizontal(TextAlignment a) {
    switch (a) {
        case TextAlignment::TopLeft: case TextAlignment::Left: case TextAlignment::BottomLeft: return 0;
        case TextAlignment::Top: case TextAlignment::Center: case TextAlignment::Bottom: return 0.5f;
        default: return 1;
    }
}

float Vertical(TextAlignment a) {  // 1 = top
    switch (a) {
        case TextAlignment::TopLeft: case TextAlignment::Top: case TextAlignment::TopRight: return 1;
        case TextAlignment::Left: case TextAlignment::Center: case TextAlignment::Right: return 0.5f;
        default: return 0;
    }
}

}  // namespace

// The returned reference points into layouts_. Colours and underlines are not compared, because
// Draw reads them from the runs each time.
TextRenderer::Layout& TextRenderer::LayoutFor(const TextGraphic& label, Rect rect, float scale) {
    Layout& l = layouts_[&label];
    l.lastUsed = frame_;
    // A new entry has scale 0, while Draw passes only scales above 0.0001, so the first call for a
    // label builds.
    bool same = l.scale == scale && l.rect == rect && l.text == label.text() && l.markup == label.parsesMarkup() &&
                l.fontSize == label.fontSize && l.bold == label.bold && l.alignment == label.alignment &&
                l.wordWrap == label.wordWrap;
    if (!same) {
        l.text = label.text();
        l.markup = label.parsesMarkup();
        l.fontSize = label.fontSize;
        l.bold = label.bold;
        l.alignment = label.alignment;
        l.wordWrap = label.wordWrap;
        l.rect = rect;
        l.scale = scale;
        Build(l, label);
    }
    return l;
}

// The order matters: breaking needs measured widths, mirroring needs lines and x positions, and
// Place comes last because it changes the units the others work in.
void TextRenderer::Build(Layout& layout, const TextGraphic& label) {
    layout.pieces.clear();
    SplitRuns(layout, label);
    BreakLines(layout);
    ReorderRightToLeft(layout);
    Place(layout);
}

void TextRenderer::SplitRuns(Layout& layout, const TextGraphic& label) {
    const std::vector<TextRun>& runs = label.runs();
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const TextRun& run = runs[r];
        std::string_view s = run.text;
        float size = run.size > 0 ? run.size : label.fontSize;
        // Text is rasterised at its size on the screen: size 24 at scale 2 asks for 48 pixels.
        int px = std::clamp(static_cast<int>(std::lround(size * layout.scale)), 1, FontLibrary::kMaxPixelSize);
        bool bold = run.bold || label.bold;
        // The glyph piece still being extended. It points into layout.pieces, which may move on
        // push_back, so each push resets it. It starts null in each run, so no piece spans two
        // runs.
        Piece* open = nullptr;
        int character = run.firstCharacter;
        std::size_t i = 0;
        while (i < s.size()) {
            if (IsContinuation(s[i])) {  // a stray byte: the engine does not count it, nor do we
                ++i;
                continue;
            }
            std::size_t start = i;
            char32_t c = NextCharacter(s, i);
            Kind kind = c == '\n' ? Kind::Newline : (c == ' ' || c == '\t' || c == 0xA0) ? Kind::Space : Kind::Glyphs;
            if (kind != Kind::Glyphs) {
                Piece p;
                p.kind = kind;
                p.face = FontFace::Latin;
                p.renderSize = px;
                p.run = static_cast<int>(r);
                p.begin = static_cast<std::uint32_t>(start);
                p.end = static_cast<std::uint32_t>(i);
                p.firstCharacter = character;
                p.characterCount = 1;
                Measure(p, c == '\t' ? std::string_view("    ") : std::string_view(" "));
                if (kind == Kind::Newline) p.width = 0;
                layout.pieces.push_back(p);
                open = nullptr;
            } else {
                // An attaching character stays in the open piece's face, so it is drawn in the
                // same picture as what precedes it. Otherwise FaceFor also gets the next
                // character, or 0 at the end of the run.
                FontFace face = (open && FontLibrary::Attaches(c)) ? open->face
                                                                   : fonts_.FaceFor(c, PeekCharacter(s, i), bold, run.italic);
                if (open && open->face == face) {
                    open->end = static_cast<std::uint32_t>(i);
                    ++open->characterCount;
                } else {
                    Piece p;
                    p.face = face;
                    p.renderSize = px;
                    p.run = static_cast<int>(r);
                    p.begin = static_cast<std::uint32_t>(start);
                    p.end = static_cast<std::uint32_t>(i);
                    p.firstCharacter = character;
                    p.characterCount = 1;
                    layout.pieces.push_back(p);
                    open = &layout.pieces.back();
                }
            }
            ++character;
        }
        // 1 unless the size was out of the faces' range: the pictures are scaled to the size asked for.
        float fit = std::max(0.0f, size * layout.scale / static_cast<float>(px));
        // Glyph pieces are measured only now, when their full text is known; spaces were measured
        // above. Rounding also moves `fit` off 1: size 12.4 at scale 1 is drawn at 12 pixels and
        // stretched by 1.033.
        for (Piece& p : layout.pieces) {
            if (p.run != static_cast<int>(r)) continue;
            if (p.kind == Kind::Glyphs) Measure(p, s.substr(p.begin, p.end - p.begin));
            p.width *= fit;
            p.ascent *= fit;
            p.descent *= fit;
            p.lineSkip *= fit;
            p.scale *= fit;
        }
    }
}

void TextRenderer::Measure(Piece& p, std::string_view text) {
    // Sizes here are in screen pixels (Place turns them into local units); the emoji face draws at
    // its fixed size and is scaled to the text's size.
    float emoji = FontLibrary::IsEmoji(p.face) ? static_cast<float>(p.renderSize) / FontLibrary::kEmojiSize : 1.0f;
    p.scale = emoji;  // screen pixels per pixel of the face's picture
    TTF_Font* font = fonts_.Get(p.face, p.renderSize);
    // The scale above needed the size asked for, so the fixed size replaces it only now. Measuring
    // the same emoji piece again would find the fixed size and lose that scale.
    if (FontLibrary::IsEmoji(p.face)) p.renderSize = FontLibrary::kEmojiSize;
    if (!font) return;
    scratch_.assign(text);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, scratch_.c_str(), &w, &h) != 0) w = 0;
    p.width = static_cast<float>(w) * emoji;
    p.ascent = static_cast<float>(TTF_FontAscent(font)) * emoji;
    p.descent = static_cast<float>(-TTF_FontDescent(font)) * emoji;
    p.lineSkip = static_cast<float>(TTF_FontLineSkip(font)) * emoji;
}

void TextRenderer::BreakLines(Layout& layout) {
    // Widths so far are in rendered pixels of the screen; the rectangle is in local units.
    float maxWidth = layout.wordWrap ? layout.rect.width * layout.scale : INFINITY;
    lines_.clear();
    lines_.push_back({});
    // `x` is the end of the last word on the line, `pending` the width of the spaces since. Spaces
    // enter the line's width only when a word follows, so trailing ones do not shift centred or
    // right-aligned text.
    float x = 0, pending = 0;
    auto& pieces = layout.pieces;
    for (std::size_t t = 0; t < pieces.size(); ++t) {
        Piece& p = pieces[t];
        p.line = static_cast<int>(lines_.size() - 1);
        if (p.kind == Kind::Newline) {
            lines_.back().width = x;
            lines_.push_back({});
            x = pending = 0;
            continue;
        }
        if (p.kind == Kind::Space) {
            p.x = x + pending;
            pending += p.width;
            continue;
        }
        // A word may be several pieces, when its face or run changes, so its whole width is tested
        // at its first piece and no break falls inside it.
        bool wordStart = t == 0 || pieces[t - 1].kind != Kind::Glyphs;
        // With x at 0 the word stays, however wide: an overlong word overflows the rectangle
        // instead of leaving an empty line above it.
        if (wordStart && x > 0) {
            float word = 0;
            for (std::size_t u = t; u < pieces.size() && pieces[u].kind == Kind::Glyphs; ++u) word += pieces[u].width;
            // Half a pixel of slack absorbs rounding. With maxWidth 100, x 60 and pending 5, a
            // word of 35 stays (100) and one of 36 wraps (101 > 100.5).
            if (x + pending + word > maxWidth + 0.5f) {
                lines_.back().width = x;
                lines_.push_back({});
                x = pending = 0;
            }
        }
        p.line = static_cast<int>(lines_.size() - 1);
        x += pending;
        pending = 0;
        p.x = x;
        x += p.width;
        Line& line = lines_.back();
        line.ascent = std::max(line.ascent, p.ascent);
        line.descent = std::max(line.descent, p.descent);
        line.lineSkip = std::max(line.lineSkip, p.lineSkip);
    }
    lines_.back().width = x;
}

void TextRenderer::ReorderRightToLeft(Layout& layout) {
    // Arabic words next to each other read from the right: within a line, a stretch of Arabic
    // pieces and the spaces between them is mirrored in place (the rest of the line stays left to
    // right, as a Latin paragraph with an Arabic phrase in it reads).
    auto arabic = [](const Piece& p) {
        return p.kind == Kind::Glyphs && (p.face == FontFace::Arabic || p.face == FontFace::ArabicBold);
    };
    auto& pieces = layout.pieces;
    std::size_t i = 0;
    while (i < pieces.size()) {
        if (!arabic(pieces[i])) {
            ++i;
            continue;
        }
        std::size_t last = i;
        for (std::size_t k = i + 1; k < pieces.size() && pieces[k].line == pieces[i].line; ++k) {
            if (arabic(pieces[k])) {
                last = k;
            } else if (pieces[k].kind != Kind::Space) {
                break;
            }
        }
        if (last > i) {
            float from = pieces[i].x, to = pieces[last].x + pieces[last].width;
            // Each piece keeps its width and its index, and only x changes. Pieces at 0-30, 30-40
            // and 40-60 move to 30-60, 20-30 and 0-20.
            for (std::size_t k = i; k <= last; ++k) pieces[k].x = from + to - (pieces[k].x + pieces[k].width);
        }
        i = last + 1;
    }
}

void TextRenderer::Place(Layout& layout) {
    // An empty line keeps the height of the label's own face.
    Line base;
    if (TTF_Font* f = fonts_.Get(layout.bold ? FontFace::LatinBold : FontFace::Latin,
                                 std::clamp(static_cast<int>(std::lround(layout.fontSize * layout.scale)), 1,
                                            FontLibrary::kMaxPixelSize))) {
        base.ascent = static_cast<float>(TTF_FontAscent(f));
        base.descent = static_cast<float>(-TTF_FontDescent(f));
        base.lineSkip = static_cast<float>(TTF_FontLineSkip(f));
    }
    float total = 0;
    for (Line& l : lines_) {
        // Only glyph pieces raise a line's metrics, so a line of spaces alone counts as empty too.
        if (l.lineSkip <= 0) {
            l.ascent = base.ascent;
            l.descent = base.descent;
            l.lineSkip = base.lineSkip;
        }
        total += std::max(l.lineSkip, l.ascent + l.descent);
    }
    // From here on, local units.
    const float s = layout.scale;
    const Rect& r = layout.rect;
    // The free height is shared out by Vertical. With yMin 0, height 100 and 40 of text, the
    // text's top edge is at 100, 70 or 40 for top, middle and bottom.
    float top = r.yMin() + (r.height - total / s) * Vertical(layout.alignment) + total / s;
    float h = Horizontal(layout.alignment);
    std::vector<float> baselines;  // small: one per line
    baselines.reserve(lines_.size());
    float y = top;
    for (const Line& l : lines_) {
        baselines.push_back(y - l.ascent / s);
        y -= std::max(l.lineSkip, l.ascent + l.descent) / s;
    }
    for (Piece& p : layout.pieces) {
        const Line& l = lines_[static_cast<std::size_t>(p.line)];
        float left = r.xMin() + (r.width - l.width / s) * h;
        p.x = left + p.x / s;
        p.width /= s;
        p.baseline = baselines[static_cast<std::size_t>(p.line)];
        p.ascent /= s;
        p.descent /= s;
        p.scale /= s;
    }
}

void TextRenderer::Draw(const DrawCommand& cmd, GeometryPainter& painter) {
    const TextGraphic& label = *cmd.text;
    // The matrix's area factor gives one scale for both axes: determinant 4 means scale 2. The
    // absolute value lets mirrored labels through; a collapsed matrix, or NaN, draws nothing.
    float det = std::fabs(cmd.toScreen.Determinant());
    if (!(det > 1e-8f)) return;
    float scale = std::sqrt(det);
    Rect rect = label.transform().rect();
    Layout& layout = LayoutFor(label, rect, scale);
    const std::vector<TextRun>& runs = label.runs();
    const int limit = label.maxVisibleCharacters;
    const Color base = label.color();
    for (std::size_t index = 0; index < layout.pieces.size(); ++index) {
        Piece& p = layout.pieces[index];
        if (p.kind == Kind::Newline || static_cast<std::size_t>(p.run) >= runs.size()) continue;
        if (p.kind == Kind::Space) {
            DrawSpaceLines(layout, index, label, cmd, painter, scale);
            continue;
        }
        // A negative limit shows everything. With limit 7, a piece of 4 characters that starts at
        // character 5 shows 2 of them.
        int visible = limit < 0 ? p.characterCount : std::clamp(limit - p.firstCharacter, 0, p.characterCount);
        if (visible == 0) continue;
        const TextRun& run = runs[static_cast<std::size_t>(p.run)];
        std::string_view text = std::string_view(run.text).substr(p.begin, p.end - p.begin);
        RunTextureCache::Entry* picture = nullptr;
        if (visible == p.characterCount) {
            // The remembered pointer belongs to the picture cache and holds only within one
            // generation, so it is looked up again when the number differs.
            if (!p.picture || p.pictureGeneration != pictures_.generation()) {
                p.picture = pictures_.Get(p.face, p.renderSize, text, frame_);
                p.pictureGeneration = pictures_.generation();
            }
            // Get is skipped for a remembered picture, so its last use is noted here.
            p.picture->lastUsed = frame_;
            picture = p.picture;
        } else {
            picture = pictures_.Get(p.face, p.renderSize, FirstCharacters(text, visible), frame_);
        }
        Color c = run.hasColor ? Color{run.color.r, run.color.g, run.color.b, run.color.a * base.a} : base;
        // White keeps the emoji picture's own colours; the text's alpha stays.
        if (FontLibrary::IsEmoji(p.face)) c = {1, 1, 1, c.a};
        c.a *= cmd.alpha;
        if (picture->texture) {
            float w = static_cast<float>(picture->width) * p.scale;
            float h = static_cast<float>(picture->height) * p.scale;
            float top = p.baseline + p.ascent;
            // Arabic is typed from the right: the first letters of a word show at its right end.
            bool fromRight = p.face == FontFace::Arabic || p.face == FontFace::ArabicBold;
            float x = fromRight && visible < p.characterCount ? p.x + p.width - w : p.x;
            painter.DrawQuad({x, top - h, w, h}, cmd.toScreen, c, picture->texture);
        }
        if (run.underline || run.strikethrough) {
            float w = visible == p.characterCount ? p.width : static_cast<float>(picture->width) * p.scale;
            float size = (run.size > 0 ? run.size : label.fontSize);
            // At least one screen pixel thick: 1 / scale is that length in local units.
            float thick = std::max(1.0f / scale, size * 0.06f);
            if (run.underline) painter.DrawQuad({p.x, p.baseline - size * 0.12f - thick, w, thick}, cmd.toScreen, c, nullptr);
            if (run.strikethrough) painter.DrawQuad({p.x, p.baseline + size * 0.28f, w, thick}, cmd.toScreen, c, nullptr);
        }
    }
}

void TextRenderer::DrawSpaceLines(const Layout& layout, std::size_t index, const TextGraphic& label,
                                  const DrawCommand& cmd, GeometryPainter& painter, float scale) {
    // A space under a line gets the line too, when a word of the same line follows it.
    const Piece& p = layout.pieces[index];
    const TextRun& run = label.runs()[static_cast<std::size_t>(p.run)];
    if (!run.underline && !run.strikethrough) return;
    if (index + 1 >= layout.pieces.size()) return;
    const Piece& next = layout.pieces[index + 1];
    if (next.kind != Kind::Glyphs || next.line != p.line) return;
    int limit = label.maxVisibleCharacters;
    // The line appears together with the first letter of the next word, not before.
    if (limit >= 0 && next.firstCharacter >= limit) return;
    const Color base = label.color();
    Color c = run.hasColor ? Color{run.color.r, run.color.g, run.color.b, run.color.a * base.a} : base;
    c.a *= cmd.alpha;
    float size = run.size > 0 ? run.size : label.fontSize;
    float thick = std::max(1.0f / scale, size * 0.06f);
    if (run.underline) painter.DrawQuad({p.x, p.baseline - size * 0.12f - thick, p.width, thick}, cmd.toScreen, c, nullptr);
    if (run.strikethrough) painter.DrawQuad({p.x, p.baseline + size * 0.28f, p.width, thick}, cmd.toScreen, c, nullptr);
}

void TextRenderer::EndFrame() {
    ++frame_;
    pictures_.Sweep(frame_);
    if (frame_ % 120 == 0) {
        // A layout goes 121 to 240 frames after its last use. The label behind the key is not
        // dereferenced, so it may be destroyed by then.
        std::erase_if(layouts_, [this](const auto& kv) { return frame_ - kv.second.lastUsed > 120; });
    }
}

}  // namespace engine
