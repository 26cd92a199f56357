/*
 * Tests colliders by their effect: a body is dropped on or placed above a floor, the world is
 * advanced, and the height of the object's origin shows the size the physics really used. The
 * parameterised test does this for each collider kind, with scale, offset and rotation. Two more
 * tests change a box while the world runs and let a mesh without vertices fall. Scenes are built
 * inside the loadScene callback, and the pointers set there are used afterwards to change and
 * measure the objects.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsFixtures.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace physics_test;
using testing_support::TestWorld;

namespace {

// Gives the eight corners of a cube centred on the origin with side 2 * h, so h is also the height
// at which it rests.
std::vector<Vec3> cubeCorners(float h) {
    std::vector<Vec3> v;
    for (float x : {-h, h})
        for (float y : {-h, h})
            for (float z : {-h, h}) v.push_back({x, y, z});
    return v;
}

struct RestCase {
    const char* name;
    std::function<void(GameObject&)> make;  // adds the collider (and scale) to a fresh object
    float restY;                            // where the object's origin comes to rest
};

// Carries no state of its own; it exists so that TEST_P can receive a RestCase.
class RestingHeight : public ::testing::TestWithParam<RestCase> {};

TEST_P(RestingHeight, EachShapeRestsOnTheFloorAtItsSize) {
    TestWorld tw;
    GameObject* g = nullptr;
    tw.loadScene([&](World& w) {
        floorObject(w);
        g = &w.createObject("shape");
        g->transform().setPosition({0, 4, 0});
        // The case adds its collider and sets scale or rotation before the body is added, so the
        // body starts with the finished shape.
        GetParam().make(*g);
        // With rotation frozen a standing capsule cannot topple and a turned box keeps its angle,
        // so the expected heights stay valid.
        addBody(*g).setConstraints(Rigidbody::FreezeRotation);
    });
    tw.advance(2.5);
    EXPECT_NEAR(g->transform().position().y, GetParam().restY, 0.02f);
}

// The floor's surface is at height 0, so restY is the distance from the origin down to the lowest
// point of the shape. The last lambda names each test after its case; GoogleTest needs these names
// to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RestingHeight,
    ::testing::Values(
        RestCase{"Box", [](GameObject& g) { g.addComponent<BoxCollider>(); }, 0.5f},
        RestCase{"ScaledBox",
                 [](GameObject& g) {
                     // Scale multiplies the collider size: 0.5 * 3 = 1.5 high, and half of that is
                     // 0.75.
                     g.transform().setLocalScale({1, 3, 1});
                     g.addComponent<BoxCollider>().setSize({1, 0.5f, 1});
                 },
                 0.75f},
        RestCase{"OffCentreBox",
                 [](GameObject& g) {
                     // Moving the centre up by half the box's height puts its bottom face level
                     // with the origin, which therefore comes to rest at 0.
                     g.addComponent<BoxCollider>().setCenter({0, 0.5f, 0});
                 },
                 0.0f},
        RestCase{"Sphere", [](GameObject& g) { g.addComponent<SphereCollider>().setRadius(0.3f); }, 0.3f},
        RestCase{"ScaledSphere",
                 [](GameObject& g) {
                     g.transform().setLocalScale({2, 1, 1});  // the largest axis counts
                     g.addComponent<SphereCollider>();
                 },
                 1.0f},
        RestCase{"StandingCapsule", [](GameObject& g) { g.addComponent<CapsuleCollider>(); }, 1.0f},
        RestCase{"LyingCapsule",
                 [](GameObject& g) { g.addComponent<CapsuleCollider>().setDirection(CapsuleCollider::Z); }, 0.5f},
        RestCase{"MeshHull", [](GameObject& g) { g.addComponent<MeshCollider>().setVertices(cubeCorners(0.4f)); },
                 0.4f},
        RestCase{"TurnedBox",
                 [](GameObject& g) {
                     // The quarter turn about z stands the 2 unit side upright, so half of it,
                     // 1.0, lies below the origin. Without the turn the result would be 0.25.
                     g.transform().setEulerAngles({0, 0, 90});
                     g.addComponent<BoxCollider>().setSize({2, 0.5f, 1});
                 },
                 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColliderShapes, ResizingAndRescalingAtRunTimeTakeEffect) {
    TestWorld tw;
    GameObject* g = nullptr;
    BoxCollider* box = nullptr;
    tw.loadScene([&](World& w) {
        floorObject(w);
        g = &boxObject(w, "crate", {0, 0.5f, 0});
        box = g->getComponent<BoxCollider>();
        addBody(*g).setConstraints(Rigidbody::FreezeRotation);
    });
    tw.advance(0.5);
    // The box grows about its centre and now reaches 0.5 into the floor. The next steps have to
    // push the body up until its origin is at 1.0.
    box->setSize({1, 2, 1});
    tw.advance(1.0);
    EXPECT_NEAR(g->transform().position().y, 1.0f, 0.02f);
    // Scale combines with the size set earlier: 2 * 0.5 = 1 high, so the crate has to drop and
    // rest at 0.5 again.
    g->transform().setLocalScale({1, 0.5f, 1});
    tw.advance(1.5);
    EXPECT_NEAR(g->transform().position().y, 0.5f, 0.02f);
}

TEST(ColliderShapes, AnEmptyMeshCollidesWithNothing) {
    TestWorld tw;
    GameObject* g = nullptr;
    tw.loadScene([&](World& w) {
        floorObject(w);
        g = &w.createObject("ghost");
        g->transform().setPosition({0, 2, 0});
        // No vertices are set, so the collider exists but has no shape.
        g->addComponent<MeshCollider>();
        addBody(*g);
    });
    tw.advance(1.0);
    // The object starts 2 above the floor's surface at 0, so a height below -1 means that it fell
    // straight through.
    EXPECT_LT(g->transform().position().y, -1.0f);
}

}  // namespace
