#include "scenes/FloodCleanup/FloodTapFeedback.h"

#include "Scripts/MiniGames/FloodCleanup/FallingItem.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/RectTransform.h"
#include "engine/Media/AudioSource.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "scenes/FeedbackPop.h"

namespace scenes {

using namespace engine;
using Pelomar::MiniGames::FloodCleanup::FallingItem;

namespace {

constexpr Color kWrongTint{1.0f, 0.62f, 0.62f, 1};

}  // namespace

void FloodTapFeedback::OnPointerClick(PointerEventData& /*e*/) {
    if (answered_) return;
    auto* item = GetComponent<FallingItem>();
    // Only a tap the object took: it is on its way to the bin now. A tap between rounds, or on an
    // object without data (which never counts), gets no answer.
    if (!item || item->state() != FallingItem::State::Collected || !item->Data()) return;
    answered_ = true;
    const bool right = item->Data()->isTrash;
    if (!right && disc) disc->SetColor(kWrongTint);
    // Over everything of the screen: the canvas root.
    Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    GameObject* over = canvas ? &canvas->gameObject() : gameObject().parent();
    if (!over) return;
    PopFeedback(over, transform().position(), right, sound.get());
}

}  // namespace scenes
