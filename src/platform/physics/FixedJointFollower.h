#pragma once
// Holds its object at a fixed pose relative to a connected body, wherever that body goes.
// The offset is taken when the body is connected (or, for a body set on a template, when the
// follower first sees it). The follower's own body, if it has one, takes the connected body's
// velocity, and the two never collide with each other.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {

class Rigidbody;

class FixedJointFollower : public Behaviour<FixedJointFollower> {
public:
    using ComponentKind = FixedJointFollower;  // found on objects by its kind bit

    FixedJointFollower() = default;
    // A copy re-takes its offset against the copied target.
    FixedJointFollower(const FixedJointFollower& o)
        : Behaviour<FixedJointFollower>(o), connectedBody_(o.connectedBody_) {}

    void connect(Rigidbody* body);
    Rigidbody* connectedBody() const { return connectedBody_.get(); }

    // Moves the object to the connected body's pose times the offset; the physics world calls it
    // around every step.
    void follow();

    void onEnable() override;
    void onDisable() override;

private:
    Ref<Rigidbody> connectedBody_;
    bool hasOffset_ = false;
    Vec3 offsetPosition_{};
    Quat offsetRotation_{};
};

}  // namespace engine
