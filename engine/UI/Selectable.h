#pragma once
#include <cstdint>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Color.h"
#include "engine/UI/PointerHandlers.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;
    // Measured on the unscaled clock; zero or less switches colours at once.
    float fadeDuration = 0.1f;
};

// A control with state colours applied to its target graphic.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    Ref<Graphic> targetGraphic;
    // A new block (or a changed colour in it) shows from the next Update, fading as a state
    // change does.
    ColorBlock colors;

    // The control's own flag only; groups above it are not consulted.
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Interactable and not inside a group that is not interactable.
    bool IsInteractable() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    enum class State : std::uint8_t { Normal, Highlighted, Pressed, Selected, Disabled };
    State currentState() const;

protected:
    void ApplyState(bool instant);
    // Only the left mouse button and touches work controls.
    static bool IsPrimary(const PointerEventData& e) { return e.button == 0; }

private:
    Color TargetTint(State s) const;

    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    State applied_ = State::Normal;
    Color appliedTint_ = Color::white();  // what the colours gave for applied_ when it was applied
    const Graphic* appliedTo_ = nullptr;
    bool fading_ = false;
    Color fadeFrom_ = Color::white(), fadeTo_ = Color::white();
    double fadeStart_ = 0;
};

}  // namespace engine
