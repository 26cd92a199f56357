// The four spiked-ball dispensers: when each launches (stepped by hand in exact physics steps),
// where its balls go, what the thrown ball's arc does and when balls are removed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "campaign/obstacles/LevelMovingSpikedBallDispenserScript.h"
#include "campaign/obstacles/LevelSalvoSpikedBallDispenserScript.h"
#include "campaign/obstacles/LevelSpikedBallDispenserScript.h"
#include "campaign/obstacles/LevelThrowSpikedBallDispenserScript.h"
#include "campaign/obstacles/ObstacleTestWorld.h"
#include "platform/core/AssetRegistry.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/tween/Tween.h"

namespace {

using engine::Vec3;

// Steps of 0.25 s add up without rounding, so "more than 1 s" falls on a known step.
constexpr float kStep = 0.25f;

// The fixture supplies one template ball, places dispensers and finds the balls they launch.
// Timing tests disable the dispenser and call Step themselves, so launches fall on exact steps;
// the others let the world's clock run, so that physics, tweens and removals take part.
class BallDispensers : public ::testing::Test {
protected:
    testing_support::TestWorld tw;
    engine::GameObject* ball = nullptr;

    void SetUp() override {
        // The template is created among the assets, not in the scene, so Balls() does not count
        // it.
        ball = &tw.world().assets().create("TestBall");
        // The offset lets a test check that a launched ball keeps the template's own local
        // position.
        ball->transform().setLocalPosition({0, 0, 0.5f});
        auto& body = ball->addComponent<engine::Rigidbody>();
        // Without gravity the vertical speed stays 0, so a ball's velocity shows the launch force
        // alone. As a trigger it also passes through other balls instead of being pushed by them.
        body.setUseGravity(false);
        ball->addComponent<engine::SphereCollider>().setIsTrigger(true);
    }
    engine::Ref<engine::GameObject> Ball() { return engine::Ref<engine::GameObject>(ball); }

