// The obstacles that move grounds and hazards: the waypoint mover rule, the lifts, the hazard
// that goes back and forth, the platform dispenser, the pressure plate and the bridge.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "campaign/obstacles/LevelBadObjectMovingScript.h"
#include "campaign/obstacles/LevelBridgeScript.h"
#include "campaign/obstacles/LevelButtonActiveMovingScript.h"
#include "campaign/obstacles/LevelLiftMultiplePosScript.h"
#include "campaign/obstacles/LevelLiftScript.h"
#include "campaign/obstacles/LevelMorePositionsMovingObjectScript.h"
#include "campaign/obstacles/LevelMovingPlatformDispenserScript.h"
#include "campaign/obstacles/LevelMovingPlatformScript.h"
#include "campaign/obstacles/ObstacleTestWorld.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/Time.h"

namespace {

using engine::Vec3;

::testing::AssertionResult Near(Vec3 a, Vec3 b, float eps = 1e-4f) {
    // The tolerance holds for each axis by itself and includes eps. A NaN coordinate fails every
    // comparison, so it is reported as a difference.
    if (std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x << ", "
                                         << b.y << ", " << b.z << ")";
}

// Each row runs in a world of its own. The mover is switched off and FollowPath is called by hand,
// so a step is exactly 0.1 s and each position in the table can be worked out as speed times 0.1.
TEST(WaypointMover, StepsTowardsEachPositionStopsExactlyOnItRestsAfterArrivalsAndWrapsAround) {
    struct Case {
        const char* name;
        std::vector<Vec3> path;
        float speed;
        bool waits;
        float wait;
        int counter;              // the index it heads for first
        std::vector<Vec3> after;  // the position after each step of 0.1 s
    };
    // The sides from o to x1 and from x1 to corner are 1 long, and the closing side from corner to
    // o is about 1.41. At speed 20 a step could cover 2 units, so each side of the closed path
    // takes one step.
    const Vec3 o{0, 0, 0}, x1{1, 0, 0}, corner{1, 0, 1};
    // What is left of a step after an arrival is lost, not spent on the next leg. At speed 3 the
    // mover stands at 0.9, uses 0.1 of its 0.3 to reach 1, and the next step ends at 0.7, not 0.5.
    // With a wait of 0.15 the rest totals 0.1, then 0.2, so two steps pass without movement after
    // the arrival.
    const Case cases[] = {
        {"two positions, back and forth",
         {o, x1},
         5,
         false,
         0,
         1,
         {{0.5f, 0, 0}, x1, {0.5f, 0, 0}, o, {0.5f, 0, 0}, x1}},
        {"stops exactly, never beyond",
         {o, x1},
         3,
         false,
         0,
         1,
         {{0.3f, 0, 0}, {0.6f, 0, 0}, {0.9f, 0, 0}, x1, {0.7f, 0, 0}}},
        // Rests only after an arrival; the rest ends in the step whose total passes the wait,
        // and nothing moves in that step either.
        {"rests at both ends", {o, x1}, 10, true, 0.15f, 1, {x1, x1, x1, o, o, o, x1}},
        {"a rest of 0 lasts one step", {o, x1}, 10, true, 0, 1, {x1, x1, o, o, x1}},
        {"a closed path of three", {o, x1, corner}, 20, false, 0, 1, {x1, corner, o, x1, corner}},
        // A counter outside the path (made in code; files refuse one) starts again at 0.
        {"counter outside the path", {x1, corner}, 10, false, 0, 7, {x1, corner, x1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestWorld tw;
        LevelMovingPlatformScript* m = nullptr;
        obstacle_test::Build(tw, [&](engine::World& w) {
            m = &w.createObject("mover").addComponent<LevelMovingPlatformScript>();
            m->positions = c.path;
            m->speed = c.speed;
            m->WaitingOnPosition = c.waits;
            m->WaitingTimeAtPosition = c.wait;
        });
        // Left enabled, the component could also move on the world's own frames, and the table
        // counts nothing but the calls below.
        m->setEnabled(false);  // stepped by hand below
        m->BeginPath();
        // Written after BeginPath so that the first FollowPath sees the index from the table, 7 in
        // the last row, whatever BeginPath leaves there.
        m->counter = c.counter;
        // The starting point need not be on the path: in the last row the mover begins at the
        // origin and reaches x1, its position 0, with a first step of 1 unit.
        m->transform().setPosition(o);
        for (size_t i = 0; i < c.after.size(); ++i) {
            m->FollowPath(0.1f, m->WaitingOnPosition);
            EXPECT_TRUE(Near(m->transform().position(), c.after[i])) << "step " << i;
        }
    }
}

// Here the world's own frames drive the mover. The counter and the rest flag get wrong values
// beforehand, which shows that starting sets both.
TEST(WaypointMover, StartsAtIndexOneAndMovesEveryFrameOnGameTime) {
    testing_support::TestWorld tw;
    LevelMorePositionsMovingObjectScript* m = nullptr;
    obstacle_test::Build(tw, [&](engine::World& w) {
        engine::GameObject& g = w.createObject("hazard");
        g.transform().setPosition({2, 0, 0});
        m = &g.addComponent<LevelMorePositionsMovingObjectScript>();
        m->positions = {{2, 0, 0}, {2, 0, 3}};
        // The hazard already stands on position 0. If this 0 were kept, it would arrive there at
        // once and rest for 10 s, and z would still be 0 after the first second.
        m->counter = 0;
        m->waitNow = true;  // cleared when it starts
        m->WaitingOnPosition = true;
        m->WaitingTimeAtPosition = 10;
        m->speed = 2;
    });
    // One second at speed 2 covers 2 of the 3 units. The margin of 0.04 is 0.02 s of travel, room
    // for the frame in which it starts.
    tw.advance(1.0);
    EXPECT_EQ(m->counter, 1);
    EXPECT_NEAR(m->transform().position().z, 2.0f, 0.04f) << "2 units a second towards the second position";
    // The leg takes 3 / 2 = 1.5 s, so after 1.6 s the mover has arrived and its rest of 10 s has
    // begun.
    tw.advance(0.6);
    EXPECT_TRUE(Near(m->transform().position(), {2, 0, 3}));
    // The counter moves on at the arrival and not at the end of the rest: it has already wrapped
    // from 1 to 0 while waitNow is still set.
    EXPECT_EQ(m->counter, 0);
    EXPECT_TRUE(m->waitNow) << "resting there";
}

TEST(Lifts, ATwoStopLiftMakesOneTripPerActivationAndStopsOnTheEnd) {
    testing_support::TestWorld tw;
    LevelLiftScript* lift = nullptr;
    obstacle_test::Build(tw, [&](engine::World& w) {
        engine::GameObject& g = w.createObject("lift");
        g.transform().setPosition({1, 0, 1});
        lift = &g.addComponent<LevelLiftScript>();
        lift->endPosition = {1, 3, 1};
        lift->speed = 2;
        lift->isOnStartPosition = false;  // set when it starts
    });
    tw.advance(0.5);
    // The start position is not configured: the lift takes the place where it stands when it
    // starts.
    EXPECT_TRUE(Near(lift->startPosition, {1, 0, 1}));
    EXPECT_TRUE(Near(lift->transform().position(), {1, 0, 1})) << "idle until a landing";
    lift->isLiftActive = true;
    tw.advance(1.0);
    EXPECT_NEAR(lift->transform().position().y, 2.0f, 0.04f);
    lift->isLiftActive = true;  // a landing while it travels changes nothing
    // Both waits together make 1.6 s, just past the 1.5 s of one trip. Had the second activation
    // restarted or reversed the lift, it would not be on its end now.
    tw.advance(0.6);
    EXPECT_TRUE(Near(lift->transform().position(), {1, 3, 1}));
    EXPECT_FALSE(lift->isLiftActive);
    EXPECT_FALSE(lift->isOnStartPosition);
    // Another half second with the flag cleared would be enough for 1 unit of travel if the lift
    // turned round by itself.
    tw.advance(0.5);
    EXPECT_TRUE(Near(lift->transform().position(), {1, 3, 1})) << "stopped there";
    lift->isLiftActive = true;
    tw.advance(1.6);
    EXPECT_TRUE(Near(lift->transform().position(), {1, 0, 1})) << "and back";
    EXPECT_TRUE(lift->isOnStartPosition);
    EXPECT_FALSE(lift->isLiftActive);
}

// One activation runs through all the stops to the other end, unlike the waypoint mover, which
// keeps going round. The trips are stepped by hand and the length of each list is checked too: the
// lift must stay active up to the last entry and stop in that very step.
TEST(Lifts, AManyStopLiftTravelsEndToEndStopByStopWithItsRests) {
    struct Case {
        const char* name;
        bool waits;
        // x after each step of 0.1 s of one activation, and whether it is still active after it.
        std::vector<float> out, back, outAgain;
    };
    // A step covers 1 unit, the distance between two stops. Without rests the way back starts with
    // a step at 2, because the counter still points at the end where the lift stands; the way out
    // from 0 heads for index 1 at once. With rests the five 2s are two steps of the rest left
    // over, one for the arrival on the spot and two for the new rest.
    const Case cases[] = {
        {"without rests", false, {1, 2}, {2, 1, 0}, {1, 2}},
        // The rest left from an end runs first, then it "arrives" where it stands and rests again.
        {"with rests", true, {1, 1, 1, 2}, {2, 2, 2, 2, 2, 1, 1, 1, 0}, {0, 0, 1, 1, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestWorld tw;
        LevelLiftMultiplePosScript* lift = nullptr;
        obstacle_test::Build(tw, [&](engine::World& w) {
            lift = &w.createObject("lift").addComponent<LevelLiftMultiplePosScript>();
            lift->positions = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
            lift->speed = 10;
            lift->WaitingOnPosition = c.waits;
            lift->WaitingTimeAtPosition = 0.15f;
            lift->isLiftActive = true;  // cleared when it starts
        });
        // One frame lets the lift start, which clears the flag and sets the counter to 1. It is
        // disabled after that, not before, so that the trips begin from the started state.
        tw.step();
        EXPECT_FALSE(lift->isLiftActive);
        EXPECT_EQ(lift->counter, 1);
        lift->setEnabled(false);  // stepped by hand below
        // The three trips share one lift on purpose: the counter and the unfinished rest pass from
        // one trip to the next, which is why the second way out differs from the first when there
        // are rests.
        for (const std::vector<float>* trip : {&c.out, &c.back, &c.outAgain}) {
            lift->isLiftActive = true;
            for (size_t i = 0; i < trip->size(); ++i) {
                ASSERT_TRUE(lift->isLiftActive) << "stopped early, step " << i;
                lift->Step(0.1f);
                EXPECT_NEAR(lift->transform().position().x, (*trip)[i], 1e-4f) << "step " << i;
            }
            EXPECT_FALSE(lift->isLiftActive) << "stops at the end";
        }
        // After the third trip the lift is at the far end again, and its counter stays on the last
        // index, 2, instead of wrapping.
        EXPECT_FALSE(lift->isLiftAtStartPos);
        EXPECT_EQ(lift->counter, 2);
    }
}

TEST(Hazards, TheBackAndForthHazardTurnsAtBothEndsWithoutARestOnPhysicsSteps) {
    testing_support::TestWorld tw;
    LevelBadObjectMovingScript* h = nullptr;
    obstacle_test::Build(tw, [&](engine::World& w) {
        engine::GameObject& g = w.createObject("hazard");
        g.transform().setPosition({0, 1, 0});
        h = &g.addComponent<LevelBadObjectMovingScript>();
        h->endPosition = {1, 1, 0};
        h->speed = 6.25f;  // 0.125 a physics step, exact in binary
    });
    // Frames and physics steps need not coincide, so a position is recorded only when the count of
    // whole physics steps has grown. The 1e-6 keeps a quotient such as 2.9999999 from being
    // rounded down to 2. One sample is taken per frame, so a frame must not hold two physics
    // steps.
    std::vector<float> xs;
    double steps = 0;
    while (xs.size() < 11) {
        tw.step();
        const double now = std::floor(engine::Time::time() / engine::Time::fixedDeltaTime() + 1e-6);
        if (now > steps) xs.push_back(h->transform().position().x);
        steps = now;
    }
    // Eight steps of 0.125 reach 1 exactly. The value 1 appears once and the ninth sample is
    // already 0.875, so no step is spent resting at the turn.
    const std::vector<float> want = {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1, 0.875f, 0.75f, 0.625f};
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(xs[i], want[i], 1e-4f) << "step " << i;
}

// The trip takes 0.5 s and the period is 1 s, so there is a platform for the first half of each
// period and none for the second. The checks fall on both sides of these moments.
TEST(Dispensers, APlatformLeavesEveryPeriodTravelsToItsEndAndIsRemovedAsItArrives) {
    testing_support::TestWorld tw;
    // The template belongs to the assets and not to the scene, so the search through the world's
    // roots below does not count it. Its child shows that a platform is copied with what hangs
    // under it.
    engine::GameObject& platformTemplate = tw.world().assets().create("TestPlatform");
    platformTemplate.createChild("Top");
    obstacle_test::Build(tw, [&](engine::World& w) {
        // The turned parent is there to show what a platform does not take over: it appears as a
        // root with no rotation, although its dispenser hangs under a holder turned by 45 degrees.
        engine::GameObject& holder = w.createObject("holder");
        holder.transform().setEulerAngles({0, 45, 0});
        engine::GameObject& g = w.createObject("dispenser", &holder);
        g.transform().setPosition({0, 0, 5});
        auto& d = g.addComponent<LevelMovingPlatformDispenserScript>();
        d.movingPlatform = engine::Ref<engine::GameObject>(&platformTemplate);
        d.speedTimeTillArrival = 0.5f;
        d.frequencyOfInstantiation = 1.0f;
        d.endPosOfPlatform = {4, 0, 5};
    });
    // Part of the name is enough, so a copy with something added to its name still counts. An
    // object already marked for removal is left out, even if it has not yet gone from the roots.
    auto platforms = [&] {
        std::vector<engine::GameObject*> found;
        for (const auto& r : tw.world().roots())
            if (r->name().find("TestPlatform") != std::string::npos && !r->destroyRequested()) found.push_back(r.get());
        return found;
    };
    tw.step();
    ASSERT_EQ(platforms().size(), 1u) << "the first leaves at once, at the top of the scene";
    engine::GameObject* first = platforms()[0];
    // The wide margin allows for a platform that has already travelled for a frame: at 4 units in
    // 0.5 s, 0.3 units is less than 0.04 s.
    EXPECT_TRUE(Near(first->transform().position(), {0, 0, 5}, 0.3f));
    EXPECT_TRUE(Near(first->transform().eulerAngles(), {0, 0, 0})) << "no rotation";
    EXPECT_EQ(first->childCount(), 1);
    tw.advance(0.45);
    ASSERT_EQ(platforms().size(), 1u);
    EXPECT_GT(platforms()[0]->transform().position().x, 3.5f);
    tw.advance(0.1);
    EXPECT_TRUE(platforms().empty()) << "removed as it arrives";
    tw.advance(0.5);
    EXPECT_EQ(platforms().size(), 1u) << "the next after the period";
    // About 3.05 s have passed by now. The platform that left at 3 s has just set out and the
    // earlier ones have gone, so platforms do not pile up.
    tw.advance(2.0);
    EXPECT_EQ(platforms().size(), 1u) << "one at a time with these times";
}

// The plate's two ends are in different spaces: the start is a world position, the end is local to
// the plate. With the plate at (3, 0, 0), the local end (0, 0, 2) is (3, 0, 2) in the world. The
// times differ too: the way out has a duration, the way back a speed.
TEST(Plates, ThePlateGoesOutUnderTheCharacterAndBackAfterItLeftUnlessItLandsAgain) {
    testing_support::TestWorld tw;
    LevelButtonActiveMovingScript* plate = nullptr;
    engine::GameObject* child = nullptr;
    obstacle_test::Build(tw, [&](engine::World& w) {
        engine::GameObject& g = w.createObject("plate");
        g.transform().setPosition({3, 0, 0});
        plate = &g.addComponent<LevelButtonActiveMovingScript>();
        plate->worldStartPosition = {3, -1, 0};
        plate->localEndPosition = {0, 0, 2};
        plate->moveTimeTowardsPlayer = 0.3f;
        plate->moveTimeBackToStart = 4;  // units a second
        plate->waitTillMoveTime = 0.5f;
        child = &w.createObject("bridge", &g);
        child->transform().setPosition({3, -1, 0});
    });
    tw.step();
    plate->MoveChildTowardsPlayer();
    tw.advance(0.35);
    EXPECT_TRUE(Near(child->transform().position(), {3, 0, 2}));
    plate->MoveChildBackToStart();
    // The wait is 0.5 s, so at 0.4 s the return is still pending, and the call that follows comes
    // in time to cancel it.
    tw.advance(0.4);
    EXPECT_TRUE(Near(child->transform().position(), {3, 0, 2})) << "waits before it returns";
    // Back on the plate during the wait: the return is called off.
    plate->MoveChildTowardsPlayer();
    // A full second is well past the cancelled wait; a return that was still pending would have
    // begun and left the end position.
    tw.advance(1.0);
    EXPECT_FALSE(plate->moveChildBackToStart);
    EXPECT_TRUE(Near(child->transform().position(), {3, 0, 2})) << "the plate stays out under the character";

    plate->MoveChildBackToStart();
    tw.advance(0.55);
    EXPECT_TRUE(plate->moveChildBackToStart) << "returning once the wait is over";
    // The way back is about 2.24 units long. Some 0.3 s after the wait, at 4 units a second, about
    // 1.2 are done and 1.04 are left, between the two bounds.
    tw.advance(0.25);
    const float left = engine::distance(child->transform().position(), {3, -1, 0});
    EXPECT_GT(left, 0.5f);
    EXPECT_LT(left, 2.0f) << "at 4 units a second";
    tw.advance(0.5);
    EXPECT_TRUE(Near(child->transform().position(), {3, -1, 0}));
    EXPECT_FALSE(plate->moveChildBackToStart);
}

// The end position is local: the bridge stands at z 2, so a local z of 1 is 3 in the world, and
// all checks read the local position.
TEST(Bridges, TheBridgeMovesItsChildOnceAndNeverAgain) {
    testing_support::TestWorld tw;
    LevelBridgeScript* bridge = nullptr;
    engine::GameObject* child = nullptr;
    obstacle_test::Build(tw, [&](engine::World& w) {
        engine::GameObject& g = w.createObject("bridge");
        g.transform().setPosition({0, 0, 2});
        bridge = &g.addComponent<LevelBridgeScript>();
        bridge->localEndPosition = {0, 0, 1};
        bridge->moveTime = 0.4f;
        child = &w.createObject("deck", &g);
    });
    tw.step();
    bridge->MoveChildToEndPosition();
    EXPECT_TRUE(bridge->childMoved);
    // Half of moveTime has passed. The bounds are loose so that they hold for different easings
    // and still rule out a jump straight to the end.
    tw.advance(0.2);
    EXPECT_GT(child->transform().localPosition().z, 0.1f);
    EXPECT_LT(child->transform().localPosition().z, 1.0f) << "a tween over moveTime";
    tw.advance(0.25);
    EXPECT_TRUE(Near(child->transform().localPosition(), {0, 0, 1}));
    // The deck is put back by hand because a second move would otherwise end where the deck
    // already is and could not be noticed.
    child->transform().setLocalPosition({0, 0, 0});
    bridge->MoveChildToEndPosition();
    tw.advance(0.5);
    EXPECT_TRUE(Near(child->transform().localPosition(), {0, 0, 0})) << "a second landing does nothing";
}

}  // namespace
