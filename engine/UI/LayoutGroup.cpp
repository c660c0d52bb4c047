/*
 * Positions the active children of a group in a row, a column or a grid. Each Arrange measures the
 * whole block first, asks AlignmentOffset where it starts, then calls Place per child. Offsets
 * here run right and down from the group's top-left corner; Place converts them to the y-up
 * anchored position.
 */
#include "engine/UI/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Core/RectTransform.h"

namespace engine {

const std::vector<RectTransform*>& LayoutGroup::ActiveChildren() {
    children_.clear();
    const GameObject& o = gameObject();
    for (std::size_t i = 0; i < o.childCount(); ++i) {
        GameObject* c = o.GetChild(i);
        if (c->activeSelf() && !c->pendingDestroy()) children_.push_back(&c->transform());
    }
    return children_;
}

void LayoutGroup::Place(RectTransform& child, float x, float y, float width, float height) {
    child.anchorMin = {0, 1};
    child.anchorMax = {0, 1};
    child.sizeDelta = {width, height};
    // The pivot, not the corner, is what gets positioned, and y is negated because it grows
    // upward. A 100x40 child at (10, 20) with a centred pivot lands at (60, -40).
    child.anchoredPosition = {x + child.pivot.x * width, -(y + (1 - child.pivot.y) * height)};
}

Vec2 LayoutGroup::AlignmentOffset(Vec2 block) const {
    Rect r = transform().rect();
    float freeX = r.width - padding.left - padding.right - block.x;
    float freeY = r.height - padding.top - padding.bottom - block.y;
    int a = static_cast<int>(childAlignment);
    // Relies on the alignment values running row by row, three to a row: 5 gives 5 % 3 = 2, so 1.0
    // (right), and 5 / 3 = 1, so 0.5 (middle).
    float fx = (a % 3) * 0.5f;  // left, centre, right
    float fy = (a / 3) * 0.5f;  // top, middle, bottom
    return {padding.left + freeX * fx, padding.top + freeY * fy};
}

void LayoutGroup::ArrangeInLine(int axis, bool forceExpand) {
    const auto& kids = ActiveChildren();
    if (kids.empty()) return;
    const bool across = axis == 0;  // a row: children follow each other along x
    auto along = [across](const Rect& cr) { return across ? cr.width : cr.height; };
    auto cross = [across](const Rect& cr) { return across ? cr.height : cr.width; };
    Rect r = transform().rect();
    float n = static_cast<float>(kids.size());
    float inner = across ? r.width - padding.left - padding.right : r.height - padding.top - padding.bottom;
    // The gaps come off before the split: 320 inside with three children and spacing 10 gives (320
    // - 20) / 3 = 100 each.
    float forced = (inner - spacing * (n - 1)) / n;
    float total = 0, largest = 0;
    for (RectTransform* c : kids) {
        Rect cr = c->rect();
        total += forceExpand ? forced : along(cr);
        largest = std::max(largest, cross(cr));
    }
    total += spacing * (n - 1);
    Vec2 origin = AlignmentOffset(across ? Vec2{total, largest} : Vec2{largest, total});
    int a = static_cast<int>(childAlignment);
    // Each child is aligned on the cross axis within the largest.
    float crossFraction = across ? (a / 3) * 0.5f : (a % 3) * 0.5f;
    float pos = across ? origin.x : origin.y;
    for (RectTransform* c : kids) {
        Rect cr = c->rect();
        float length = forceExpand ? forced : along(cr);
        float offset = (across ? origin.y : origin.x) + (largest - cross(cr)) * crossFraction;
        if (across) {
            Place(*c, pos, offset, length, cr.height);
        } else {
            Place(*c, offset, pos, cr.width, length);
        }
        pos += length + spacing;
    }
}

void HorizontalLayoutGroup::Arrange() { ArrangeInLine(0, childForceExpand); }

void VerticalLayoutGroup::Arrange() { ArrangeInLine(1, childForceExpand); }

void GridLayoutGroup::Arrange() {
    const auto& kids = ActiveChildren();
    if (kids.empty()) return;
    Rect r = transform().rect();
    int columns = constraintColumns;
    if (columns <= 0) {
        float avail = r.width - padding.left - padding.right;
        float step = cellSize.x + cellSpacing.x;
        // The last column needs no gap after it, hence the added spacing: 320 wide with cells of
        // 100 and gaps of 10 gives 330 / 110 = 3. The small term keeps rounding just below a whole
        // number from losing a column.
        columns = step > 0 ? static_cast<int>(std::floor((avail + cellSpacing.x) / step + 1e-4f)) : 1;
        columns = std::max(columns, 1);
    }
    int count = static_cast<int>(kids.size());
    // A single unfilled row is aligned by the columns it really uses.
    int usedColumns = std::min(columns, count);
    // Rounds up, so 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
    int rows = (count + columns - 1) / columns;
    Vec2 block{usedColumns * cellSize.x + (usedColumns - 1) * cellSpacing.x,
               rows * cellSize.y + (rows - 1) * cellSpacing.y};
    Vec2 origin = AlignmentOffset(block);
    for (int i = 0; i < count; ++i) {
        int col = i % columns, row = i / columns;
        Place(*kids[static_cast<std::size_t>(i)], origin.x + col * (cellSize.x + cellSpacing.x),
              origin.y + row * (cellSize.y + cellSpacing.y), cellSize.x, cellSize.y);
    }
}

}  // namespace engine
