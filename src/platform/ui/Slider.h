#pragma once
// A value in a range set by dragging along the control. Optional fill and handle rectangles
// follow the value. Setting the value it already has notifies nobody.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiDirection.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class Slider : public Behaviour<Slider, Selectable> {
public:
    using ComponentKind = Slider;  // found on objects by its kind bit

    float value() const { return value_; }
    void setValue(float v);  // kept in range (and whole when asked); notifies on change
    void setValueWithoutNotify(float v);
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setMinValue(float v);
    void setMaxValue(float v);
    void setRange(float lo, float hi);
    bool wholeNumbers() const { return whole_; }
    void setWholeNumbers(bool on);
    float normalizedValue() const;
    void setNormalizedValue(float t);
    UiDirection direction() const { return direction_; }
    void setDirection(UiDirection d);
    // The length at each end of the track, in the control's own units, that stands for the end
    // value, so that a finger stopped at an end reaches it (at most a quarter of the track).
    void setEndZone(float units);

    RectTransform* fillRect() const { return fill_.get(); }
    void setFillRect(RectTransform* r);
    RectTransform* handleRect() const { return handle_.get(); }
    void setHandleRect(RectTransform* r);

    UiEvent<float>& onValueChanged() { return changed_; }

    void awake() override { updateVisuals(); }
    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;

private:
    float constrain(float v) const;
    void set(float v, bool notify);
    void setFromPointer(Vec2 px);
    void updateVisuals();

    float min_ = 0, max_ = 1, value_ = 0;
    float endZone_ = 0;
    bool whole_ = false;
    UiDirection direction_ = UiDirection::LeftToRight;
    Ref<RectTransform> fill_, handle_;
    UiEvent<float> changed_;
};

}  // namespace engine
