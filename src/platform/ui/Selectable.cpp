/*
 * Tracks the press and picks a tint from it; being non-interactable outranks being pressed, and an
 * interactable control that is switched off gets the normal colour.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/PointerEvent.h"

namespace engine {

Graphic* Selectable::targetGraphic() const {
    if (Graphic* g = target_.get()) return g;
    return hasOwner() ? gameObject().getComponent<Graphic>() : nullptr;
}

Color Selectable::currentTint() const {
    if (!interactable_) return disabled_;
    if (isPressed_ && enabled()) return pressed_;
    return normal_;
}

void Selectable::onPointerDown(const PointerEvent&) { isPressed_ = interactable_; }
void Selectable::onPointerUp(const PointerEvent&) { isPressed_ = false; }

}  // namespace engine
