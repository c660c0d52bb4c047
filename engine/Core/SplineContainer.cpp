/*
 * Samples the spline in local space, then applies the transform's current placement on every call;
 * no world-space result is cached here.
 */
#include "engine/Core/SplineContainer.h"

#include "engine/Core/RectTransform.h"

namespace engine {

Vec2 SplineContainer::TransformPoint(Vec2 local) const { return transform().TransformPoint(local); }

Vec2 SplineContainer::TransformDirection(Vec2 local) const { return transform().TransformDirection(local); }

Vec2 SplineContainer::EvaluatePosition(float t) const { return TransformPoint(spline.EvaluatePosition(t)); }

// Scaling the object leaves the tangent's length unchanged.
Vec2 SplineContainer::EvaluateTangent(float t) const { return TransformDirection(spline.EvaluateTangent(t)); }

}  // namespace engine
