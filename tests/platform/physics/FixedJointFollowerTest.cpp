/*
 * Checks that a FixedJointFollower keeps its object at the offset it has from a body when connect
 * is called, and lets go of it on connect(nullptr). The scene is built first, then joined, then
 * stepped.
 */
#include <gtest/gtest.h>

#include "PhysicsFixtures.h"
#include "platform/physics/FixedJointFollower.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace physics_test;
using testing_support::TestWorld;

namespace {

TEST(FixedJointFollower, KeepsItsPlaceRelativeToTheConnectedBody) {
    TestWorld tw;
    Rigidbody* boss = nullptr;
    GameObject* cube = nullptr;
    FixedJointFollower* joint = nullptr;
    tw.loadScene([&](World& w) {
        GameObject& b = boxObject(w, "boss", {0, 0, 0});
        boss = &addBody(b);
        boss->setUseGravity(false);
        cube = &boxObject(w, "cube", {0, 0.1f, 0.6f}, {0.5f, 0.5f, 0.5f});  // overlaps the boss
        addBody(*cube);                                                     // would fall on its own
        joint = &cube->addComponent<FixedJointFollower>();
    });
    joint->connect(boss);
    tw.advance(1.0);
    // The overlap pushes neither: the two never collide.
    EXPECT_TRUE(approx(boss->transform().position(), {0, 0, 0}, 1e-4f));
    EXPECT_TRUE(approx(cube->transform().position(), {0, 0.1f, 0.6f}, 1e-4f));

    boss->transform().setPosition({4, 2, 0});
    boss->transform().setEulerAngles({0, 90, 0});
    // With gravity off, half a second at 1 unit per second brings the boss to z = 0.5.
    boss->setVelocity({0, 0, 1});
    tw.advance(0.5);
    Vec3 bp = boss->transform().position();
    EXPECT_NEAR(bp.z, 0.5f, 0.02f);
    // The offset turns with the boss: a yaw of 90 degrees swings its 0.6 from the z axis onto the
    // x axis, while the 0.1 stays vertical.
    Vec3 expected = bp + boss->transform().rotation() * Vec3{0, 0.1f, 0.6f};
    EXPECT_TRUE(approx(cube->transform().position(), expected, 1e-3f));
    EXPECT_NEAR(angleBetween(cube->transform().rotation(), boss->transform().rotation()), 0, 0.01f);
    EXPECT_TRUE(approx(cube->getComponent<Rigidbody>()->velocity(), {0, 0, 1}, 1e-4f));
}

TEST(FixedJointFollower, ADisconnectedFollowerGoesItsOwnWay) {
    TestWorld tw;
    Rigidbody* target = nullptr;
    GameObject* cube = nullptr;
    FixedJointFollower* joint = nullptr;
    tw.loadScene([&](World& w) {
        target = &addBody(boxObject(w, "target", {0, 5, 0}));
        // A dynamic target would fall during the first three steps and take the cube down with it.
        target->setIsKinematic(true);
        cube = &boxObject(w, "cube", {3, 5, 0});
        joint = &cube->addComponent<FixedJointFollower>();
    });
    joint->connect(target);
    tw.step(3);
    joint->connect(nullptr);
    // A cube still connected would rise by the same 4 units to y = 9.
    target->transform().setPosition({0, 9, 0});
    tw.step(3);
    EXPECT_TRUE(approx(cube->transform().position(), {3, 5, 0}, 1e-5f));
}

}  // namespace
