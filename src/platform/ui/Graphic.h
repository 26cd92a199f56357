#pragma once
// Base of the visible controls (image, text, raw image): a colour, whether taps land on it, and
// the tint a button or other control puts on its target graphic.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Draw2D.h"
#include "platform/ui/UiGeometry.h"

namespace engine {

class Graphic : public Component {
public:
    using ComponentKind = Graphic;  // found on objects by its kind bit
    KindBits kinds() const override { return Component::kinds() | kindBit<Graphic>(); }

    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    // Taps land only on graphics that are ray-cast targets (images by default, texts not).
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

    // Set by the control that uses this graphic as its target; multiplies the colour.
    Color tint() const { return tint_; }
    void setTint(Color c) { tint_ = c; }
    Color drawColor() const;

    // Adds this graphic's items for the given placement of its object.
    virtual void paint(DrawList2D& out, const UiPlacement& at) const = 0;

protected:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
    Color tint_ = Color::white();
};

}  // namespace engine
