#pragma once
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Selectable.h"

namespace engine {

class RectTransform;

// A horizontal slider: a fill and a handle over its rectangle, dragged or tapped to set the value.
class Slider : public Selectable, public IDragHandler, public IBeginDragHandler {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    float value() const { return value_; }
    float normalizedValue() const;
    // Clamped; notifies only on change.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);

    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void Awake() override;
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& e);
    float min_ = 0, max_ = 1, value_ = 0;
};

}  // namespace engine
