/*
 * Registers the group with its world's physics while enabled and removes it on disable; the
 * gathering itself happens in the physics world.
 */
#include "platform/physics/ColliderGroup.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

void ColliderGroup::onEnable() {
    if (World* w = gameObject().world()) PhysicsWorld::of(*w).addGroup(*this);
}

void ColliderGroup::onDisable() {
    if (World* w = gameObject().world())
        if (auto* pw = w->subsystem<PhysicsWorld>()) pw->removeGroup(*this);
}

}  // namespace engine
