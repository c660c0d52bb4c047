#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Math/Vec2.h"
#include "engine/UI/MeshGraphic.h"

namespace engine {

class Spline;

// How two pieces of a stroked line meet at a corner.
enum class LineJoin {
    // A pointed corner; one sharper than the miter limit is cut flat (bevelled).
    Miter,
    // A rounded corner: a fan around the corner point.
    Round,
};

// How the two ends of a stroked line look.
enum class LineCap {
    // Cut square at the end point.
    Butt,
    // A half disc around the end point.
    Round,
};

// A line through a list of points, stroked with a width, its corners joined: roads, paths, drawn
// routes. The points are in this graphic's local space, so a graphic on the object of a
// `SplineContainer` draws that container's spline when filled with `SetPointsFromSpline`.
//
// The mesh is rebuilt only when the points, the width, the join, the cap or the colour change
// (setting an equal value dirties nothing), and a rebuild reuses its buffers, so a steady frame
// allocates nothing. Pieces overlap at the inside of corners: draw it opaque (a see-through colour
// shows the overlaps darker). Points that are not finite and points repeating the previous one are
// left out; fewer than two points left draw nothing.
class PolylineGraphic : public MeshGraphic {
public:
    const std::vector<Vec2>& points() const { return points_; }
    // Takes a copy of the points; returns whether they differ from the ones held (only then is the
    // mesh rebuilt).
    bool SetPoints(std::span<const Vec2> points);
    // Samples the spline (in its own coordinates) at equal steps of its length, at most `spacing`
    // apart and at most kMaxSplineSamples pieces, both ends included. A spline without length
    // gives no line. Returns whether the points changed.
    bool SetPointsFromSpline(const Spline& spline, float spacing = 8.0f);

    float width() const { return width_; }
    // The full width of the stroke in local units; zero, negative or not finite draws nothing.
    void SetWidth(float width);
    LineJoin join() const { return join_; }
    void SetJoin(LineJoin join);
    LineCap cap() const { return cap_; }
    void SetCap(LineCap cap);
    float miterLimit() const { return miterLimit_; }
    // The longest miter, in half widths from the corner point, before a corner is bevelled.
    void SetMiterLimit(float limit);

    static constexpr int kMaxSplineSamples = 4096;

protected:
    // Vertex uv: u runs along the line, one unit per width; v across it, 0 on the left edge (seen
    // along the line), 1 on the right.
    void PopulateMesh(MeshBuilder& mb) override;

private:
    // The vertices across the line at one point: its left edge, the point, its right edge.
    struct Triple {
        std::uint32_t left, centre, right;
    };
    void CleanPoints();
    static Triple AddTriple(MeshBuilder& mb, Vec2 p, Vec2 offset, float u, Color32 c);
    // The four triangles between two triples.
    static void Bridge(MeshBuilder& mb, const Triple& a, const Triple& b);
    // Fills the outside of a corner between the strip that ends in `in` and the one that starts in
    // `out` (both at p).
    void AddJoin(MeshBuilder& mb, const Triple& in, const Triple& out, Vec2 p, Vec2 d0, Vec2 d1, float u,
                 Color32 c) const;
    // A fan around `centre` (at p) from the vertex `first`, in direction `from`, turned by `angle`
    // radians to the vertex `last`; the rim between them is made at most kRoundStep apart.
    void AddFan(MeshBuilder& mb, std::uint32_t centre, std::uint32_t first, std::uint32_t last, Vec2 p, Vec2 from,
                float angle, Vec2 normal, float u, Color32 c) const;

    std::vector<Vec2> points_;
    std::vector<Vec2> scratch_;  // spline samples before they are compared with points_
    std::vector<Vec2> clean_;    // the points drawn
    float width_ = 10.0f;
    LineJoin join_ = LineJoin::Round;
    LineCap cap_ = LineCap::Butt;
    float miterLimit_ = 4.0f;
};

}  // namespace engine
