/*
 * Pointer clicks and direct press() calls share one path, gated by isInteractable().
 */
#include "platform/ui/Button.h"

namespace engine {

bool Button::press() {
    if (!isInteractable()) return false;
    onClick_.invoke();
    return true;
}

void Button::onPointerClick(const PointerEvent&) { press(); }

}  // namespace engine
