// Textures reach the renderer: row 0 at the bottom, only the rows an Apply changed are sent again,
// a destroyed or resized texture never leaves a stale copy behind.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Backends/Sdl/SdlApp.h"
#include "engine/Core/GameObject.h"
#include "engine/Media/Texture2D.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RawImage.h"
#include "engine/UI/RectTransform.h"

using namespace engine;

namespace {

constexpr int kW = 320, kH = 240;
const Color32 kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0};

class SdlTextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        SdlAppOptions o;
        o.headless = true;
        o.width = kW;
        o.height = kH;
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

}  // namespace
