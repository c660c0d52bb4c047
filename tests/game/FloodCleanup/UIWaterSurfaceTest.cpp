#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "Scripts/MiniGames/FloodCleanup/UIWaterSurface.h"
#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/GameObject.h"
#include "engine/UI/Canvas.h"
#include "engine/Core/RectTransform.h"

using Pelomar::MiniGames::FloodCleanup::UIWaterSurface;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr double kDt = 1.0 / 64;

// The surface as the water's own rules describe it, in double precision: the reference the
// component is held to over the first frames after a splash.
struct ReferenceWater {
    int n;
    double b;
    double k = 0.02, d = 0.04, s = 0.25;
    int passes = 2;
    double amp = 4, speed = 2, wl = 0.6;
    double time = 0;
    std::vector<double> h, v, l, r;

    ReferenceWater(int columns, double baseline) : n(columns), b(baseline), h(n, baseline), v(n, 0), l(n, 0), r(n, 0) {}

    void Step(double dt) {
        time += static_cast<double>(static_cast<float>(dt) * static_cast<float>(speed));
        for (int i = 0; i < n; ++i) {
            double rest = b + amp * std::sin(time + wl * i);
            v[i] += -k * (h[i] - rest) - d * v[i];
            h[i] += v[i];
        }
        for (int p = 0; p < passes; ++p) {
            for (int j = 0; j < n; ++j) {
                if (j > 0) {
                    l[j] = s * (h[j] - h[j - 1]);
                    v[j - 1] += l[j];
                }
                if (j < n - 1) {
                    r[j] = s * (h[j] - h[j + 1]);
                    v[j + 1] += r[j];
                }
            }
            for (int j = 0; j < n; ++j) {
                if (j > 0) h[j - 1] += l[j];
                if (j < n - 1) h[j + 1] += r[j];
            }
        }
    }
};

class UIWaterSurfaceTest : public ::testing::Test {
protected:
    engine::testing::Harness h{1920, 1080};
    UIWaterSurface* water = nullptr;
    engine::RectTransform* rect = nullptr;

    // A water body 1000 wide and 400 high, centred on the screen (pivot in the middle).
    void Make(int columns = 60) {
        auto* go = engine::GameObject::Create("Water", &h.canvas()->gameObject());
        rect = &go->transform();
        rect->sizeDelta = {1000, 400};
        water = go->AddComponent<UIWaterSurface>();
        water->columns = columns;
    }

    // The world point above local x of the water.
    Vec3 AtLocalX(float x) const { return Vec3(rect->TransformPoint({x, 0})); }
    // Local x of column i of n.
    float ColumnX(int i, int n) const { return -500.0f + 1000.0f * static_cast<float>(i) / static_cast<float>(n - 1); }
    float SurfaceAt(int i, int n) { return water->SurfaceLocalYAtWorldPoint(AtLocalX(ColumnX(i, n))); }
    // Height above the bottom edge, from the built mesh's top vertex of column i.
    float MeshHeight(int i) const {
        return water->mesh().vertices[static_cast<std::size_t>(2 * i + 1)].position.y - rect->rect().yMin();
    }
    void Calm() {
        water->ambientHeight = 0;
        water->spread = 0;
    }
};

}  // namespace

TEST_F(UIWaterSurfaceTest, ColumnCountsGiveTheMesh) {
    struct Case {
        int columns;
        std::size_t vertices, triangles;
    };
    const Case cases[] = {{60, 122, 120}, {1, 4, 2}, {0, 4, 2}, {-7, 4, 2}, {200, 402, 400},
                          // Scene data beyond the editor's range: capped at 200, no overflow.
                          {201, 402, 400}, {INT_MAX, 402, 400}, {INT_MIN, 4, 2}};
    Make();
    for (const Case& c : cases) {
        water->columns = c.columns;
        h.Step(kDt);
        EXPECT_EQ(water->mesh().vertexCount(), c.vertices) << "columns " << c.columns;
        EXPECT_EQ(water->mesh().triangleCount(), c.triangles) << "columns " << c.columns;
    }
}

