#pragma once
// Small motion helpers the obstacles share.
#include "platform/core/Math.h"

namespace engine {
class Transform;
}

namespace obstacles {

// Moves the world position of `t` in a straight line towards `target` by at most `maxStep` and
// stops exactly on it. True when it stands on `target` after the move (it has arrived).
bool MoveTowards(engine::Transform& t, engine::Vec3 target, float maxStep);

// A yaw a is the world rotation whose Euler angles are (0, a, 0).
engine::Vec3 Yaw(float degrees);

}  // namespace obstacles
