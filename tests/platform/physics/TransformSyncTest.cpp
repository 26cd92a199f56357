/*
 * Checks that transforms and physics agree in both directions. Code that writes a transform moves
 * the body or collider, while a simulated body writes its new pose back to its transform. Rays
 * serve as the probe for where a collider really is, and velocities show whether a move was
 * mistaken for motion. The last two tests follow a box over many frames, riding a moving parent
 * and sliding off an edge, where both directions work together.
 */
#include <gtest/gtest.h>

#include "PhysicsFixtures.h"
#include "platform/physics/Physics.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace physics_test;
using testing_support::TestWorld;

namespace {

TEST(TransformSync, WritingTheTransformTeleportsAndKeepsTheVelocity) {
    TestWorld tw;
    Rigidbody* rb = nullptr;
    StepCounter* steps = nullptr;
    tw.loadScene([&](World& w) {
        GameObject& g = boxObject(w, "crate", {0, 50, 0});
        rb = &addBody(g);
        rb->setVelocity({2, 0, 0});
        steps = &g.addComponent<StepCounter>();
    });
    tw.advance(0.5);
    Vec3 v = rb->velocity();
    ASSERT_LT(v.y, -4.0f);
    rb->transform().setPosition({-10, 80, 3});
    int at = steps->steps;
    while (steps->steps == at) tw.step();
    Vec3 p = rb->transform().position();
    // One step on from the new place, with the old velocity plus one step of gravity.
    float vy = v.y - 9.81f * Time::kFixedStep;
    EXPECT_NEAR(rb->velocity().y, vy, 1e-4f);
    // With about -4.905 before the move, the velocity becomes -5.101 and the body ends at 80 -
    // 0.102 = 79.898. A move taken as motion would instead show up as a huge velocity, and a lost
    // one as a position near the old place.
    EXPECT_NEAR(p.y, 80 + vy * Time::kFixedStep, 1e-4f);
    EXPECT_NEAR(p.x, -10 + 2 * Time::kFixedStep, 1e-4f);
    EXPECT_NEAR(p.z, 3, 1e-5f);
}

TEST(TransformSync, DynamicBodyWritesItsRotationBack) {
    TestWorld tw;
    Rigidbody* rb = nullptr;
    tw.loadScene([&](World& w) {
        rb = &addBody(boxObject(w, "spinner", {0, 5, 0}));
        rb->setUseGravity(false);
        rb->setAngularDrag(0);
        rb->setAngularVelocity({0, kPi, 0});  // half a turn per second
    });
    tw.advance(0.5);  // 25 steps: a quarter turn
    // One step turns the body by 180 * 0.02 = 3.6 degrees, so a tolerance of half a degree fails
    // if even one step is missing or extra.
    EXPECT_NEAR(angleBetween(rb->transform().rotation(), Quat::euler(0, 90, 0)), 0, 0.5f);
}

TEST(TransformSync, KinematicBodyAndStaticCollidersFollowTheirTransforms) {
    TestWorld tw;
    GameObject *platform = nullptr, *holder = nullptr;
    tw.loadScene([&](World& w) {
        platform = &boxObject(w, "platform", {0, 0, 0}, {2, 0.2f, 2});
        addBody(*platform).setIsKinematic(true);
        holder = &w.createObject("holder");  // no collider of its own
        boxObject(w, "carried", {10, 0, 0}, {1, 1, 1}, holder);
    });
    // The colliders first take part at their old places, so the moves that follow test an update
    // and not the first placement.
    tw.step(3);
    platform->transform().setPosition({0, 4, 0});
    holder->transform().setPosition({0, 0, 20});  // the child's collider goes along
    holder->transform().setEulerAngles({0, 90, 0});
    tw.step(3);
    auto top = Physics::raycast(Ray{{0, 10, 0}, {0, -1, 0}}, 20);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->gameObject().name(), "platform");
    // The platform is 0.2 thick and centred at y = 4, so its top is at 4.1.
    EXPECT_NEAR(top->point.y, 4.1f, 1e-3f);
    // The child sat 10 to the right; turned a quarter about y, it is now 10 along -z.
    auto side = Physics::raycast(Ray{{0, 10, 10}, {0, -1, 0}}, 20);
    ASSERT_TRUE(side);
    EXPECT_EQ(side->gameObject().name(), "carried");
    // The place the child has left must be empty; a collider that stayed behind at x = 10 would be
    // hit here.
    EXPECT_FALSE(Physics::raycast(Ray{{10, 10, 0}, {0, -1, 0}}, 20));
}

TEST(TransformSync, CodeMovesAreSeenByARayCastBeforeTheNextStep) {
    TestWorld tw;
    GameObject* cube = nullptr;
    tw.loadScene([&](World& w) { cube = &boxObject(w, "cube", {0, 0, 0}); });
    tw.step(2);
    cube->transform().setPosition({5, 0, 0});
    // No step runs between the move and these rays, so the query itself has to take up changed
    // transforms. The old place must already be empty and the new one filled.
    EXPECT_FALSE(Physics::raycast(Ray{{0, 5, 0}, {0, -1, 0}}, 10));
    EXPECT_TRUE(Physics::raycast(Ray{{5, 5, 0}, {0, -1, 0}}, 10));
}

