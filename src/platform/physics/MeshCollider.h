#pragma once
// The convex hull of a set of points in the object's local frame (a mesh's vertices will do).
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/physics/Collider.h"

namespace engine {

class MeshCollider : public Behaviour<MeshCollider, Collider> {
public:
    using ComponentKind = MeshCollider;  // found on objects by its kind bit

    const std::vector<Vec3>& vertices() const { return vertices_; }
    void setVertices(std::vector<Vec3> v);

    // None for fewer than one finite point.
    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const override;

private:
    std::vector<Vec3> vertices_;
};

}  // namespace engine
