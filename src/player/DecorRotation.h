#pragma once
// The step shared by the three decor rotators: the turn per physics step grows by one step's
// duration each step and falls back to the start value once it has passed the lower limit.
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace decor {

// `axis` 0 x, 1 y, 2 z, about the object's own axis.
inline void TurnStep(engine::Transform& t, float& turn, float start, float lowerLimit, int axis) {
    turn -= engine::Time::deltaTime();
    engine::Vec3 euler{};
    euler[axis] = turn;
    t.rotate(euler);
    // Tested after the turn: the step that passes the limit still turns by it.
    if (turn < lowerLimit) turn = start;
}

}  // namespace decor
