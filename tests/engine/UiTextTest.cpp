/*
 * Checks how text labels turn markup into rendered characters and styled runs, and when they need
 * redrawing. The fixture holds one rich-text label on a harness canvas. Tests set its text and
 * read the counts, the parsed text or the runs, mostly without running a frame, since the label
 * can parse on request. The last test needs no label and covers number formatting.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/Format.h"
#include "engine/Core/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/PlainTextLabel.h"
#include "engine/UI/TextLabel.h"

using namespace engine;

namespace {

struct TextCase {
    const char* text;
    int count;
    const char* shown;
};

class UiTextTest : public ::testing::Test {
protected:
    engine::testing::Harness h{800, 600};
    // Has to stay below h, because members are initialised in order of declaration and this one
    // already uses the harness canvas.
    TextLabel* label = GameObject::Create("Label", &h.canvas()->gameObject())->AddComponent<TextLabel>();
};

// Whatever is not a complete, known and valid tag counts as ordinary text, so no input is an
// error. The count is of what is shown: "<b>Ha</" gives 4, the H, the a and the two characters of
// the unfinished close.
TEST_F(UiTextTest, CountsRenderedCharactersWithoutMarkup) {
    const TextCase cases[] = {
        {"<b>Ha</b> i!", 5, "Ha i!"},
        {"", 0, ""},
        {"a < b", 5, "a < b"},                         // a stray '<' in plain data
        {"3 < 4 > 2", 9, "3 < 4 > 2"},                 // angle brackets around no tag
        {"<b", 2, "<b"},                               // a tag being typed
        {"Halo <b", 7, "Halo <b"},
        {"<b>Ha</", 4, "Ha</"},                        // an open tag styles on, a partial close is text
        {"<b>Ha", 2, "Ha"},
        {"</b>Ha", 6, "</b>Ha"},                       // a closing tag with nothing open
        {"<x>Ha</x>", 9, "<x>Ha</x>"},                 // unknown tags are shown
        {"<color=#FF0000>Merah</color>", 5, "Merah"},
        {"<color=#FF000080>M</color>", 1, "M"},
        {"<color=red>M</color>", 1, "M"},
        {"<color=\"red\">M</color>", 1, "M"},
        {"<color=#GG0000>M</color>", 24, "<color=#GG0000>M</color>"},  // bad colour: literal, and the close too
        {"<size=48>Besar</size>", 5, "Besar"},
        {"<size=abc>x", 11, "<size=abc>x"},
        {"<B>tebal</B>", 5, "tebal"},
        {"<i><u><s>x</s></u></i>", 1, "x"},
        {"baris\nbaru", 10, "baris\nbaru"},            // a line break counts
        {"<<b>>", 2, "<>"},                            // '<' then a tag then '>'
        {"ä€😀", 3, "ä€😀"},                           // code points, not bytes
    };
    for (const auto& c : cases) {
        label->SetText(c.text);
        label->ForceMeshUpdate();
        EXPECT_EQ(label->characterCount(), c.count) << c.text;
        EXPECT_EQ(label->parsedText(), c.shown) << c.text;
    }
}

TEST_F(UiTextTest, VisibleLimitRevealsCharactersNotTags) {
    label->SetText("<b>Ha</b> i!");
    label->ForceMeshUpdate();
    const char* expected[] = {"", "H", "Ha", "Ha ", "Ha i", "Ha i!", "Ha i!"};
    // Goes one past the five characters of the text, to show that a limit beyond the end reveals
    // everything and is not counted as more. A limit of -1 means no limit.
    for (int n = 0; n <= 6; ++n) {
        label->maxVisibleCharacters = n;
        EXPECT_EQ(label->visibleText(), expected[n]) << n;
        EXPECT_EQ(label->visibleCharacterCount(), n < 5 ? n : 5);
    }
    label->maxVisibleCharacters = -1;
    EXPECT_EQ(label->visibleText(), "Ha i!");
}

// A new run starts where the style changes, and firstCharacter counts rendered characters, not
// bytes of the source: a, b, c and d are 0 to 3 despite the tags between them. The colour adds to
// the bold around it, and d is plain again because both were closed.
TEST_F(UiTextTest, RunsCarryTheirStyle) {
    label->SetText("a<b>b<color=#00FF00>c</color></b><size=20>d</size>");
    const auto& runs = label->runs();
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_FALSE(runs[0].bold);
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_TRUE(runs[1].bold);
    EXPECT_FALSE(runs[1].hasColor);
    EXPECT_EQ(runs[2].text, "c");
    EXPECT_TRUE(runs[2].bold);
    EXPECT_TRUE(runs[2].hasColor);
    EXPECT_EQ(runs[2].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(runs[2].firstCharacter, 2);
    EXPECT_EQ(runs[3].text, "d");
    EXPECT_FALSE(runs[3].bold);
    EXPECT_EQ(runs[3].size, 20.0f);
    EXPECT_EQ(runs[3].firstCharacter, 3);
}

// The count can fall while typing. "<color=#FF0000" is shown as 14 characters of text until the
// closing bracket turns it into a tag, and then the count is 0.
TEST_F(UiTextTest, TypingMarkupCharacterByCharacterNeverFails) {
    std::string full = "<color=#FF0000><b>Awas</b></color> air!";
    std::string typed;
    int last = 0;
    for (char ch : full) {
        typed += ch;
        label->SetText(typed);
        label->ForceMeshUpdate();
        EXPECT_GE(label->characterCount(), 0);
        last = label->characterCount();
    }
    EXPECT_EQ(last, 9);
    EXPECT_EQ(label->parsedText(), "Awas air!");
}

TEST_F(UiTextTest, RichTextOffAndPlainLabelsShowMarkup) {
    label->richText = false;
    label->SetText("<b>Ha</b>");
    EXPECT_EQ(label->characterCount(), 9);
    // Changing the flag alone is enough for the same text to be parsed again, from 9 characters of
    // source to 2 shown.
    label->richText = true;
    EXPECT_EQ(label->characterCount(), 2);

    auto* plain = GameObject::Create("Plain", &h.canvas()->gameObject())->AddComponent<PlainTextLabel>();
    plain->SetText("<b>Ha</b>");
    EXPECT_EQ(plain->characterCount(), 9);
    // A plain label is not a rich-text label.
    EXPECT_EQ(plain->gameObject().GetComponent<TextLabel>(), nullptr);
}

// The frame clears the dirty flag, so what follows shows the effect of the setters alone. Only a
// real change sets it again.
TEST_F(UiTextTest, SettingTheSameTextOrColourDirtiesNothing) {
    label->SetText("Halo");
    label->SetColor(Color::red());
    h.Step(1.0 / 64);
    ASSERT_FALSE(label->verticesDirty());
    label->SetText("Halo");
    label->SetColor(Color::red());
    EXPECT_FALSE(label->verticesDirty());
    label->SetText("Halo!");
    EXPECT_TRUE(label->verticesDirty());
    h.Step(1.0 / 64);
    EXPECT_FALSE(label->verticesDirty());
}

// Exact halves go to the even digit, so 0.5 gives 0, 1.5 gives 2 and 2.25 gives 2.2. A negative
// value that rounds to zero loses its sign.
TEST(Format, NumbersAreLocaleFree) {
    struct Case {
        double v;
        int decimals;
        const char* text;
    } cases[] = {
        {10, 1, "10.0"}, {0.5, 0, "0"}, {1.5, 0, "2"}, {2.25, 1, "2.2"}, {-3.14159, 2, "-3.14"},
        {-0.01, 1, "0.0"}, {1234567.0, 0, "1234567"}, {0.125, 3, "0.125"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFloat(c.v, c.decimals), c.text) << c.v;
    EXPECT_EQ(FormatInt(-42), "-42");
}

}  // namespace
