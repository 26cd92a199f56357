/*
 * Steers an object towards a destination in the horizontal plane, keeping its height. Each update
 * picks a wanted velocity, approaches it within the acceleration limit, moves without passing the
 * stopping point, then turns towards the motion.
 */
#include "platform/physics/NavAgent.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/ShapeMaths.h"

namespace engine {

namespace {

Vec3 flat(Vec3 v) { return {v.x, 0, v.z}; }

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    Vec3 d = to - from;
    float len = d.magnitude();
    // Also covers a zero length, which the division below could not take.
    if (len <= maxStep || len < 1e-9f) return to;
    return from + d * (maxStep / len);
}

}  // namespace

void NavAgent::setDestination(Vec3 p) {
    if (!finite(p)) return;
    destination_ = p;
    hasDestination_ = true;
}

float NavAgent::remainingDistance() const {
    if (!hasDestination_ || !hasOwner()) return 0;
    return flat(destination_ - transform().position()).magnitude();
}

void NavAgent::update() {
    float dt = Time::deltaTime();
    if (dt <= 0) return;
    Transform& t = transform();
    Vec3 pos = t.position();
    float accel = std::max(0.0f, acceleration);
    float top = std::max(0.0f, speed);

    Vec3 wanted{};
    Vec3 toGoal = hasDestination_ ? flat(destination_ - pos) : Vec3{};
    float dist = toGoal.magnitude();
    float room = dist - std::max(0.0f, stoppingDistance);  // distance left to where it stops
    if (hasDestination_ && room > 1e-5f) {
        // Brake so as to come to rest at the stopping point.
        float brake = std::sqrt(2.0f * accel * room);
        // From v * v = 2 * a * d: with acceleration 8 and 1 unit of room, the speed is capped at
        // 4.
        wanted = toGoal / dist * std::min(top, brake);
    }
    // Without a destination the wanted velocity is zero, so the agent slows to a halt at the same
    // rate.
    velocity_ = moveTowards(velocity_, wanted, accel * dt);

    Vec3 step = velocity_ * dt;
    if (hasDestination_ && room > 0 && dot(step, toGoal) > 0 && step.magnitude() >= room) {
        // Would pass the stopping point this frame: stop on it.
        step = toGoal / dist * room;
        velocity_ = {};
    } else if (hasDestination_ && room <= 1e-5f) {
        step = {};
        velocity_ = {};
    }
    if (step.sqrMagnitude() > 0) t.setPosition({pos.x + step.x, pos.y, pos.z + step.z});

    // A stopped agent has zero velocity and so keeps its last facing.
    if (updateRotation && velocity_.sqrMagnitude() > 1e-6f) {
        Quat want = Quat::lookRotation(velocity_.normalized());
        float angle = angleBetween(t.rotation(), want);
        float maxTurn = std::max(0.0f, angularSpeed) * dt;
        // With 90 left to turn and 30 allowed, slerp goes a third of the way.
        t.setRotation(angle <= maxTurn || angle < 1e-3f ? want : slerp(t.rotation(), want, maxTurn / angle));
    }
}

}  // namespace engine
