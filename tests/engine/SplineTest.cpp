#include <gtest/gtest.h>

#include <cmath>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/GameObject.h"
#include "engine/Math/Spline.h"
#include "engine/Core/SplineContainer.h"
#include "engine/Core/RectTransform.h"

using namespace engine;

namespace {

constexpr float kPi = 3.14159265358979f;
// The handle length that makes a cubic piece follow a quarter circle of radius 1.
constexpr float kQuarter = 0.5522847498f;

Spline QuarterCircle(float r) {
    // From (r, 0) counter-clockwise to (0, r) around the origin.
    return Spline({BezierKnot({r, 0}, {}, {0, kQuarter * r}), BezierKnot({0, r}, {kQuarter * r, 0}, {})});
}

Spline Straight(Vec2 a, Vec2 b) { return Spline({BezierKnot(a), BezierKnot(b)}); }

}  // namespace

TEST(Spline, StraightPieceLengthMidpointAndTangent) {
    Spline s = Straight({10, 20}, {40, 60});  // a 30-40-50 triangle
    EXPECT_NEAR(s.GetLength(), 50.0f, 1e-3f);
    Vec2 mid = s.EvaluatePosition(0.5f);
    EXPECT_NEAR(mid.x, 25.0f, 1e-3f);
    EXPECT_NEAR(mid.y, 40.0f, 1e-3f);
    // Handles of zero length lie on the chord: the tangent never vanishes, even at the ends.
    for (float t : {0.0f, 0.5f, 1.0f}) {
        Vec2 d = s.EvaluateTangent(t).normalized();
        EXPECT_NEAR(d.x, 0.6f, 1e-4f) << t;
        EXPECT_NEAR(d.y, 0.8f, 1e-4f) << t;
    }
}

TEST(Spline, QuarterCircleLengthAndMidpoint) {
    for (float r : {1.0f, 300.0f}) {
        Spline s = QuarterCircle(r);
        EXPECT_NEAR(s.GetLength() / r, kPi / 2, 1e-3f) << r;
        Vec2 mid = s.EvaluatePosition(0.5f) / r;
        EXPECT_NEAR(mid.x, std::sqrt(0.5f), 1e-3f) << r;
        EXPECT_NEAR(mid.y, std::sqrt(0.5f), 1e-3f) << r;
        // Heading at the midpoint is along the circle: perpendicular to the radius, counter-clockwise.
        Vec2 d = s.EvaluateTangent(0.5f).normalized();
        EXPECT_NEAR(d.x, -std::sqrt(0.5f), 1e-3f);
        EXPECT_NEAR(d.y, std::sqrt(0.5f), 1e-3f);
    }
}

TEST(Spline, EndsAreExactKnotsAndOutOfRangeClamps) {
    Spline s({BezierKnot({0.1f, 0.7f}, {}, {3.3f, 1.1f}), BezierKnot({5.3f, -2.9f}, {-1, 2}, {1, 1}),
              BezierKnot({9.7f, 4.1f}, {0.5f, -3}, {})});
    EXPECT_EQ(s.EvaluatePosition(0), Vec2(0.1f, 0.7f));
    EXPECT_EQ(s.EvaluatePosition(1), Vec2(9.7f, 4.1f));
    EXPECT_EQ(s.EvaluatePosition(-3), Vec2(0.1f, 0.7f));
    EXPECT_EQ(s.EvaluatePosition(7), Vec2(9.7f, 4.1f));
    EXPECT_EQ(s.EvaluatePosition(std::nanf("")), Vec2(0.1f, 0.7f));
}

