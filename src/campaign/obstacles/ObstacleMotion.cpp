#include "campaign/obstacles/ObstacleMotion.h"

#include "platform/core/Transform.h"

namespace obstacles {

bool MoveTowards(engine::Transform& t, engine::Vec3 target, float maxStep) {
    const engine::Vec3 at = t.position();
    const engine::Vec3 gap = target - at;
    const float length = gap.magnitude();
    // The arrival is decided here, not by reading the position back: a parent's transform may
    // round it by a hair.
    if (length <= maxStep || length == 0.0f) {
        if (at != target) t.setPosition(target);
        return true;
    }
    if (maxStep > 0.0f) t.setPosition(at + gap * (maxStep / length));
    return false;
}

engine::Vec3 Yaw(float degrees) { return {0, degrees, 0}; }

}  // namespace obstacles
