#pragma once
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Color.h"
#include "engine/Math/Vec2.h"

namespace engine {
class GameObject;
}

// The drawn line of a maze route: a chain of thin turned rectangles, one per pair of consecutive
// points. Its segments take no pointer hits, so walls and goals under the line still get them.
class UIMazeLine : public engine::Component {
public:
    // Height of each segment rectangle, in UI units.
    float thickness = 15;
    // Tint of new segments.
    engine::Color color{1, 0, 0, 1};
    // The line's points in the line object's local coordinates, in drawing order.
    std::vector<engine::Vec2> points;

    void Clear();
    void AddPoint(engine::Vec2 point);

private:
    void CreateSegment(engine::Vec2 point1, engine::Vec2 point2);

    std::vector<engine::Ref<engine::GameObject>> lineSegments;
};
