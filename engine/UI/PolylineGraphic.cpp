#include "engine/UI/PolylineGraphic.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Math/Mathf.h"
#include "engine/Math/Spline.h"

namespace engine {

namespace {

// The largest turn one triangle of a round corner or cap covers: fine enough that the rim stays
// within a few hundredths of a half width of the true circle.
constexpr float kRoundStep = Mathf::PI / 12.0f;
// Points closer than this to the previous one add nothing but a direction of no meaning.
constexpr float kSamePointSq = 1e-8f;
// Bends whose half-turn has at least this cosine (up to about 22 degrees) share one set of vertices
// on the bisector: their outer corner then lies at most 2 % of a half width beyond a round one.
constexpr float kSharedBend = 1.0f / 1.02f;

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

Vec2 LeftNormal(Vec2 d) { return {-d.y, d.x}; }

Vec2 Turn(Vec2 v, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

bool PolylineGraphic::SetPoints(std::span<const Vec2> points) {
    // Compared bit for bit, so a point that is not a number still equals itself.
    const auto same = [](Vec2 a, Vec2 b) { return std::memcmp(&a, &b, sizeof(Vec2)) == 0; };
    if (std::equal(points.begin(), points.end(), points_.begin(), points_.end(), same)) return false;
    points_.assign(points.begin(), points.end());
    SetVerticesDirty();
    return true;
}

bool PolylineGraphic::SetPointsFromSpline(const Spline& spline, float spacing) {
    scratch_.clear();
    const float length = spline.GetLength();
    if (length > 0 && std::isfinite(length)) {
        const float step = std::isfinite(spacing) && spacing > 0 ? spacing : 8.0f;
        const float wanted = std::ceil(length / step);
        const int pieces = wanted >= static_cast<float>(kMaxSplineSamples) ? kMaxSplineSamples
                                                                           : std::max(1, static_cast<int>(wanted));
        for (int i = 0; i <= pieces; ++i) {
            scratch_.push_back(spline.EvaluatePosition(static_cast<float>(i) / static_cast<float>(pieces)));
        }
    }
    return SetPoints(scratch_);
}

void PolylineGraphic::SetWidth(float width) {
    if (width == width_) return;
    width_ = width;
    SetVerticesDirty();
}

void PolylineGraphic::SetJoin(LineJoin join) {
    if (join == join_) return;
    join_ = join;
    SetVerticesDirty();
}

void PolylineGraphic::SetCap(LineCap cap) {
    if (cap == cap_) return;
    cap_ = cap;
    SetVerticesDirty();
}

void PolylineGraphic::SetMiterLimit(float limit) {
    if (limit == miterLimit_) return;
    miterLimit_ = limit;
    SetVerticesDirty();
}

void PolylineGraphic::CleanPoints() {
    clean_.clear();
    for (Vec2 p : points_) {
        if (!Finite(p)) continue;
        if (!clean_.empty() && (p - clean_.back()).sqrMagnitude() <= kSamePointSq) continue;
        clean_.push_back(p);
    }
}

PolylineGraphic::Triple PolylineGraphic::AddTriple(MeshBuilder& mb, Vec2 p, Vec2 offset, float u, Color32 c) {
    Triple t;
    t.left = mb.AddVert(p + offset, c, {u, 0});
    t.centre = mb.AddVert(p, c, {u, 0.5f});
    t.right = mb.AddVert(p - offset, c, {u, 1});
    return t;
}

void PolylineGraphic::Bridge(MeshBuilder& mb, const Triple& a, const Triple& b) {
    mb.AddTriangle(a.left, a.centre, b.centre);
    mb.AddTriangle(a.left, b.centre, b.left);
    mb.AddTriangle(a.centre, a.right, b.right);
    mb.AddTriangle(a.centre, b.right, b.centre);
}

void PolylineGraphic::AddFan(MeshBuilder& mb, std::uint32_t centre, std::uint32_t first, std::uint32_t last, Vec2 p,
                             Vec2 from, float angle, Vec2 normal, float u, Color32 c) const {
    const float h = width_ * 0.5f;
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(angle) / kRoundStep)));
    std::uint32_t previous = first;
    for (int j = 1; j <= steps; ++j) {
        std::uint32_t rim = last;
        if (j < steps) {
            const Vec2 dir = Turn(from, angle * static_cast<float>(j) / static_cast<float>(steps));
            rim = mb.AddVert(p + dir * h, c, {u, 0.5f - 0.5f * Vec2::Dot(dir, normal)});
        }
        mb.AddTriangle(centre, previous, rim);
        previous = rim;
    }
}

