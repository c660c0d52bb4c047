/*
 * Presses, drags and releases a simulated pointer over a paint surface and reads the texture back
 * pixel by pixel. The tests go from building the surface, through the mapping of screen points to
 * pixels and the stamp's shape, to strokes, the mask and the coverage figure. PressAt, MoveTo and
 * ReleaseAt aim at texture pixels and step one frame, so their effect can be read on the next
 * line; a stroke needs its press first. Settings are given before the surface wakes or changed
 * later on the canvas, while the log and the texture version expose what the pixels cannot.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "TracingFixture.h"

using namespace tracing_test;

namespace {

const Vec2 kCentre{960, 540};
const Color32 kGreen{51, 204, 102, 255};

class UITracingCanvasTest : public ::testing::Test {
protected:
    engine::testing::Harness h{1920, 1080};

    // A 32 x 32 surface over 320 x 320 screen pixels: ten screen pixels per texture pixel.
    Surface Small(const std::function<void(UITracingCanvas&)>& configure = {}) {
        return BuildSurface(32, {320, 320}, configure);
    }
    void PressAt(const Surface& s, int x, int y) {
        h.Press(s.At(x, y, kCentre));
        h.Step(kDt);
    }
    void MoveTo(const Surface& s, int x, int y) {
        // One call is one drag event however far it jumps; the canvas fills in the pixels between.
        h.Move(s.At(x, y, kCentre));
        h.Step(kDt);
    }
    void ReleaseAt(const Surface& s, int x, int y) {
        h.Release(s.At(x, y, kCentre));
        h.Step(kDt);
    }
};

// ------------------------------------------------------------------ set-up

TEST_F(UITracingCanvasTest, StartsAsAClearTextureOfItsSizeShownWhite) {
    Surface s = BuildSurface(512, {512, 512});
    h.Step(kDt);
    Texture2D& t = s.texture();
    EXPECT_EQ(t.width(), 512);
    EXPECT_EQ(t.height(), 512);
    EXPECT_EQ(t.filterMode, FilterMode::Bilinear);
    EXPECT_EQ(t.wrapMode, TextureWrapMode::Clamp);
    EXPECT_TRUE(s.PaintedSet().empty());
    // The painted set looks at alpha alone, so this checks that a clear pixel has no colour left
    // either.
    EXPECT_EQ(t.rawPixels()[1234], Color32(0, 0, 0, 0));
    EXPECT_EQ(s.image->texture().get(), &t);
    EXPECT_EQ(s.image->color(), (Color{1, 1, 1, 1}));
    EXPECT_EQ(s.canvas->brushRadius, 16);
    EXPECT_EQ(Color32::FromColor(s.canvas->brushColor), kGreen);
    EXPECT_FLOAT_EQ(s.canvas->maskAlphaThreshold, 0.1f);
    EXPECT_FALSE(s.canvas->restrictToMask);
}

TEST_F(UITracingCanvasTest, TextureIsDestroyedWithTheSurface) {
    Surface s = Small();
    h.Step(kDt);
    // The Ref turns empty once the texture is destroyed, where a plain pointer would dangle.
    Ref<Texture2D> texture = s.canvas->drawingTexture();
    ASSERT_TRUE(texture);
    Destroy(&s.canvas->gameObject());
    h.Step(kDt);
    h.Step(kDt);
    EXPECT_FALSE(texture);
}

TEST_F(UITracingCanvasTest, ASideOfZeroOrLessIsRefusedWithALine) {
    // Each pair has one good side, so width and height are proved to be checked separately.
    for (auto [w, hgt] : std::vector<std::pair<int, int>>{{0, 32}, {32, -4}}) {
        h.ClearLog();
        // The copies w = w and hgt = hgt are needed because C++17 does not let a lambda capture
        // structured bindings by name.
        Surface s = Small([w = w, hgt = hgt](UITracingCanvas& c) {
            c.textureWidth = w;
            c.textureHeight = hgt;
        });
        h.Step(kDt);
        EXPECT_TRUE(h.Logged(LogLevel::Error, "[UITracingCanvas] Ukuran tekstur " + std::to_string(w) + " x " +
                                                  std::to_string(hgt) + " tidak bisa dipakai; kanvas tidak dibuat."));
        EXPECT_FALSE(s.canvas->drawingTexture());
        s.canvas->SetMaskTexture(MakeMask(4, 4, [](int, int) { return true; }));
        EXPECT_FLOAT_EQ(s.canvas->CalculateCoveragePercentage(), 0.0f);
        s.canvas->ClearCanvas();
        int started = 0;
        s.canvas->OnTracingStarted.AddListener([&] { ++started; });
        h.Drag(s.At(16, 16, kCentre), s.At(20, 20, kCentre), 2, kDt);
        EXPECT_EQ(started, 0) << "nothing to paint on";
    }
}

// ------------------------------------------------------------------ mapping and the stamp

TEST_F(UITracingCanvasTest, PressAtTheCentreAndAtTheTopRightCorner) {
    Surface s = BuildSurface(512, {512, 512});
    h.Step(kDt);
    h.Press(kCentre);
    h.Step(kDt);
    // u = v = 0.5 over 512 pixels gives pixel 256. The rim is inclusive: dx = 16 gives 256 <= 256,
    // while dx = 17 gives 289.
    EXPECT_TRUE(s.Painted(256, 256));
    EXPECT_EQ(s.Pixel32(256, 256), kGreen);
    EXPECT_TRUE(s.Painted(256 + 16, 256));
    EXPECT_TRUE(s.Painted(256, 256 - 16));
    EXPECT_FALSE(s.Painted(256 + 17, 256));
    EXPECT_TRUE(s.Painted(256 + 12, 256 - 9)) << "144 + 81 <= 256";
    EXPECT_FALSE(s.Painted(256 + 12, 256 + 11)) << "144 + 121 > 256";
    h.Release(kCentre);
    h.Step(kDt);

    s.canvas->ClearCanvas();
    // The corner itself: u = v = 1 lands on the last pixel, not one past it.
    h.Press({960 + 256, 540 + 256});
    h.Step(kDt);
    EXPECT_TRUE(s.Painted(511, 511));
    EXPECT_TRUE(s.Painted(511 - 16, 511));
    EXPECT_FALSE(s.Painted(511 - 17, 511));
}

TEST_F(UITracingCanvasTest, AStampAtTheCornerPaintsOnlyTheQuarterDiscInside) {
    Surface s = Small([](UITracingCanvas& c) { c.brushRadius = 16; });
    h.Step(kDt);
    PressAt(s, 0, 0);
    // Offsets that fall outside the corner must be dropped on both axes. Written unchecked, x = -1
    // in row 1 would be index 31 and paint (31, 0), which this exact comparison would catch.
    std::set<Pixel> expected;
    for (int y = 0; y <= 16; ++y) {
        for (int x = 0; x <= 16; ++x) {
            if (x * x + y * y <= 256) expected.insert({x, y});
        }
    }
    EXPECT_EQ(s.PaintedSet(), expected);
}

TEST_F(UITracingCanvasTest, StampsReplacePixelsWithoutBlending) {
    Surface s = Small([](UITracingCanvas& c) { c.brushRadius = 3; });
    h.Step(kDt);
    PressAt(s, 10, 10);
    ReleaseAt(s, 10, 10);
    s.canvas->SetBrushColor({1, 0, 0, 0.5f});
    // On row 10 the first stamp covers columns 7 to 13 and this one 9 to 15, so column 11 lies in
    // both, 15 in the new one, 7 in the old. Alpha 0.5 is stored as 128.
    PressAt(s, 12, 10);
    EXPECT_EQ(s.Pixel32(11, 10), Color32(255, 0, 0, 128)) << "over the green: replaced, not mixed";
    EXPECT_EQ(s.Pixel32(15, 10), Color32(255, 0, 0, 128)) << "over nothing: the colour as it is";
    EXPECT_EQ(s.Pixel32(7, 10), kGreen) << "the first stamp outside the second stays";
}

TEST_F(UITracingCanvasTest, BrushRadiusNeverGoesBelowOne) {
    Surface s = Small();
    for (auto [given, kept] : std::vector<std::pair<int, int>>{{0, 1}, {-5, 1}, {1, 1}, {7, 7}}) {
        // The lower limit is the setter's; a test that writes the field directly can go to 0, as
        // the stroke tests do for single-pixel stamps.
        s.canvas->SetBrushRadius(given);
        EXPECT_EQ(s.canvas->brushRadius, kept) << "given " << given;
    }
}

// ------------------------------------------------------------------ strokes

struct LineCase {
    Pixel from, to;
    std::set<Pixel> stamps;
};

TEST_F(UITracingCanvasTest, ADragJoinsItsPixelsWithStampsRoundedHalfToEven) {
    // A drag of length d is cut into n steps, d rounded up, giving n + 1 stamps at from + (to -
    // from) * i / n. For (10, 10) to (13, 14), i = 1 is (10.6, 10.8), stamped at (11, 11), and i =
    // 2 is (11.2, 11.6), stamped at (11, 12).
    const std::vector<LineCase> cases = {
        // distance 5: six stamps
        {{10, 10}, {13, 14}, {{10, 10}, {11, 11}, {11, 12}, {12, 12}, {12, 13}, {13, 14}}},
        // distance 3.16, n = 4: the middle point (0.5, 1.5) goes to (0, 2), not (1, 2) twice
        {{0, 0}, {1, 3}, {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 3}}},
        // the same the other way: (0.5, 1.5) again goes to (0, 2)
        {{1, 3}, {0, 0}, {{1, 3}, {1, 2}, {0, 2}, {0, 1}, {0, 0}}},
        // n = 4 again: the middle (2.5, 1.5) goes to (2, 2), where rounding halves up gives (3, 2)
        {{2, 0}, {3, 3}, {{2, 0}, {2, 1}, {2, 2}, {3, 2}, {3, 3}}},
        {{3, 20}, {3, 8}, {{3, 20}, {3, 19}, {3, 18}, {3, 17}, {3, 16}, {3, 15}, {3, 14}, {3, 13}, {3, 12},
                           {3, 11}, {3, 10}, {3, 9}, {3, 8}}},
    };
    for (const LineCase& c : cases) {
        // A radius of 0 stamps single pixels, so the painted pixels are the stamps.
        Surface s = Small([](UITracingCanvas& canvas) { canvas.brushRadius = 0; });
        h.Step(kDt);
        PressAt(s, c.from.first, c.from.second);
        MoveTo(s, c.to.first, c.to.second);
        ReleaseAt(s, c.to.first, c.to.second);
        EXPECT_EQ(s.PaintedSet(), c.stamps) << "from " << c.from.first << "," << c.from.second << " to " << c.to.first
                                            << "," << c.to.second;
    }
}

TEST_F(UITracingCanvasTest, ADragThatLeavesTheSurfaceKeepsPaintingAlongItsEdge) {
    Surface s = Small([](UITracingCanvas& c) { c.brushRadius = 0; });
    h.Step(kDt);
    PressAt(s, 30, 5);
    h.Move(s.At(60, 5, kCentre));  // far past the right edge
    h.Step(kDt);
    h.Move(s.At(60, 9, kCentre));
    h.Step(kDt);
    // Column 60 is held to 31, the last one, while the row still follows the pointer: the first
    // move adds (31, 5), the second the four pixels from there to (31, 9).
    EXPECT_EQ(s.PaintedSet(), (std::set<Pixel>{{30, 5}, {31, 5}, {31, 6}, {31, 7}, {31, 8}, {31, 9}}));
}

TEST_F(UITracingCanvasTest, EachPointerEventUploadsOnceAndTheReleaseNever) {
    Surface s = Small();
    h.Step(kDt);
    const auto v0 = s.texture().version();
    PressAt(s, 5, 5);
    EXPECT_EQ(s.texture().version(), v0 + 1);
    // The distance is 28.28, hence 29 steps and 30 stamps, all sent in a single upload.
    MoveTo(s, 25, 25);  // one drag event of 30 stamps
    EXPECT_EQ(s.texture().version(), v0 + 2);
    // A drag event at the pixel it last painted: one stamp, one upload.
    h.Move(s.At(25, 25, kCentre) + Vec2{3, 3});
    h.Step(kDt);
    EXPECT_EQ(s.texture().version(), v0 + 3);
    // The offset of 3 stays inside the pixel, which is 10 wide with its centre at 5. Releasing at
    // the same point keeps another drag event from coming first.
    h.Release(s.At(25, 25, kCentre) + Vec2{3, 3});
    h.Step(kDt);
    EXPECT_EQ(s.texture().version(), v0 + 3);
}

TEST_F(UITracingCanvasTest, TheNextPressAndADragAfterAClearStartWithASingleStamp) {
    Surface s = Small([](UITracingCanvas& c) { c.brushRadius = 0; });
    h.Step(kDt);
    PressAt(s, 2, 2);
    MoveTo(s, 6, 2);
    ReleaseAt(s, 6, 2);
    PressAt(s, 6, 12);
    // (6, 7) lies halfway between the last stroke's end at (6, 2) and this press at (6, 12), so a
    // joining line would cross it.
    EXPECT_FALSE(s.Painted(6, 7)) << "a new stroke is not joined to the last one";
    s.canvas->ClearCanvas();
    EXPECT_TRUE(s.PaintedSet().empty());
    // The pointer has been down since (6, 12), so this is a drag, not a press. Had the clear kept
    // that position, a line from row 12 would appear.
    MoveTo(s, 6, 20);
    EXPECT_EQ(s.PaintedSet(), (std::set<Pixel>{{6, 20}})) << "the clear forgot the stroke's last position";
    MoveTo(s, 8, 20);
    EXPECT_EQ(s.PaintedSet(), (std::set<Pixel>{{6, 20}, {7, 20}, {8, 20}}));
}

TEST_F(UITracingCanvasTest, StartedOnThePressEndedOnEveryRelease) {
    Surface s = Small();
    h.Step(kDt);
    int started = 0, ended = 0;
    s.canvas->OnTracingStarted.AddListener([&] { ++started; });
    s.canvas->OnTracingEnded.AddListener([&] {
        ++ended;
        // Checked within the listener, as the order counts: the paint must be in the texture
        // before the event is raised.
        EXPECT_TRUE(s.Painted(16, 16)) << "the paint is there when the stroke ends";
    });
    PressAt(s, 16, 16);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 0);
    h.Release(s.At(80, 16, kCentre));  // released off the surface: still the end of its stroke
    h.Step(kDt);
    EXPECT_EQ(ended, 1);
    // A press that begins elsewhere opens no stroke, so its release ends none.
    h.Tap({100, 100});  // nowhere near the surface
    h.Step(kDt);
    h.Step(kDt);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);
}

TEST_F(UITracingCanvasTest, AMoveOverARectangleSquashedFlatIsIgnored) {
    Surface s = Small([](UITracingCanvas& c) { c.brushRadius = 0; });
    h.Step(kDt);
    PressAt(s, 16, 16);
    const auto v = s.texture().version();
    // At zero width a point has no horizontal fraction. The aim still uses the size stored in the
    // helper, so the pointer moves as before.
    s.canvas->transform().sizeDelta = {0, 320};
    MoveTo(s, 24, 16);
    EXPECT_EQ(s.texture().version(), v) << "no pixel under any point: nothing painted, nothing uploaded";
    EXPECT_EQ(s.PaintedSet(), (std::set<Pixel>{{16, 16}}));
    s.canvas->transform().sizeDelta = {320, 320};
    MoveTo(s, 18, 16);
    // Had the ignored move been kept as the last position, columns 19 to 24 would be painted too.
    EXPECT_EQ(s.PaintedSet(), (std::set<Pixel>{{16, 16}, {17, 16}, {18, 16}})) << "the stroke goes on from where it was";
}

// ------------------------------------------------------------------ the mask

// An 8 x 8 mask, opaque in its left half. Sampled at x / 32 it is at least 0.1 opaque up to column
// 17 of the surface (mask x = 3.75, alpha 0.25) and clear from column 18 (mask x = 4, alpha 0).
Texture2D* LeftHalfMask() { return MakeMask(8, 8, [](int x, int) { return x < 4; }); }

TEST_F(UITracingCanvasTest, RestrictedPaintStaysInsideTheMask) {
    Texture2D* mask = LeftHalfMask();
    Surface s = Small([&](UITracingCanvas& c) {
        c.restrictToMask = true;
        c.activeMaskTexture = mask;
        c.brushRadius = 40;  // covers the whole surface from its centre
    });
    h.Step(kDt);
    PressAt(s, 16, 16);
    for (int x : {0, 16, 17}) EXPECT_TRUE(s.Painted(x, 9)) << x;
    for (int x : {18, 31}) EXPECT_FALSE(s.Painted(x, 9)) << x;
    EXPECT_EQ(s.PaintedSet().size(), 18u * 32u);
    ReleaseAt(s, 16, 16);

    // At a threshold of 0.5 column 16 (alpha exactly 0.5) is still inside, 17 (0.25) no longer.
    s.canvas->ClearCanvas();
    // The threshold is read while stamping, so a direct change takes effect on the next press.
    s.canvas->maskAlphaThreshold = 0.5f;
    PressAt(s, 16, 16);
    EXPECT_TRUE(s.Painted(16, 3));
    EXPECT_FALSE(s.Painted(17, 3));
    EXPECT_TRUE(h.log().empty());
}

TEST_F(UITracingCanvasTest, RestrictionWithoutAMaskPaintsEverywhere) {
    Surface s = Small([](UITracingCanvas& c) {
        c.restrictToMask = true;
        c.brushRadius = 40;
    });
    h.Step(kDt);
    PressAt(s, 16, 16);
    EXPECT_EQ(s.PaintedSet().size(), 32u * 32u);
    EXPECT_TRUE(h.log().empty());
}

TEST_F(UITracingCanvasTest, AnUnreadableMaskIsReportedOnceAndThePaintGoesUnheld) {
    Texture2D* mask = LeftHalfMask();
    mask->isReadable = false;
    Surface s = Small([&](UITracingCanvas& c) {
        c.restrictToMask = true;
        c.activeMaskTexture = mask;
        c.brushRadius = 40;
    });
    h.Step(kDt);
    PressAt(s, 16, 16);
    MoveTo(s, 20, 16);
    ReleaseAt(s, 20, 16);
    PressAt(s, 3, 3);
    EXPECT_EQ(s.PaintedSet().size(), 32u * 32u);
    // Press, drag and second press all meet the same mask, yet the line appears once.
    EXPECT_EQ(h.CountLogged("[UITracingCanvas] ActiveMaskTexture tidak bisa dibaca; kuas melukis tanpa batas huruf."), 1u);
    EXPECT_EQ(h.log().size(), 1u) << "the texture itself was never asked pixel by pixel";
    ReleaseAt(s, 3, 3);

    // A readable mask set in its place holds the paint again.
    s.canvas->ClearCanvas();
    s.canvas->SetMaskTexture(LeftHalfMask());
    PressAt(s, 16, 16);
    // Column 20 lies in the clear half, so the earlier fallback does not outlive the mask that
    // caused it.
    EXPECT_FALSE(s.Painted(20, 16));
}

TEST_F(UITracingCanvasTest, ACutOfASheetMasksWithItsOwnRectangle) {
    // A 16 x 8 sheet: its left half is opaque everywhere, its right half (the cut) only in its own
    // left half. Over the whole sheet the paint would reach column 24.
    Texture2D* sheet = MakeMask(16, 8, [](int x, int) { return x < 12; });
    Surface s = Small([&](UITracingCanvas& c) {
        c.restrictToMask = true;
        c.brushRadius = 40;
    });
    h.Step(kDt);
    // Fractions of the sheet: start 8 / 16, width 8 / 16. Column 17 then reads sheet position
    // 11.75 (alpha 0.25) and column 18 reads 12 (alpha 0), which gives 18 columns.
    s.canvas->SetMaskTexture(sheet, Rect{0.5f, 0, 0.5f, 1});
    PressAt(s, 16, 16);
    EXPECT_TRUE(s.Painted(15, 16));
    EXPECT_FALSE(s.Painted(20, 16)) << "the cut's clear half, not the sheet's opaque one";
    EXPECT_EQ(s.PaintedSet().size(), 18u * 32u);
}

// ------------------------------------------------------------------ coverage

TEST_F(UITracingCanvasTest, CoverageCountsPaintedSamplesInsideTheMask) {
    Texture2D* mask = LeftHalfMask();
    // Inside sample points: columns 0, 4, 8, 12, 16 of rows 0, 4, ..., 28: 40 of them.
    Surface s = Small([&](UITracingCanvas& c) {
        // The restriction stays off, so paint may spill outside; coverage has to leave it out by
        // itself.
        c.activeMaskTexture = mask;
        // Radius 2 on row 4 reaches rows 2 to 6, so the sampled rows 0 and 8 stay bare.
        c.brushRadius = 2;
    });
    h.Step(kDt);
    EXPECT_FLOAT_EQ(s.canvas->CalculateCoveragePercentage(), 0.0f);

    // One stroke along row 4, across the whole surface: 5 of the 40.
    PressAt(s, 0, 4);
    MoveTo(s, 31, 4);
    ReleaseAt(s, 31, 4);
    EXPECT_FLOAT_EQ(s.canvas->CalculateCoveragePercentage(), 12.5f);

    // Paint right of the letter adds nothing.
    PressAt(s, 24, 20);
    MoveTo(s, 30, 28);
    ReleaseAt(s, 30, 28);
    EXPECT_FLOAT_EQ(s.canvas->CalculateCoveragePercentage(), 12.5f);

    // All of it, spilling far outside: 100, no more.
    s.canvas->brushRadius = 40;
    // All 64 sample points are painted, but the 24 outside the mask count neither as painted nor
    // in the total: 40 of 40.
    PressAt(s, 16, 16);
    EXPECT_FLOAT_EQ(s.canvas->CalculateCoveragePercentage(), 100.0f);
    EXPECT_TRUE(h.log().empty());
}

TEST_F(UITracingCanvasTest, CoverageCountsOnlyPaintAboveATenthOpaque) {
    Surface s = Small([](UITracingCanvas& c) {
        c.activeMaskTexture = MakeMask(8, 8, [](int, int) { return true; });
        c.brushRadius = 40;
    });
    h.Step(kDt);
    // 25 of 255 lies below a tenth, 26 of 255 above it.
    for (auto [alpha, percent] : std::vector<std::pair<float, float>>{{25 / 255.0f, 0}, {26 / 255.0f, 100}}) {
        s.canvas->ClearCanvas();
        // The paint is stored in bytes: 25 / 255 is about 0.098 and 26 / 255 about 0.102, the
        // nearest values on either side of the limit.
        s.canvas->SetBrushColor({1, 1, 1, alpha});
        PressAt(s, 16, 16);
        ReleaseAt(s, 16, 16);
        EXPECT_FLOAT_EQ(s.canvas->CalculateCoveragePercentage(), percent) << "paint alpha " << alpha;
    }
}

TEST_F(UITracingCanvasTest, NoMaskOrAnUnreadableOneGivesZeroAndTheWarningEveryTime) {
    const std::string warning =
        "[UITracingCanvas] ActiveMaskTexture null atau tidak set 'Read/Write Enabled' di Import Settings.";
    Surface s = Small([](UITracingCanvas& c) { c.brushRadius = 40; });
    h.Step(kDt);
    PressAt(s, 16, 16);
    EXPECT_FLOAT_EQ(s.canvas->CalculateCoveragePercentage(), 0.0f);
    EXPECT_FLOAT_EQ(s.canvas->CalculateCoveragePercentage(), 0.0f);
    // Unlike the painting side, which reports an unreadable mask once, coverage warns at each
    // call.
    EXPECT_EQ(h.CountLogged(warning), 2u);

    Texture2D* mask = LeftHalfMask();
    mask->isReadable = false;
    s.canvas->SetMaskTexture(mask);
    EXPECT_FLOAT_EQ(s.canvas->CalculateCoveragePercentage(), 0.0f);
    EXPECT_FLOAT_EQ(s.canvas->CalculateCoveragePercentage(), 0.0f);
    EXPECT_EQ(h.CountLogged(warning), 4u);
    EXPECT_EQ(h.log().size(), 4u);

    // A mask destroyed since it was set counts as none.
    Texture2D* gone = LeftHalfMask();
    s.canvas->SetMaskTexture(gone);
    Destroy(gone);
    // The frame carries out the destruction, after which the canvas's reference counts as unset.
    h.Step(kDt);
    EXPECT_FLOAT_EQ(s.canvas->CalculateCoveragePercentage(), 0.0f);
    EXPECT_EQ(h.CountLogged(warning), 5u);
}

TEST_F(UITracingCanvasTest, AMaskWithNothingInsideGivesZeroWithoutAWarning) {
    Surface s = Small([](UITracingCanvas& c) {
        c.activeMaskTexture = MakeMask(8, 8, [](int, int) { return false; });
        c.brushRadius = 40;
    });
    h.Step(kDt);
    PressAt(s, 16, 16);
    // With no sample inside, painted / inside would be 0 / 0, so the empty case has to be answered
    // apart. The mask is readable, hence no warning.
    EXPECT_FLOAT_EQ(s.canvas->CalculateCoveragePercentage(), 0.0f);
    EXPECT_TRUE(h.log().empty());
}

}  // namespace
