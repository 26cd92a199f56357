#pragma once
// What the user-interface layer tells a component about the primary pointer: where it is, how far
// it moved this frame and where the press began. Pixels, origin bottom-left, y growing upwards.
#include "platform/core/Math.h"

namespace engine {

struct PointerEvent {
    Vec2 position;       // the pointer now
    Vec2 delta;          // movement since the previous frame
    Vec2 pressPosition;  // where the press began
    int pointerId = 0;   // the finger (the mouse is finger 0)
};

}  // namespace engine
