#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/GameObject.h"
#include "engine/Math/Spline.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/PolylineGraphic.h"
#include "engine/Core/RectTransform.h"

using namespace engine;

namespace {

// Counts its rebuilds, so a test can tell a rebuild from a mesh that happens to come out equal.
struct CountingLine : PolylineGraphic {
    int builds = 0;
    void PopulateMesh(MeshBuilder& mb) override {
        ++builds;
        PolylineGraphic::PopulateMesh(mb);
    }
};

float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0;
    const bool pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

// Whether any triangle of the mesh covers the point.
bool Covered(const MeshBuilder& mb, Vec2 p) {
    for (std::size_t i = 0; i + 2 < mb.indices.size(); i += 3) {
        if (InTriangle(p, mb.vertices[mb.indices[i]].position, mb.vertices[mb.indices[i + 1]].position,
                       mb.vertices[mb.indices[i + 2]].position)) {
            return true;
        }
    }
    return false;
}

float DistanceToPolyline(const std::vector<Vec2>& line, Vec2 p) {
    float best = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Vec2 a = line[i], ab = line[i + 1] - a;
        const float t = std::clamp(Vec2::Dot(p - a, ab) / ab.sqrMagnitude(), 0.0f, 1.0f);
        best = std::min(best, Vec2::Distance(p, a + ab * t));
    }
    return best;
}

class PolylineGraphicTest : public ::testing::Test {
protected:
    engine::testing::Harness h{800, 600};
    CountingLine* line = GameObject::Create("Road", &h.canvas()->gameObject())->AddComponent<CountingLine>();

    const MeshBuilder& Built() {
        line->Rebuild();
        return line->mesh();
    }
};

