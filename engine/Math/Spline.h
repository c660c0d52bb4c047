#pragma once
#include <cstddef>
#include <vector>

#include "engine/Math/Vec2.h"

namespace engine {

// One knot of a spline: its position and its two handles, relative to the position. `tangentIn`
// points back toward the previous knot, `tangentOut` toward the next one.
struct BezierKnot {
    Vec2 position;
    Vec2 tangentIn;
    Vec2 tangentOut;

    constexpr BezierKnot() = default;
    constexpr explicit BezierKnot(Vec2 p, Vec2 in = {}, Vec2 out = {}) : position(p), tangentIn(in), tangentOut(out) {}
    constexpr bool operator==(const BezierKnot&) const = default;
};

// An open piecewise cubic Bezier path through its knots, in its own coordinates.
//
// Positions and tangents are taken at a normalised distance t: the fraction of the arc length
// from the first knot (t = 0 gives the first knot exactly, t = 1 the last one). A handle of zero
// length lies on the chord, a third of the way to the neighbouring knot, so a piece with both
// handles zero is straight and its tangent is never zero. The length table behind the arc-length
// lookups is rebuilt lazily, only after the knots changed; the lookups are const but not
// thread-safe (main thread only). A spline of one knot has length 0 and is that point.
class Spline {
public:
    Spline() = default;
    explicit Spline(std::vector<BezierKnot> knots) : knots_(std::move(knots)) {}

    std::size_t knotCount() const { return knots_.size(); }
    const BezierKnot& knot(std::size_t i) const { return knots_[i]; }
    const std::vector<BezierKnot>& knots() const { return knots_; }
    void Add(BezierKnot k);
    void SetKnot(std::size_t i, BezierKnot k);
    void SetKnots(std::vector<BezierKnot> knots);
    void Clear();

    // The arc length, in the spline's own units.
    float GetLength() const;
    Vec2 EvaluatePosition(float t) const;
    // The direction of travel at t (the curve's derivative for its piece, never zero on a piece of
    // positive length); (0, 0) for a spline without length.
    Vec2 EvaluateTangent(float t) const;
    void Evaluate(float t, Vec2& position, Vec2& tangent) const;

    // Samples per piece in the length table.
    static constexpr int kSamplesPerPiece = 32;

private:
    struct Piece {
        Vec2 p0, p1, p2, p3;
    };
    struct Sample {
        float distance;  // from the first knot
        float u;         // the piece's own parameter
    };
    Piece PieceAt(std::size_t i) const;
    void Rebuild() const;
    // The piece and its parameter at arc length s.
    void Locate(float s, std::size_t& piece, float& u) const;

    std::vector<BezierKnot> knots_;
    mutable bool dirty_ = true;
    mutable float length_ = 0;
    mutable std::vector<Piece> pieces_;
    mutable std::vector<Sample> table_;  // kSamplesPerPiece + 1 samples per piece
};

}  // namespace engine