TEST_F(UIWaterSurfaceTest, MeshSpansTheRectangleWithTintedGradientAndStretchedTexture) {
    Make(4);
    Calm();
    water->SetColor({1, 0.5f, 1, 1});
    h.Step(kDt);
    const auto& vs = water->mesh().vertices;
    ASSERT_EQ(vs.size(), 10u);
    const float b = 0.15f * 400;
    for (int i = 0; i < 5; ++i) {
        const auto& bottom = vs[static_cast<std::size_t>(2 * i)];
        const auto& top = vs[static_cast<std::size_t>(2 * i + 1)];
        const float t = static_cast<float>(i) / 4;
        EXPECT_FLOAT_EQ(bottom.position.x, -500 + 1000 * t);
        EXPECT_FLOAT_EQ(bottom.position.y, -200);
        EXPECT_NEAR(top.position.y, -200 + b, 1e-4);
        EXPECT_EQ(bottom.uv0, (Vec2{t, 0}));
        EXPECT_EQ(top.uv0, (Vec2{t, 1}));
        EXPECT_EQ(bottom.color, (engine::Color{0, 0.35f * 0.5f, 0.85f, 0.95f}).ToColor32());
        EXPECT_EQ(top.color, (engine::Color{0.25f, 0.65f * 0.5f, 1, 0.85f}).ToColor32());
    }
    const auto& ix = water->mesh().indices;
    ASSERT_EQ(ix.size(), 24u);
    EXPECT_EQ((std::vector<std::uint32_t>(ix.begin(), ix.begin() + 6)), (std::vector<std::uint32_t>{0, 1, 3, 0, 3, 2}));
    EXPECT_EQ((std::vector<std::uint32_t>(ix.end() - 6, ix.end())), (std::vector<std::uint32_t>{6, 7, 9, 6, 9, 8}));
    EXPECT_EQ(water->mainTexture(), nullptr);  // plain white: the vertex colours give the gradient
}

TEST_F(UIWaterSurfaceTest, PointsMapToColumnsRoundingHalvesToEven) {
    // 10 segments over 1000 units: column i at x = -500 + 100 i.
    struct Case {
        float localX;
        int column;
    };
    const Case cases[] = {{-250, 2},   // u x 10 = 2.5
                          {-150, 4},   // 3.5
                          {-260, 2},  {-240, 3}, {-5000, 0}, {5000, 10}, {500, 10}, {-500, 0}};
    for (const Case& c : cases) {
        Make(10);
        Calm();
        water->SplashAtWorldPoint(AtLocalX(c.localX), 90);
        h.Step(kDt);
        for (int i = 0; i <= 10; ++i) {
            const float expected = i == c.column ? 60 - 86.4f : 60;
            EXPECT_NEAR(MeshHeight(i), expected, 1e-3) << "x " << c.localX << " column " << i;
        }
        engine::Destroy(&water->gameObject());
        h.Step(kDt);
    }
}

TEST_F(UIWaterSurfaceTest, SplashAtRestGivesTheSpringStepExactly) {
    Make(60);
    Calm();
    h.Step(kDt);
    water->Splash(30, 90);
    h.Step(kDt);
    // velocity = -90 - 0.04 x (-90) = -86.4, height = b - 86.4
    EXPECT_NEAR(SurfaceAt(30, 61), -200 + 60 - 86.4f, 1e-3);
    EXPECT_NEAR(SurfaceAt(29, 61), -140, 1e-4);
    EXPECT_NEAR(SurfaceAt(31, 61), -140, 1e-4);
}

TEST_F(UIWaterSurfaceTest, OneSpreadPassHandsAQuarterOfTheDipToEachNeighbour) {
    Make(60);
    Calm();
    water->spread = 0.25f;
    water->spreadPasses = 1;
    water->Splash(30, 90);
    h.Step(kDt);
    EXPECT_NEAR(MeshHeight(30), 60 - 43.2f, 1e-3);
    EXPECT_NEAR(MeshHeight(29), 60 - 21.6f, 1e-3);
    EXPECT_NEAR(MeshHeight(31), 60 - 21.6f, 1e-3);
    EXPECT_NEAR(MeshHeight(28), 60, 1e-4);
    // Next frame: velocity -43.2 at the centre, pulled back by the spring: -0.02 x (-43.2) + 0.96 x (-43.2).
    water->spread = 0;
    h.Step(kDt);
    EXPECT_NEAR(MeshHeight(30), 60 - 43.2f - 40.608f, 1e-3);
}

