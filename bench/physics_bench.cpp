// Cost of one physics step: 10,000 static box colliders and one body sliding over them, through
// our layer and through Bullet directly with the same settings. The ratio of the two is the
// layer's overhead (scene sync, write-back, contact reports).
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ColliderGroup.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

using namespace engine;

namespace {

constexpr int kSide = 100;  // kSide * kSide static boxes
constexpr float kDt = Time::kFixedStep;

// The moving body circles over the grid at 3 units per second.
Vec3 circling(int step) {
    // The angle grows by 0.3 radians a second, and 3 units/s over 0.3 rad/s is a circle of radius
    // 10. The body starts at x = 10, z = 0, where step 0 gives the velocity (0, 0, 3), so its path
    // is centred on the origin and stays well inside a grid that runs from -50 to 49.
    float a = static_cast<float>(step) * kDt * 0.3f;
    return {3 * -std::sin(a), 0, 3 * std::cos(a)};
}

// The scene is built and settled before the loop, so an iteration times only the velocity change
// and one step.
void BM_PhysicsStepThroughLayer(benchmark::State& state) {
    Log::setEcho(false);
    World w;
    // Filled in by the scene callback below, so it is null until loadSceneNow has run.
    Rigidbody* rb = nullptr;
    w.registerScene(1, "bench", [&](World& world) {
        for (int i = 0; i < kSide; ++i)
            for (int j = 0; j < kSide; ++j) {
                GameObject& g = world.createObject("cell");
                g.transform().setPosition(
                    {static_cast<float>(i - kSide / 2), -0.5f, static_cast<float>(j - kSide / 2)});
                g.addComponent<BoxCollider>();
            }
        GameObject& b = world.createObject("body");
        // Half of the body's 0.5 height is 0.25, which puts its underside at y = 0.
        b.transform().setPosition({10, 0.25f, 0});
        b.addComponent<BoxCollider>().setSize({0.5f, 0.5f, 0.5f});
        rb = &b.addComponent<Rigidbody>();
        rb->setConstraints(Rigidbody::FreezeRotation);
    });
    w.loadSceneNow(1);
    PhysicsWorld& pw = PhysicsWorld::of(w);
    int step = 0;
    for (int i = 0; i < 50; ++i) pw.physicsStep(kDt);  // settle
    for (auto _ : state) {
        Vec3 v = circling(step++);
        // Only x and z are steered. The body's own y velocity is passed back, since writing 0
        // would wipe out what gravity and the contacts did to it in the step before.
        rb->setVelocity({v.x, rb->velocity().y, v.z});
        pw.physicsStep(kDt);
    }
    benchmark::DoNotOptimize(rb->transform().position());
    state.counters["pairs"] = static_cast<double>(pw.touchingPairCount());
}
BENCHMARK(BM_PhysicsStepThroughLayer)->Unit(benchmark::kMicrosecond);

// Mirrors the scene of BM_PhysicsStepThroughLayer. A change to the grid, the body or its path in
// one has to be made in the other, or their ratio no longer measures the layer.
void BM_PhysicsStepBulletDirect(benchmark::State& state) {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    world.setGravity(btVector3(0, -9.81f, 0));
    // Bullet by default recomputes the bounds of every object in each step. With this off it does
    // so only for active ones, which leaves out the cells because they are put to sleep below.
    world.setForceUpdateAllAabbs(false);

    // Bullet keeps raw pointers to shapes and objects, so these vectors own them and must outlive
    // their use by the world.
    std::vector<std::unique_ptr<btBoxShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> cells;
    for (int i = 0; i < kSide; ++i)
        for (int j = 0; j < kSide; ++j) {
            // btBoxShape takes half extents: this is a 1 x 1 x 1 box, and centred at y = -0.5 its
            // top lies at y = 0.
            auto shape = std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f));
            auto o = std::make_unique<btCollisionObject>();
            o->setCollisionShape(shape.get());
            o->setWorldTransform(
                btTransform(btQuaternion::getIdentity(),
                            btVector3(static_cast<float>(i - kSide / 2), -0.5f, static_cast<float>(j - kSide / 2))));
            o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            o->forceActivationState(ISLAND_SLEEPING);
            o->setFriction(0.6f);
            // The mask leaves out the static group, so neighbouring cells, which touch, form no
            // pairs with each other and only the moving body meets them.
            world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                                     btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            shapes.push_back(std::move(shape));
            cells.push_back(std::move(o));
        }
    btBoxShape boxShape(btVector3(0.25f, 0.25f, 0.25f));
    btVector3 inertia;
    boxShape.calculateLocalInertia(1.0f, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &boxShape, inertia);
    info.m_friction = 0.6f;
    btRigidBody body(info);
    body.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(10, 0.25f, 0)));
    // No turning about any axis, the counterpart of FreezeRotation.
    body.setAngularFactor(btVector3(0, 0, 0));
    body.forceActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(&body);

    int step = 0;
    // With zero substeps allowed, Bullet advances once by exactly the time given instead of
    // accumulating it into fixed steps.
    for (int i = 0; i < 50; ++i) world.stepSimulation(kDt, 0, kDt);
    btTransform pose;
    for (auto _ : state) {
        Vec3 v = circling(step++);
        body.setLinearVelocity(btVector3(v.x, body.getLinearVelocity().y(), v.z));
        world.stepSimulation(kDt, 0, kDt);
        pose = body.getWorldTransform();
    }
    benchmark::DoNotOptimize(pose);
    // The body, cells and shapes are declared after the world and so are destroyed before it. They
    // are taken out first, or the world's destructor would walk over dead objects.
    world.removeRigidBody(&body);
    for (auto& o : cells) world.removeCollisionObject(o.get());
}
BENCHMARK(BM_PhysicsStepBulletDirect)->Unit(benchmark::kMicrosecond);

}  // namespace

