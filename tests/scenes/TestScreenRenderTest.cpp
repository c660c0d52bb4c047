// Draws the test screen offscreen with the software renderer, through the same code as
// `pelomar --headless --screenshot`, and checks the pixels where each kind of graphic must land.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/Backends/Headless/Harness.h"
#include "tests/support/GameHarness.h"
#include "engine/Backends/Sdl/FontLibrary.h"
#include "engine/Backends/Sdl/SdlApp.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/TextLabel.h"
#include "scenes/TestScreenScene.h"
#include "tests/support/Offscreen.h"

using namespace engine;

namespace {

constexpr int kW = 1280, kH = 720;

bool Near(Color32 a, Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string Show(Color32 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

struct Box {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive, y-up
    int width() const { return x1 - x0 + 1; }
    int height() const { return y1 - y0 + 1; }
};

class TestScreenRender : public ::testing::Test {
protected:
    void SetUp() override {
        SdlAppOptions o = pelomar::testing::OffscreenWindow(kW, kH);
        ASSERT_TRUE(app.Open(o));
        ASSERT_TRUE(h.LoadScene(scenes::kTestScreenScene));
        Draw();
    }

    void Draw() {
        app.RunFrames(2);
        shot = app.Capture();
        ASSERT_EQ(shot.width, kW);
        ASSERT_EQ(shot.height, kH);
    }

    RectTransform& Named(const char* name) {
        GameObject* o = GameObject::Find(name);
        EXPECT_NE(o, nullptr) << name;
        return o->transform();
    }

    // The pixel under a point of an object's rectangle, in its local units.
    Color32 At(const char* name, Vec2 local) {
        Vec2 p = Named(name).TransformPoint(local);
        return shot.At(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    // The screen pixels an object's rectangle covers.
    Box ScreenBox(const char* name) {
        auto corners = Named(name).GetWorldCorners();
        Box b{kW, kH, 0, 0};
        for (auto& c : corners) {
            b.x0 = std::min(b.x0, static_cast<int>(c.x));
            b.y0 = std::min(b.y0, static_cast<int>(c.y));
            b.x1 = std::max(b.x1, static_cast<int>(c.x));
            b.y1 = std::max(b.y1, static_cast<int>(c.y));
        }
        b.x0 = std::max(b.x0, 0);
        b.y0 = std::max(b.y0, 0);
        b.x1 = std::min(b.x1, kW - 1);
        b.y1 = std::min(b.y1, kH - 1);
        return b;
    }

    template <class Pred>
    int Count(Box b, Pred pred) {
        int n = 0;
        for (int y = b.y0; y <= b.y1; ++y) {
            for (int x = b.x0; x <= b.x1; ++x) n += pred(shot.At(x, y)) ? 1 : 0;
        }
        return n;
    }

    // The bounding box of the pixels in `b` that `pred` picks.
    template <class Pred>
    Box Extent(Box b, Pred pred) {
        Box e{kW, kH, -1, -1};
        for (int y = b.y0; y <= b.y1; ++y) {
            for (int x = b.x0; x <= b.x1; ++x) {
                if (!pred(shot.At(x, y))) continue;
                e.x0 = std::min(e.x0, x);
                e.y0 = std::min(e.y0, y);
                e.x1 = std::max(e.x1, x);
                e.y1 = std::max(e.y1, y);
            }
        }
        return e;
    }

    static bool Ink(Color32 c) { return c.r < 120 && c.g < 120 && c.b < 140; }

    pelomar::testing::GameHarness h{kW, kH};
    SdlApp app;
    Screenshot shot;
};

const Color32 kBackground{237, 242, 250};

TEST_F(TestScreenRender, BackgroundFillsTheScreen) {
    EXPECT_TRUE(Near(shot.At(5, 5), kBackground, 2)) << Show(shot.At(5, 5));
    EXPECT_TRUE(Near(shot.At(kW / 2, 150), kBackground, 2)) << Show(shot.At(kW / 2, 150));
}

TEST_F(TestScreenRender, TintedRotatedImageShowsEachQuarterWhereItBelongs) {
    // The quarters' centres in the image's own units, through its 30 degree turn; the tint halves blue.
    const char* n = "TintedRotatedImage";
    EXPECT_TRUE(Near(At(n, {-60, -60}), Color32{220, 0, 0}, 8)) << Show(At(n, {-60, -60}));
    EXPECT_TRUE(Near(At(n, {60, -60}), Color32{0, 200, 0}, 8)) << Show(At(n, {60, -60}));
    EXPECT_TRUE(Near(At(n, {-60, 60}), Color32{0, 0, 115}, 8)) << Show(At(n, {-60, 60}));
    EXPECT_TRUE(Near(At(n, {60, 60}), Color32{255, 255, 128}, 8)) << Show(At(n, {60, 60}));
    // Worked out apart from the engine's matrices: the canvas scale is 720 / 1080 and a positive
    // turn is counter-clockwise on the screen (y-up), so the white quarter's centre (60, 60) lands at
    // the centre + (14.6, 54.6).
    Vec2 centre = Named(n).TransformPoint({0, 0});
    Color32 white = shot.At(static_cast<int>(centre.x + 14.6f), static_cast<int>(centre.y + 54.6f));
    EXPECT_TRUE(Near(white, Color32{255, 255, 128}, 8)) << Show(white);
}

TEST_F(TestScreenRender, MirroredImageSwapsLeftAndRight) {
    Vec2 c = Named("MirroredImage").TransformPoint({0, 0});
    int x = static_cast<int>(c.x), y = static_cast<int>(c.y);
    // Scaled by -1 across: blue and white change places, as do red and green.
    EXPECT_TRUE(Near(shot.At(x - 30, y + 30), Color32{255, 255, 255}, 6)) << Show(shot.At(x - 30, y + 30));
    EXPECT_TRUE(Near(shot.At(x + 30, y + 30), Color32{0, 0, 230}, 6)) << Show(shot.At(x + 30, y + 30));
    EXPECT_TRUE(Near(shot.At(x - 30, y - 30), Color32{0, 200, 0}, 6)) << Show(shot.At(x - 30, y - 30));
    EXPECT_TRUE(Near(shot.At(x + 30, y - 30), Color32{220, 0, 0}, 6)) << Show(shot.At(x + 30, y - 30));
}

TEST_F(TestScreenRender, SpriteAndRawImageShowOnlyTheirPartOfTheTexture) {
    // The sprite is the red bottom-left quarter; the raw image's uv rectangle the blue top-left one.
    for (Vec2 p : {Vec2{0, 0}, Vec2{-80, -80}, Vec2{80, 80}}) {
        EXPECT_TRUE(Near(At("SpriteCut", p), Color32{220, 0, 0}, 6)) << Show(At("SpriteCut", p));
        EXPECT_TRUE(Near(At("RawImage", p), Color32{0, 0, 230}, 6)) << Show(At("RawImage", p));
    }
}

TEST_F(TestScreenRender, MeshDrawsItsVertexColours) {
    EXPECT_TRUE(Near(At("Mesh", {0, 0}), Color32{255, 235, 60}, 6)) << Show(At("Mesh", {0, 0}));
    // Near the rim along the first spoke: almost the rim's orange.
    EXPECT_TRUE(Near(At("Mesh", {100, 0}), Color32{240, 110, 20}, 20)) << Show(At("Mesh", {100, 0}));
    // Outside the hexagon, inside its rectangle's corner: nothing drawn.
    EXPECT_TRUE(Near(At("Mesh", {100, 100}), kBackground, 2)) << Show(At("Mesh", {100, 100}));
}

TEST_F(TestScreenRender, MaskClipsItsChild) {
    const Color32 green{77, 184, 102};
    EXPECT_TRUE(Near(At("MaskedChild", {0, 0}), green, 3)) << Show(At("MaskedChild", {0, 0}));
    EXPECT_TRUE(Near(At("MaskedChild", {140, 0}), green, 3));
    // The child is 500 wide in a 300 wide mask: past the mask's edge it is not drawn.
    EXPECT_TRUE(Near(At("MaskedChild", {200, 0}), kBackground, 2)) << Show(At("MaskedChild", {200, 0}));
    EXPECT_TRUE(Near(At("MaskedChild", {-200, 0}), kBackground, 2)) << Show(At("MaskedChild", {-200, 0}));
    // An upright mask clips on its edges to the pixel.
    auto corners = Named("Mask").GetWorldCorners();
    int x0 = static_cast<int>(std::lround(corners[0].x)), x1 = static_cast<int>(std::lround(corners[2].x));
    int y = static_cast<int>(Named("MaskedChild").TransformPoint({0, 0}).y);
    EXPECT_TRUE(Near(shot.At(x0, y), green, 3)) << Show(shot.At(x0, y));
    EXPECT_TRUE(Near(shot.At(x1 - 1, y), green, 3)) << Show(shot.At(x1 - 1, y));
    EXPECT_TRUE(Near(shot.At(x0 - 1, y), kBackground, 2)) << Show(shot.At(x0 - 1, y));
    EXPECT_TRUE(Near(shot.At(x1, y), kBackground, 2)) << Show(shot.At(x1, y));
    // The mask's own picture is white around the child.
    EXPECT_TRUE(Near(At("Mask", {0, 80}), Color32{255, 255, 255}, 2));
}

TEST_F(TestScreenRender, GroupAlphaFadesItsMembers) {
    // White at half alpha over the ink square: half way between them.
    Color32 c = At("GroupedSquare", {0, 0});
    EXPECT_TRUE(Near(c, Color32{147, 147, 155}, 4)) << Show(c);
}

TEST_F(TestScreenRender, HigherSortOrderDrawsOnTop) {
    // The badge's canvas was made first but sorts above the screen's canvas.
    EXPECT_TRUE(Near(At("SortBadge", {0, 0}), Color32{230, 77, 77}, 3)) << Show(At("SortBadge", {0, 0}));
    // Around it, the blue square under it shows.
    EXPECT_TRUE(Near(At("UnderBadge", {0, 55}), Color32{64, 115, 217}, 3)) << Show(At("UnderBadge", {0, 55}));
}

TEST_F(TestScreenRender, RichTextDrawsItsColourTagAndTheLabelColour) {
    Box b = ScreenBox("RichText");
    int red = Count(b, [](Color32 c) { return c.r > 180 && c.g < 110 && c.b < 110; });
    int ink = Count(b, [](Color32 c) { return Ink(c); });
    EXPECT_GT(red, 150) << "the words in <color=#E53935>";
    EXPECT_GT(ink, 600) << "the words in the label's colour";
    // The tags themselves are not drawn: "<color" would need room the line does not have.
    Box e = Extent(b, [](Color32 c) { return Ink(c) || (c.r > 180 && c.g < 110); });
    EXPECT_LT(e.width(), b.width());
}

TEST_F(TestScreenRender, EmojiDrawsInColour) {
    Box b = ScreenBox("EmojiLabel");
    // The label is ink-coloured, so red and green can only come from the emoji's own picture.
    int appleRed = Count(b, [](Color32 c) { return c.r > 170 && c.g < 90 && c.b < 90; });
    int leafGreen = Count(b, [](Color32 c) { return c.g > 120 && c.r < 140 && c.b < 100; });
    EXPECT_GT(appleRed, 400);
    EXPECT_GT(leafGreen, 20);
    EXPECT_GT(Count(b, [](Color32 c) { return Ink(c); }), 1000) << "the word Apel";
}

TEST_F(TestScreenRender, ArabicLetterDrawsWithTheArabicFace) {
    FontLibrary fonts;
    EXPECT_EQ(fonts.FaceFor(U'\u0628', 0, false, false), FontFace::Arabic);
    Box b = ScreenBox("ArabicLetter");
    Box e = Extent(b, [](Color32 c) { return Ink(c); });
    ASSERT_GT(e.width(), 20) << "nothing drawn";
    // The letter ba is a wide bowl with a dot below: wider than tall, unlike a missing-glyph box.
    EXPECT_GT(e.width(), e.height());
}

TEST_F(TestScreenRender, VisibleCharacterLimitCutsTheText) {
    Box b = ScreenBox("TypedText");
    Box five = Extent(b, [](Color32 c) { return Ink(c); });
    ASSERT_GT(five.width(), 40) << "\"Huruf\" drawn";

    auto* label = GameObject::Find("TypedText")->GetComponent<TextLabel>();
    label->maxVisibleCharacters = -1;
    Draw();
    Box all = Extent(b, [](Color32 c) { return Ink(c); });
    // The same left edge (typing never moves the words), and the rest of the line after it.
    EXPECT_EQ(all.x0, five.x0);
    EXPECT_GT(all.width(), five.width() * 2);

    label->maxVisibleCharacters = 0;
    Draw();
    EXPECT_EQ(Count(b, [](Color32 c) { return Ink(c); }), 0);
}

}  // namespace
