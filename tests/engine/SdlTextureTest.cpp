// Textures reach the renderer: row 0 at the bottom, only the rows an Apply changed are sent again,
// a destroyed or resized texture never leaves a stale copy behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Backends/Sdl/SdlApp.h"
#include "engine/Core/GameObject.h"
#include "engine/Media/Texture2D.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RawImage.h"
#include "engine/Core/RectTransform.h"
#include "tests/support/Offscreen.h"

using namespace engine;

namespace {

constexpr int kW = 320, kH = 240;
const Color32 kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0};

class SdlTextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        SdlAppOptions o = pelomar::testing::OffscreenWindow(kW, kH);
        ASSERT_TRUE(app.Open(o));
        texture = Texture2D::Create(4, 8, "Stripes");
        texture->filterMode = FilterMode::Point;
        texture->Fill(kRed);
        texture->Apply();
        GameObject* o2 = GameObject::Create("Picture", &h.canvas()->gameObject());
        o2->transform().Stretch();
        image = o2->AddComponent<RawImage>();
        image->SetTexture(texture);
    }

    Screenshot Draw() {
        app.RunFrames(1);
        return app.Capture();
    }

    // The centre pixel of the texture's row `row` (from the bottom), stretched over the screen.
    static Color32 Row(const Screenshot& s, int row) { return s.At(kW / 2, row * kH / 8 + kH / 16); }

    engine::testing::Harness h{kW, kH};
    SdlApp app;
    Texture2D* texture = nullptr;
    RawImage* image = nullptr;
};

TEST_F(SdlTextureTest, RowZeroIsTheBottom) {
    std::vector<Color32> row(4, kBlue);
    texture->SetPixels32(0, 0, 4, 1, row);
    texture->Apply();
    Screenshot s = Draw();
    EXPECT_EQ(Row(s, 0), kBlue);
    EXPECT_EQ(Row(s, 1), kRed);
    EXPECT_EQ(Row(s, 7), kRed);
}

TEST_F(SdlTextureTest, ApplySendsOnlyTheChangedRows) {
    Draw();
    std::uint64_t first = app.uploadedTextureRows();
    EXPECT_EQ(first, 8u);

    std::vector<Color32> row(4, kBlue);
    texture->SetPixels32(0, 2, 4, 1, row);
    texture->Apply();
    Screenshot s = Draw();
    EXPECT_EQ(app.uploadedTextureRows() - first, 1u);
    EXPECT_EQ(Row(s, 1), kRed);
    EXPECT_EQ(Row(s, 2), kBlue);
    EXPECT_EQ(Row(s, 3), kRed);

    // No Apply, no upload.
    Draw();
    EXPECT_EQ(app.uploadedTextureRows() - first, 1u);
}

TEST_F(SdlTextureTest, TwoAppliesBetweenFramesSendEverythingTheyChanged) {
    Draw();
    std::uint64_t first = app.uploadedTextureRows();
    std::vector<Color32> blue(4, kBlue), green(4, kGreen);
    texture->SetPixels32(0, 1, 4, 1, blue);
    texture->Apply();
    texture->SetPixels32(0, 6, 4, 1, green);
    texture->Apply();
    Screenshot s = Draw();
    EXPECT_EQ(Row(s, 1), kBlue) << "the first Apply's row is not lost";
    EXPECT_EQ(Row(s, 6), kGreen);
    EXPECT_GE(app.uploadedTextureRows() - first, 2u);
}

TEST_F(SdlTextureTest, ChangesFarApartSendOnlyTheirOwnRows) {
    Draw();
    std::uint64_t first = app.uploadedTextureRows();
    std::vector<Color32> blue(4, kBlue), green(4, kGreen);
    // Two strokes at both ends in one Apply, then two Applys before one frame.
    texture->SetPixels32(0, 0, 4, 1, blue);
    texture->SetPixels32(0, 7, 4, 1, green);
    texture->Apply();
    Screenshot s = Draw();
    EXPECT_EQ(app.uploadedTextureRows() - first, 2u) << "the six rows between them stay where they are";
    EXPECT_EQ(Row(s, 0), kBlue);
    EXPECT_EQ(Row(s, 7), kGreen);

    first = app.uploadedTextureRows();
    texture->SetPixels32(0, 2, 4, 1, green);
    texture->Apply();
    texture->SetPixels32(0, 5, 4, 1, blue);
    texture->Apply();
    s = Draw();
    EXPECT_EQ(app.uploadedTextureRows() - first, 2u) << "a copy two versions behind still takes only the changed rows";
    EXPECT_EQ(Row(s, 2), kGreen);
    EXPECT_EQ(Row(s, 5), kBlue);
    EXPECT_EQ(Row(s, 4), kRed);
}

TEST_F(SdlTextureTest, UnappliedChangesAreNotShown) {
    Draw();
    texture->Fill(kBlue);  // no Apply
    EXPECT_EQ(Row(Draw(), 4), kRed);
    texture->Apply();
    EXPECT_EQ(Row(Draw(), 4), kBlue);
}

