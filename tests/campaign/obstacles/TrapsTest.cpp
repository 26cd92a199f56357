// The traps and breaking grounds: the needle boards' and the hammer's rhythms, the swapping
// spikes, the falling die, the breaking ground's shake and fall, the rising ground, the timer
// ground and its clock hand, each on game time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "campaign/obstacles/LevelActivatorSpikesScript.h"
#include "campaign/obstacles/LevelBreakableGroundScript.h"
#include "campaign/obstacles/LevelFallingDiceScript.h"
#include "campaign/obstacles/LevelHammerScript.h"
#include "campaign/obstacles/LevelOutOffGroundScript.h"
#include "campaign/obstacles/LevelSmashNeedlesScript.h"
#include "campaign/obstacles/LevelSmashNeedlesTripleHitScript.h"
#include "campaign/obstacles/LevelTimerGroundClockHandScript.h"
#include "campaign/obstacles/LevelTimerGroundScript.h"
#include "campaign/obstacles/ObstacleTestWorld.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace {

using engine::Vec3;

constexpr float kRadToDeg = 57.29578f;

// How far an object is tipped from upright, 0 to 180 degrees.
float Tilt(const engine::GameObject& g) {
    const Vec3 up = g.transform().up();
    return std::acos(std::clamp(up.y, -1.0f, 1.0f)) * kRadToDeg;
}

class Traps : public ::testing::Test {
protected:
    testing_support::TestWorld tw;
    double now = 0;

    template <class T>
    T& Place(const char* name, int children = 0, Vec3 at = {}) {
        T* t = nullptr;
        obstacle_test::Build(tw, [&](engine::World& w) {
            engine::GameObject& g = w.createObject(name);
            g.transform().setPosition(at);
            for (int i = 0; i < children; ++i) g.createChild("part" + std::to_string(i));
            t = &g.addComponent<T>();
        });
        return *t;
    }
    // Runs game time up to `t` seconds after the object's start.
    void At(double t) {
        tw.advance(t - now);
        now = t;
    }
};

