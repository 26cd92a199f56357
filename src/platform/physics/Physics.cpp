/*
 * Passes a ray query on to the current world's PhysicsWorld, and gives no hit when there is no
 * current world or it has no such subsystem; a query does not create one.
 */
#include "platform/physics/Physics.h"

#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

std::optional<RaycastHit> Physics::raycast(const Ray& ray, float maxDistance, int layerMask) {
    if (!World::hasCurrent()) return std::nullopt;
    auto* pw = World::current().subsystem<PhysicsWorld>();
    if (!pw) return std::nullopt;
    return pw->raycast(ray, maxDistance, layerMask);
}

std::optional<RaycastHit> Physics::raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask) {
    return raycast(Ray{origin, direction}, maxDistance, layerMask);
}

}  // namespace engine
