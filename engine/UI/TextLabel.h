#pragma once
#include "engine/UI/TextGraphic.h"

namespace engine {

// The rich-text label. With richText on, <b> <i> <u> <s> <color=#RRGGBB[AA]|name> <size=N> and
// their closing tags style the text (tag names in either case, values optionally in quotes); any
// other text in angle brackets is shown as written: unknown tags, a '<' without its '>', and a
// closing tag with nothing of its kind open. An opening tag left open styles the rest of the
// text, so a text being typed in character by character never shows a finished tag.
class TextLabel : public TextGraphic {
public:
    TextLabel();
    bool richText = true;
    bool parsesMarkup() const override { return richText; }
};

}  // namespace engine
