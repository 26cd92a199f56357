#pragma once
// A capsule of total `height` (end caps included) and `radius` along one local axis.
#include "platform/core/Behaviour.h"
#include "platform/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Behaviour<CapsuleCollider, Collider> {
public:
    using ComponentKind = CapsuleCollider;  // found on objects by its kind bit

    enum Axis { X = 0, Y = 1, Z = 2 };

    float radius() const { return radius_; }
    void setRadius(float r);
    float height() const { return height_; }
    void setHeight(float h);
    Axis direction() const { return direction_; }
    void setDirection(Axis a);
    Vec3 center() const { return center_; }
    void setCenter(Vec3 c);

    std::unique_ptr<btCollisionShape> makeShape(Vec3 scale) const override;
    Vec3 shapeCenter() const override { return center_; }

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Axis direction_ = Y;
    Vec3 center_{};
};

}  // namespace engine
