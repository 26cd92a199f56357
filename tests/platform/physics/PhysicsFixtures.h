#pragma once
// Scene pieces and recording components shared by the physics tests.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace physics_test {

// Writes down every contact its object is told about, as "trigger+ other", "trigger- other",
// "hit+ other", "hit- other".
class ContactLog : public engine::Behaviour<ContactLog> {
public:
    std::vector<std::string> events;
    std::vector<engine::Collision> collisions;  // enters and exits, in order

    void onTriggerEnter(engine::Collider& o) override { events.push_back("trigger+ " + o.gameObject().name()); }
    void onTriggerExit(engine::Collider& o) override { events.push_back("trigger- " + o.gameObject().name()); }
    void onCollisionEnter(const engine::Collision& c) override {
        events.push_back("hit+ " + c.gameObject().name());
        collisions.push_back(c);
    }
    void onCollisionExit(const engine::Collision& c) override {
        events.push_back("hit- " + c.gameObject().name());
        collisions.push_back(c);
    }
    int count(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
};

// Counts the physics steps it sees.
class StepCounter : public engine::Behaviour<StepCounter> {
public:
    int steps = 0;
    void fixedUpdate() override { ++steps; }
};

// Moves its object by a constant velocity every frame, writing the transform.
class Mover : public engine::Behaviour<Mover> {
public:
    engine::Vec3 velocity;
    void update() override { transform().translate(velocity * engine::Time::deltaTime()); }
};

inline engine::GameObject& boxObject(engine::World& w, const std::string& name, engine::Vec3 pos,
                                     engine::Vec3 size = {1, 1, 1}, engine::GameObject* parent = nullptr) {
    engine::GameObject& g = w.createObject(name, parent);
    g.transform().setPosition(pos);
    g.addComponent<engine::BoxCollider>().setSize(size);
    return g;
}

// A wide static floor whose top is at y = 0.
inline engine::GameObject& floorObject(engine::World& w, const std::string& name = "floor") {
    return boxObject(w, name, {0, -0.5f, 0}, {40, 1, 40});
}

inline engine::Rigidbody& addBody(engine::GameObject& g, float mass = 1.0f) {
    auto& rb = g.addComponent<engine::Rigidbody>();
    rb.setMass(mass);
    return rb;
}

inline engine::PhysicsWorld& physicsOf(engine::World& w) { return engine::PhysicsWorld::of(w); }

}  // namespace physics_test
