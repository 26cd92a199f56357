#pragma once
// A box of `size` around `center`, both in the object's local frame.
#include "platform/core/Behaviour.h"
#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider : public Behaviour<BoxCollider, Collider> {
public:
    using ComponentKind = BoxCollider;  // found on objects by its kind bit

    Vec3 size() const { return size_; }
    void setSize(Vec3 s);
    Vec3 center() const { return center_; }
    void setCenter(Vec3 c);

    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const override;
    Vec3 shapeCenter() const override { return center_; }

private:
    Vec3 size_{1, 1, 1};
    Vec3 center_{};
};

}  // namespace engine
