/*
 * Walks a NavAgent over an empty scene and checks speed, stopping point and height. The fixture
 * builds a fresh agent for each test; a test sets a destination, lets time run and reads the
 * agent's transform and velocity.
 */
#include <gtest/gtest.h>

#include "PhysicsFixtures.h"
#include "platform/physics/NavAgent.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace physics_test;
using testing_support::TestWorld;

namespace {

struct NavAgents : ::testing::Test {
    TestWorld tw;
    NavAgent* agent = nullptr;
    void SetUp() override {
        tw.loadScene([this](World& w) {
            GameObject& g = w.createObject("boss");
            g.transform().setPosition({0, 0.95f, 0});
            agent = &g.addComponent<NavAgent>();
            agent->speed = 2;
            // From rest it takes 2 / 8 = 0.25 s to reach top speed, covering 0.25 units where full
            // speed would give 0.5.
            agent->acceleration = 8;
        });
    }
    Vec3 position() const { return agent->transform().position(); }
};

TEST_F(NavAgents, WalksAtItsSpeedAndStopsOnTheDestinationAtItsOwnHeight) {
    agent->setDestination({4, 0, 0});  // the destination's height does not matter
    tw.advance(1.0);
    EXPECT_NEAR(agent->velocity().magnitude(), 2.0f, 1e-3f);
    // It took 0.25 s to reach top speed, so it is 0.25 behind a second at top speed.
    EXPECT_NEAR(position().x, 2.0f - 0.25f, 0.03f);
    // Even with braking as long as the speeding up, 4 units take 0.25 + 3.5 / 2 + 0.25 = 2.25 s,
    // less than the 2.5 s run by now.
    tw.advance(1.5);
    EXPECT_TRUE(approx(position(), {4, 0.95f, 0}, 1e-4f));
    EXPECT_EQ(agent->velocity(), Vec3{});
    EXPECT_FLOAT_EQ(agent->remainingDistance(), 0);
    EXPECT_TRUE(approx(agent->transform().forward(), {1, 0, 0}, 1e-3f));
    // A waypoint check in 3D against a point at the agent's resting height.
    EXPECT_LT(distance(position(), {4, 0.95f, 0}), 0.1f);
}

TEST_F(NavAgents, StopsShortByTheStoppingDistance) {
    agent->stoppingDistance = 1.5f;
    agent->setDestination({0, 0.95f, -5});
    tw.advance(4.0);
    // The stop is 1.5 before the target along the path: -5 + 1.5 = -3.5.
    EXPECT_TRUE(approx(position(), {0, 0.95f, -3.5f}, 1e-3f));
    EXPECT_NEAR(agent->remainingDistance(), 1.5f, 1e-3f);
}

TEST_F(NavAgents, ASpeedChangeTakesHoldAndSwitchingOffStopsIt) {
    agent->setDestination({100, 0.95f, 0});
    tw.advance(1.0);
    agent->speed += 1.5f;
    tw.advance(0.5);
    // Going from 2 to 3.5 at 8 per second squared takes about 0.19 s, so the new speed is reached
    // well within the half second.
    EXPECT_NEAR(agent->velocity().magnitude(), 3.5f, 1e-3f);
    agent->setEnabled(false);
    float x = position().x;
    tw.advance(0.5);
    EXPECT_FLOAT_EQ(position().x, x);
    // Back on, it starts from rest again.
    agent->setEnabled(true);
    tw.step();
    EXPECT_LT(agent->velocity().magnitude(), 0.5f);
}

TEST_F(NavAgents, FollowsAMovingDestination) {
    GameObject& target = tw.world().createObject("character");
    target.transform().setPosition({5, 0, 0});
    for (int frame = 0; frame < 240; ++frame) {
        target.transform().setPosition({5, 0, frame * 0.01f});
        // Set anew before each step; the agent must keep walking through these changes to catch
        // up.
        agent->setDestination(target.transform().position());
        tw.step();
    }
    EXPECT_LT(agent->remainingDistance(), 0.05f);
    EXPECT_FLOAT_EQ(position().y, 0.95f);
}

}  // namespace