TEST_F(PolylineGraphicTest, StraightButtLineCoversExactlyItsBand) {
    const std::vector<Vec2> pts{{0, 0}, {100, 0}};
    line->SetPoints(pts);
    line->SetWidth(10);
    line->SetCap(LineCap::Butt);
    const MeshBuilder& mb = Built();
    EXPECT_EQ(mb.triangleCount(), 4u);
    struct Case {
        Vec2 p;
        bool covered;
    } cases[] = {
        {{50, 4.9f}, true}, {{50, -4.9f}, true}, {{0.1f, 0}, true},   {{99.9f, 0}, true},
        {{50, 5.1f}, false}, {{50, -5.1f}, false}, {{-0.1f, 0}, false}, {{100.1f, 0}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(Covered(mb, c.p), c.covered) << c.p.x << "," << c.p.y;
    // u runs along the line, one unit per width; v across it, 0 on the left.
    float maxU = 0;
    for (const auto& v : mb.vertices) maxU = std::max(maxU, v.uv0.x);
    EXPECT_FLOAT_EQ(maxU, 10.0f);
    EXPECT_EQ(mb.vertices[0].position, (Vec2{0, 5}));
    EXPECT_EQ(mb.vertices[0].uv0.y, 0.0f);
}

TEST_F(PolylineGraphicTest, RoundJoinsAndCapsCoverWhatLiesWithinHalfTheWidth) {
    // Left and right turns, a sharp one, a shallow one and a U-turn.
    const std::vector<Vec2> pts{{100, 100}, {300, 100}, {300, 300}, {150, 200}, {400, 180}, {400, 400}, {390, 150}};
    line->SetPoints(pts);
    line->SetWidth(40);
    line->SetJoin(LineJoin::Round);
    line->SetCap(LineCap::Round);
    const MeshBuilder& mb = Built();
    const float half = 20;
    int inside = 0, outside = 0;
    for (float x = 50; x <= 460; x += 3.7f) {
        for (float y = 50; y <= 460; y += 3.7f) {
            const float d = DistanceToPolyline(pts, {x, y});
            // The rim's chords come within cos(7.5 degrees) of the circle.
            if (d < half * 0.99f) {
                ++inside;
                ASSERT_TRUE(Covered(mb, {x, y})) << x << "," << y << " at " << d;
            } else if (d > half * 1.001f) {
                ++outside;
                ASSERT_FALSE(Covered(mb, {x, y})) << x << "," << y << " at " << d;
            }
        }
    }
    EXPECT_GT(inside, 500);
    EXPECT_GT(outside, 5000);
}

TEST_F(PolylineGraphicTest, MiterCornerReachesItsTipAndBevelsPastTheLimit) {
    // A left turn at (100, 0): the outside is at the bottom right, the miter tip at (105, -5).
    const std::vector<Vec2> pts{{0, 0}, {100, 0}, {100, 100}};
    line->SetPoints(pts);
    line->SetWidth(10);
    line->SetJoin(LineJoin::Miter);
    EXPECT_TRUE(Covered(Built(), {104.9f, -4.9f}));
    EXPECT_FALSE(Covered(Built(), {105.1f, -5.1f}));

    // A right angle's miter is sqrt(2) half widths long: a limit of 1.2 cuts it flat.
    line->SetMiterLimit(1.2f);
    EXPECT_FALSE(Covered(Built(), {104.5f, -4.5f}));
    EXPECT_TRUE(Covered(Built(), {102.0f, -2.0f}));
}

TEST_F(PolylineGraphicTest, UTurnStaysFiniteWithEitherJoin) {
    const std::vector<Vec2> pts{{0, 0}, {100, 0}, {0, 0}};
    line->SetPoints(pts);
    line->SetWidth(10);
    for (LineJoin join : {LineJoin::Miter, LineJoin::Round}) {
        line->SetJoin(join);
        const MeshBuilder& mb = Built();
        for (const auto& v : mb.vertices) {
            ASSERT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
            EXPECT_LE(Vec2::Distance(v.position, {100, 0}), 100 + 5.001f);
        }
        // The round join closes the turn like a cap; the miter one is bevelled flat at the corner.
        EXPECT_EQ(Covered(mb, {104.5f, 0}), join == LineJoin::Round);
    }
}

TEST_F(PolylineGraphicTest, RebuildsOnlyWhenSomethingChanged) {
    const std::vector<Vec2> pts{{0, 0}, {100, 0}, {100, 100}};
    EXPECT_TRUE(line->SetPoints(pts));
    h.Step(1.0 / 64);
    const int first = line->builds;
    EXPECT_GE(first, 1);

    // Equal values: no rebuild, frame after frame.
    EXPECT_FALSE(line->SetPoints(pts));
    line->SetWidth(line->width());
    line->SetJoin(line->join());
    line->SetCap(line->cap());
    line->SetMiterLimit(line->miterLimit());
    line->SetColor(line->color());
    for (int i = 0; i < 5; ++i) h.Step(1.0 / 64);
    EXPECT_EQ(line->builds, first);

    // Each real change rebuilds once.
    const std::vector<Vec2> moved{{0, 0}, {100, 0}, {100, 101}};
    EXPECT_TRUE(line->SetPoints(moved));
    h.Step(1.0 / 64);
    EXPECT_EQ(line->builds, first + 1);
    line->SetWidth(12);
    h.Step(1.0 / 64);
    EXPECT_EQ(line->builds, first + 2);
    line->SetColor(Color{1, 0, 0, 1});
    h.Step(1.0 / 64);
    EXPECT_EQ(line->builds, first + 3);
    EXPECT_EQ(line->mesh().vertices[0].color, (Color{1, 0, 0, 1}).ToColor32());
}

TEST_F(PolylineGraphicTest, GentleBendsShareTheirVerticesSoNoCrackOpensBetweenPieces) {
    // A quarter circle sampled every 8 units turns a few degrees at each point: the pieces share
    // one row of three vertices there (no seam for the renderer to leave open), and the band
    // still covers what lies within half the width.
    constexpr float k = 0.5522847498f * 200;
    Spline arc({BezierKnot({400, 100}, {}, {0, k}), BezierKnot({200, 300}, {k, 0}, {})});
    line->SetPointsFromSpline(arc, 8);
    line->SetWidth(40);
    const MeshBuilder& mb = Built();
    EXPECT_EQ(mb.vertexCount(), 3 * line->points().size());
    for (float a = 0.05f; a < 1.5f; a += 0.1f) {
        for (float r : {181.0f, 200.0f, 219.0f}) {
            EXPECT_TRUE(Covered(mb, Vec2{200, 100} + Vec2{std::cos(a), std::sin(a)} * r)) << a << " " << r;
        }
        EXPECT_FALSE(Covered(mb, Vec2{200, 100} + Vec2{std::cos(a), std::sin(a)} * 221.0f)) << a;
        EXPECT_FALSE(Covered(mb, Vec2{200, 100} + Vec2{std::cos(a), std::sin(a)} * 179.0f)) << a;
    }
}

TEST_F(PolylineGraphicTest, UnusablePointsAndWidthsDrawNothingOrAreLeftOut) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    line->SetWidth(10);
    line->SetCap(LineCap::Butt);

    // A bad point and a repeated one are left out: the same triangles as a clean line.
    const std::vector<Vec2> messy{{0, 0}, {nan, 3}, {0, 0}, {inf, 0}, {100, 0}, {100, 0}};
    line->SetPoints(messy);
    EXPECT_EQ(Built().triangleCount(), 4u);
    EXPECT_TRUE(Covered(Built(), {50, 0}));
    // The same points (not-a-number included) count as unchanged.
    EXPECT_FALSE(line->SetPoints(messy));

    struct Case {
        std::vector<Vec2> points;
        float width;
    } empty[] = {
        {{}, 10}, {{{5, 5}}, 10}, {{{5, 5}, {5, 5}}, 10}, {{{nan, 0}, {10, 0}}, 10},
        {{{0, 0}, {10, 0}}, 0}, {{{0, 0}, {10, 0}}, -4}, {{{0, 0}, {10, 0}}, nan},
    };
    for (const auto& c : empty) {
        line->SetPoints(c.points);
        line->SetWidth(c.width);
        line->SetCap(LineCap::Round);
        EXPECT_EQ(Built().vertexCount(), 0u) << c.points.size() << " points, width " << c.width;
    }
}

TEST_F(PolylineGraphicTest, SplineSamplesAtMostSpacingApartWithExactEnds) {
    Spline s({BezierKnot({10, 20}), BezierKnot({110, 20}, {}, {0, 60}), BezierKnot({200, 150})});
    EXPECT_TRUE(line->SetPointsFromSpline(s, 8));
    const auto& pts = line->points();
    ASSERT_GE(pts.size(), 3u);
    EXPECT_EQ(pts.front(), (Vec2{10, 20}));
    EXPECT_EQ(pts.back(), (Vec2{200, 150}));
    const std::size_t count = pts.size();
    EXPECT_EQ(static_cast<float>(count - 1), std::ceil(s.GetLength() / 8));
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) EXPECT_LE(Vec2::Distance(pts[i], pts[i + 1]), 8.0f);

    // Sampling the same spline again changes nothing.
    EXPECT_FALSE(line->SetPointsFromSpline(s, 8));

    // No length: no line. A spacing of no use falls back to 8; a tiny one is capped.
    EXPECT_TRUE(line->SetPointsFromSpline(Spline({BezierKnot({3, 3})}), 8));
    EXPECT_TRUE(line->points().empty());
    line->SetPointsFromSpline(s, 0);
    EXPECT_EQ(line->points().size(), count);
    line->SetPointsFromSpline(s, 1e-6f);
    EXPECT_EQ(line->points().size(), static_cast<std::size_t>(PolylineGraphic::kMaxSplineSamples + 1));
}

}  // namespace