struct LiftCase {
    const char* name;
    float speed;  // units per second, up positive
};

class LiftRide : public ::testing::TestWithParam<LiftCase> {};

TEST_P(LiftRide, ABoxRidingAsAChildOfAKinematicLiftNeverSeemsToFall) {
    TestWorld tw;
    GameObject *lift = nullptr, *box = nullptr;
    Rigidbody* rb = nullptr;
    tw.loadScene([&](World& w) {
        lift = &boxObject(w, "lift", {0, 10, 0}, {3, 0.2f, 3});
        addBody(*lift).setIsKinematic(true);
        lift->addComponent<Mover>().velocity = {0, GetParam().speed, 0};
        // The lift's top is at 10 + 0.1 and the box is 0.25 from centre to base, so at 10.35 it
        // starts just touching. The position is in world space although the box is a child.
        box = &boxObject(w, "character", {0, 10.35f, 0}, {0.5f, 0.5f, 0.5f}, lift);
        rb = &addBody(*box);
        rb->setConstraints(Rigidbody::FreezeRotation);
    });
    float worst = 0;
    for (int frame = 0; frame < 150; ++frame) {
        tw.step();
        // Keeps the highest squared speed of any frame, so a single jolt is caught even if the box
        // settles again. A box that took on the lift's own speed of 3 would show 9, well above the
        // limit of 1 below.
        worst = std::max(worst, rb->velocity().sqrMagnitude());
    }
    EXPECT_LT(worst, 30.0f);
    EXPECT_LT(worst, 1.0f);  // it rests on the lift
    // Still standing on the lift, which has moved 7.5 units.
    EXPECT_NEAR(lift->transform().position().y, 10 + 2.5f * GetParam().speed, 0.05f);
    EXPECT_NEAR(box->transform().position().y - lift->transform().position().y, 0.35f, 0.03f);
}

INSTANTIATE_TEST_SUITE_P(Directions, LiftRide, ::testing::Values(LiftCase{"up", 3.0f}, LiftCase{"down", -3.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TransformSync, ABoxPushedOffALedgeFallsFastAfterAboutOneHalfSecond) {
    TestWorld tw;
    GameObject* box = nullptr;
    Rigidbody* rb = nullptr;
    ContactLog* log = nullptr;
    tw.loadScene([&](World& w) {
        boxObject(w, "ledge", {0, -0.5f, 0}, {2, 1, 2});  // top at 0, edge at x = 1
        // The box spans x from 0.70 to 1.20. Its centre is over the ledge, so it rests there, yet
        // it needs to slide only 0.3 before its rear face passes the edge.
        box = &boxObject(w, "character", {0.95f, 0.25f, 0}, {0.5f, 0.5f, 0.5f});
        rb = &addBody(*box);
        // With rotation free the box would tip over the edge, and the test for its rear face,
        // which takes the box as upright, would no longer hold.
        rb->setConstraints(Rigidbody::FreezeRotation);
        log = &box->addComponent<ContactLog>();
    });
    tw.advance(0.5);  // settle
    ASSERT_EQ(log->events, std::vector<std::string>{"hit+ ledge"});
    rb->addForce({2.0f, 0, 0}, ForceMode::VelocityChange);
    // A value of -1 means "not yet". The loop ends once the fast fall is seen, and its limit of
    // 120 frames keeps a box that never falls from running on forever; the assertions after it
    // then fail.
    double left = -1, fast = -1;
    float sideways = 0;
    for (int frame = 0; frame < 120 && fast < 0; ++frame) {
        tw.step();
        double now = tw.world().clock().gameTime;
        if (left < 0 && box->transform().position().x - 0.25f > 1.0f) {
            left = now;  // nothing below it any more
            sideways = rb->velocity().x;
        }
        // The squared speed includes the sideways part, so the fall itself has to supply only 30 -
        // sideways * sideways. With sideways = 2 that takes sqrt(26) / 9.81 = 0.520 s, and with 1
        // it takes 0.549 s.
        if (left >= 0 && rb->velocity().sqrMagnitude() > 30) fast = now;
    }
    ASSERT_GE(left, 0);
    ASSERT_GE(fast, 0);
    // Free fall from rest reaches a squared speed of 30 after sqrt(30) / 9.81 = 0.558 s.
    double expected = std::sqrt(30.0 - sideways * sideways) / 9.81;
    EXPECT_NEAR(fast - left, expected, 0.04);
    EXPECT_NEAR(fast - left, 0.56, 0.05);
    EXPECT_EQ(log->count("hit- ledge"), 1);
}

}  // namespace
