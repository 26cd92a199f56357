/*
 * Holds the capsule's dimensions and turns them into the Bullet capsule for the chosen axis.
 * Setters ignore unusable values, and otherwise report the change so that the revision grows.
 */
#include "platform/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "platform/physics/ShapeMaths.h"

namespace engine {

void CapsuleCollider::setRadius(float r) {
    if (!std::isfinite(r)) return;
    radius_ = r;
    changed();
}

void CapsuleCollider::setHeight(float h) {
    if (!std::isfinite(h)) return;
    height_ = h;
    changed();
}

void CapsuleCollider::setDirection(Axis a) {
    if (a < X || a > Z) return;
    direction_ = a;
    changed();
}

void CapsuleCollider::setCenter(Vec3 c) {
    if (!finite(c)) return;
    center_ = c;
    changed();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape(Vec3 scale) const {
    int axis = direction_;
    float along = scale[axis];
    // The larger cross scale wins, keeping the capsule round. Radius 0.5, height 2 along Y and
    // scale (1, 2, 3) give a radius of 1.5 and a straight part of 4 - 3 = 1, as Bullet's height
    // leaves out the caps.
    float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    float r = positiveExtent(std::fabs(radius_) * across);
    // A capsule never gets shorter than its two caps, as a sphere.
    float straight = std::max(0.0f, std::fabs(height_) * along - 2 * r);
    switch (direction_) {
        case X: return std::make_unique<btCapsuleShapeX>(r, straight);
        case Z: return std::make_unique<btCapsuleShapeZ>(r, straight);
        default: return std::make_unique<btCapsuleShape>(r, straight);
    }
}

}  // namespace engine
