#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math/Color.h"

namespace engine {

enum class TextAlignment : std::uint8_t {
    TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight
};

// One run of text with one style, from the parsed markup.
struct TextRun {
    std::string text;  // UTF-8
    int firstCharacter = 0;  // index of its first rendered character
    int characterCount = 0;
    bool bold = false, italic = false, underline = false, strikethrough = false;
    Color color = Color::white();
    bool hasColor = false;  // false: the label's colour
    float size = 0;         // 0: the label's font size
};

// Parses markup into runs; returns the rendered character count. Exposed for the renderer and
// for tests.
int ParseRichText(std::string_view text, bool markup, std::vector<TextRun>& runs);

}  // namespace engine
