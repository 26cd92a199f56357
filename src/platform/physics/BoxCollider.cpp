#include "platform/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "platform/physics/ShapeMaths.h"

namespace engine {

void BoxCollider::setSize(Vec3 s) {
    if (!finite(s)) return;
    size_ = s;
    changed();
}

void BoxCollider::setCenter(Vec3 c) {
    if (!finite(c)) return;
    center_ = c;
    changed();
}

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(Vec3 scale) const {
    Vec3 half = positiveExtent(engine::scale(size_, scale) * 0.5f);
    auto box = std::make_unique<btBoxShape>(toBt(half));
    // Bullet rounds a box's corners by its margin; keep that well inside thin boxes.
    box->setMargin(std::min(box->getMargin(), 0.25f * std::min({half.x, half.y, half.z})));
    return box;
}

}  // namespace engine
