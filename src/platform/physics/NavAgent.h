#pragma once
// Walks its object toward a destination in a straight line over a flat walkable plane, keeping
// the object's height: it speeds up at `acceleration` to `speed`, brakes so that it stops at
// `stoppingDistance` from the destination, and turns its heading toward the way it moves.
// It moves once per frame while switched on; settings may change at any time.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace engine {

class NavAgent : public Behaviour<NavAgent> {
public:
    float speed = 3.5f;           // units per second
    float acceleration = 8.0f;    // units per second squared
    float angularSpeed = 120.0f;  // degrees per second
    float stoppingDistance = 0.0f;
    bool updateRotation = true;

    void setDestination(Vec3 p);
    Vec3 destination() const { return destination_; }
    bool hasDestination() const { return hasDestination_; }
    // Stops moving toward the destination (and brakes); a new destination starts it again.
    void stop() { hasDestination_ = false; }

    // Ground distance (height ignored) to the destination; 0 without one.
    float remainingDistance() const;
    Vec3 velocity() const { return velocity_; }

    void update() override;
    void onDisable() override { velocity_ = {}; }

private:
    Vec3 destination_{};
    bool hasDestination_ = false;
    Vec3 velocity_{};
};

}  // namespace engine