// A square of static boxes made row after row, as a level's cubes map makes them, then the first
// step that takes them in, then the scene's unload: the time of the whole per box, which stays
// flat as the square grows when the work is linear in it.
void BM_PhysicsTakeInAGridOfBoxes(benchmark::State& state) {
    Log::setEcho(false);
    const int side = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // The world lives for one iteration, so its construction and destruction are both inside
        // the measured time.
        World w;
        w.registerScene(1, "bench", [&](World& world) {
            for (int i = 0; i < side; ++i)
                for (int j = 0; j < side; ++j) {
                    GameObject& g = world.createObject("cell");
                    g.transform().setPosition({static_cast<float>(j), -0.5f, -static_cast<float>(i)});
                    g.addComponent<BoxCollider>();
                }
        });
        w.loadSceneNow(1);
        PhysicsWorld::of(w).physicsStep(kDt);
        PhysicsWorld::of(w).physicsStep(kDt);
    }
    state.counters["boxes"] = static_cast<double>(side) * side;
    // The rate is boxes times iterations over time, and kInvert turns it into seconds per box:
    // 10,000 boxes in 50 ms would read as 5 microseconds.
    state.counters["per_box"] =
        benchmark::Counter(static_cast<double>(side) * side, benchmark::Counter::kIsIterationInvariantRate |
                                                                 benchmark::Counter::kInvert);
}
// From side 50 to side 300 the boxes go from 2,500 to 90,000, 36 times as many.
BENCHMARK(BM_PhysicsTakeInAGridOfBoxes)->Arg(50)->Arg(100)->Arg(200)->Arg(300)->Unit(benchmark::kMillisecond);

// The same for boxes under one collider group, as a paint canvas's cells are: the group's
// compound takes them all in one step.
void BM_PhysicsTakeInAGroupOfBoxes(benchmark::State& state) {
    Log::setEcho(false);
    const int side = static_cast<int>(state.range(0));
    for (auto _ : state) {
        World w;
        w.registerScene(1, "bench", [&](World& world) {
            GameObject& holder = world.createObject("cells");
            // The holder has its group before the first cell is made as its child. The cells are
            // otherwise laid out as in BM_PhysicsTakeInAGridOfBoxes, so per_box can be compared
            // between the two at equal sides.
            holder.addComponent<ColliderGroup>();
            for (int i = 0; i < side; ++i)
                for (int j = 0; j < side; ++j) {
                    GameObject& g = world.createObject("cell", &holder);
                    g.transform().setPosition({static_cast<float>(j), -0.5f, -static_cast<float>(i)});
                    g.addComponent<BoxCollider>();
                }
        });
        w.loadSceneNow(1);
        PhysicsWorld::of(w).physicsStep(kDt);
        PhysicsWorld::of(w).physicsStep(kDt);
    }
    state.counters["boxes"] = static_cast<double>(side) * side;
    state.counters["per_box"] =
        benchmark::Counter(static_cast<double>(side) * side, benchmark::Counter::kIsIterationInvariantRate |
                                                                 benchmark::Counter::kInvert);
}
BENCHMARK(BM_PhysicsTakeInAGroupOfBoxes)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
