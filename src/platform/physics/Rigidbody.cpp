/*
 * Holds a body's settings, velocities and pending forces as plain values; PhysicsWorld, where
 * enabling registers the body, carries out the simulation. Linear impulses and velocity changes
 * alter the stored velocities at once, while forces, accelerations and angular impulses add up
 * until the next step. Non-finite input is dropped, leaving the old value.
 */
#include "platform/physics/Rigidbody.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeMaths.h"

namespace engine {

namespace {
constexpr float kMinMass = 1e-7f;
}

Rigidbody::Rigidbody(const Rigidbody& o)
    : Behaviour<Rigidbody>(o),
      mass_(o.mass_),
      useGravity_(o.useGravity_),
      isKinematic_(o.isKinematic_),
      constraints_(o.constraints_),
      drag_(o.drag_),
      angularDrag_(o.angularDrag_),
      velocity_(o.velocity_),
      angularVelocity_(o.angularVelocity_) {}

// Zero or negative masses become kMinMass, so the impulse division in addForce never divides by
// zero.
void Rigidbody::setMass(float m) {
    if (!std::isfinite(m)) return;
    mass_ = m < kMinMass ? kMinMass : m;
}

void Rigidbody::setIsKinematic(bool on) {
    isKinematic_ = on;
    if (on) {
        velocity_ = {};
        angularVelocity_ = {};
        // Clears pending pushes too, so none survive a switch back to dynamic before the next
        // step.
        force_ = acceleration_ = torque_ = angularAcceleration_ = angularImpulse_ = {};
    }
}

void Rigidbody::setDrag(float d) {
    if (std::isfinite(d)) drag_ = d < 0 ? 0 : d;
}

void Rigidbody::setAngularDrag(float d) {
    if (std::isfinite(d)) angularDrag_ = d < 0 ? 0 : d;
}

// firstBit is the X flag of a group; Y and Z follow it. With FreezeRotationX (8), i = 2 tests 32,
// FreezeRotationZ.
Vec3 Rigidbody::masked(Vec3 v, uint32_t firstBit) const {
    for (int i = 0; i < 3; ++i)
        if (constraints_ & (firstBit << i)) v[i] = 0;
    return v;
}

void Rigidbody::setVelocity(Vec3 v) {
    if (isKinematic_ || !finite(v)) return;
    velocity_ = masked(v, FreezePositionX);
}

void Rigidbody::setAngularVelocity(Vec3 w) {
    if (isKinematic_ || !finite(w)) return;
    angularVelocity_ = masked(w, FreezeRotationX);
}

void Rigidbody::addForce(Vec3 f, ForceMode mode) {
    if (isKinematic_ || !finite(f)) return;
    switch (mode) {
        case ForceMode::Force: force_ += f; break;
        case ForceMode::Acceleration: acceleration_ += f; break;
        // An impulse of 10 on mass 2 adds 5 along each unfrozen axis it acts on.
        case ForceMode::Impulse: velocity_ += masked(f / mass_, FreezePositionX); break;
        case ForceMode::VelocityChange: velocity_ += masked(f, FreezePositionX); break;
    }
}

void Rigidbody::addTorque(Vec3 t, ForceMode mode) {
    if (isKinematic_ || !finite(t)) return;
    switch (mode) {
        case ForceMode::Force: torque_ += t; break;
        case ForceMode::Acceleration: angularAcceleration_ += t; break;
        case ForceMode::Impulse: angularImpulse_ += t; break;
        case ForceMode::VelocityChange: angularVelocity_ += masked(t, FreezeRotationX); break;
    }
}

void Rigidbody::onEnable() {
    if (World* w = gameObject().world()) PhysicsWorld::of(*w).addBody(*this);
}

void Rigidbody::onDisable() {
    // Looks the subsystem up instead of calling of(), which would create one just to remove a
    // body.
    if (World* w = gameObject().world())
        if (auto* pw = w->subsystem<PhysicsWorld>()) pw->removeBody(*this);
}

}  // namespace engine
