/*
 * Casts rays through one small scene and compares the hits with numbers that follow from where the
 * objects stand. The fixture builds the scene and steps the world twice before each of its tests,
 * which then only query it. Boxes without a given size are one unit wide, so their faces lie half
 * a unit from their centres. The last test uses a world of its own, with nothing to hit.
 */
#include <gtest/gtest.h>

#include "PhysicsFixtures.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace physics_test;
using testing_support::TestWorld;

namespace {

struct Raycasts : ::testing::Test {
    TestWorld tw;
    void SetUp() override {
        tw.loadScene([](World& w) {
            boxObject(w, "near", {0, 0, 5}).setLayer(3);
            boxObject(w, "far", {0, 0, 10});
            GameObject& s = w.createObject("ball");
            s.transform().setPosition({0, 0, 20});
            s.addComponent<SphereCollider>().setRadius(1);
            GameObject& zone = boxObject(w, "zone", {5, 0, 5});
            zone.getComponent<BoxCollider>()->setIsTrigger(true);
            // A body whose only collider sits on a child, two units above it.
            GameObject& body = w.createObject("body");
            body.transform().setPosition({-5, 0, 5});
            addBody(body).setUseGravity(false);
            boxObject(w, "head", {-5, 2, 5}, {1, 1, 1}, &body);
        });
        tw.step(2);
    }
};

TEST_F(Raycasts, TheNearestHitGivesPointNormalDistanceAndCollider) {
    auto hit = Physics::raycast(Ray{{0, 0, 0}, {0, 0, 1}}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject().name(), "near");
    // The box is centred at z = 5, so its front face is at 5 - 0.5 = 4.5. The "far" box and the
    // ball lie on the same ray and must lose to it.
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_TRUE(approx(hit->point, {0, 0, 4.5f}, 1e-3f));
    EXPECT_TRUE(approx(hit->normal, {0, 0, -1}, 1e-3f));
    EXPECT_EQ(hit->rigidbody(), nullptr);
    // From behind, and at a slant onto the sphere's surface.
    auto back = Physics::raycast(Ray{{0, 0, 30}, {0, 0, -1}}, 100);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->gameObject().name(), "ball");
    EXPECT_TRUE(approx(back->normal, {0, 0, 1}, 1e-3f));
    // The ball has radius 1 and its centre at z = 20. At height 0.5 its surface is at z = 20 +
    // sqrt(0.75) = 20.866, so the ray travels 4.134 from z = 25, and the unit normal there has y =
    // 0.5.
    auto slant = Physics::raycast(Vec3{0, 0.5f, 25}, Vec3{0, 0, -1}, 100);
    ASSERT_TRUE(slant);
    EXPECT_NEAR(slant->normal.y, 0.5f, 1e-3f);
    EXPECT_NEAR(slant->distance, 5 - std::sqrt(0.75f), 1e-3f);
}

TEST_F(Raycasts, LayerMaskAndLengthLimitWhatIsHit) {
    auto skipNear = Physics::raycast(Ray{{0, 0, 0}, {0, 0, 1}}, 100, ~(1 << 3));
    ASSERT_TRUE(skipNear);
    EXPECT_EQ(skipNear->gameObject().name(), "far");
    // The ray starts at the centre of the ball and crosses "far" on its way; only the mask, with
    // just bit 3 set, keeps both out of the result.
    auto onlyNear = Physics::raycast(Ray{{0, 0, 20}, {0, 0, -1}}, 100, 1 << 3);
    ASSERT_TRUE(onlyNear);
    EXPECT_EQ(onlyNear->gameObject().name(), "near");
    // A ray of 4.4 stops 0.1 short of the face at 4.5. A zero length and a zero direction also
    // give no hit, rather than an error.
    EXPECT_FALSE(Physics::raycast(Ray{{0, 0, 0}, {0, 0, 1}}, 4.4f));
    EXPECT_FALSE(Physics::raycast(Ray{{0, 0, 0}, {0, 0, 1}}, 0));
    EXPECT_FALSE(Physics::raycast(Ray{{0, 0, 0}, {0, 0, 0}}, 100));
    EXPECT_FALSE(Physics::raycast(Ray{{0, 0, 0}, {0, 1, 0}}, 100));
}

TEST_F(Raycasts, TriggersAndChildCollidersOfBodiesAreHit) {
    auto zone = Physics::raycast(Ray{{5, 10, 5}, {0, -1, 0}}, 100);
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->gameObject().name(), "zone");
    auto head = Physics::raycast(Ray{{-5, 10, 5}, {0, -1, 0}}, 100);
    ASSERT_TRUE(head);
    // The hit names the object that holds the collider, while rigidbody() gives the body on its
    // parent.
    EXPECT_EQ(head->gameObject().name(), "head");
    EXPECT_NEAR(head->point.y, 2.5f, 1e-3f);
    ASSERT_TRUE(head->rigidbody());
    EXPECT_EQ(head->rigidbody()->gameObject().name(), "body");
}

TEST(Raycast, NoPhysicsInTheWorldMeansNoHit) {
    TestWorld tw;
    tw.loadScene([](World& w) { w.createObject("empty"); });
    EXPECT_FALSE(Physics::raycast(Ray{{0, 0, 0}, {0, 0, 1}}, 100));
}

}  // namespace
