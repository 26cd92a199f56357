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
    ++revision_;
    if (hasOwner())
        if (World* w = gameObject().world())
            if (auto* pw = w->subsystem<PhysicsWorld>()) pw->colliderChanged(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    if (!hasOwner()) return nullptr;
    for (const GameObject* g = &gameObject(); g; g = g->parent())
        for (auto& c : g->components())
            if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

void Collider::onEnable() {
    if (World* w = gameObject().world()) PhysicsWorld::of(*w).addCollider(*this);
}

void Collider::onDisable() {
    if (World* w = gameObject().world())
        if (auto* pw = w->subsystem<PhysicsWorld>()) pw->removeCollider(*this);
}

}  // namespace engine
