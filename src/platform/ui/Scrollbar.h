#pragma once
// A position 0..1 along a track with a handle of a given share of the track, moved by dragging
// (a press off the handle brings the handle's centre under the pointer). Setting the value it
// already has notifies nobody.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiDirection.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class Scrollbar : public Behaviour<Scrollbar, Selectable> {
public:
    using ComponentKind = Scrollbar;  // found on objects by its kind bit

    float value() const { return value_; }
    void setValue(float v);  // kept within 0..1 (and on a step when steps are set)
    void setValueWithoutNotify(float v);
    float size() const { return size_; }
    void setSize(float s);  // the handle's share of the track, 0..1
    int numberOfSteps() const { return steps_; }
    void setNumberOfSteps(int n);  // 0 or 1: continuous
    UiDirection direction() const { return direction_; }
    void setDirection(UiDirection d);

    RectTransform* handleRect() const { return handle_.get(); }
    void setHandleRect(RectTransform* r);

    UiEvent<float>& onValueChanged() { return changed_; }

    void awake() override { updateVisuals(); }
    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;

private:
    float constrain(float v) const;
    void set(float v, bool notify);
    void updateVisuals();
    // The pointer's share along the track in the scroll bar's frame, and the track length there.
    bool along(Vec2 px, float& share) const;

    float value_ = 0, size_ = 0.2f;
    int steps_ = 0;
    UiDirection direction_ = UiDirection::LeftToRight;
    Ref<RectTransform> handle_;
    UiEvent<float> changed_;
};

}  // namespace engine
