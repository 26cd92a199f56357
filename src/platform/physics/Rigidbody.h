#pragma once
// A simulated body. Its colliders are the non-trigger colliders on its object and on children
// that have no body of their own. A dynamic body moves under gravity, forces and contacts and
// writes its pose back to its transform after each physics step; a kinematic one follows its
// transform and is moved by nothing else. Writing the transform (code, a tween, a parent's
// motion) moves the body there and keeps its velocity.
//
// Settings may change at any time; they take effect at the next physics step.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace engine {

enum class ForceMode {
    Force,           // newtons, spread over the next physics step: dv = F * dt / m
    Impulse,         // at once: dv = J / m
    VelocityChange,  // at once, whatever the mass: dv = v
    Acceleration,    // over the next physics step, whatever the mass: dv = a * dt
};

class Rigidbody : public Behaviour<Rigidbody> {
public:
    using ComponentKind = Rigidbody;  // found on objects by its kind bit

    // Frozen axes, in world space. Frozen position axes keep their value; frozen rotation axes
    // do not turn.
    enum Constraint : uint32_t {
        FreezeNone = 0,
        FreezePositionX = 1u << 0,
        FreezePositionY = 1u << 1,
        FreezePositionZ = 1u << 2,
        FreezeRotationX = 1u << 3,
        FreezeRotationY = 1u << 4,
        FreezeRotationZ = 1u << 5,
        FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
        FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
        FreezeAll = FreezePosition | FreezeRotation,
    };

    Rigidbody() = default;
    // A copy takes the settings and velocities, not the forces waiting for the next step.
    Rigidbody(const Rigidbody& o);

    float mass() const { return mass_; }
    void setMass(float m);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on) { useGravity_ = on; }
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool on);
    uint32_t constraints() const { return constraints_; }
    void setConstraints(uint32_t c) { constraints_ = c & FreezeAll; }
    // Velocity lost per second, as a rate: drag d slows a free body by the factor e^(-d t).
    float drag() const { return drag_; }
    void setDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d);

    // World space; the angular velocity in radians per second. A kinematic body reads zero and
    // ignores writes.
    Vec3 velocity() const { return velocity_; }
    void setVelocity(Vec3 v);
    Vec3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(Vec3 w);

    // World-space force or torque through the body's centre (its object's origin). Ignored by a
    // kinematic body.
    void addForce(Vec3 f, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 t, ForceMode mode = ForceMode::Force);

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    Vec3 masked(Vec3 v, uint32_t firstBit) const;

    float mass_ = 1.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    uint32_t constraints_ = FreezeNone;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    Vec3 velocity_{};
    Vec3 angularVelocity_{};
    // Waiting for the next physics step.
    Vec3 force_{};  // newtons
    Vec3 acceleration_{};
    Vec3 torque_{};  // newton metres, over the step
    Vec3 angularAcceleration_{};
    Vec3 angularImpulse_{};  // needs the inertia, so it waits for the step too
};

}  // namespace engine
