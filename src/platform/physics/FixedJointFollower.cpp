/*
 * Stores the object's pose in the connected body's frame and reapplies it on every follow() call.
 * With no rotation, a body at x = 1 and a follower at x = 3 give an offset of 2, so a body moved
 * to x = 5 puts the follower at x = 7.
 */
#include "platform/physics/FixedJointFollower.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

void FixedJointFollower::connect(Rigidbody* body) {
    connectedBody_ = body;
    // Cleared first, so that connecting null or having no owner yet leaves no old offset behind.
    hasOffset_ = false;
    if (body && hasOwner()) {
        const Transform& t = body->transform();
        Quat inv = t.rotation().inverse();
        offsetPosition_ = inv * (transform().position() - t.position());
        offsetRotation_ = inv * transform().rotation();
        hasOffset_ = true;
    }
    if (isActiveAndEnabled())
        if (auto* pw = gameObject().world()->subsystem<PhysicsWorld>()) pw->followerChanged(*this);
}

void FixedJointFollower::follow() {
    Rigidbody* body = connectedBody_.get();
    if (!body || !hasOwner()) return;
    // Reached by copies, which carry the target but no offset; the current pose then becomes the
    // offset.
    if (!hasOffset_) connect(body);
    const Transform& t = body->transform();
    Quat r = t.rotation();
    transform().setPositionAndRotation(t.position() + r * offsetPosition_, (r * offsetRotation_).normalized());
    // The follower may be connected to the body on its own object, which needs no velocity copied.
    if (auto* own = getComponent<Rigidbody>(); own && own != body) {
        own->setVelocity(body->velocity());
        own->setAngularVelocity(body->angularVelocity());
    }
}

void FixedJointFollower::onEnable() {
    if (World* w = gameObject().world()) PhysicsWorld::of(*w).addFollower(*this);
}

void FixedJointFollower::onDisable() {
    if (World* w = gameObject().world())
        if (auto* pw = w->subsystem<PhysicsWorld>()) pw->removeFollower(*this);
}

}  // namespace engine
