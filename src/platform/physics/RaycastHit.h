#pragma once
// The nearest surface a ray cast reached.
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct RaycastHit {
    Vec3 point;
    Vec3 normal;         // unit length, facing the ray's origin side of the surface
    float distance = 0;  // from the ray's origin along its direction
    Ref<Collider> collider;

    GameObject& gameObject() const;
    Rigidbody* rigidbody() const;  // the body the hit collider belongs to, if any
};

}  // namespace engine
