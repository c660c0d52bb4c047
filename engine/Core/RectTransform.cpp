/*
 * Computes where a rectangle lies from its anchors, pivot, sizeDelta and anchoredPosition, and
 * converts between that form and local or world placement. Nothing is cached: sizes and matrices
 * are worked out afresh by walking up the parents, so a change to an ancestor shows at the next
 * call. World setters turn their value into the parent's space and store it through
 * SetLocalPosition or localRotation, leaving the anchors alone. The transform is two-dimensional,
 * with z carried beside it as a plain sum. Hierarchy calls are passed on to the owning GameObject.
 */
#include "engine/Core/RectTransform.h"

#include <cmath>

#include "engine/Core/GameObject.h"

namespace engine {

Vec2 RectTransform::parentSize() const {
    RectTransform* p = parent();
    return p ? p->rect().size() : Vec2{};
}

// Recurses up to the root, which is resolved against a default Rect, so the cost grows with depth.
Rect RectTransform::rect() const {
    RectTransform* p = parent();
    return RectFor(p ? p->rect() : Rect{});
}

Rect RectTransform::RectFor(const Rect& parentRect) const {
    Vec2 ps = parentRect.size();
    Vec2 size{ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition - Vec2::Scale(sizeDelta, pivot); }
Vec2 RectTransform::offsetMax() const { return anchoredPosition + Vec2::Scale(sizeDelta, Vec2::one() - pivot); }

// Moves the lower-left corner and leaves offsetMax where it was. With pivot 0.5, sizeDelta 100 and
// position 0 the offsets are -50 and 50; setting -30 gives offset 20, sizeDelta 80 and position
// 10, hence -30 and 50.
void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 offset = v - offsetMin();
    sizeDelta -= offset;
    anchoredPosition += Vec2::Scale(offset, Vec2::one() - pivot);
}

// The mirror case: the size grows by the offset and the position shifts by the pivot's share, so
// offsetMin stays put.
void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 offset = v - offsetMax();
    sizeDelta += offset;
    anchoredPosition += Vec2::Scale(offset, pivot);
}

// Fills the parent exactly for any pivot, since both offsets become zero.
void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

namespace {
// Where the anchors put the pivot, in the parent's local space, before the anchored position.
Vec2 AnchorReferenceIn(const RectTransform& t, const Rect& pr) {
    // The pivot picks a point between the two anchors; when they coincide it drops out. With
    // anchors 0 to 1 and pivot 0, a parent spanning -400 to 400 gives -400.
    Vec2 a{t.anchorMin.x + (t.anchorMax.x - t.anchorMin.x) * t.pivot.x,
           t.anchorMin.y + (t.anchorMax.y - t.anchorMin.y) * t.pivot.y};
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}
Vec2 AnchorReference(const RectTransform& t) {
    RectTransform* p = t.parent();
    return p ? AnchorReferenceIn(t, p->rect()) : Vec2{};
}
}  // namespace

Vec3 RectTransform::localPosition() const {
    Vec2 p = AnchorReference(*this) + anchoredPosition;
    return {p.x, p.y, localZ};
}

// Subtracts the anchor point that localPosition adds, so the two are inverses as long as the
// parent's rectangle, the anchors and the pivot do not change in between.
void RectTransform::SetLocalPosition(Vec3 p) {
    anchoredPosition = Vec2{p.x, p.y} - AnchorReference(*this);
    localZ = p.z;
}

Mat RectTransform::localMatrix() const {
    Vec3 lp = localPosition();
    return Mat::TRS({lp.x, lp.y}, localRotation, {localScale.x, localScale.y});
}

// Matches localMatrix only if given the parent's actual rectangle. A root ignores the argument.
Mat RectTransform::LocalMatrixFor(const Rect& parentRect) const {
    Vec2 lp = (parent() ? AnchorReferenceIn(*this, parentRect) : Vec2{}) + anchoredPosition;
    return Mat::TRS(lp, localRotation, {localScale.x, localScale.y});
}

Mat RectTransform::localToWorldMatrix() const {
    Mat m = localMatrix();
    // Each parent is multiplied on the left, so a point passes through the object's own matrix
    // first and the root's last.
    for (RectTransform* p = parent(); p; p = p->parent()) m = p->localMatrix() * m;
    return m;
}

Vec3 RectTransform::position() const {
    Mat m = localToWorldMatrix();
    float z = localZ;
    // Depth adds up unscaled and unrotated, because the matrix has no z part. SetPosition and
    // SetParent subtract the same sum.
    for (RectTransform* p = parent(); p; p = p->parent()) z += p->localZ;
    return {m.tx, m.ty, z};
}

void RectTransform::SetPosition(Vec3 world) {
    RectTransform* p = parent();
    Vec2 local = p ? p->InverseTransformPoint({world.x, world.y}) : Vec2{world.x, world.y};
    float parentZ = 0;
    for (RectTransform* q = p; q; q = q->parent()) parentZ += q->localZ;
    SetLocalPosition({local.x, local.y, world.z - parentZ});
}

// A plain sum in degrees that is not wrapped: 350 under a parent at 20 gives 370.
float RectTransform::rotation() const {
    float r = localRotation;
    for (RectTransform* p = parent(); p; p = p->parent()) r += p->localRotation;
    return r;
}

void RectTransform::SetRotation(float worldDegrees) {
    RectTransform* p = parent();
    localRotation = worldDegrees - (p ? p->rotation() : 0.0f);
}

