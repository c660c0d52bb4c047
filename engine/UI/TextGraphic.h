#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/UI/Graphic.h"
#include "engine/UI/RichText.h"

namespace engine {

// What both text labels share: the text, its style and its parsed runs. Nothing here renders
// glyphs: the renderer lays the runs out with its fonts. Characters are counted in Unicode code
// points of the parsed text (spaces and line breaks count, recognised tags do not), so the count
// is the same headless and on screen.
class TextGraphic : public Graphic {
public:
    TextGraphic();

    const std::string& text() const { return text_; }
    // Setting an unchanged text dirties nothing.
    void SetText(std::string_view t);

    float fontSize = 36;
    bool bold = false;
    TextAlignment alignment = TextAlignment::Center;
    bool wordWrap = true;
    // Characters beyond this count are hidden; negative shows all.
    int maxVisibleCharacters = -1;

    // Lays the text out now.
    void ForceMeshUpdate();
    // Rendered characters (markup left out, spaces counted), for the current text.
    int characterCount() const;
    // The parsed runs, for the current text.
    const std::vector<TextRun>& runs() const;
    // The text with markup removed.
    std::string parsedText() const;
    // The characters shown: the parsed text cut at maxVisibleCharacters.
    std::string visibleText() const;
    // How many characters are shown (characterCount limited by maxVisibleCharacters).
    int visibleCharacterCount() const;

    const TextGraphic* asText() const override { return this; }

    // Whether this label reads markup.
    virtual bool parsesMarkup() const = 0;

protected:
    void PopulateMesh(MeshBuilder& mb) override;

private:
    void Parse() const;

    std::string text_;
    mutable bool parsed_ = false;
    mutable bool parsedWithMarkup_ = false;
    mutable std::vector<TextRun> runs_;
    mutable int characterCount_ = 0;
};

}  // namespace engine
