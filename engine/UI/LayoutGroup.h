#pragma once
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Math/Vec2.h"
#include "engine/UI/RichText.h"

namespace engine {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Arranges its active children in sibling order. The layout phase of every frame calls Arrange
// on the enabled groups, parents before children, after the canvases are placed. A child is
// anchored to the group's top-left corner and keeps its own size unless the group sets it.
class LayoutGroup : public Component {
public:
    Padding padding;
    float spacing = 0;
    // Where the block of children sits inside the padded rectangle when it is smaller.
    TextAlignment childAlignment = TextAlignment::TopLeft;
    virtual void Arrange() = 0;

protected:
    // The active children in sibling order (reuses one list, so arranging allocates nothing).
    const std::vector<RectTransform*>& ActiveChildren();
    // Puts a child's top-left corner at (x, y) below and right of the group's top-left corner.
    static void Place(RectTransform& child, float x, float y, float width, float height);
    // The offset that moves a block of the given size to its aligned place in the padded area.
    Vec2 AlignmentOffset(Vec2 blockSize) const;
    // Lays the active children one after another along x (axis 0) or y (axis 1), top-left first.
    void ArrangeInLine(int axis, bool forceExpand);

private:
    std::vector<RectTransform*> children_;
};

// Children side by side from the left.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    // Widen the children equally to fill the padded width.
    bool childForceExpand = false;
    void Arrange() override;
};

// Children stacked from the top.
class VerticalLayoutGroup : public LayoutGroup {
public:
    // Heighten the children equally to fill the padded height.
    bool childForceExpand = false;
    void Arrange() override;
};

// Children in cells, row by row from the top-left.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 cellSpacing{0, 0};
    int constraintColumns = 0;  // 0: as many as fit
    void Arrange() override;
};

}  // namespace engine
