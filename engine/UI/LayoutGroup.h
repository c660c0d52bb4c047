#pragma once
#include "engine/Core/Component.h"
#include "engine/Math/Vec2.h"

namespace engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Arranges its active children in sibling order, in the layout phase.
class LayoutGroup : public Component {
public:
    Padding padding;
    float spacing = 0;
    void LateUpdate() override { Arrange(); }
    virtual void Arrange() = 0;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    bool childForceExpand = false;
    void Arrange() override;
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    bool childForceExpand = false;
    void Arrange() override;
};

class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 cellSpacing{0, 0};
    int constraintColumns = 0;  // 0: as many as fit
    void Arrange() override;
};

}  // namespace engine