TEST_F(Traps, NeedleBoardsHitOnTheirRhythmAndKeepTheirYaw) {
    const struct {
        const char* name;
        bool triple;
        std::vector<double> up, down;  // times (s) at which the board lies tipped or stands
    } cases[] = {
        // One hit every 0.6 + 1 s, from 0.5 s on: tipped at 0.8, 2.4, 4.0.
        {"single", false, {0.8, 2.4, 4.0}, {0.5, 1.1, 2.0, 2.7, 3.6}},
        // Bursts of three 0.4 s apart, the next burst 1.4 s after the third hit.
        {"triple", true, {0.2, 0.6, 1.0, 2.4, 2.8, 3.2}, {0.4, 0.8, 1.2, 1.7, 2.2, 2.6, 3.4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        now = 0;
        engine::GameObject* board = nullptr;
        if (c.triple) {
            auto& b = Place<LevelSmashNeedlesTripleHitScript>("board");
            b.pauseBetweenSmash = 1;
            b.yRotation = 90;
            board = &b.gameObject();
        } else {
            auto& b = Place<LevelSmashNeedlesScript>("board");
            b.pauseBetweenSmash = 1;
            b.yRotation = 90;
            b.timeBeforeFirstStart = 0.5f;
            board = &b.gameObject();
        }
        std::vector<std::pair<double, bool>> samples;
        for (double t : c.up) samples.push_back({t, true});
        for (double t : c.down) samples.push_back({t, false});
        std::sort(samples.begin(), samples.end());
        for (const auto& [t, tipped] : samples) {
            At(t);
            if (tipped)
                EXPECT_GT(Tilt(*board), 80) << "at " << t;
            else
                EXPECT_LT(Tilt(*board), 10) << "at " << t;
        }
        At(c.down.back());
        EXPECT_TRUE(obstacle_test::SameAngle(obstacle_test::YawOf(*board), 90, 1)) << "the yaw is kept";
        tw.world().destroyImmediate(*board);
    }
}

TEST_F(Traps, TheHammerRaisesItsSpikesJustBeforeItsBlowLandsAndSinksThemAfterItsReturnStarts) {
    auto& h = Place<LevelHammerScript>("hammer", 2);
    h.rotationSpeed = 0.5f;
    h.TimeBetweenHammerHit = 2;
    h.YRotationOfHammer = 30;
    engine::GameObject& hammer = h.gameObject().child(0);
    engine::GameObject& spikes = h.gameObject().child(1);
    spikes.transform().setLocalPosition({0, -1, 0});
    At(1.0);
    EXPECT_NEAR(Tilt(hammer), 25, 1) << "wound up";
    At(1.3);
    EXPECT_NEAR(spikes.transform().localPosition().y, -1, 1e-4f) << "the spikes wait";
    At(1.55);
    EXPECT_GT(Tilt(hammer), 85) << "the blow has landed";
    EXPECT_GT(spikes.transform().localPosition().y, -0.8f) << "rising since 0.2 s before";
    At(2.0);
    EXPECT_NEAR(spikes.transform().localPosition().y, -0.35f, 1e-4f);
    At(2.5);
    EXPECT_NEAR(spikes.transform().localPosition().y, -0.35f, 1e-4f) << "up while the hammer returns";
    At(2.9);
    EXPECT_NEAR(spikes.transform().localPosition().y, -1, 1e-4f) << "down 0.5 s after the return began";
    EXPECT_LT(Tilt(hammer), 5);
    EXPECT_TRUE(obstacle_test::SameAngle(obstacle_test::YawOf(hammer), 30, 1));
    // The next wind-up begins 2 s after the return: 4.01 s; its blow lands at 5.52.
    At(5.56);
    EXPECT_GT(Tilt(hammer), 85) << "one cycle is 1.01 + 0.5 + 0.5 + 2 s";
}

TEST_F(Traps, TheSpikesSwapAtEveryLandingAndTwoLandingsBringThemBack) {
    auto& s = Place<LevelActivatorSpikesScript>("spikes", 2);
    engine::GameObject& a = s.gameObject().child(0);
    engine::GameObject& b = s.gameObject().child(1);
    b.transform().setLocalPosition({0, -1, 0});
    s.MoveChildren();
    At(0.25);
    EXPECT_FALSE(s.Child0IsUpNow);
    EXPECT_NEAR(a.transform().localPosition().y, -1, 1e-4f);
    EXPECT_NEAR(b.transform().localPosition().y, 0, 1e-4f);
    s.MoveChildren();
    At(0.5);
    EXPECT_TRUE(s.Child0IsUpNow);
    EXPECT_NEAR(a.transform().localPosition().y, 0, 1e-4f);
    EXPECT_NEAR(b.transform().localPosition().y, -1, 1e-4f);
}

TEST_F(Traps, TheDieTipsFallsLiesAndRisesWithItsTriggerOnAgainAsItRises) {
    auto& d = Place<LevelFallingDiceScript>("die", 1);
    auto& box = d.gameObject().addComponent<engine::BoxCollider>();
    d.rotationSpeed = 0.4f;
    d.TimeTillMoveBack = 1;
    d.TimeToMoveBack = 0.5f;
    box.setEnabled(false);  // the contact switches it off before it calls
    d.GetMomentum();
    engine::GameObject& die = d.gameObject().child(0);
    At(1.0);
    EXPECT_NEAR(Tilt(die), 25, 1);
    At(1.45);
    EXPECT_GT(Tilt(die), 85) << "fallen forward";
    At(2.4);
    EXPECT_GT(Tilt(die), 85) << "lies";
    EXPECT_FALSE(box.enabled());
    At(2.45);
    EXPECT_TRUE(box.enabled()) << "armed again as it starts to rise";
    At(3.0);
    EXPECT_LT(Tilt(die), 1);
}

TEST_F(Traps, ABreakingGroundShakesFallsByPhysicsAndIsRemovedAndASecondLandingDoesNotDelayTheFall) {
    auto& g = Place<LevelBreakableGroundScript>("ground", 0, {0, 0, 0});
    auto& body = g.gameObject().addComponent<engine::Rigidbody>();
    body.setIsKinematic(true);
    body.setUseGravity(false);
    g.shakeDuration = 1;
    g.BeginShaking();
    double moved = 0;
    for (int i = 0; i < 20; ++i) {
        At(now + 0.05);
        const Vec3 p = g.transform().position();
        moved = std::max(moved, static_cast<double>(std::fabs(p.x) + std::fabs(p.y) + std::fabs(p.z)));
    }
    EXPECT_GT(moved, 0.005) << "it shook";
    At(1.2);
    g.BeginShaking();  // during the shake
    At(1.45);
    EXPECT_TRUE(body.isKinematic()) << "not before the shake is over and 0.5 s more";
    At(1.55);
    EXPECT_FALSE(body.isKinematic()) << "falls at the first FallDown";
    EXPECT_TRUE(body.useGravity());
    At(2.3);
    EXPECT_LT(g.transform().position().y, -0.5f) << "pulled down by gravity";
    At(4.45);
    EXPECT_NE(tw.world().find("ground"), nullptr) << "until 3 s after the fall began";
    At(4.6);
    EXPECT_EQ(tw.world().find("ground"), nullptr);
}

// What a ground's shake does over time, read from its offsets frame by frame: how far it goes,
// how many kicks it makes (one greatest offset per kick), and the angles between kicks.
struct ShakeSeen {
    float largest = 0;
    int kicks = 0;
    float narrowestTurn = 180;  // degrees between the directions of one kick and the next
};

ShakeSeen WatchShake(testing_support::TestWorld& tw, const engine::Transform& t, Vec3 rest, double seconds) {
    std::vector<Vec3> offsets;
    const double until = engine::Time::time() + seconds;
    while (engine::Time::time() < until) {
        tw.step();
        offsets.push_back(t.localPosition() - rest);
    }
    ShakeSeen seen;
    std::vector<Vec3> kicks;
    for (size_t i = 1; i + 1 < offsets.size(); ++i) {
        const float m = offsets[i].magnitude();
        seen.largest = std::max(seen.largest, m);
        if (m > 1e-4f && m > offsets[i - 1].magnitude() && m >= offsets[i + 1].magnitude()) kicks.push_back(offsets[i]);
    }
    seen.kicks = static_cast<int>(kicks.size());
    for (size_t i = 1; i < kicks.size(); ++i) {
        const float c = engine::dot(kicks[i - 1].normalized(), kicks[i].normalized());
        const float turn = std::acos(std::clamp(c, -1.0f, 1.0f)) * kRadToDeg;
        seen.narrowestTurn = std::min(seen.narrowestTurn, turn);
    }
    return seen;
}

TEST_F(Traps, BothShakingGroundsShakeByTheirStrengthEightKicksASecondEachKickNearlyBackTheOtherWay) {
    for (const bool timer : {false, true}) {
        SCOPED_TRACE(timer ? "timer ground" : "breaking ground");
        ShakeSeen seen;
        if (timer) {
            // Out at once (its end position is where it stands), shaking from 0.1 s for 2.5 - 0.5 s.
            auto& g = Place<LevelTimerGroundScript>("timer", 1);
            g.timeTillGroundMovesBack = 2.5f;
            g.localEndPosition = {0, 0, 0};
            g.localMoveBackPosition = {0, -1, 0};
            g.MoveToEndPosition();
            seen = WatchShake(tw, g.gameObject().child(0).transform(), {0, 0, 0}, 2.3);
        } else {
            auto& g = Place<LevelBreakableGroundScript>("ground", 0, {0, 0, 0});
            auto& body = g.gameObject().addComponent<engine::Rigidbody>();
            body.setIsKinematic(true);
            body.setUseGravity(false);
            g.shakeDuration = 2;
            g.BeginShaking();
            seen = WatchShake(tw, g.transform(), {0, 0, 0}, 2.2);
        }
        // Strength 0.07: never farther, and that far at a kick (within the half frame a kick can
        // fall between frames).
        EXPECT_LE(seen.largest, 0.07f + 1e-5f);
        EXPECT_GE(seen.largest, 0.06f);
        // Vibrato 8 over 2 s: 16 steps, the first from rest and the last back to it.
        EXPECT_EQ(seen.kicks, 15);
        // Randomness 30: each kick turns from the reverse of the last by up to 30 degrees (a few
        // more where a frame falls beside a kick), and not always by none.
        EXPECT_GE(seen.narrowestTurn, 145.0f);
        EXPECT_LT(seen.narrowestTurn, 176.0f);
    }
}

TEST_F(Traps, ARisingGroundRisesThenTravelsFromItsFileCounterAndIsRemovedOnTime) {
    const struct {
        const char* name;
        float timeTillDestroy;
        bool travels;
    } cases[] = {{"travels, then goes", 3, true}, {"gone before its path", 0.3f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        now = 0;
        auto& g = Place<LevelOutOffGroundScript>("riser", 0, {0, -2, 0});
        g.endYPos = 0;
        g.timeToMoveOutOffGround = 0.5f;
        g.timeTillDestroy = c.timeTillDestroy;
        g.positions = {{5, 0, 0}, {0, 0, 5}};
        g.speed = 2;
        g.counter = 1;  // as the file gives it: no start step resets it
        At(1.0);
        EXPECT_NEAR(g.transform().position().y, -2, 1e-4f) << "waits in the floor";
        EXPECT_FALSE(g.moveNow);
        g.MoveToEndYPos();
        if (!c.travels) {
            At(1.35);
            EXPECT_EQ(tw.world().find("riser"), nullptr);
            continue;
        }
        At(1.5);
        EXPECT_NEAR(g.transform().position().y, 0, 1e-4f);
        At(2.0);
        EXPECT_TRUE(g.moveNow);
        const Vec3 p = g.transform().position();
        EXPECT_GT(p.z, 0.5f) << "heads for entry 1 first";
        EXPECT_NEAR(p.x, 0, 1e-4f);
        At(3.95);
        EXPECT_NE(tw.world().find("riser"), nullptr);
        At(4.05);
        EXPECT_EQ(tw.world().find("riser"), nullptr);
    }
}

TEST_F(Traps, ATimerGroundStaysOutForItsTimeFromTheLastLandingAndShakesUntilJustBeforeItGoesBack) {
    auto& g = Place<LevelTimerGroundScript>("timer", 1);
    g.timeTillGroundMovesBack = 3;
    g.localEndPosition = {0, 0, 0};
    g.localMoveBackPosition = {0, -1, 0};
    engine::GameObject& ground = g.gameObject().child(0);
    ground.transform().setLocalPosition({0, -1, 0});
    g.MoveToEndPosition();
    At(0.12);
    EXPECT_NEAR(ground.transform().localPosition().y, 0, 0.1f) << "out";
    At(2.0);
    g.MoveToEndPosition();  // 1 s before its time
    At(3.2);
    EXPECT_NEAR(ground.transform().localPosition().y, 0, 0.1f) << "the time started again";
    EXPECT_GT(ground.transform().localPosition().magnitude(), 1e-5f) << "shaking again";
    At(4.8);
    EXPECT_NEAR(ground.transform().localPosition().magnitude(), 0, 0.02f) << "calm for the last 0.5 s";
    At(5.15);
    EXPECT_NEAR(ground.transform().localPosition().y, -1, 1e-4f) << "back 3 s after the last landing";
}

TEST_F(Traps, TheClockHandSweepsFourQuartersDownAndSnapsBackAndAPassRestartsIt) {
    auto& h = Place<LevelTimerGroundClockHandScript>("hand");
    auto& box = h.gameObject().addComponent<engine::BoxCollider>();
    box.setIsTrigger(true);
    h.timeTillGroundMovesBack = 2;
    h.RotateNow();
    const struct {
        double t;
        float yaw;
    } samples[] = {{0.5, 270}, {1.0, 180}, {1.5, 90}, {2.05, 1}, {2.15, 0}};
    for (const auto& s : samples) {
        At(s.t);
        // Within the frames around a quarter's end.
        EXPECT_TRUE(obstacle_test::SameAngle(obstacle_test::YawOf(h.gameObject()), s.yaw, 8))
            << "at " << s.t << ": " << obstacle_test::YawOf(h.gameObject());
    }
    EXPECT_TRUE(box.enabled());
    At(3.0);
    h.RotateNow();
    At(3.7);
    h.RotateNow();  // during the sweep: from 0 again
    EXPECT_TRUE(obstacle_test::SameAngle(obstacle_test::YawOf(h.gameObject()), 0, 0.01f));
    At(5.15);
    EXPECT_TRUE(obstacle_test::SameAngle(obstacle_test::YawOf(h.gameObject()), 90, 8)) << "not yet reset";
    At(5.85);
    EXPECT_TRUE(obstacle_test::SameAngle(obstacle_test::YawOf(h.gameObject()), 0, 0.01f))
        << "reset t + 0.1 s after the last pass";
}

}  // namespace
