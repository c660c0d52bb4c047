/*
 * Splits UTF-8 text into runs of equal style, taking recognised style tags out of the text and
 * leaving everything else as written. ParseRichText finds each bracketed piece, ApplyTag decides
 * whether it counts and updates the Style, and Append adds the text before it to the runs. Style
 * holds nesting as counters and stacks, so closing an inner tag brings back the outer value.
 * Positions and counts are in code points, not bytes.
 */
#include "engine/UI/RichText.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace engine {

namespace {

// In UTF-8 the bytes after a character's first have the top bits 10. Leaving them out counts
// characters, so the two bytes C3 A9 count as one.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

int CountCodePoints(std::string_view s) {
    int n = 0;
    for (unsigned char c : s) n += IsContinuation(c) ? 0 : 1;
    return n;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

// Strips one pair of matching quotes; the length check keeps a lone quote from serving as both
// ends.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

std::optional<Color> NamedColor(std::string_view name) {
    struct Named {
        const char* name;
        Color color;
    };
    static const Named table[] = {
        {"black", {0, 0, 0, 1}},          {"blue", {0, 0, 1, 1}},
        {"cyan", {0, 1, 1, 1}},           {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},  {"green", {0, 0.5019608f, 0, 1}},
        {"lime", {0, 1, 0, 1}},           {"magenta", {1, 0, 1, 1}},
        {"orange", {1, 0.6470588f, 0, 1}}, {"purple", {0.5019608f, 0, 0.5019608f, 1}},
        {"red", {1, 0, 0, 1}},            {"white", {1, 1, 1, 1}},
        {"yellow", {1, 1, 0, 1}},
    };
    for (const auto& n : table) {
        if (EqualsNoCase(name, n.name)) return n.color;
    }
    return std::nullopt;
}

std::optional<float> ParseSize(std::string_view v) {
    float f = 0;
    auto r = std::from_chars(v.data(), v.data() + v.size(), f);
    // The whole value has to be a positive finite number, so "12px", "0" and "-3" are all refused.
    if (r.ec != std::errc() || r.ptr != v.data() + v.size() || !std::isfinite(f) || f <= 0) return std::nullopt;
    return f;
}

// The counters hold how many tags of a kind are open, so bold opened twice needs two closings. The
// last entry of each stack is the value in force.
struct Style {
    int bold = 0, italic = 0, underline = 0, strike = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;
};

enum class TagKind { None, Bold, Italic, Underline, Strike, Color, Size };

// Recognises the content between '<' and '>'; applies it to the style when it is a tag that
// counts here (a closing tag needs an open one of its kind).
bool ApplyTag(std::string_view tag, Style& st) {
    bool closing = !tag.empty() && tag[0] == '/';
    std::string_view body = closing ? tag.substr(1) : tag;
    std::string_view name = body, value;
    bool hasValue = false;
    if (std::size_t eq = body.find('='); eq != std::string_view::npos) {
        name = body.substr(0, eq);
        value = Unquote(body.substr(eq + 1));
        hasValue = true;
    }
    TagKind kind = TagKind::None;
    if (EqualsNoCase(name, "b")) kind = TagKind::Bold;
    else if (EqualsNoCase(name, "i")) kind = TagKind::Italic;
    else if (EqualsNoCase(name, "u")) kind = TagKind::Underline;
    else if (EqualsNoCase(name, "s")) kind = TagKind::Strike;
    else if (EqualsNoCase(name, "color")) kind = TagKind::Color;
    else if (EqualsNoCase(name, "size")) kind = TagKind::Size;
    // A false result leaves the style unchanged on every path, which the caller relies on when it
    // keeps the tag as text.
    if (kind == TagKind::None) return false;

    // Gives the counter of an on-off kind; null marks colour and size, which use stacks and need a
    // value to open.
    auto counter = [&]() -> int* {
        switch (kind) {
            case TagKind::Bold: return &st.bold;
            case TagKind::Italic: return &st.italic;
            case TagKind::Underline: return &st.underline;
            case TagKind::Strike: return &st.strike;
            default: return nullptr;
        }
    };
    if (closing) {
        if (hasValue) return false;
        if (int* c = counter()) {
            if (*c == 0) return false;
            // Kinds close independently: closing bold while an inner italic is open leaves the
            // italic on.
            --*c;
            return true;
        }
        if (kind == TagKind::Color) {
            if (st.colors.empty()) return false;
            st.colors.pop_back();
            return true;
        }
        if (st.sizes.empty()) return false;
        st.sizes.pop_back();
        return true;
    }
    if (int* c = counter()) {
        if (hasValue) return false;
        ++*c;
        return true;
    }
    if (!hasValue) return false;
    if (kind == TagKind::Color) {
        std::optional<Color> c = (!value.empty() && value[0] == '#') ? Color::FromHex(value) : NamedColor(value);
        // An unknown colour is refused, so the tag stays visible and pushes nothing for a later
        // closing tag to pop.
        if (!c) return false;
        st.colors.push_back(*c);
        return true;
    }
    std::optional<float> size = ParseSize(value);
    if (!size) return false;
    st.sizes.push_back(*size);
    return true;
}

// Compares the resulting look, not the nesting depth, so a second bold inside bold continues the
// same run.
bool SameStyle(const TextRun& r, const Style& st) {
    bool hasColor = !st.colors.empty();
    // Zero stands for no size tag and cannot clash with a real one, since ParseSize refuses zero.
    float size = st.sizes.empty() ? 0.0f : st.sizes.back();
    return r.bold == (st.bold > 0) && r.italic == (st.italic > 0) && r.underline == (st.underline > 0) &&
           r.strikethrough == (st.strike > 0) && r.hasColor == hasColor && (!hasColor || r.color == st.colors.back()) &&
           r.size == size;
}

void StartRun(std::vector<TextRun>& runs, const Style& st, int first) {
    TextRun r;
    r.firstCharacter = first;
    r.bold = st.bold > 0;
    r.italic = st.italic > 0;
    r.underline = st.underline > 0;
    r.strikethrough = st.strike > 0;
    r.hasColor = !st.colors.empty();
    if (r.hasColor) r.color = st.colors.back();
    r.size = st.sizes.empty() ? 0.0f : st.sizes.back();
    runs.push_back(std::move(r));
}

void Append(std::vector<TextRun>& runs, const Style& st, int& count, std::string_view piece) {
    // Adjacent tags have no text between them, and returning here keeps them from creating empty
    // runs.
    if (piece.empty()) return;
    // The run starts at the count before this piece is added, which makes it the index of the
    // run's first character.
    if (runs.empty() || !SameStyle(runs.back(), st)) StartRun(runs, st, count);
    int n = CountCodePoints(piece);
    runs.back().text.append(piece);
    runs.back().characterCount += n;
    count += n;
}

}  // namespace

int ParseRichText(std::string_view text, bool markup, std::vector<TextRun>& runs) {
    runs.clear();
    int count = 0;
    Style st;
    if (!markup) {
        Append(runs, st, count, text);
        return count;
    }
    std::size_t i = 0, literalStart = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        std::size_t close = text.find('>', i + 1);
        std::size_t nextOpen = text.find('<', i + 1);
        // When another '<' comes before the '>', this one is literal and the scan goes on, so a
        // real tag after a stray bracket is still found.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            ++i;  // a '<' without its '>' is a character like any other
            continue;
        }
        // ApplyTag changes the style before the preceding text has been appended, so the old style
        // is copied first.
        Style before = st;
        if (!ApplyTag(text.substr(i + 1, close - i - 1), st)) {
            // literalStart stays put, so the refused tag goes out with the surrounding text.
            ++i;
            continue;
        }
        // The literal text up to the tag is in the style before the tag.
        Append(runs, before, count, text.substr(literalStart, i - literalStart));
        i = close + 1;
        literalStart = i;
    }
    // The tail takes the style still open, so an unclosed tag lasts to the end of the text.
    Append(runs, st, count, text.substr(literalStart));
    return count;
}

}  // namespace engine