TEST_F(SdlTextureTest, ResizedTextureIsMadeAgain) {
    Draw();
    texture->Reinitialize(2, 2);
    texture->Fill(kGreen);
    texture->Apply();
    Screenshot s = Draw();
    EXPECT_EQ(Row(s, 0), kGreen);
    EXPECT_EQ(Row(s, 7), kGreen);
}

TEST_F(SdlTextureTest, DestroyedTextureLeavesNoCopy) {
    Draw();
    EXPECT_EQ(app.textureCopies(), 1u);
    Destroy(texture);
    Draw();
    Draw();
    EXPECT_EQ(app.textureCopies(), 0u);
    // A new texture, perhaps at the same address, shows its own pixels.
    Texture2D* again = Texture2D::Create(4, 8, "Again");
    again->Fill(kBlue);
    again->Apply();
    image->SetTexture(again);
    EXPECT_EQ(Row(Draw(), 3), kBlue);
}

TEST_F(SdlTextureTest, PictureZoomedFarPastTheScreenShowsItsMiddle) {
    // Quarters of 32 x 32 texels, the picture 20 times the screen: the screen shows where they meet.
    texture->Reinitialize(64, 64);
    std::vector<Color32> quarters(64 * 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            quarters[static_cast<std::size_t>(y * 64 + x)] =
                y < 32 ? (x < 32 ? kRed : kGreen) : (x < 32 ? kBlue : Color32{255, 255, 255});
        }
    }
    texture->SetPixels32(quarters);
    texture->Apply();
    image->transform().anchorMin = image->transform().anchorMax = {0.5f, 0.5f};
    image->transform().sizeDelta = {kW * 20.0f, kH * 20.0f};
    Screenshot s = Draw();
    EXPECT_EQ(s.At(5, 5), kRed);
    EXPECT_EQ(s.At(kW - 5, 5), kGreen);
    EXPECT_EQ(s.At(5, kH - 5), kBlue);
    EXPECT_EQ(s.At(kW - 5, kH - 5), (Color32{255, 255, 255}));
    // Turned a little, it goes as triangles cut to the screen: drawn, never a crash. (The software
    // renderer places texture coordinates at whole texels, so how far off a hundredfold zoom lands
    // is not checked here.)
    image->transform().localRotation = 1;
    s = Draw();
    EXPECT_GT(s.CountDiffering(), 0u);
}

TEST_F(SdlTextureTest, WrapModeRepeatsOrMirrorsPastTheEdge) {
    // Two columns: red on the left, blue on the right; the uv rectangle spans two widths.
    texture->Reinitialize(2, 1);
    texture->SetPixels32(std::vector<Color32>{kRed, kBlue});
    texture->Apply();
    image->SetUvRect({0, 0, 2, 1});
    auto quarters = [&] {
        Screenshot s = Draw();
        std::vector<Color32> q;
        for (int i = 0; i < 4; ++i) q.push_back(s.At(kW * i / 4 + kW / 8, kH / 2));
        return q;
    };
    texture->wrapMode = TextureWrapMode::Repeat;
    EXPECT_EQ(quarters(), (std::vector<Color32>{kRed, kBlue, kRed, kBlue}));
    texture->wrapMode = TextureWrapMode::Mirror;
    EXPECT_EQ(quarters(), (std::vector<Color32>{kRed, kBlue, kBlue, kRed}));
    // Held at the edge: the picture still shows, never a hole.
    texture->wrapMode = TextureWrapMode::Clamp;
    for (Color32 c : quarters()) EXPECT_TRUE(c == kRed || c == kBlue);

    // Turned, the tiles turn with it (drawn as triangles). The software renderer's triangles map a
    // uv range onto one texel less than the texture has, so this texture is wide enough for that
    // not to matter: 32 red texels, then 32 blue.
    std::vector<Color32> halves(64, kRed);
    std::fill(halves.begin() + 32, halves.end(), kBlue);
    texture->Reinitialize(64, 1);
    texture->SetPixels32(halves);
    texture->Apply();
    texture->wrapMode = TextureWrapMode::Repeat;
    image->transform().anchorMin = image->transform().anchorMax = {0.5f, 0.5f};
    image->transform().sizeDelta = {static_cast<float>(kH), static_cast<float>(kW)};
    image->transform().localRotation = 90;
    // A quarter turn counter-clockwise: u runs up the screen, two tiles of red then blue.
    Screenshot s = Draw();
    EXPECT_EQ(s.At(kW / 2, kH / 8), kRed);
    EXPECT_EQ(s.At(kW / 2, kH * 3 / 8), kBlue);
    EXPECT_EQ(s.At(kW / 2, kH * 5 / 8), kRed);
    EXPECT_EQ(s.At(kW / 2, kH * 7 / 8), kBlue);
}

}  // namespace
