// Text on screen: wrapping inside the label's rectangle, alignment, right-to-left order of Arabic
// words, and labels whose text or settings are odd still draw (or draw nothing) without failing.
#include <gtest/gtest.h>

#include <string>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Backends/Sdl/SdlApp.h"
#include "engine/Core/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/TextLabel.h"
#include "tests/support/Offscreen.h"

using namespace engine;

namespace {

constexpr int kW = 640, kH = 360;

// Bounds are inclusive pixel positions. They start inside out (x0 = 640, x1 = -1), so the first
// matching pixel sets all four; with no match width() is -640, so ask empty() before trusting the
// sizes.
struct Box {
    int x0 = kW, y0 = kH, x1 = -1, y1 = -1;
    int width() const { return x1 - x0 + 1; }
    int height() const { return y1 - y0 + 1; }
    bool empty() const { return x1 < x0; }
};

class SdlTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        SdlAppOptions o = pelomar::testing::OffscreenWindow(kW, kH);
        ASSERT_TRUE(app.Open(o));
    }

    // A white label on the black screen, centred, of the given size.
    TextLabel* Label(const std::string& text, Vec2 size, float fontSize = 32,
                     TextAlignment alignment = TextAlignment::Center) {
        GameObject* o = GameObject::Create("Label", &h.canvas()->gameObject());
        o->transform().sizeDelta = size;
        auto* l = o->AddComponent<TextLabel>();
        l->SetText(text);
        l->fontSize = fontSize;
        l->alignment = alignment;
        return l;
    }

    // Draws one frame first, so changes made to a label since the last call are in the picture,
    // then scans all 640 x 360 pixels for the smallest box around those that pass pred. Row y
    // counts from the bottom, so y1 is the upper edge.
    template <class Pred>
    Box Extent(Pred pred) {
        app.RunFrames(1);
        Screenshot s = app.Capture();
        Box b;
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                if (!pred(s.At(x, y))) continue;
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x);
                b.y1 = std::max(b.y1, y);
            }
        }
        return b;
    }
    // A channel has to exceed 100, which leaves out the black screen and the faintest edge pixels
    // of the glyphs.
    Box Ink() {
        return Extent([](Color32 c) { return c.r > 100 || c.g > 100 || c.b > 100; });
    }

    // Declared before app, so it is built first and destroyed last.
    engine::testing::Harness h{kW, kH};
    SdlApp app;
};

TEST_F(SdlTextTest, LongTextWrapsInsideTheRectangle) {
    TextLabel* l = Label("Ayo kita bersihkan sampah dari air banjir bersama teman", {300, 300});
    Box wrapped = Ink();
    EXPECT_LE(wrapped.width(), 300);
    // The rectangle is 300 wide around x = 320, so its left edge is at 170.
    EXPECT_GE(wrapped.x0, kW / 2 - 150);
    l->wordWrap = false;
    Box oneLine = Ink();
    EXPECT_GT(oneLine.width(), 300) << "unwrapped, the line runs past the rectangle";
    EXPECT_GT(wrapped.height(), oneLine.height() * 2) << "three lines or more when wrapped";
}

TEST_F(SdlTextTest, AlignmentPlacesTheTextInTheRectangle) {
    TextLabel* l = Label("Halo", {400, 200}, 40, TextAlignment::TopLeft);
    Box tl = Ink();
    // The rectangle covers x 120..520 and y 80..280. Top left therefore means ink starting by x =
    // 126 and reaching up to at least y = 264; the slack leaves room for the space around the
    // glyphs.
    EXPECT_LE(tl.x0 - (kW / 2 - 200), 6);
    EXPECT_LE((kH / 2 + 100) - tl.y1, 16);
    l->alignment = TextAlignment::BottomRight;
    Box br = Ink();
    // The same rectangle from the other corner: ink reaches at least x = 514 and starts no higher
    // than y = 96.
    EXPECT_LE((kW / 2 + 200) - br.x1, 6);
    EXPECT_LE(br.y0 - (kH / 2 - 100), 16);
    l->alignment = TextAlignment::Center;
    Box c = Ink();
    EXPECT_NEAR((c.x0 + c.x1) / 2.0, kW / 2.0, 4);
}

TEST_F(SdlTextTest, ArabicWordsReadFromTheRight) {
    // The first word (red) stands right of the second (blue).
    Label("<color=#FF0000>\xD8\xA8\xD8\xA7\xD8\xA8</color> <color=#0000FF>\xD8\xAA\xD9\x85\xD8\xB1</color>", {500, 200},
          60);
    Box red = Extent([](Color32 c) { return c.r > 150 && c.b < 80; });
    Box blue = Extent([](Color32 c) { return c.b > 150 && c.r < 80; });
    // Without these two checks missing words would pass: an empty red box has x0 = 640 and an
    // empty blue one x1 = -1.
    ASSERT_FALSE(red.empty());
    ASSERT_FALSE(blue.empty());
    EXPECT_GT(red.x0, blue.x1);
}

TEST_F(SdlTextTest, LatinWordsReadFromTheLeft) {
    Label("<color=#FF0000>satu</color> <color=#0000FF>dua</color>", {500, 200}, 60);
    Box red = Extent([](Color32 c) { return c.r > 150 && c.b < 80; });
    Box blue = Extent([](Color32 c) { return c.b > 150 && c.r < 80; });
    EXPECT_LT(red.x1, blue.x0);
}

TEST_F(SdlTextTest, ColourAndGroupAlphaFadeTheText) {
    TextLabel* l = Label("Pudar", {400, 200}, 80);
    // White text on black makes the red channel a measure of opacity: the brightest pixel is about
    // 255 times the alpha, so 0.5 gives 127.5.
    auto brightest = [&] {
        app.RunFrames(1);
        Screenshot s = app.Capture();
        int best = 0;
        for (const Color32& c : s.pixels) best = std::max(best, static_cast<int>(c.r));
        return best;
    };
    EXPECT_GE(brightest(), 250);
    l->SetColor({1, 1, 1, 0.5f});
    EXPECT_NEAR(brightest(), 128, 3);
    l->SetColor({1, 1, 1, 0});
    EXPECT_EQ(brightest(), 0);
}

TEST_F(SdlTextTest, OddTextsAndSettingsDrawWithoutFailing) {
    const char* texts[] = {"", " ", "\n\n\n", "\xFF\xFE broken \xC3", "<b", "<size=0>nol</size>", "<size=100000>x</size>",
                           "\xE2\x80\x8D\xEF\xB8\x8F", "\t\ttab", "a\xCC\x81\xCC\x81\xCC\x81"};
    // Settings pile up on one label: the rectangle stays at zero size while the font size goes to
    // 0 and then to 5000. Each change gets its own frame, because drawing is what is being tried.
    for (const char* t : texts) {
        TextLabel* l = Label(t, {200, 100});
        l->maxVisibleCharacters = 2;
        app.RunFrames(1);
        l->maxVisibleCharacters = -1;
        l->transform().sizeDelta = {0, 0};
        app.RunFrames(1);
        l->fontSize = 0;
        app.RunFrames(1);
        l->fontSize = 5000;
        app.RunFrames(1);
        // Removed, with a frame to take effect, before the next text comes; the check after the
        // loop relies on the canvas being empty by then.
        Destroy(&l->gameObject());
        app.RunFrames(1);
    }
    EXPECT_TRUE(Ink().empty());
}

}  // namespace