TEST_F(UIWaterSurfaceTest, FirstFramesAfterOneSplashAtDefaultsFollowTheRules) {
    Make();  // every setting at its default
    const double b = 0.15 * 400;
    ReferenceWater ref(61, b);
    water->Splash(20, 90);
    ref.v[20] -= 90;
    for (int frame = 1; frame <= 12; ++frame) {
        h.Step(kDt);
        ref.Step(kDt);
        for (int i = 0; i < 61; ++i) {
            ASSERT_NEAR(MeshHeight(i), ref.h[static_cast<std::size_t>(i)], 2e-3) << "frame " << frame << " column " << i;
        }
    }
    // The dip has spread both ways and is on its way back up.
    EXPECT_LT(ref.h[20], b);
    EXPECT_LT(ref.h[15], b + 4);
}

TEST_F(UIWaterSurfaceTest, SplashOutsideTheColumnsChangesNothing) {
    Make(60);
    Calm();
    water->Splash(-1, 90);
    water->Splash(61, 90);
    h.Step(kDt);
    for (int i = 0; i < 61; ++i) ASSERT_NEAR(MeshHeight(i), 60, 1e-4);
}

TEST_F(UIWaterSurfaceTest, FillLevelIsClampedWhereverItIsRead) {
    Make();
    EXPECT_FLOAT_EQ(water->BaselineSurfaceLocalY(), -140);  // height 400, pivot centre, 0.15
    water->fillLevel = 1.2f;
    EXPECT_FLOAT_EQ(water->BaselineSurfaceLocalY(), 200);
    water->SetFillLevel(-0.5f);
    EXPECT_FLOAT_EQ(water->FillLevel(), 0);
    water->SetFillLevel(0.75f);
    EXPECT_FLOAT_EQ(water->FillLevel(), 0.75f);
    water->fillLevel = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FLOAT_EQ(water->BaselineSurfaceLocalY(), -200);
}

TEST_F(UIWaterSurfaceTest, RaisingTheFillLevelRisesOverFramesAndOvershoots) {
    Make(20);
    Calm();
    h.Step(kDt);
    water->fillLevel = 0.5f;
    h.Step(kDt);
    EXPECT_LT(MeshHeight(10), 70);  // 0.02 of the 140 gap: no jump
    float highest = 0;
    for (int f = 0; f < 200; ++f) {
        h.Step(kDt);
        highest = std::max(highest, MeshHeight(10));
    }
    EXPECT_GT(highest, 200);  // past the new rest height of 200
    for (int f = 0; f < 2000; ++f) h.Step(kDt);
    EXPECT_NEAR(MeshHeight(10), 200, 0.5);
}

TEST_F(UIWaterSurfaceTest, ChangingColumnsFlattensTheSurface) {
    Make(10);
    Calm();
    water->Splash(5, 90);
    h.Step(kDt);
    water->columns = 12;
    h.Step(kDt);
    for (int i = 0; i <= 12; ++i) ASSERT_NEAR(MeshHeight(i), 60, 1e-4);
}

TEST_F(UIWaterSurfaceTest, WorldQueriesFollowTheMovedAndScaledBody) {
    Make(10);
    Calm();
    rect->anchoredPosition = {100, -300};
    rect->localScale = {2, 2, 1};
    h.Step(kDt);
    water->Splash(0, 90);
    h.Step(kDt);
    // Screen centre (960, 540); the body's centre at (1060, 240); local y scales by 2.
    EXPECT_NEAR(water->SurfaceWorldYAtWorldPoint({-5000, 0, 0}), 240 + 2 * (-200 + 60 - 86.4f), 1e-2);
    EXPECT_NEAR(water->SurfaceWorldYAtWorldPoint({1060, 0, 0}), 240 + 2 * (-140.0f), 1e-2);
    EXPECT_NEAR(water->SurfaceLocalYAtWorldPoint({1060, 900, 0}), -140, 1e-3);
    EXPECT_FLOAT_EQ(water->BaselineSurfaceLocalY(), -140);
}

TEST_F(UIWaterSurfaceTest, ZeroWidthMapsEveryPointToTheFirstColumn) {
    Make(10);
    Calm();
    rect->sizeDelta = {0, 400};
    water->SplashAtWorldPoint({5000, 0, 0}, 90);
    h.Step(kDt);
    EXPECT_NEAR(MeshHeight(0), 60 - 86.4f, 1e-3);
    EXPECT_NEAR(MeshHeight(10), 60, 1e-4);
}

