#pragma once
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"
#include "engine/Math/Vec2.h"
#include "engine/UI/PointerHandlers.h"

namespace engine {
class Camera;
class RectTransform;
class TextLabel;
}  // namespace engine

namespace Pelomar::MiniGames::DefinitionMatching {

class MatchingGameController;
class UILineConnection;

// A term in the left column. A drag on it pulls a line from the board's pool out of its anchor;
// letting go over a definition asks the controller. An accepted line stays and the term takes no
// more drags; a rejected one goes back to the pool and the term shakes.
class UITermNode : public engine::Component,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
public:
    // Shows the term.
    engine::Ref<engine::TextLabel> itemText;
    // The point where this term's lines start.
    engine::Ref<engine::RectTransform> connectionAnchor;

    void Setup(std::string id, const std::string& text, MatchingGameController* manager);
    // Hands the line being dragged back to the pool.
    void ResetLine();

    const std::string& assignedId() const { return assignedId_; }
    bool isMatched() const { return isMatched_; }
    MatchingGameController* controller() const { return controller_.get(); }
    UILineConnection* activeLine() const { return activeLine_.get(); }

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    // The swing of a rejected drop: 5 degrees, 0.3 s, sine argument elapsed x 40.
    static constexpr float kShakeMagnitude = 5;
    static constexpr float kShakeDuration = 0.3f;
    static constexpr float kShakeSpeed = 40;

private:
    void UpdateLineEnd(engine::Vec2 screenPos, const engine::Camera* eventCam);
    engine::Routine ShakeRoutine();

    std::string assignedId_;
    bool isMatched_ = false;
    engine::Ref<MatchingGameController> controller_;
    engine::Ref<UILineConnection> activeLine_;
    // The pointer that owns the line: a second finger on the same term is ignored.
    int dragPointerId_ = 0;
    // Where the line last ended, kept when a point cannot be mapped into the container.
    engine::Vec2 lastEnd_;
};

}  // namespace Pelomar::MiniGames::DefinitionMatching
