#pragma once
// The physics simulation of one World, on Bullet. Components register themselves while they are
// live (enabled on a shown object); each fixed step the world
//   1. moves followers to their targets and brings Bullet up to date with the scene: new and
//      changed colliders and bodies, and every transform written since the last step (a
//      teleport that keeps the body's velocity). It watches the transforms it has colliders and
//      bodies on (a moved parent reports its subtree), so a step costs what moved, not what
//      there is;
//   2. steps the simulation by dt;
//   3. writes the poses and velocities of dynamic bodies back;
//   4. sends trigger and collision enter/exit for the touching pairs that began or ended.
// A pair is reported when one side has a body (triggers) or a dynamic body (collisions). A
// collider that leaves the world (switched off, disabled, destroyed, turned into or out of a
// trigger) ends its pairs without exit reports.
#include <cstddef>
#include <memory>
#include <optional>

#include "platform/core/Math.h"
#include "platform/core/Subsystem.h"
#include "platform/physics/RaycastHit.h"

namespace engine {

class Collider;
class ColliderGroup;
class FixedJointFollower;
class Rigidbody;
class World;

class PhysicsWorld : public Subsystem {
public:
    // Watches the transforms of `scene`.
    explicit PhysicsWorld(World& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world's physics, made on first use.
    static PhysicsWorld& of(World& world);

    void physicsStep(float dt) override;
    void componentDestroyed(Component& c) override;
    void sceneUnloaded() override;

    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance, int layerMask);

    // Registration, called by the components themselves.
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void colliderChanged(Collider& c);  // its shape or trigger flag
    void addBody(Rigidbody& rb);
    void removeBody(Rigidbody& rb);
    void addGroup(ColliderGroup& g);
    void removeGroup(ColliderGroup& g);
    void addFollower(FixedJointFollower& f);
    void removeFollower(FixedJointFollower& f);
    void followerChanged(FixedJointFollower& f);

    // What the world holds, for tests and tools.
    size_t colliderCount() const;
    size_t bodyCount() const;
    size_t groupCount() const;
    size_t queuedCount() const;        // colliders waiting to be brought over at the next step
    size_t watchedCount() const;       // transforms watched for moves
    size_t bulletObjectCount() const;  // collision objects inside Bullet
    size_t touchingPairCount() const;  // reported pairs in contact after the last step

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