// Multiplies the scales axis by axis and takes no account of rotations between the levels.
Vec3 RectTransform::lossyScale() const {
    Vec3 s = localScale;
    for (RectTransform* p = parent(); p; p = p->parent()) {
        s.x *= p->localScale.x;
        s.y *= p->localScale.y;
        s.z *= p->localScale.z;
    }
    return s;
}

// Uses rotation alone, so the length of the vector is kept and neither scale nor position affects
// it.
Vec2 RectTransform::TransformDirection(Vec2 local) const {
    return Mat::Rotate(rotation()).MultiplyVector(local);
}

Vec2 RectTransform::InverseTransformDirection(Vec2 world) const {
    return Mat::Rotate(-rotation()).MultiplyVector(world);
}

// Order is bottom left, top left, top right, bottom right. All four share the pivot's z.
std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    Mat m = localToWorldMatrix();
    Vec2 bl = m.MultiplyPoint({r.xMin(), r.yMin()});
    Vec2 tl = m.MultiplyPoint({r.xMin(), r.yMax()});
    Vec2 tr = m.MultiplyPoint({r.xMax(), r.yMax()});
    Vec2 br = m.MultiplyPoint({r.xMax(), r.yMin()});
    float z = position().z;
    return {Vec3{bl.x, bl.y, z}, Vec3{tl.x, tl.y, z}, Vec3{tr.x, tr.y, z}, Vec3{br.x, br.y, z}};
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
    Mat m = localToWorldMatrix();
    // A scale of zero on either axis leaves no inverse to test with, so a collapsed rectangle
    // contains no point.
    if (std::fabs(m.Determinant()) < 1e-12f) return false;
    // Taking the point into local space lets an upright rectangle test serve for rotated and
    // scaled ones.
    return rect().Contains(m.Inverse().MultiplyPoint(world));
}

// ---------------------------------------------------------------- hierarchy

RectTransform* RectTransform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

void RectTransform::SetParent(GameObject* newParent, bool keepWorldPlacement) {
    SetParent(newParent ? &newParent->transform() : nullptr, keepWorldPlacement);
}

void RectTransform::SetParent(RectTransform* newParent, bool keepWorldPlacement) {
    if (newParent == parent()) return;
    // World placement and the mirror flag are read before the move, which changes the parent chain
    // they are computed from.
    Mat world = localToWorldMatrix();
    float worldZ = position().z;
    bool mirroredX = localScale.x < 0;
    gameObject().SetParentRaw(newParent ? &newParent->gameObject() : nullptr);
    // SetParentRaw may refuse, for a cycle or a template's root, and then the parent is not the
    // requested one. Without keepWorldPlacement the local values stay, and the object lands
    // wherever they put it under the new parent.
    if (parent() != newParent || !keepWorldPlacement) return;
    Mat pw = newParent ? newParent->localToWorldMatrix() : Mat::Identity();
    // Only the pivot's position, rotation and scale are carried over. Anchors and sizeDelta are
    // untouched, so a stretched rectangle takes its size from the new parent.
    Mat local = pw.Inverse() * world;
    // Decompose into rotation and scale, keeping the sign of the x scale where it was mirrored.
    float sx = std::sqrt(local.a * local.a + local.b * local.b);
    // The matrix cannot tell an x mirror from a y mirror plus a half turn. For a = -2, b = 0 and
    // determinant -4, the flag gives scale (-2, 2) at 0 degrees; without it the result would be
    // (2, -2) at 180.
    if (mirroredX) sx = -sx;
    float det = local.Determinant();
    // The determinant is the product of both scales, so dividing by sx yields sy with its sign. If
    // sx is zero, the old y scale and rotation are kept instead of dividing by zero.
    float sy = sx != 0 ? det / sx : localScale.y;
    if (sx != 0) {
        localRotation = static_cast<float>(std::atan2(local.b / sx, local.a / sx) * 180.0 / 3.14159265358979323846);
    }
    localScale = {sx, sy, localScale.z};
    float parentZ = 0;
    for (RectTransform* q = newParent; q; q = q->parent()) parentZ += q->localZ;
    SetLocalPosition({local.tx, local.ty, worldZ - parentZ});
}

std::size_t RectTransform::childCount() const { return gameObject().childCount(); }

RectTransform* RectTransform::GetChild(std::size_t i) const {
    GameObject* c = gameObject().GetChild(i);
    return c ? &c->transform() : nullptr;
}

// Each segment takes the first direct child of that name, inactive or pending ones included,
// unlike GameObject::Find. An empty path returns this transform, and a missing segment gives null.
RectTransform* RectTransform::Find(std::string_view path) const {
    const GameObject* cur = &gameObject();
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (std::size_t i = 0; i < cur->childCount(); ++i) {
            if (cur->GetChild(i)->name == part) {
                next = cur->GetChild(i);
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return &cur->transform();
}

// Relies on MoveToSibling clamping the oversized index to the last position.
void RectTransform::SetAsLastSibling() { gameObject().MoveToSibling(1 << 30); }
void RectTransform::SetAsFirstSibling() { gameObject().MoveToSibling(0); }
void RectTransform::SetSiblingIndex(int index) { gameObject().MoveToSibling(index); }
int RectTransform::GetSiblingIndex() const { return gameObject().SiblingIndex(); }

}  // namespace engine