// The scheme as written runs away for a spread above about 0.33 with an odd number of passes
// (and for pulls or damping outside 0..1). The surface holds its parameters inside the stable
// range, so the same splash dies away instead.
TEST_F(UIWaterSurfaceTest, SettingsThatWouldDivergeStayBounded) {
    struct Case {
        float spread;
        int passes;
        float spring, damping;
    };
    const Case cases[] = {{0.45f, 1, 0.02f, 0.04f}, {0.5f, 1, 0.02f, 0.04f}, {0.5f, 3, 0.02f, 0.04f},
                          {0.48f, 3, 0.02f, 0.04f}, {0.9f, 2, 0.02f, 0.04f}, {0.25f, 2, -0.5f, 0.04f},
                          {0.25f, 2, 0.02f, 2.5f},  {0.25f, 2, 0.02f, -0.3f}, {0.25f, 2, 7.0f, 0.04f}};
    for (const Case& c : cases) {
        // The unguarded rules really do diverge for the first few cases.
        if (c.spring == 0.02f && c.damping == 0.04f && c.spread <= 0.5f) {
            ReferenceWater raw(61, 60);
            raw.s = c.spread;
            raw.passes = c.passes;
            raw.amp = 0;
            raw.v[30] = -90;
            for (int f = 0; f < 3000; ++f) raw.Step(kDt);
            EXPECT_FALSE(std::fabs(raw.h[30] - 60) < 1e6) << "spread " << c.spread << " passes " << c.passes;
        }

        Make(60);
        water->spread = c.spread;
        water->spreadPasses = c.passes;
        water->springConstant = c.spring;
        water->damping = c.damping;
        water->Splash(30, 90);
        for (int f = 0; f < 3000; ++f) h.Step(kDt);
        for (int i = 0; i <= 60; ++i) {
            ASSERT_TRUE(std::isfinite(MeshHeight(i)));
            ASSERT_LT(std::fabs(MeshHeight(i) - 60), 100)
                << "spread " << c.spread << " passes " << c.passes << " spring " << c.spring << " damping "
                << c.damping << " column " << i;
        }
        engine::Destroy(&water->gameObject());
        h.Step(kDt);
    }
}

TEST_F(UIWaterSurfaceTest, NonFiniteSplashResetsTheSurfaceFlat) {
    Make(20);
    Calm();
    water->Splash(3, 40);
    water->Splash(10, std::numeric_limits<float>::infinity());
    h.Step(kDt);
    for (int i = 0; i <= 20; ++i) ASSERT_NEAR(MeshHeight(i), 60, 1e-4) << i;
    water->SplashAtWorldPoint({std::numeric_limits<float>::quiet_NaN(), 0, 0}, std::numeric_limits<float>::quiet_NaN());
    h.Step(kDt);
    h.Step(kDt);
    for (int i = 0; i <= 20; ++i) ASSERT_NEAR(MeshHeight(i), 60, 1e-4) << i;
    // And the water goes on moving normally afterwards.
    water->Splash(5, 90);
    h.Step(kDt);
    EXPECT_NEAR(MeshHeight(5), 60 - 86.4f, 1e-3);
}

// Inside the stable range the guard leaves the settings alone: odd numbers of passes with a
// spread below the bound, and even numbers up to 0.5, follow the rules exactly.
TEST_F(UIWaterSurfaceTest, StableSettingsAreUsedAsTheyAre) {
    struct Case {
        float spread;
        int passes;
    };
    const Case cases[] = {{0.25f, 1}, {0.3f, 1}, {0.33f, 1}, {0.4f, 3}, {0.45f, 5}, {0.5f, 2}, {0.5f, 4}, {0.5f, 8}};
    for (const Case& c : cases) {
        Make(60);
        water->spread = c.spread;
        water->spreadPasses = c.passes;
        ReferenceWater ref(61, 60);
        ref.s = c.spread;
        ref.passes = c.passes;
        water->Splash(30, 90);
        ref.v[30] -= 90;
        for (int frame = 1; frame <= 40; ++frame) {
            h.Step(kDt);
            ref.Step(kDt);
            for (int i = 0; i <= 60; ++i) {
                ASSERT_NEAR(MeshHeight(i), ref.h[static_cast<std::size_t>(i)], 5e-3)
                    << "spread " << c.spread << " passes " << c.passes << " frame " << frame << " column " << i;
            }
        }
        engine::Destroy(&water->gameObject());
        h.Step(kDt);
    }
}
