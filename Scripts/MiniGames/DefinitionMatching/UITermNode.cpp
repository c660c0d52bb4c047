#include "Scripts/MiniGames/DefinitionMatching/UITermNode.h"

#include <cmath>
#include <utility>

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/UI/Camera.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/RectTransformUtility.h"
#include "engine/UI/TextLabel.h"
#include "Scripts/MiniGames/DefinitionMatching/MatchingGameController.h"
#include "Scripts/MiniGames/DefinitionMatching/UIDefinitionNode.h"
#include "Scripts/MiniGames/DefinitionMatching/UILineConnection.h"

namespace Pelomar::MiniGames::DefinitionMatching {

using engine::Vec2;

void UITermNode::Setup(std::string id, const std::string& text, MatchingGameController* manager) {
    assignedId_ = std::move(id);
    if (itemText) itemText->SetText(text);
    controller_ = manager;
    isMatched_ = false;
}

void UITermNode::ResetLine() {
    if (!activeLine_) return;
    if (controller_) {
        controller_->ReturnLineToPool(activeLine_.get());
    } else {
        // The board is gone; the line still must not stay on screen.
        activeLine_->gameObject().SetActive(false);
    }
    activeLine_ = nullptr;
}

// ------------------------------------------------------------------ the drag

void UITermNode::OnBeginDrag(engine::PointerEventData& e) {
    // A term that was never set up, or whose board is gone, has nowhere to draw.
    if (isMatched_ || !controller_) return;
    // One line per term: a second finger on a term already being dragged is ignored.
    if (activeLine_) return;
    UILineConnection* line = controller_->GetLineFromPool();
    if (!line) return;
    activeLine_ = line;
    dragPointerId_ = e.pointerId;
    line->SetColorState(0);
    line->gameObject().SetActive(true);
    lastEnd_ = Vec2{};
    if (controller_->lineDrawingContainer && connectionAnchor) {
        const engine::Vec3 anchor = connectionAnchor->position();
        lastEnd_ = controller_->lineDrawingContainer->InverseTransformPoint(Vec2{anchor.x, anchor.y});
    }
    UpdateLineEnd(e.position, e.pressEventCamera.get());
}

void UITermNode::OnDrag(engine::PointerEventData& e) {
    if (isMatched_ || !activeLine_ || e.pointerId != dragPointerId_) return;
    UpdateLineEnd(e.position, e.pressEventCamera.get());
}

void UITermNode::UpdateLineEnd(Vec2 screenPos, const engine::Camera* eventCam) {
    if (!activeLine_ || !controller_ || !controller_->lineDrawingContainer || !connectionAnchor) return;
    const engine::RectTransform& container = *controller_->lineDrawingContainer;
    // Afresh at every movement, so the line stays on the anchor while the term moves.
    const engine::Vec3 anchor = connectionAnchor->position();
    const Vec2 start = container.InverseTransformPoint(Vec2{anchor.x, anchor.y});
    Vec2 end;
    if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(container, screenPos, eventCam, end)) {
        lastEnd_ = end;
    }
    activeLine_->DrawLine(start, lastEnd_);
}

void UITermNode::OnEndDrag(engine::PointerEventData& e) {
    if (isMatched_ || !activeLine_ || e.pointerId != dragPointerId_) return;

    // The line takes no hits, so the hit is whatever lies under its end.
    engine::GameObject* hit = e.pointerCurrentRaycast.gameObject.get();
    UIDefinitionNode* definition = hit ? hit->GetComponentInParent<UIDefinitionNode>() : nullptr;
    if (!definition || !controller_) {
        ResetLine();
        return;
    }

    if (!controller_->ValidateMatch(this, definition, activeLine_.get())) {
        ResetLine();
        // Not kept: a second rejection shakes on top of the first.
        StartRoutine(ShakeRoutine());
        return;
    }
    // The accepted line stays on the board and belongs to no term.
    activeLine_ = nullptr;
    isMatched_ = true;
}

// ------------------------------------------------------------------ the shake

engine::Routine UITermNode::ShakeRoutine() {
    engine::RectTransform& self = transform();
    float elapsed = 0;
    while (elapsed < kShakeDuration) {
        self.SetLocalEulerAngles({0, 0, kShakeMagnitude * std::sin(elapsed * kShakeSpeed)});
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    self.SetLocalEulerAngles({0, 0, 0});
}

}  // namespace Pelomar::MiniGames::DefinitionMatching
