/*
 * Stores a label's text and parses it into runs lazily. SetText only marks the runs stale; each
 * getter goes through Parse first, so several edits in a row cost one parse at the next read.
 */
#include "engine/UI/TextGraphic.h"

namespace engine {

TextGraphic::TextGraphic() { runs_.reserve(4); }

void TextGraphic::SetText(std::string_view t) {
    if (t == text_) return;
    text_.assign(t.data(), t.size());
    parsed_ = false;
    SetVerticesDirty();
}

void TextGraphic::Parse() const {
    bool markup = parsesMarkup();
    // The markup setting can change without SetText, so it is compared with the one used for the
    // stored runs.
    if (parsed_ && parsedWithMarkup_ == markup) return;
    characterCount_ = ParseRichText(text_, markup, runs_);
    parsed_ = true;
    parsedWithMarkup_ = markup;
}

void TextGraphic::ForceMeshUpdate() {
    Parse();
    Rebuild();
}

int TextGraphic::characterCount() const {
    Parse();
    return characterCount_;
}

// The reference stays tied to the cache: a later parse rewrites the runs it shows.
const std::vector<TextRun>& TextGraphic::runs() const {
    Parse();
    return runs_;
}

std::string TextGraphic::parsedText() const {
    Parse();
    std::string out;
    for (const auto& r : runs_) out += r.text;
    return out;
}

int TextGraphic::visibleCharacterCount() const {
    int n = characterCount();
    return maxVisibleCharacters < 0 ? n : (maxVisibleCharacters < n ? maxVisibleCharacters : n);
}

std::string TextGraphic::visibleText() const {
    std::string all = parsedText();
    int keep = visibleCharacterCount();
    // Cut after `keep` code points.
    std::size_t i = 0;
    int seen = 0;
    for (; i < all.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx, so only other bytes start a character.
        // Keeping 2 of "aéb" stops at byte 3, after both bytes of the é.
        bool start = (static_cast<unsigned char>(all[i]) & 0xC0) != 0x80;
        if (start) {
            if (seen == keep) break;
            ++seen;
        }
    }
    all.resize(i);
    return all;
}

void TextGraphic::PopulateMesh(MeshBuilder&) {
    // Glyphs come from the renderer's fonts; the layout here is the parse.
    Parse();
}

}  // namespace engine
