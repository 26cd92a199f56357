#include "platform/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

#include "platform/physics/ShapeMaths.h"

namespace engine {

namespace {
// Hulls get a thin skin: the default one would make every mesh look 4 cm larger.
constexpr float kHullMargin = 0.005f;
}  // namespace

void MeshCollider::setVertices(std::vector<Vec3> v) {
    std::erase_if(v, [](Vec3 p) { return !finite(p); });
    vertices_ = std::move(v);
    changed();
}

std::unique_ptr<btCollisionShape> MeshCollider::makeShape(Vec3 scale) const {
    if (vertices_.empty()) return nullptr;
    auto hull = std::make_unique<btConvexHullShape>();
    for (Vec3 p : vertices_) hull->addPoint(toBt(engine::scale(p, scale)), false);
    hull->recalcLocalAabb();
    hull->setMargin(kHullMargin);
    return hull;
}

}  // namespace engine
