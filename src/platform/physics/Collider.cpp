/*
 * Ties a collider to its physics world: enabling registers it, disabling removes it, and shape or
 * trigger changes in between are passed on through changed().
 */
#include "platform/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() = default;

void Collider::setIsTrigger(bool on) {
    if (isTrigger_ == on) return;
    isTrigger_ = on;
    changed();
}

void Collider::changed() {
    // Counts even without an owner or world, so a change made before registration still shows in
    // the revision.
    ++revision_;
    if (hasOwner())
        if (World* w = gameObject().world())
            if (auto* pw = w->subsystem<PhysicsWorld>()) pw->colliderChanged(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    if (!hasOwner()) return nullptr;
    const uint64_t now = GameObject::structureVersion();
    // A cached null counts as an answer too, so static colliders skip the walk as well.
    if (bodyCache_.version == now) return bodyCache_.body.get();
    Rigidbody* found = nullptr;
    for (const GameObject* g = &gameObject(); g && !found; g = g->parent())
        g->forEachComponent<Rigidbody>([&](Rigidbody& rb) {
            // The visit runs on after a match, so this check keeps the first enabled body on the
            // object.
            if (!found && rb.isActiveAndEnabled()) found = &rb;
        });
    bodyCache_.version = now;
    bodyCache_.body = found;
    return found;
}

void Collider::onEnable() {
    if (World* w = gameObject().world()) PhysicsWorld::of(*w).addCollider(*this);
}

void Collider::onDisable() {
    if (World* w = gameObject().world())
        if (auto* pw = w->subsystem<PhysicsWorld>()) pw->removeCollider(*this);
}

}  // namespace engine
