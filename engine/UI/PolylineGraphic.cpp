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
// Corners turning less than this (the sine of the turn) need no join.
constexpr float kStraight = 1e-5f;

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

void PolylineGraphic::AddPiece(MeshBuilder& mb, Vec2 a, Vec2 b, float ua, float ub, Color32 c) const {
    const float h = width_ * 0.5f;
    const Vec2 n = LeftNormal((b - a).normalized()) * h;
    const auto i = mb.AddVert(a + n, c, {ua, 0});
    mb.AddVert(a - n, c, {ua, 1});
    mb.AddVert(b - n, c, {ub, 1});
    mb.AddVert(b + n, c, {ub, 0});
    mb.AddTriangle(i, i + 1, i + 2);
    mb.AddTriangle(i + 2, i + 3, i);
}

void PolylineGraphic::AddFan(MeshBuilder& mb, Vec2 p, Vec2 from, float angle, Vec2 normal, float u,
                             Color32 c) const {
    const float h = width_ * 0.5f;
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(angle) / kRoundStep)));
    const auto centre = mb.AddVert(p, c, {u, 0.5f});
    for (int j = 0; j <= steps; ++j) {
        const Vec2 rim = Turn(from, angle * static_cast<float>(j) / static_cast<float>(steps));
        mb.AddVert(p + rim * h, c, {u, 0.5f - 0.5f * Vec2::Dot(rim, normal)});
        if (j > 0) {
            const auto k = static_cast<std::uint32_t>(mb.vertexCount() - 1);
            mb.AddTriangle(centre, k - 1, k);
        }
    }
}

void PolylineGraphic::AddJoin(MeshBuilder& mb, Vec2 p, Vec2 d0, Vec2 d1, float u, Color32 c) const {
    const float cross = d0.x * d1.y - d0.y * d1.x;
    const float dot = Vec2::Dot(d0, d1);
    if (std::fabs(cross) <= kStraight && dot > 0) return;
    // The gap opens on the outside of the turn: the right side on a left turn, and the rim turns
    // from the incoming piece's edge to the outgoing one's (a U-turn goes round by the right).
    const float side = cross > 0 ? -1.0f : 1.0f;
    const Vec2 n0 = LeftNormal(d0);
    const Vec2 o0 = n0 * side;
    const Vec2 o1 = LeftNormal(d1) * side;
    const float turn = std::acos(std::clamp(dot, -1.0f, 1.0f));
    if (join_ == LineJoin::Round) {
        AddFan(mb, p, o0, cross > 0 ? turn : -turn, n0, u, c);
        return;
    }
    const float h = width_ * 0.5f;
    const float vOut = side > 0 ? 0.0f : 1.0f;
    const Vec2 sum = o0 + o1;
    const float sumLength = sum.magnitude();
    // The miter reaches 1 / cos(half the turn) half widths from the corner.
    const float reach = sumLength > 1e-6f ? 2.0f / sumLength : INFINITY;
    const auto centre = mb.AddVert(p, c, {u, 0.5f});
    const auto a = mb.AddVert(p + o0 * h, c, {u, vOut});
    const auto b = mb.AddVert(p + o1 * h, c, {u, vOut});
    if (!(reach <= miterLimit_)) {
        mb.AddTriangle(centre, a, b);
        return;
    }
    const auto tip = mb.AddVert(p + sum * (reach / sumLength) * h, c, {u, vOut});
    mb.AddTriangle(centre, a, tip);
    mb.AddTriangle(centre, tip, b);
}

void PolylineGraphic::PopulateMesh(MeshBuilder& mb) {
    mb.Clear();
    CleanPoints();
    if (clean_.size() < 2 || !std::isfinite(width_) || width_ <= 0) return;
    const Color32 c = vertexColor().ToColor32();
    const float perUnit = 1.0f / width_;
    const std::size_t n = clean_.size();

    if (cap_ == LineCap::Round) {
        const Vec2 d = (clean_[1] - clean_[0]).normalized();
        AddFan(mb, clean_[0], LeftNormal(d), Mathf::PI, LeftNormal(d), 0, c);
    }
    float u = 0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const float next = u + Vec2::Distance(clean_[i], clean_[i + 1]) * perUnit;
        AddPiece(mb, clean_[i], clean_[i + 1], u, next, c);
        if (i + 2 < n) {
            AddJoin(mb, clean_[i + 1], (clean_[i + 1] - clean_[i]).normalized(),
                    (clean_[i + 2] - clean_[i + 1]).normalized(), next, c);
        }
        u = next;
    }
    if (cap_ == LineCap::Round) {
        const Vec2 d = (clean_[n - 1] - clean_[n - 2]).normalized();
        AddFan(mb, clean_[n - 1], -LeftNormal(d), Mathf::PI, LeftNormal(d), u, c);
    }
}

}  // namespace engine
