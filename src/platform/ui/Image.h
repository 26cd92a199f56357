#pragma once
// A coloured rectangle, optionally filled only in part (a bar: the fill amount is the share shown,
// growing in the fill direction).
#include "platform/core/Behaviour.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiDirection.h"

namespace engine {

class Image : public Behaviour<Image, Graphic> {
public:
    using ComponentKind = Image;  // found on objects by its kind bit

    float fillAmount() const { return fill_; }
    void setFillAmount(float f);  // kept within 0..1
    UiDirection fillDirection() const { return direction_; }
    void setFillDirection(UiDirection d) { direction_ = d; }

    // The shown part of `full` for a fill amount (a rectangle of the object's frame).
    static ScreenRect filledPart(const ScreenRect& full, float fill, UiDirection d);

    void paint(DrawList2D& out, const UiPlacement& at) const override;

private:
    float fill_ = 1.0f;
    UiDirection direction_ = UiDirection::LeftToRight;
};

}  // namespace engine
