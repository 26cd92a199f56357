/*
 * Checks how bodies turn forces, gravity, drag and constraints into velocity and position, one
 * fixed step at a time. Each test builds a scene in a lambda that fills pointers declared outside
 * it, runs the world, then compares the body with a value worked out by hand. Forces come either
 * from Pusher, inside the fixed update, or from the test between frames. A frame need not contain
 * a fixed step, so where the exact step matters the tests go by a step counter instead of counting
 * frames.
 */
#include <gtest/gtest.h>

#include "PhysicsFixtures.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace physics_test;
using testing_support::TestWorld;

namespace {

constexpr float kDt = Time::kFixedStep;

// Adds one force in its first fixed update, so that it acts on exactly the step that follows.
class Pusher : public Behaviour<Pusher> {
public:
    Vec3 amount;
    ForceMode mode = ForceMode::Force;
    bool torque = false;
    // Counts every fixed update, including those after the push, so a test can tell that the step
    // following the push has run.
    int steps = 0;
    void fixedUpdate() override {
        // The increment comes after the comparison, so the first call sees 0 and pushes, while
        // later calls only count and return.
        if (steps++ > 0) return;
        auto* rb = getComponent<Rigidbody>();
        if (torque)
            rb->addTorque(amount, mode);
        else
            rb->addForce(amount, mode);
    }
};

struct ForceCase {
    const char* name;
    ForceMode mode;
    Vec3 expectedVelocity;  // for (10, 0, -4) on a body of mass 2
};

class ForceModes : public ::testing::TestWithParam<ForceCase> {};

TEST_P(ForceModes, OnePushChangesTheVelocityOnceByItsRule) {
    TestWorld tw;
    Rigidbody* rb = nullptr;
    Pusher* p = nullptr;
    tw.loadScene([&](World& w) {
        GameObject& g = boxObject(w, "crate", {0, 5, 0});
        rb = &addBody(g, 2.0f);
        rb->setUseGravity(false);
        p = &g.addComponent<Pusher>();
        p->amount = {10, 0, -4};
        p->mode = GetParam().mode;
    });
    tw.step(4);
    // The force is added in the first fixed update; a second one having begun shows that the step
    // which uses the force is over. Without this the velocity could be read too early.
    ASSERT_GE(p->steps, 2);
    Vec3 after = rb->velocity();
    EXPECT_TRUE(approx(after, GetParam().expectedVelocity, 1e-5f)) << after.x << " " << after.y << " " << after.z;
    tw.step(30);  // the push does not repeat
    EXPECT_TRUE(approx(rb->velocity(), after, 1e-5f));
}

// With a step of 0.02 s and mass 2, the x part of 10 becomes 10 * 0.02 / 2 = 0.1 for Force, 10 *
// 0.02 = 0.2 for Acceleration, 10 / 2 = 5 for Impulse and 10 for VelocityChange. The four results
// differ, so a mode handled by another's rule fails. The case name becomes the suffix of the test
// name.
INSTANTIATE_TEST_SUITE_P(AllModes, ForceModes,
                         ::testing::Values(ForceCase{"Force", ForceMode::Force, Vec3{10, 0, -4} * (kDt / 2)},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, Vec3{10, 0, -4} * kDt},
                                           ForceCase{"Impulse", ForceMode::Impulse, Vec3{10, 0, -4} / 2},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, Vec3{10, 0, -4}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Rigidbody, ForceAddedBetweenStepsActsOnTheNextStepOnly) {
    // The pick-up's upward kick: a force for the next step, given from outside the fixed update.
    TestWorld tw;
    Rigidbody* rb = nullptr;
    StepCounter* steps = nullptr;
    tw.loadScene([&](World& w) {
        GameObject& g = boxObject(w, "coin", {0, 5, 0});
        rb = &addBody(g, 0.5f);
        steps = &g.addComponent<StepCounter>();
    });
    tw.step(3);
    Vec3 before = rb->velocity();
    rb->addForce({0, 350, 0});
    EXPECT_EQ(rb->velocity(), before);  // nothing happens until the step
    int at = steps->steps;
    while (steps->steps == at) tw.step();
    // The loop ends on the first frame in which the counter moves; this makes sure that frame held
    // one step and not several, since the sums below depend on it.
    ASSERT_EQ(steps->steps, at + 1);
    // The force adds 350 * 0.02 / 0.5 = 14 and gravity takes 0.196, which leaves 13.804. One step
    // later only another 0.196 may be gone; a force still acting would add 14 again.
    EXPECT_NEAR(rb->velocity().y - before.y, 350 * kDt / 0.5f - 9.81f * kDt, 1e-4f);
    while (steps->steps == at + 1) tw.step();
    EXPECT_NEAR(rb->velocity().y - before.y, 350 * kDt / 0.5f - 2 * 9.81f * kDt, 1e-4f);
}

TEST(Rigidbody, FreeFallFollowsGravityStepByStep) {
    TestWorld tw;
    Rigidbody* rb = nullptr;
    StepCounter* steps = nullptr;
    tw.loadScene([&](World& w) {
        GameObject& g = boxObject(w, "crate", {0, 100, 0});
        rb = &addBody(g);
        steps = &g.addComponent<StepCounter>();
    });
    tw.advance(1.0);
    // The number of steps is read back, as the sums must match the steps really taken. After k
    // steps the speed is 9.81 * kDt * k, and adding up k = 1 to n gives n * (n + 1) / 2. For n =
    // 50 the drop is 9.81 * 0.0004 * 1275 = 5.003, where a continuous fall would give 4.905.
    int n = steps->steps;
    ASSERT_GT(n, 40);
    EXPECT_NEAR(rb->velocity().y, -9.81f * kDt * n, 1e-3f);
    // Velocity first, then position, every step.
    EXPECT_NEAR(rb->transform().position().y, 100 - 9.81f * kDt * kDt * n * (n + 1) / 2, 1e-3f);
    EXPECT_NEAR(rb->transform().position().x, 0, 1e-6f);
}

TEST(Rigidbody, GravityOffAndKinematicBodiesStayPut) {
    TestWorld tw;
    Rigidbody *floating = nullptr, *kinematic = nullptr;
    tw.loadScene([&](World& w) {
        floating = &addBody(boxObject(w, "floating", {0, 3, 0}));
        floating->setUseGravity(false);
        kinematic = &addBody(boxObject(w, "kinematic", {5, 3, 0}));
        kinematic->setIsKinematic(true);
    });
    // VelocityChange ignores mass and would show at once on a dynamic body; a kinematic one must
    // keep both its place and a zero velocity.
    kinematic->addForce({0, 100, 0}, ForceMode::VelocityChange);
    tw.advance(0.5);
    EXPECT_TRUE(approx(floating->transform().position(), {0, 3, 0}, 1e-5f));
    EXPECT_TRUE(approx(kinematic->transform().position(), {5, 3, 0}, 1e-6f));
    EXPECT_EQ(kinematic->velocity(), Vec3{});
    // Gravity switched on at run time takes hold at the next step.
    floating->setUseGravity(true);
    tw.advance(0.5);
    // 25 steps of fall from rest drop the body by 9.81 * 0.0004 * 325 = 1.275, from 3 to about
    // 1.72. Had gravity been taken up late, it would still be above 2.
    EXPECT_LT(floating->transform().position().y, 2.0f);
}

TEST(Rigidbody, KinematicBodyBecomesDynamicAndFalls) {
    // The breaking ground: kinematic without gravity until it falls.
    TestWorld tw;
    Rigidbody* rb = nullptr;
    tw.loadScene([&](World& w) {
        rb = &addBody(boxObject(w, "ground", {0, 2, 0}));
        rb->setIsKinematic(true);
        rb->setUseGravity(false);
    });
    tw.advance(0.3);
    EXPECT_FLOAT_EQ(rb->transform().position().y, 2.0f);
    rb->setIsKinematic(false);
    rb->setUseGravity(true);
    tw.advance(0.5);
    // After 25 steps the speed is about 4.9 and the drop about 1.28, so the body should be near y
    // = 0.72. The limits leave room for a few steps less.
    EXPECT_LT(rb->velocity().y, -4.0f);
    EXPECT_LT(rb->transform().position().y, 1.0f);
}

TEST(Rigidbody, TorqueSpinsByTheInertiaAndFrozenAxesDoNotMove) {
    TestWorld tw;
    Pusher *free = nullptr, *frozen = nullptr;
    Rigidbody *freeRb = nullptr, *frozenRb = nullptr, *slider = nullptr;
    tw.loadScene([&](World& w) {
        GameObject& a = boxObject(w, "free", {0, 5, 0});
        freeRb = &addBody(a);
        freeRb->setUseGravity(false);
        // Without angular drag the speed gained from the single push stays constant, so it can be
        // compared at the end of the run.
        freeRb->setAngularDrag(0);
        free = &a.addComponent<Pusher>();
        free->torque = true;
        free->amount = {0, 2, 0};
        GameObject& b = boxObject(w, "frozen", {5, 5, 0});
        frozenRb = &addBody(b);
        frozenRb->setUseGravity(false);
        frozenRb->setConstraints(Rigidbody::FreezeRotationY);
        frozen = &b.addComponent<Pusher>();
        frozen->torque = true;
        frozen->amount = {0, 2, 0};
        GameObject& c = boxObject(w, "slider", {10, 5, 0});
        slider = &addBody(c);
        // Gravity stays on for this body, so the frozen axis has to hold against both gravity and
        // the upward velocity set next.
        slider->setConstraints(Rigidbody::FreezePositionY);
        slider->setVelocity({1, 3, 0});  // the frozen part of a velocity is dropped
    });
    tw.advance(0.5);
    // A unit cube of mass 1 has the moment of inertia 1/6 about each axis.
    EXPECT_NEAR(freeRb->angularVelocity().y, 2 * kDt * 6, 1e-3f);
    // The push gives 2 * 0.02 * 6 = 0.24 radians per second, so half a second turns the body by
    // 0.12 radians, nearly 7 degrees; angleBetween is in degrees.
    EXPECT_GT(angleBetween(freeRb->transform().rotation(), Quat::identity()), 1.0f);
    EXPECT_NEAR(frozenRb->angularVelocity().y, 0, 1e-6f);
    EXPECT_NEAR(angleBetween(frozenRb->transform().rotation(), Quat::identity()), 0, 1e-3f);
    EXPECT_FLOAT_EQ(slider->transform().position().y, 5.0f);
    // At 1 unit per second for half a second the body reaches about 10.5, so freezing y must not
    // hold back x.
    EXPECT_GT(slider->transform().position().x, 10.4f);
}

TEST(Rigidbody, DragSlowsByItsRate) {
    TestWorld tw;
    Rigidbody* rb = nullptr;
    tw.loadScene([&](World& w) {
        rb = &addBody(boxObject(w, "puck", {0, 5, 0}));
        rb->setUseGravity(false);
        rb->setDrag(2.0f);
        rb->setVelocity({4, 0, 0});
    });
    tw.advance(1.0);  // 50 steps
    // Speed decays as exp(-drag * time), so after one second 4 falls to 4 * 0.135 = 0.541.
    EXPECT_NEAR(rb->velocity().x, 4 * std::exp(-2.0f), 0.02f);
}

}  // namespace
