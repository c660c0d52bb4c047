/*
 * Turns a press into an action only after it has lasted long enough. Pointer down starts the hold,
 * Update adds to the progress each frame, and pointer up or disabling the button clears both.
 * MakeHoldButton builds the face, bar and captions and connects them to the component.
 */
#include "scenes/HoldButton.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Core/RectTransform.h"
#include "engine/Core/Time.h"
#include "engine/UI/Image.h"
#include "engine/UI/TextLabel.h"
#include "scenes/Widgets.h"

namespace scenes {

using namespace engine;

void HoldButton::OnPointerDown(PointerEventData& /*e*/) { holding_ = true; }

void HoldButton::OnPointerUp(PointerEventData& /*e*/) {
    holding_ = false;
    progress_ = 0;
    ShowProgress();
}

void HoldButton::OnDisable() {
    holding_ = false;
    progress_ = 0;
    ShowProgress();
}

void HoldButton::Update() {
    if (!holding_) return;
    // Unscaled time keeps the hold running when the game's time scale is 0. With 1.2 seconds, a
    // 0.06 second frame adds 0.05. The 0.05 floor prevents division by zero.
    progress_ = std::min(1.0f, progress_ + Time::unscaledDeltaTime() / std::max(0.05f, holdSeconds));
    ShowProgress();
    if (progress_ < 1) return;
    // One action per hold: the finger must lift and hold again for another.
    holding_ = false;
    progress_ = 0;
    ShowProgress();
    // Raised last, so listeners find the button already reset.
    onHeld.Invoke();
}

void HoldButton::ShowProgress() {
    if (!fill) return;
    fill->anchorMax = {progress_, fill->anchorMax.y};
}

HoldButton* MakeHoldButton(GameObject* parent, std::string name, std::string_view caption, Vec2 position, Vec2 size,
                           Color face, std::function<void()> onHeld) {
    Image* body = MakeImage(parent, std::move(name), face, position, size);
    GameObject* o = &body->gameObject();
    Image* bar = MakeImage(o, "Isi", Color{1, 1, 1, 0.45f}, {0, 0}, {0, 0});
    bar->raycastTarget = false;
    RectTransform& b = bar->transform();
    b.anchorMin = {0, 0};
    b.anchorMax = {0, 1};
    b.pivot = {0, 0.5f};
    // With no extra size, the bar's width is purely the anchor span: progress 0.5 covers half the
    // button.
    b.sizeDelta = {0, 0};
    TextLabel* text = MakeLabel(o, "Text", caption, size.y * 0.42f, palette::paper, {0, size.y * 0.1f},
                                {size.x, size.y * 0.6f});
    text->bold = true;
    MakeLabel(o, "Tahan", "(tahan)", size.y * 0.24f, palette::paper, {0, -size.y * 0.3f}, {size.x, size.y * 0.3f});
    auto* hold = o->AddComponent<HoldButton>();
    hold->fill = &b;
    if (onHeld) hold->onHeld.AddListener(std::move(onHeld));
    return hold;
}

}  // namespace scenes
