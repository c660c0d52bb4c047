/*
 * Turns knots into cubic Bezier pieces and answers position and tangent queries by fraction of the
 * total length. Edits set the dirty flag, and the next GetLength or Evaluate rebuilds the pieces,
 * the distance table and the length together. Evaluate scales t to a distance, Locate turns that
 * into a piece and its parameter, and the cubic and its derivative give the result. Locate does
 * not check the flag itself, so it must run after the rebuild and with at least one piece.
 */
#include "engine/Math/Spline.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Double precision counterpart of Vec2, used so that the length sums and the Newton steps lose
// less to rounding.
struct D2 {
    double x, y;
};

// The weights sum to 3 at each u. When both handles are zero, the three control point differences
// are each a third of the chord, so the result is the chord itself: constant speed along a
// straight piece.
D2 Derivative(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, double u) {
    const double v = 1.0 - u;
    const double a = 3.0 * v * v, b = 6.0 * v * u, c = 3.0 * u * u;
    return {a * (p1.x - p0.x) + b * (p2.x - p1.x) + c * (p3.x - p2.x), a * (p1.y - p0.y) + b * (p2.y - p1.y) + c * (p3.y - p2.y)};
}

// Gauss-Legendre, five points: exact for the speed of a cubic to far below what the tests ask.
double ArcLength(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, double u0, double u1) {
    static constexpr double kX[5] = {0.0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640, 0.9061798459386640};
    static constexpr double kW[5] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665, 0.2369268850561891,
                                     0.2369268850561891};
    // The nodes lie in [-1, 1], so they are scaled and shifted into [u0, u1]. The weights sum to
    // 2, the width of that interval, which is why the sum is multiplied by half at the end.
    const double half = 0.5 * (u1 - u0), mid = 0.5 * (u1 + u0);
    double sum = 0;
    for (int i = 0; i < 5; ++i) {
        D2 d = Derivative(p0, p1, p2, p3, mid + half * kX[i]);
        sum += kW[i] * std::sqrt(d.x * d.x + d.y * d.y);
    }
    return sum * half;
}
}  // namespace

void Spline::Add(BezierKnot k) {
    knots_.push_back(k);
    dirty_ = true;
}

void Spline::SetKnot(std::size_t i, BezierKnot k) {
    // An index past the end is ignored without a message.
    if (i >= knots_.size()) return;
    // Writing an equal knot keeps the table, so setting unchanged knots repeatedly costs no
    // rebuild.
    if (knots_[i] == k) return;
    knots_[i] = k;
    dirty_ = true;
}

void Spline::SetKnots(std::vector<BezierKnot> knots) {
    knots_ = std::move(knots);
    dirty_ = true;
}

void Spline::Clear() {
    knots_.clear();
    dirty_ = true;
}

// Needs i + 1 to be a valid knot. Handles are offsets from their own knot, so they are added to
// its position to get the control points.
Spline::Piece Spline::PieceAt(std::size_t i) const {
    const BezierKnot& a = knots_[i];
    const BezierKnot& b = knots_[i + 1];
    const Vec2 chord = b.position - a.position;
    Piece p;
    p.p0 = a.position;
    p.p3 = b.position;
    p.p1 = a.position + (a.tangentOut == Vec2{} ? chord / 3.0f : a.tangentOut);
    // Divided by -3 because this handle points back: knots at x = 0 and x = 9 with zero handles
    // get control points at x = 3 and x = 6.
    p.p2 = b.position + (b.tangentIn == Vec2{} ? chord / -3.0f : b.tangentIn);
    return p;
}

void Spline::Rebuild() const {
    dirty_ = false;
    pieces_.clear();
    table_.clear();
    length_ = 0;
    if (knots_.size() < 2) return;
    const std::size_t n = knots_.size() - 1;
    pieces_.reserve(n);
    table_.reserve(n * (kSamplesPerPiece + 1));
    // Summed in double and narrowed only when stored, so rounding does not build up over many
    // samples.
    double total = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Piece p = PieceAt(i);
        pieces_.push_back(p);
        // Each piece opens with its own row at u = 0, repeating the distance that closed the
        // previous piece. Locate relies on this fixed row size to find a piece by multiplication.
        table_.push_back({static_cast<float>(total), 0.0f});
        for (int j = 1; j <= kSamplesPerPiece; ++j) {
            const double u0 = static_cast<double>(j - 1) / kSamplesPerPiece, u1 = static_cast<double>(j) / kSamplesPerPiece;
            total += ArcLength(p.p0, p.p1, p.p2, p.p3, u0, u1);
            table_.push_back({static_cast<float>(total), static_cast<float>(u1)});
        }
    }
    length_ = static_cast<float>(total);
}

