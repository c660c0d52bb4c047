#pragma once
#include <array>
#include <string_view>

#include "engine/Core/Component.h"
#include "engine/Math/Mat.h"
#include "engine/Math/Rect.h"
#include "engine/Math/Vec2.h"
#include "engine/Math/Vec3.h"

namespace engine {

// Every object's placement in the 2D UI, y-up. The rectangle is placed by anchors on the parent's
// rectangle, a pivot, an anchored position and a size delta; rotation is about the axis facing the
// viewer (degrees, counter-clockwise); world space is the canvas root's space (screen pixels).
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec3 localScale{1, 1, 1};
    float localRotation = 0;  // degrees about the viewer's axis
    float localZ = 0;

    // Size and position of the rectangle around the pivot, in local units.
    Rect rect() const;
    Vec2 parentSize() const;
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    // Fills the parent: anchors 0..1, no offsets.
    void Stretch();

    Vec3 localPosition() const;
    void SetLocalPosition(Vec3 p);
    Vec3 localEulerAngles() const { return {0, 0, localRotation}; }
    void SetLocalEulerAngles(Vec3 e) { localRotation = e.z; }

    Vec3 position() const;
    void SetPosition(Vec3 world);
    float rotation() const;  // world rotation, degrees
    void SetRotation(float worldDegrees);
    Vec3 lossyScale() const;

    Mat localMatrix() const;
    // What rect() and localMatrix() give when the parent's rectangle is already known (walks
    // of the whole tree pass it down instead of asking every parent again).
    Rect RectFor(const Rect& parentRect) const;
    Mat LocalMatrixFor(const Rect& parentRect) const;
    Mat localToWorldMatrix() const;
    Mat worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vec2 TransformPoint(Vec2 local) const { return localToWorldMatrix().MultiplyPoint(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return worldToLocalMatrix().MultiplyPoint(world); }
    Vec2 TransformDirection(Vec2 local) const;  // rotation only
    Vec2 InverseTransformDirection(Vec2 world) const;
    Vec2 TransformVector(Vec2 local) const { return localToWorldMatrix().MultiplyVector(local); }
    Vec2 InverseTransformVector(Vec2 world) const { return worldToLocalMatrix().MultiplyVector(world); }

    // Bottom-left, top-left, top-right, bottom-right, in world space.
    std::array<Vec3, 4> GetWorldCorners() const;
    bool ContainsWorldPoint(Vec2 world) const;

    // Hierarchy.
    RectTransform* parent() const;
    void SetParent(RectTransform* parent, bool keepWorldPlacement = true);
    void SetParent(GameObject* parent, bool keepWorldPlacement = true);
    std::size_t childCount() const;
    RectTransform* GetChild(std::size_t i) const;
    // A child by hierarchy path ("a/b").
    RectTransform* Find(std::string_view path) const;
    void SetAsLastSibling();
    void SetAsFirstSibling();
    void SetSiblingIndex(int index);
    int GetSiblingIndex() const;
};

}  // namespace engine
