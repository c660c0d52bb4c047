#include "Scripts/MiniGames/DefinitionMatching/UILineConnection.h"

#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/UI/Image.h"
#include "engine/Core/RectTransform.h"

namespace Pelomar::MiniGames::DefinitionMatching {

using engine::Vec2;

void UILineConnection::Awake() {
    rectTransform_ = &transform();
    engine::Image* image = GetComponent<engine::Image>();
    if (!image) image = gameObject().AddComponent<engine::Image>();
    lineImage_ = image;
    // A line never hides the node that lies under the finger.
    image->raycastTarget = false;
    // The line grows from the middle of its left edge.
    transform().pivot = Vec2{0, 0.5f};
    image->SetColor(defaultColor);
}

void UILineConnection::SetColorState(int stateIndex) {
    if (!lineImage_) return;
    switch (stateIndex) {
        case 0: lineImage_->SetColor(defaultColor); break;
        case 1: lineImage_->SetColor(successColor); break;
        case 2: lineImage_->SetColor(errorColor); break;
        default: break;
    }
}

void UILineConnection::DrawLine(Vec2 posA, Vec2 posB) {
    if (!rectTransform_) return;
    engine::RectTransform& rt = *rectTransform_;
    rt.anchoredPosition = posA;
    const float dx = posB.x - posA.x;
    const float dy = posB.y - posA.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // The width with the current anchors (a line stretched along x by its anchors still ends
    // up this long); the height is the line's thickness and stays.
    rt.sizeDelta.x = length - rt.parentSize().x * (rt.anchorMax.x - rt.anchorMin.x);
    rt.SetLocalEulerAngles({0, 0, std::atan2(dy, dx) * 57.29578f});
}

}  // namespace Pelomar::MiniGames::DefinitionMatching