TEST(Spline, EqualStepsOfTGiveEqualDistances) {
    // A lopsided S-curve: its parameter speed varies a lot, its arc length must not.
    Spline s({BezierKnot({0, 0}, {}, {200, 0}), BezierKnot({100, 100}, {-10, -60}, {10, 60}),
              BezierKnot({400, 150}, {-5, 0}, {})});
    const float length = s.GetLength();
    constexpr int kSteps = 100;
    const float expected = length / kSteps;
    Vec2 prev = s.EvaluatePosition(0);
    float walked = 0;
    for (int i = 1; i <= kSteps; ++i) {
        // Each step's distance along the curve, measured with fine chords.
        float step = 0;
        for (int j = 1; j <= 20; ++j) {
            Vec2 p = s.EvaluatePosition((static_cast<float>(i - 1) + static_cast<float>(j) / 20) / kSteps);
            step += Vec2::Distance(prev, p);
            prev = p;
        }
        walked += step;
        EXPECT_NEAR(step, expected, expected * 0.005f) << "step " << i;
    }
    EXPECT_NEAR(walked, length, length * 1e-3f);
}

TEST(Spline, LengthFollowsKnotChanges) {
    Spline s = Straight({0, 0}, {10, 0});
    EXPECT_NEAR(s.GetLength(), 10, 1e-4f);
    s.Add(BezierKnot({10, 5}));
    EXPECT_NEAR(s.GetLength(), 15, 1e-4f);
    s.SetKnot(2, BezierKnot({10, 20}));
    EXPECT_NEAR(s.GetLength(), 30, 1e-4f);
    EXPECT_EQ(s.EvaluatePosition(1), Vec2(10, 20));
    s.Clear();
    EXPECT_EQ(s.GetLength(), 0);
    EXPECT_EQ(s.EvaluatePosition(0.5f), Vec2(0, 0));
}

TEST(Spline, DegenerateSplines) {
    Spline one({BezierKnot({3, 4})});
    EXPECT_EQ(one.GetLength(), 0);
    EXPECT_EQ(one.EvaluatePosition(0.5f), Vec2(3, 4));
    EXPECT_EQ(one.EvaluateTangent(0.5f), Vec2(0, 0));
    // A repeated knot in the middle adds no length and does not stall the direction.
    Spline repeated({BezierKnot({0, 0}), BezierKnot({10, 0}), BezierKnot({10, 0}), BezierKnot({10, 10})});
    EXPECT_NEAR(repeated.GetLength(), 20, 1e-4f);
    Vec2 p = repeated.EvaluatePosition(0.5f);
    EXPECT_NEAR(p.x, 10, 1e-3f);
    EXPECT_NEAR(p.y, 0, 1e-3f);
    EXPECT_GT(repeated.EvaluateTangent(0.5f).magnitude(), 0);
    Vec2 end = repeated.EvaluateTangent(1).normalized();
    EXPECT_NEAR(end.y, 1, 1e-4f);
}

TEST(SplineContainer, TransformAppliesToPointsAndRotationOnlyToDirections) {
    engine::testing::Harness h(800, 600);
    GameObject* root = GameObject::Create("Path");
    auto* c = root->AddComponent<SplineContainer>();
    c->spline = Straight({0, 0}, {100, 0});
    RectTransform& t = root->transform();
    t.anchoredPosition = {50, 20};
    t.localRotation = 90;
    t.localScale = {2, 2, 1};
    ASSERT_NE(c->Spline(), nullptr);
    // Length stays in the spline's own units.
    EXPECT_NEAR(c->Spline()->GetLength(), 100, 1e-3f);
    Vec2 origin = t.TransformPoint({0, 0});
    Vec2 end = c->EvaluatePosition(1);
    EXPECT_NEAR(end.x - origin.x, 0, 1e-3f);
    EXPECT_NEAR(end.y - origin.y, 200, 1e-3f);  // scaled by 2, turned by 90 degrees
    Vec2 dir = c->EvaluateTangent(0.5f);
    Vec2 local = c->spline.EvaluateTangent(0.5f);
    EXPECT_NEAR(dir.magnitude(), local.magnitude(), 1e-3f) << "directions are not scaled";
    EXPECT_NEAR(dir.x, 0, 1e-3f);
    EXPECT_GT(dir.y, 0);
    c->spline.Clear();
    EXPECT_EQ(c->Spline(), nullptr);
}
