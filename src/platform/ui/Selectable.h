#pragma once
// Base of the controls a player operates (button, slider, scroll bar, input field): whether it
// is interactable, and the colour tint it gives its target graphic (normal, pressed, disabled).
// A control that is not interactable, or whose component is switched off, stays visible and
// takes no taps.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"

namespace engine {

class Selectable : public Component {
public:
    using ComponentKind = Selectable;  // found on objects by its kind bit
    KindBits kinds() const override { return Component::kinds() | kindBit<Selectable>(); }

    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    // Interactable, switched on and shown: what a tap needs.
    bool isInteractable() const { return interactable_ && isActiveAndEnabled(); }

    // The graphic this control tints; the first graphic of its own object unless set.
    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* g) { target_ = g; }

    Color normalColor() const { return normal_; }
    Color pressedColor() const { return pressed_; }
    Color disabledColor() const { return disabled_; }
    void setColors(Color normal, Color pressed, Color disabled) {
        normal_ = normal;
        pressed_ = pressed;
        disabled_ = disabled;
    }
    bool isPressed() const { return isPressed_; }
    // The tint for the current state; the user-interface layer applies it before painting.
    Color currentTint() const;

    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onDisable() override { isPressed_ = false; }

protected:
    Ref<Graphic> target_;
    bool interactable_ = true;
    bool isPressed_ = false;
    Color normal_ = Color::white();
    Color pressed_{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled_{0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace engine