    // The position is set before the component is added, so the dispenser already stands in its
    // place when it comes to life.
    template <class T>
    T& Place(Vec3 at) {
        T* d = nullptr;
        obstacle_test::Build(tw, [&](engine::World& w) {
            engine::GameObject& g = w.createObject("dispenser");
            g.transform().setPosition(at);
            d = &g.addComponent<T>();
        });
        return *d;
    }
    // The balls alive in the scene, children of the dispenser or top-level.
    std::vector<engine::GameObject*> Balls() {
        std::vector<engine::GameObject*> found;
        // A lambda cannot name itself, so it is passed to itself as the first argument to walk the
        // tree.
        auto visit = [&](auto& self, engine::GameObject& g) -> void {
            // Matching part of the name also finds copies whose name has something added. A ball
            // already marked for destruction counts as gone.
            if (g.name().find("TestBall") != std::string::npos && !g.destroyRequested()) found.push_back(&g);
            for (int i = 0; i < g.childCount(); ++i) self(self, g.child(i));
        };
        for (const auto& r : tw.world().roots()) visit(visit, *r);
        return found;
    }
    // The steps (1-based) in which `step` added a ball.
    template <class Stepper>
    std::vector<int> LaunchSteps(int steps, Stepper step) {
        // A launch shows only as a rise in the number of balls, so a ball removed in the same step
        // would hide it, and two balls in one step are noted once. The callers therefore set a
        // life time of 100 s.
        std::vector<int> at;
        size_t before = Balls().size();
        for (int i = 1; i <= steps; ++i) {
            step();
            const size_t now = Balls().size();
            if (now > before) at.push_back(i);
            before = now;
        }
        return at;
    }
};

TEST_F(BallDispensers, ThePlainDispenserLaunchesInTheFirstStepPastItsPeriod) {
    auto& d = Place<LevelSpikedBallDispenserScript>({0, 0, 0});
    // Disabled, the dispenser's timer moves only through the Step calls below.
    d.setEnabled(false);
    d.spikedBallPrefab = Ball();
    d.TimeBetweenDispense = 1;
    d.timeTillDestroyBall = 100;
    EXPECT_EQ(LaunchSteps(15, [&] { d.Step(kStep); }), (std::vector<int>{5, 10, 15}))
        << "1.0 s is not past the period; 1.25 s is, and the count starts again";
}

TEST_F(BallDispensers, ASalvoWaitsThenShootsItsBallsApartAndEndsInTheStepAfterTheLast) {
    const struct {
        const char* name;
        float balls;
        std::vector<int> launches;
        // These are samples to look for, not the full list of active steps. In the empty case the
        // salvo starts at step 9, is over at step 10, and nine steps later, at 19, the next one
        // starts.
        std::vector<int> activeAfter;  // steps after which a salvo runs
    } cases[] = {
        // Starts at step 9 (2.25 s), first ball at 10, then every third step (more than 0.5 s),
        // ends at 17, and the next salvo starts 2.25 s later at 26.
        {"three balls", 3, {10, 13, 16, 27, 30, 33}, {9, 10, 13, 16, 26}},
        {"2.5 gives three", 2.5f, {10, 13, 16, 27, 30, 33}, {9, 16}},
        {"none: on and off again", 0, {}, {9, 19}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& d = Place<LevelSalvoSpikedBallDispenserScript>({0, 0, 0});
        d.setEnabled(false);
        d.smallSpikedCube = Ball();
        d.TimeBetweenDispense = 2;
        d.pauseBetweenEachSalvoShot = 0.5f;
        d.amountOfDispensedBalls = c.balls;
        d.timeTillDestroyBall = 100;
        std::vector<int> active;
        int step = 0;
        // The lambda keeps its own step number, which runs level with the one inside LaunchSteps,
        // so both lists use the same 1-based steps.
        const std::vector<int> launches = LaunchSteps(34, [&] {
            d.Step(kStep);
            ++step;
            if (d.salvoShootingIsActive) active.push_back(step);
        });
        EXPECT_EQ(launches, c.launches);
        for (int s : c.activeAfter) EXPECT_NE(std::find(active.begin(), active.end(), s), active.end()) << s;
        if (c.balls == 3) {
            EXPECT_EQ(std::find(active.begin(), active.end(), 17), active.end()) << "over in the step after the third";
            // The wait begins again at step 17, so step 25 is exactly 2.0 s later and not yet past
            // the period; step 26 is.
            EXPECT_EQ(std::find(active.begin(), active.end(), 25), active.end()) << "waits 2 s again";
        }
        if (c.balls == 0) EXPECT_EQ(std::find(active.begin(), active.end(), 10), active.end());
        tw.world().destroyImmediate(d.gameObject());
    }
}

TEST_F(BallDispensers, TheMovingDispenserLaunchesAtEveryArrivalFromItsSecondPositionAndLetsTheBallGo) {
    auto& d = Place<LevelMovingSpikedBallDispenserScript>({0, 0, 0});
    d.spikedBallPrefab = Ball();
    d.positions = {{0, 0, 0}, {1, 0, 0}};
    d.WaitingTimeAtPosition = 0.5f;
    d.timeTillDestroyBall = 100;
    tw.step();  // it starts (standing still: no speed yet)
    d.setEnabled(false);
    EXPECT_EQ(d.counter, 1) << "heads for index 1 from its start";
    EXPECT_TRUE(Balls().empty());
    // At speed 2 a step covers 0.5, so the 1 unit between the positions takes two steps. Arrival
    // at step 2, rest in steps 3 to 5 and travel in 6 and 7 give the second ball at 7, and the
    // same five steps give the third at 12.
    d.speed = 2;
    // Half way, arrives (ball), rests three steps (0.75 s > 0.5), half way back, arrives (ball).
    EXPECT_EQ(LaunchSteps(12, [&] { d.Step(kStep); }), (std::vector<int>{2, 7, 12}));
    const auto balls = Balls();
    ASSERT_EQ(balls.size(), 3u);
    EXPECT_EQ(balls[0]->parent(), nullptr) << "detached from the dispenser";
    // The world is not stepped after the launches, so the balls still stand where they were
    // created although the dispenser has moved on.
    EXPECT_NEAR(balls[0]->transform().position().x, 1, 1e-4f) << "where it was created: at the second position";
    EXPECT_NEAR(balls[0]->transform().position().z, 0.5f, 1e-4f) << "with the template's own offset";
    EXPECT_NEAR(balls[1]->transform().position().x, 0, 1e-4f);
}

TEST_F(BallDispensers, BallsGoAlongZForDirectionsOneAndThreeAlongXOtherwiseAndTheSignGivesTheSense) {
    const struct {
        int direction;
        float speed;
        // Direction 7 is there to show that values beyond the usual few also fall to the x axis.
        Vec3 sense;
    } cases[] = {{1, 50, {0, 0, 1}}, {3, 50, {0, 0, 1}}, {1, -50, {0, 0, -1}},
                 {0, 50, {1, 0, 0}}, {2, 50, {1, 0, 0}}, {7, -50, {-1, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        SCOPED_TRACE(c.speed);
        auto& d = Place<LevelSpikedBallDispenserScript>({0, 0, 0});
        d.spikedBallPrefab = Ball();
        // The short period puts several launches into the 0.2 s below, so the first ball found has
        // had time for the force to show in its velocity.
        d.TimeBetweenDispense = 0.03f;
        d.ballSpeed = c.speed;
        d.direction = c.direction;
        d.timeTillDestroyBall = 100;
        tw.advance(0.2);
        const auto balls = Balls();
        ASSERT_FALSE(balls.empty());
        const Vec3 v = balls[0]->getComponent<engine::Rigidbody>()->velocity();
        // A plain force of 50 for one step of 0.02 s on a body of mass 1: 1 unit a second.
        EXPECT_NEAR(v.x, c.sense.x, 1e-3f);
        EXPECT_NEAR(v.y, 0, 1e-3f);
        EXPECT_NEAR(v.z, c.sense.z, 1e-3f);
        EXPECT_EQ(balls[0]->parent(), &d.gameObject()) << "a child of the plain dispenser";
        // The balls are children of the dispenser and go with it, so the next case finds only its
        // own.
        tw.world().destroyImmediate(d.gameObject());
    }
}

TEST_F(BallDispensers, BallsAreRemovedAfterTheirLifeTimeSoTheCountStaysFlat) {
    auto& d = Place<LevelSpikedBallDispenserScript>({0, 0, 0});
    d.spikedBallPrefab = Ball();
    d.TimeBetweenDispense = 0.5f;
    d.ballSpeed = 50;
    d.timeTillDestroyBall = 1.2f;
    // Just past the first period of 0.5 s, so exactly one ball is out.
    tw.advance(0.55);
    ASSERT_EQ(Balls().size(), 1u);
    size_t most = 0;
    for (int i = 0; i < 60; ++i) {
        tw.advance(0.5);
        most = std::max(most, Balls().size());
    }
    // Balls launched at 0, 0.5 and 1.0 s overlap until the first goes at 1.2 s, before the fourth
    // leaves at 1.5 s.
    EXPECT_LE(most, 3u) << "a ball lives 1.2 s and one leaves every 0.5 s";
    // The lower bound shows that the dispenser is still launching after 30 s, so the count is not
    // low merely because it stopped.
    EXPECT_GE(Balls().size(), 2u);
}

TEST_F(BallDispensers, AThrownBallArcsTowardsItsLandingZoneAndItsArcStopsJustBeforeTheEnd) {
    auto& d = Place<LevelThrowSpikedBallDispenserScript>({0, 0, 0});
    d.spikedBallPrefab = Ball();
    d.TimeBetweenDispense = 5;
    d.jumpTime = 1;
    d.timeTillDestroyBall = 3;
    d.landingZone = {4, 0, 0};
    d.torquePower = 10;
    d.direction = 0;
    // Just past the 5 s period, so the single ball has only begun its 1 s arc.
    tw.advance(5.1);
    auto balls = Balls();
    ASSERT_EQ(balls.size(), 1u);
    engine::GameObject* thrown = balls[0];
    EXPECT_EQ(d.localBallPrefab.get(), thrown);
    EXPECT_EQ(thrown->parent(), &d.gameObject());
    EXPECT_GT(thrown->transform().position().y, 0.5f) << "in the air: the arc rises 2";
    EXPECT_TRUE(engine::Tween::isTweening(*thrown));
    EXPECT_GT(std::fabs(thrown->getComponent<engine::Rigidbody>()->angularVelocity().z), 0) << "spun about z";
    // The clock is now at 5.9 s, about 0.9 s after the throw: past the stop at 0.8 s but before
    // the arc would have ended by itself.
    tw.advance(0.8);
    EXPECT_FALSE(engine::Tween::isTweening(*thrown)) << "stopped 0.2 s before its end";
    EXPECT_LT(thrown->transform().position().x, 4) << "short of the landing zone";
    // This reaches 8.4 s, after the ball's 3 s of life and before the next throw, due after 10 s,
    // so the scene must be empty.
    tw.advance(2.5);
    EXPECT_TRUE(Balls().empty()) << "removed after its life time";
}

TEST_F(BallDispensers, AThrowStopsTheNewerBallWhenTheyOverlapAndNothingWhenTheBallIsGone) {
    auto& d = Place<LevelThrowSpikedBallDispenserScript>({0, 0, 0});
    d.spikedBallPrefab = Ball();
    d.TimeBetweenDispense = 0.5f;
    d.jumpTime = 1;
    d.timeTillDestroyBall = 10;
    d.landingZone = {0, 0, 6};
    tw.advance(0.55);
    // The pointer is kept here because the next throw makes localBallPrefab refer to the newer
    // ball.
    engine::GameObject* first = d.localBallPrefab.get();
    ASSERT_NE(first, nullptr);
    tw.advance(0.55);
    engine::GameObject* second = d.localBallPrefab.get();
    ASSERT_NE(second, first);
    // 0.8 s after the first throw its stop runs, on the ball thrown last.
    tw.advance(0.3);
    // At about 1.4 s the first arc, begun just after 0.5 s, still has a little way to go. The
    // second began just after 1.0 s and would run past 2.0 s, so only the stop can have ended it.
    EXPECT_TRUE(engine::Tween::isTweening(*first)) << "the older ball completes its arc";
    EXPECT_FALSE(engine::Tween::isTweening(*second)) << "the newer one was stopped early";

    // The ball the next stop addresses is gone (removed with its dispenser's children, say).
    tw.world().destroyImmediate(*second);
    // The reference reads as null once its ball is destroyed, which is the state the direct call
    // below has to cope with.
    EXPECT_EQ(d.localBallPrefab.get(), nullptr);
    d.FinishTweening();
    // Longer than the 0.5 s period, so at least one new throw falls within it and fills the
    // reference again.
    tw.advance(0.6);
    EXPECT_NE(d.localBallPrefab.get(), nullptr) << "the dispenser throws on";
}

}  // namespace
