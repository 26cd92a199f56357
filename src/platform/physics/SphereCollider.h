#pragma once
// A sphere of `radius` around `center`; the largest axis of the object's scale sizes it.
#include "platform/core/Behaviour.h"
#include "platform/physics/Collider.h"

namespace engine {

class SphereCollider : public Behaviour<SphereCollider, Collider> {
public:
    using ComponentKind = SphereCollider;  // found on objects by its kind bit

    float radius() const { return radius_; }
    void setRadius(float r);
    Vec3 center() const { return center_; }
    void setCenter(Vec3 c);

    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const override;
    Vec3 shapeCenter() const override { return center_; }

private:
    float radius_ = 0.5f;
    Vec3 center_{};
};

}  // namespace engine
