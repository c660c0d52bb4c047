/*
 * Checks textures and sprites on the headless harness: pixel reads and writes, bilinear sampling,
 * clipping, PNG files, and the bookkeeping that tells a renderer which rows to upload. Most tests
 * start from the four-colour Quad or a blank texture, change it, then read it back through the
 * public calls. Row 0 is the bottom row throughout. Pixel changes are gathered until Apply, which
 * moves the version on; a renderer passes the version it last saw to learn what changed since.
 * Refused calls are checked by their result and by the exact line in the harness's log.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/Engine.h"
#include "engine/Media/Sprite.h"
#include "engine/Media/Texture2D.h"

using namespace engine;

namespace {

// Each test gets a new fixture, and so its own harness; the test that expects exactly one log line
// depends on starting with none.
class TextureTest : public ::testing::Test {
protected:
    engine::testing::Harness h{800, 600};
};

// 2 x 2: bottom row black, white; top row red, blue.
Texture2D* Quad() {
    // The name is part of the behaviour tested: the unreadable-texture test looks for 'quad' in
    // the logged line.
    Texture2D* t = Texture2D::Create(2, 2, "quad");
    t->SetPixel32(0, 0, {0, 0, 0, 255});
    t->SetPixel32(1, 0, {255, 255, 255, 255});
    t->SetPixel32(0, 1, {255, 0, 0, 255});
    t->SetPixel32(1, 1, {0, 0, 255, 255});
    return t;
}

// The ASSERT leaves this helper before an empty optional is dereferenced, but the calling test
// carries on. The label tells which sample failed.
void ExpectColor(std::optional<Color> got, Color want, const char* where) {
    ASSERT_TRUE(got.has_value()) << where;
    EXPECT_NEAR(got->r, want.r, 1e-5f) << where;
    EXPECT_NEAR(got->g, want.g, 1e-5f) << where;
    EXPECT_NEAR(got->b, want.b, 1e-5f) << where;
    EXPECT_NEAR(got->a, want.a, 1e-5f) << where;
}

}  // namespace

// Texel i of a row of n has its centre at (i + 0.5) / n, here 0.25 and 0.75, where a sample must
// give that texel unmixed. At (0.5, 0.5) the four texels weigh a quarter each: red (0+1+1+0)/4 =
// 0.5, green (0+1+0+0)/4 = 0.25, blue (0+1+0+1)/4 = 0.5.
TEST_F(TextureTest, BilinearSamplesTexelCentresExactly) {
    Texture2D* t = Quad();
    ExpectColor(t->GetPixelBilinear(0.25f, 0.25f), Color::black(), "bottom-left centre");
    ExpectColor(t->GetPixelBilinear(0.75f, 0.25f), Color::white(), "bottom-right centre");
    ExpectColor(t->GetPixelBilinear(0.25f, 0.75f), Color::red(), "top-left centre");
    ExpectColor(t->GetPixelBilinear(0.75f, 0.75f), Color(0, 0, 1, 1), "top-right centre");
    // Half way between the two bottom centres.
    ExpectColor(t->GetPixelBilinear(0.5f, 0.25f), Color(0.5f, 0.5f, 0.5f, 1), "bottom middle");
    // The very centre mixes all four equally.
    ExpectColor(t->GetPixelBilinear(0.5f, 0.5f), Color(0.5f, 0.25f, 0.5f, 1), "centre");
}

// At u = 0 the sample lies at 0 * 2 - 0.5 = -0.5, half way between texels -1 and 0. Clamp and
// Mirror turn -1 into 0, giving black; Repeat turns it into 1, giving grey. At u = 1.25 the
// position is exactly 2, which Repeat takes to texel 0 (black) and Mirror to texel 1 (white).
TEST_F(TextureTest, BilinearEdgesFollowTheWrapMode) {
    Texture2D* t = Quad();
    struct Case {
        TextureWrapMode mode;
        float u, v;
        Color want;
        const char* what;
    };
    const Case cases[] = {
        // Clamp: past the outer centres the edge texel holds.
        {TextureWrapMode::Clamp, 0.0f, 0.25f, Color::black(), "clamp left edge"},
        {TextureWrapMode::Clamp, 1.0f, 0.25f, Color::white(), "clamp right edge"},
        {TextureWrapMode::Clamp, -5.0f, 0.25f, Color::black(), "clamp far left"},
        // Repeat: the left edge mixes with the texel on the far right.
        {TextureWrapMode::Repeat, 0.0f, 0.25f, Color(0.5f, 0.5f, 0.5f, 1), "repeat left edge"},
        {TextureWrapMode::Repeat, 1.25f, 0.25f, Color::black(), "repeat one period on"},
        // Mirror: the edge mixes the texel with itself.
        {TextureWrapMode::Mirror, 0.0f, 0.25f, Color::black(), "mirror left edge"},
        {TextureWrapMode::Mirror, 1.25f, 0.25f, Color::white(), "mirror first reflection"},
    };
    for (const Case& c : cases) {
        // One texture serves all cases: a new wrap mode must hold from the next sample on, with no
        // Apply between.
        t->wrapMode = c.mode;
        ExpectColor(t->GetPixelBilinear(c.u, c.v), c.want, c.what);
    }
}

// Pixels are stored row by row from the bottom, so (2, 1) in a width of 3 is index 1 * 3 + 2 = 5.
// 0.5 * 255 = 127.5 must round up to 128. GetPixels32 refuses a buffer of 5 for 6 pixels.
TEST_F(TextureTest, RowZeroIsTheBottomAndFloatColoursRound) {
    Texture2D* t = Texture2D::Create(3, 2);
    EXPECT_TRUE(t->SetPixel(2, 1, Color(0.2f, 0.5f, 1.0f, 0.0f)));
    std::vector<Color32> all(6);
    ASSERT_TRUE(t->GetPixels32(all));
    EXPECT_EQ(all[5], Color32(51, 128, 255, 0));  // last pixel = top-right; 0.2 -> 51, 0.5 -> 128
    EXPECT_EQ(*t->GetPixel32(2, 1), Color32(51, 128, 255, 0));
    // Writes outside are dropped, reads outside follow the wrap mode (clamp).
    EXPECT_TRUE(t->SetPixel32(3, 0, {9, 9, 9, 9}));
    // (5, 7) clamps to (2, 1), the top-right pixel.
    EXPECT_EQ(*t->GetPixel32(5, 7), Color32(51, 128, 255, 0));
    std::vector<Color32> wrong(5);
    EXPECT_FALSE(t->GetPixels32(wrong));
}

// Reads and writes are both refused, yet only the first refusal, the GetPixel call, is logged.
TEST_F(TextureTest, UnreadableTextureFailsSafelyWithOneLine) {
    Texture2D* t = Quad();
    t->isReadable = false;
    EXPECT_FALSE(t->GetPixel(0, 0).has_value());
    EXPECT_FALSE(t->GetPixelBilinear(0.5f, 0.5f).has_value());
    // Filled with a recognisable value, so a refused call that still wrote to the buffer would
    // show.
    std::vector<Color32> out(4, Color32{1, 2, 3, 4});
    EXPECT_FALSE(t->GetPixels32(out));
    EXPECT_EQ(out[0], Color32(1, 2, 3, 4)) << "the caller's buffer is left alone";
    EXPECT_FALSE(t->SetPixel32(0, 0, {}));
    EXPECT_EQ(h.CountLogged("Texture 'quad' is not readable; reading a pixel skipped."), 1u);
    EXPECT_EQ(h.log().size(), 1u) << "one line per texture, not per call";
    // The renderer still sees the pixels.
    EXPECT_EQ(t->rawPixels()[1], Color32(255, 255, 255, 255));
}

// Rows 3 and 6 changed, and ChangedRowsSince answers with one span: first 3, count 4, with the
// untouched rows 4 and 5 inside it.
TEST_F(TextureTest, ApplyPublishesOnlyTheChangedRows) {
    Texture2D* t = Texture2D::Create(4, 10);
    t->Apply();
    const auto first = t->version();
    EXPECT_EQ(t->ChangedRowsSince(first - 1).count, 10) << "the first upload is every row";
    t->SetPixel32(1, 3, {1, 1, 1, 1});
    t->SetPixel32(2, 6, {1, 1, 1, 1});
    t->SetPixel32(0, 99, {1, 1, 1, 1});  // outside: no row
    t->Apply();
    auto rows = t->ChangedRowsSince(first);
    EXPECT_EQ(rows.first, 3);
    EXPECT_EQ(rows.count, 4);
    EXPECT_TRUE(t->ChangedRowsSince(t->version()).empty());
    EXPECT_EQ(t->ChangedRowsSince(first - 1).count, 10) << "a renderer two versions behind uploads everything";
    // An Apply without changes still moves the version on; otherwise version() - 1 would be the
    // older version and rows 3 to 6 would come back.
    t->Apply();
    EXPECT_TRUE(t->ChangedRowsSince(t->version() - 1).empty()) << "nothing changed since the last Apply";
    std::vector<Color32> block(4, Color32{5, 5, 5, 5});
    t->SetPixels32(3, 8, 2, 2, block);  // half of it falls off the right edge
    t->Apply();
    rows = t->ChangedRowsSince(t->version() - 1);
    EXPECT_EQ(rows.first, 8);
    EXPECT_EQ(rows.count, 2);
    EXPECT_EQ(*t->GetPixel32(3, 9), Color32(5, 5, 5, 5));
}

// Runs keep distant changes apart where ChangedRowsSince gives one span. The first Apply covers
// rows 1 and 2, the second 9 and 10: two runs of 2 rows, against a single span of 10 from row 1 to
// row 10.
TEST_F(TextureTest, ChangedRowsComeInRunsAcrossMissedApplys) {
    Texture2D* t = Texture2D::Create(4, 12);
    t->Apply();
    const auto seen = t->version();
    std::vector<Texture2D::RowRange> runs;
    t->ChangedRowRunsSince(seen, runs);
    EXPECT_TRUE(runs.empty());

    t->SetPixel32(0, 1, {1, 1, 1, 1});
    t->FillRow32(2, 2, 9, {2, 2, 2, 2});  // runs past the right edge: clipped
    t->Apply();
    t->SetPixel32(3, 9, {3, 3, 3, 3});
    t->SetPixel32(3, 10, {3, 3, 3, 3});
    t->Apply();
    t->ChangedRowRunsSince(seen, runs);
    ASSERT_EQ(runs.size(), 2u) << "two Applys missed, two runs apart: rows 3..8 did not change";
    EXPECT_EQ(runs[0].first, 1);
    EXPECT_EQ(runs[0].count, 2);
    EXPECT_EQ(runs[1].first, 9);
    EXPECT_EQ(runs[1].count, 2);
    auto bounds = t->ChangedRowsSince(seen);
    EXPECT_EQ(bounds.first, 1);
    EXPECT_EQ(bounds.count, 10);
    EXPECT_EQ(*t->GetPixel32(3, 2), Color32(2, 2, 2, 2));
    EXPECT_EQ(*t->GetPixel32(1, 2), Color32(0, 0, 0, 0)) << "the run starts at its column";

    // The same vector is passed again and must be replaced, not added to: it held two runs before.
    t->ChangedRowRunsSince(t->version() - 1, runs);
    ASSERT_EQ(runs.size(), 1u) << "only the last Apply's rows";
    EXPECT_EQ(runs[0].first, 9);

    // Rows recorded for the old height mean nothing at the new one, so the next upload has to be
    // complete.
    t->Reinitialize(4, 5);
    t->Apply();
    t->ChangedRowRunsSince(t->version() - 1, runs);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].count, 5) << "a new size sends every row";
    EXPECT_TRUE(t->FillRow32(-100, 99, 3, {}));  // outside: nothing, no fault
}

// A refused size still gives a usable object, not null. It has no texel to clamp to, so reads
// return no value, and the log quotes the sizes as they were asked for.
TEST_F(TextureTest, BadSizesGiveAnEmptyTexture) {
    Texture2D* t = Texture2D::Create(-3, 100000, "huge");
    EXPECT_EQ(t->width(), 0);
    EXPECT_FALSE(t->GetPixel(0, 0).has_value());
    EXPECT_FALSE(t->GetPixelBilinear(0.5f, 0.5f).has_value());
    EXPECT_TRUE(h.Logged("Texture 'huge': size -3 x 100000 is not allowed; the texture is empty."));
}

// A block far outside the texture is clipped away whatever its position, even at the ends of
// the integer range (a brush dragged far off the picture).
TEST_F(TextureTest, BlocksFarOutsideAreClippedAway) {
    Texture2D* t = Quad();
    const std::vector<Color32> block(4, Color32{7, 7, 7, 7});
    // Adding the block width to INT32_MAX - 1 gives 2147483648, one more than a 32-bit int holds,
    // and INT32_MIN cannot be negated in that type. The last two cases lie just outside opposite
    // corners of the 2 x 2 texture.
    struct Case {
        int x, y;
    } cases[] = {{INT32_MAX - 1, 0}, {0, INT32_MAX - 1}, {INT32_MIN, 0}, {0, INT32_MIN}, {-2, -2}, {2, 2}};
    for (const auto& c : cases) {
        EXPECT_TRUE(t->SetPixels32(c.x, c.y, 2, 2, block)) << c.x << "," << c.y;
    }
    EXPECT_EQ(*t->GetPixel32(0, 0), Color32(0, 0, 0, 255));
    EXPECT_EQ(*t->GetPixel32(1, 1), Color32(0, 0, 255, 255));
    // Half on the texture: only that half is written.
    EXPECT_TRUE(t->SetPixels32(-1, -1, 2, 2, block));
    // Of the block's four pixels only its (1, 1) lands, on texel (0, 0); the neighbour checked
    // next stays white.
    EXPECT_EQ(*t->GetPixel32(0, 0), Color32(7, 7, 7, 7));
    EXPECT_EQ(*t->GetPixel32(1, 0), Color32(255, 255, 255, 255));
}

TEST_F(TextureTest, PngRoundTripKeepsRowZeroAtTheBottom) {
    Texture2D* t = Quad();
    // A partly transparent pixel shows that alpha survives and that the colour is not scaled by
    // it.
    t->SetPixel32(1, 1, {10, 20, 30, 40});
    std::vector<std::uint8_t> png = t->EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    // Byte 1 of the PNG signature is the letter P; the size check before it keeps the index in
    // range.
    EXPECT_EQ(png[1], 'P');
    auto file = std::filesystem::temp_directory_path() / ("pelomar-texture-" + std::to_string(::getpid()) + ".png");
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    Texture2D* back = Texture2D::LoadFromFile(file);
    // Deleted before the ASSERT, which would otherwise end the test with the file still there.
    std::filesystem::remove(file);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->width(), 2);
    EXPECT_EQ(*back->GetPixel32(0, 1), Color32(255, 0, 0, 255));
    EXPECT_EQ(*back->GetPixel32(1, 1), Color32(10, 20, 30, 40));
    EXPECT_EQ(*back->GetPixel32(0, 0), Color32(0, 0, 0, 255));
    // Damaged bytes leave a texture as it was.
    png.resize(png.size() / 2);
    // Half the file is cut off. The load must report failure, and the earlier size must remain.
    EXPECT_FALSE(back->LoadImage(png));
    EXPECT_EQ(back->width(), 2);
}

TEST_F(TextureTest, MissingPictureFileIsOneLineAndNoTexture) {
    EXPECT_EQ(Texture2D::LoadFromFile("/nonexistent/pelomar/x.png"), nullptr);
    EXPECT_TRUE(h.Logged(LogLevel::Error, "Picture file '/nonexistent/pelomar/x.png' not found."));
}

// The rectangle spans x 32 to 96 on a texture 64 wide, so its width is cut to 32. The uv values
// are fractions of the texture: 32/64 and 16/32, both 0.5. The pivot is taken from the clipped
// width, 0.5 * 32 = 16, not from the 64 asked for.
TEST_F(TextureTest, SpriteSharesItsTextureAndClipsItsRectangle) {
    Texture2D* t = Texture2D::Create(64, 32, "sheet");
    Sprite* s = Sprite::Create(t, Rect{32, 0, 64, 16}, {0.5f, 0});
    EXPECT_EQ(s->texture.get(), t);
    EXPECT_EQ(s->rect, Rect(32, 0, 32, 16));
    EXPECT_EQ(s->uvRect(), Rect(0.5f, 0, 0.5f, 0.5f));
    EXPECT_EQ(s->pivotPixels(), Vec2(16, 0));
    EXPECT_TRUE(h.Logged("Sprite 'sheet': its rectangle lies outside texture 'sheet' and was clipped to it."));
    // A destroyed texture is unset for the sprite too.
    Destroy(t);
    // The sprite is checked after one step following Destroy. From then on its reference reads as
    // unset, and uvRect gives an empty Rect as there is no texture size to divide by.
    h.Step(1.0 / 64);
    EXPECT_FALSE(s->texture);
    EXPECT_EQ(s->uvRect(), Rect());
}
