/*
 * Both accessors go through the other side's collider, so that reference must still be set.
 */
#include "platform/physics/Collision.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace engine {

GameObject& Collision::gameObject() const { return collider->gameObject(); }
Transform& Collision::transform() const { return collider->transform(); }

}  // namespace engine
