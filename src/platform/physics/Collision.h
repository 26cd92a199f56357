#pragma once
// What a collision contact tells the components of one side: the other side's collider and body,
// the contact points and how fast the other side approaches.
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vec3 point;            // world position between the two surfaces
    Vec3 normal;           // unit length, from the other collider toward the receiving side
    float separation = 0;  // negative while the surfaces overlap
};

struct Collision {
    Ref<Collider> collider;              // the other side
    Ref<Rigidbody> rigidbody;            // the other side's body; none for a static collider
    std::vector<ContactPoint> contacts;  // empty when the contact ends
    // The other side's velocity minus the receiver's: at the start of the step for a new contact,
    // after the step for an ending one.
    Vec3 relativeVelocity;

    GameObject& gameObject() const;  // the other collider's object
    Transform& transform() const;
};

}  // namespace engine