void PolylineGraphic::AddJoin(MeshBuilder& mb, const Triple& in, const Triple& out, Vec2 p, Vec2 d0, Vec2 d1,
                              float u, Color32 c) const {
    const float cross = d0.x * d1.y - d0.y * d1.x;
    // The gap opens on the outside of the turn: the right side on a left turn, and the rim turns
    // from the incoming piece's edge to the outgoing one's (a U-turn goes round by the right).
    const bool leftTurn = cross > 0;
    const float side = leftTurn ? -1.0f : 1.0f;
    const Vec2 n0 = LeftNormal(d0);
    const Vec2 o0 = n0 * side;
    const Vec2 o1 = LeftNormal(d1) * side;
    const std::uint32_t a = leftTurn ? in.right : in.left;
    const std::uint32_t b = leftTurn ? out.right : out.left;
    if (join_ == LineJoin::Round) {
        const float turn = std::acos(std::clamp(Vec2::Dot(d0, d1), -1.0f, 1.0f));
        AddFan(mb, in.centre, a, b, p, o0, leftTurn ? turn : -turn, n0, u, c);
        return;
    }
    const Vec2 sum = o0 + o1;
    const float sumLength = sum.magnitude();
    // The miter reaches 1 / cos(half the turn) half widths from the corner.
    const float reach = sumLength > 1e-6f ? 2.0f / sumLength : INFINITY;
    if (!(reach <= miterLimit_)) {
        mb.AddTriangle(in.centre, a, b);
        return;
    }
    const auto tip = mb.AddVert(p + sum * (reach / sumLength) * (width_ * 0.5f), c, {u, leftTurn ? 1.0f : 0.0f});
    mb.AddTriangle(in.centre, a, tip);
    mb.AddTriangle(in.centre, tip, b);
}

void PolylineGraphic::PopulateMesh(MeshBuilder& mb) {
    mb.Clear();
    CleanPoints();
    if (clean_.size() < 2 || !std::isfinite(width_) || width_ <= 0) return;
    const Color32 c = vertexColor().ToColor32();
    const float h = width_ * 0.5f;
    const float perUnit = 1.0f / width_;
    const std::size_t n = clean_.size();

    // The line is a strip of vertex triples (left edge, centre, right edge) that pieces share, so
    // there are no cracks between them. A gentle bend shares one triple set out along the bisector;
    // a sharper one ends the strip, fills the corner and starts it again from the same centre.
    Vec2 d = (clean_[1] - clean_[0]).normalized();
    Triple last = AddTriple(mb, clean_[0], LeftNormal(d) * h, 0, c);
    if (cap_ == LineCap::Round) {
        AddFan(mb, last.centre, last.left, last.right, clean_[0], LeftNormal(d), Mathf::PI, LeftNormal(d), 0, c);
    }
    float u = 0;
    for (std::size_t i = 1; i < n; ++i) {
        const Vec2 p = clean_[i];
        u += Vec2::Distance(clean_[i - 1], p) * perUnit;
        const Vec2 n0 = LeftNormal(d);
        if (i + 1 == n) {
            const Triple end = AddTriple(mb, p, n0 * h, u, c);
            Bridge(mb, last, end);
            if (cap_ == LineCap::Round) AddFan(mb, end.centre, end.right, end.left, p, -n0, Mathf::PI, n0, u, c);
            break;
        }
        const Vec2 next = (clean_[i + 1] - p).normalized();
        const Vec2 n1 = LeftNormal(next);
        const Vec2 bisector = (n0 + n1).normalized();
        const float cosHalf = Vec2::Dot(bisector, n0);
        if (cosHalf >= kSharedBend) {
            const Triple shared = AddTriple(mb, p, bisector * (h / cosHalf), u, c);
            Bridge(mb, last, shared);
            last = shared;
        } else {
            const Triple end = AddTriple(mb, p, n0 * h, u, c);
            Bridge(mb, last, end);
            last = AddTriple(mb, p, n1 * h, u, c);
            AddJoin(mb, end, last, p, d, next, u, c);
        }
        d = next;
    }
}

}  // namespace engine
