#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math/Color.h"
#include "engine/UI/Graphic.h"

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

// A text label. With richText on, <b> <i> <u> <s> <color=#RRGGBB[AA]|name> <size=N> and their
// closing tags style the text; any other text in angle brackets is shown as written. Characters are
// counted from the parsed text alone (spaces and line breaks count, tags do not), so the count is
// the same headless and on screen.
class TextLabel : public Graphic {
public:
    TextLabel();

    const std::string& text() const { return text_; }
    // Setting an unchanged text dirties nothing.
    void SetText(std::string_view t);

    bool richText = true;
    float fontSize = 36;
    bool bold = false;
    TextAlignment alignment = TextAlignment::Center;
    bool wordWrap = true;
    // Characters beyond this count are hidden; negative shows all.
    int maxVisibleCharacters = -1;

    // Lays the text out now.
    void ForceMeshUpdate();
    // Rendered characters (markup left out, spaces counted), after the last layout.
    int characterCount() const;
    // The parsed runs, after the last layout.
    const std::vector<TextRun>& runs() const;
    // The text with markup removed.
    std::string parsedText() const;

private:
    void Parse() const;

    std::string text_;
    mutable bool parsed_ = false;
    mutable std::vector<TextRun> runs_;
    mutable int characterCount_ = 0;
};

}  // namespace engine
