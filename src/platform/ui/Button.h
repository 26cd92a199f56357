#pragma once
// A control that runs its click listeners when tapped while interactable.
#include "platform/core/Behaviour.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class Button : public Behaviour<Button, Selectable> {
public:
    using ComponentKind = Button;  // found on objects by its kind bit

    UiEvent<>& onClick() { return onClick_; }
    // Runs the listeners as a tap would; nothing when the button takes no taps.
    bool press();

    void onPointerClick(const PointerEvent& e) override;

private:
    UiEvent<> onClick_;
};

}  // namespace engine
