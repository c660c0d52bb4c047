#pragma once
#include "engine/Core/Component.h"
#include "engine/Math/Spline.h"
#include "engine/Math/Vec2.h"

namespace engine {

// Holds a path on an object of the UI. The spline is in the object's own (local) coordinates; the
// container's transform turns its points into world space, and its directions by rotation only.
class SplineContainer : public Component {
public:
    engine::Spline spline;

    // The container's spline, or none when it has no knots.
    const engine::Spline* Spline() const { return spline.knotCount() > 0 ? &spline : nullptr; }
    engine::Spline* Spline() { return spline.knotCount() > 0 ? &spline : nullptr; }

    // World-space position and direction at normalised distance t.
    Vec2 EvaluatePosition(float t) const;
    Vec2 EvaluateTangent(float t) const;
    Vec2 TransformPoint(Vec2 local) const;
    // Rotation only: no scale, no translation.
    Vec2 TransformDirection(Vec2 local) const;
};

}  // namespace engine