float Spline::GetLength() const {
    if (dirty_) Rebuild();
    return length_;
}

void Spline::Locate(float s, std::size_t& piece, float& u) const {
    // Piece i starts at table index i * kRow; with 32 samples per piece, piece 2 starts at 66.
    constexpr std::size_t kRow = kSamplesPerPiece + 1;
    const std::size_t n = pieces_.size();
    // The last piece that starts at or before s.
    std::size_t lo = 0, hi = n;
    // Keeps the answer in [lo, hi), and stops when one piece is left.
    while (hi - lo > 1) {
        std::size_t mid = (lo + hi) / 2;
        if (table_[mid * kRow].distance <= s) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    // A piece of no length has no direction: go back to one that has.
    while (lo > 0 && table_[lo * kRow + kSamplesPerPiece].distance <= table_[lo * kRow].distance) --lo;
    piece = lo;
    const Sample* row = &table_[lo * kRow];
    // Settles both ends of the piece here, so the search below only sees distances strictly inside
    // it.
    if (s <= row[0].distance) {
        u = 0;
        return;
    }
    if (s >= row[kSamplesPerPiece].distance) {
        u = 1;
        return;
    }
    std::size_t a = 0, b = kSamplesPerPiece;
    // Halves the 32 intervals five times, until a and b are neighbours with s between their
    // distances.
    while (b - a > 1) {
        std::size_t mid = (a + b) / 2;
        if (row[mid].distance <= s) {
            a = mid;
        } else {
            b = mid;
        }
    }
    const float span = row[b].distance - row[a].distance;
    // Linear interpolation between the two samples gives the starting guess; a span of zero would
    // divide by zero, so it falls back to the lower sample.
    const float f = span > 0 ? (s - row[a].distance) / span : 0.0f;
    double guess = row[a].u + (row[b].u - row[a].u) * f;
    // Two Newton steps on the arc length from the sample before: exact where the speed changes fast.
    const Piece& p = pieces_[lo];
    const double ua = row[a].u, ub = row[b].u;
    for (int k = 0; k < 2; ++k) {
        // The error is the distance reached at the guess minus the wanted one. Dividing it by the
        // speed, which is distance per unit of u, turns it into a correction of u.
        const double err = row[a].distance + ArcLength(p.p0, p.p1, p.p2, p.p3, ua, guess) - s;
        const D2 d = Derivative(p.p0, p.p1, p.p2, p.p3, guess);
        const double speed = std::sqrt(d.x * d.x + d.y * d.y);
        // Near a standstill the division would blow up, so the current guess stands.
        if (speed < 1e-9) break;
        // The clamp keeps a step from leaving the interval known to hold s.
        guess = std::clamp(guess - err / speed, ua, ub);
    }
    u = static_cast<float>(guess);
}

void Spline::Evaluate(float t, Vec2& position, Vec2& tangent) const {
    if (dirty_) Rebuild();
    if (knots_.empty()) {
        position = {};
        tangent = {};
        return;
    }
    // Covers a single knot as well as several knots whose pieces have no length; there is no
    // direction to report.
    if (pieces_.empty() || length_ <= 0) {
        position = knots_.front().position;
        tangent = {};
        return;
    }
    if (!(t > 0)) t = 0;  // NaN too
    if (t > 1) t = 1;
    std::size_t i;
    float u;
    Locate(t * length_, i, u);
    const Piece& p = pieces_[i];
    // The end positions are copied from the knots, so they are exact whatever rounding Locate and
    // the cubic bring. The tangent still comes from the located piece.
    if (t == 0) {
        position = knots_.front().position;
    } else if (t == 1) {
        position = knots_.back().position;
    } else {
        const float v = 1 - u;
        const float a = v * v * v, b = 3 * v * v * u, c = 3 * v * u * u, d = u * u * u;
        position = {a * p.p0.x + b * p.p1.x + c * p.p2.x + d * p.p3.x, a * p.p0.y + b * p.p1.y + c * p.p2.y + d * p.p3.y};
    }
    D2 der = Derivative(p.p0, p.p1, p.p2, p.p3, u);
    tangent = {static_cast<float>(der.x), static_cast<float>(der.y)};
}

Vec2 Spline::EvaluatePosition(float t) const {
    Vec2 p, d;
    Evaluate(t, p, d);
    return p;
}

Vec2 Spline::EvaluateTangent(float t) const {
    Vec2 p, d;
    Evaluate(t, p, d);
    return d;
}

}  // namespace engine
