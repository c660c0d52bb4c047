#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Color.h"
#include "engine/Math/Vec2.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Pelomar::MiniGames::DefinitionMatching {

// A connector line: one stretched, turned image from a start point to an end point, both in the
// line container's local space. It needs an image on its own object (one is added if missing).
class UILineConnection : public engine::Component {
public:
    // State 0: a line being dragged.
    engine::Color defaultColor{1, 1, 1, 1};
    // State 1: an accepted line.
    engine::Color successColor{0, 1, 0, 1};
    // State 2.
    engine::Color errorColor{1, 0, 0, 1};

    // 0 default, 1 success, 2 error; any other value changes nothing.
    void SetColorState(int stateIndex);
    // Stretches the line from posA to posB (the line container's local coordinates).
    void DrawLine(engine::Vec2 posA, engine::Vec2 posB);

    engine::Image* lineImage() const { return lineImage_.get(); }

    void Awake() override;

private:
    engine::Ref<engine::RectTransform> rectTransform_;
    engine::Ref<engine::Image> lineImage_;
};

}  // namespace Pelomar::MiniGames::DefinitionMatching
