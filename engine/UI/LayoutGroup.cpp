#include "engine/UI/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/UI/RectTransform.h"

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
    child.anchoredPosition = {x + child.pivot.x * width, -(y + (1 - child.pivot.y) * height)};
}

Vec2 LayoutGroup::AlignmentOffset(Vec2 block) const {
    Rect r = transform().rect();
    float freeX = r.width - padding.left - padding.right - block.x;
    float freeY = r.height - padding.top - padding.bottom - block.y;
    int a = static_cast<int>(childAlignment);
    float fx = (a % 3) * 0.5f;  // left, centre, right
    float fy = (a / 3) * 0.5f;  // top, middle, bottom
    return {padding.left + freeX * fx, padding.top + freeY * fy};
}

void HorizontalLayoutGroup::Arrange() {
    const auto& kids = ActiveChildren();
    if (kids.empty()) return;
    Rect r = transform().rect();
    float n = static_cast<float>(kids.size());
    float forcedWidth = (r.width - padding.left - padding.right - spacing * (n - 1)) / n;
    float total = 0, tallest = 0;
    for (RectTransform* c : kids) {
        Rect cr = c->rect();
        total += childForceExpand ? forcedWidth : cr.width;
        tallest = std::max(tallest, cr.height);
    }
    total += spacing * (n - 1);
    Vec2 origin = AlignmentOffset({total, tallest});
    float x = origin.x;
    for (RectTransform* c : kids) {
        Rect cr = c->rect();
        float w = childForceExpand ? forcedWidth : cr.width;
        // Each child is aligned on the cross axis within the tallest.
        int a = static_cast<int>(childAlignment);
        float y = origin.y + (tallest - cr.height) * ((a / 3) * 0.5f);
        Place(*c, x, y, w, cr.height);
        x += w + spacing;
    }
}

void VerticalLayoutGroup::Arrange() {
    const auto& kids = ActiveChildren();
    if (kids.empty()) return;
    Rect r = transform().rect();
    float n = static_cast<float>(kids.size());
    float forcedHeight = (r.height - padding.top - padding.bottom - spacing * (n - 1)) / n;
    float total = 0, widest = 0;
    for (RectTransform* c : kids) {
        Rect cr = c->rect();
        total += childForceExpand ? forcedHeight : cr.height;
        widest = std::max(widest, cr.width);
    }
    total += spacing * (n - 1);
    Vec2 origin = AlignmentOffset({widest, total});
    float y = origin.y;
    for (RectTransform* c : kids) {
        Rect cr = c->rect();
        float h = childForceExpand ? forcedHeight : cr.height;
        int a = static_cast<int>(childAlignment);
        float x = origin.x + (widest - cr.width) * ((a % 3) * 0.5f);
        Place(*c, x, y, cr.width, h);
        y += h + spacing;
    }
}

void GridLayoutGroup::Arrange() {
    const auto& kids = ActiveChildren();
    if (kids.empty()) return;
    Rect r = transform().rect();
    int columns = constraintColumns;
    if (columns <= 0) {
        float avail = r.width - padding.left - padding.right;
        float step = cellSize.x + cellSpacing.x;
        columns = step > 0 ? static_cast<int>(std::floor((avail + cellSpacing.x) / step + 1e-4f)) : 1;
        columns = std::max(columns, 1);
    }
    int count = static_cast<int>(kids.size());
    int usedColumns = std::min(columns, count);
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
