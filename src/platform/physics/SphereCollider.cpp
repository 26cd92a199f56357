/*
 * Stores a sphere's radius and centre, ignoring non-finite input, and turns them into a Bullet
 * shape.
 */
#include "platform/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "platform/physics/ShapeMaths.h"

namespace engine {

void SphereCollider::setRadius(float r) {
    if (!std::isfinite(r)) return;
    radius_ = r;
    changed();
}

void SphereCollider::setCenter(Vec3 c) {
    if (!finite(c)) return;
    center_ = c;
    changed();
}

std::unique_ptr<btCollisionShape> SphereCollider::makeShape(Vec3 scale) const {
    float s = std::max({scale.x, scale.y, scale.z});
    // The radius's sign drops out, and a radius of 0 becomes 0.001.
    return std::make_unique<btSphereShape>(positiveExtent(std::fabs(radius_) * s));
}

}  // namespace engine
