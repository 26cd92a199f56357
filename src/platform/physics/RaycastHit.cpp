/*
 * Both accessors go through the collider reference: rigidbody() returns null without one, while
 * gameObject() requires one.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace engine {

GameObject& RaycastHit::gameObject() const { return collider->gameObject(); }
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

}  // namespace engine
