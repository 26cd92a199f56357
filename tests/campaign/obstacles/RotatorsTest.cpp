// The six turning obstacles: the per-step turns of the two spinners, the swings and turns of the
// timed wheels and the landing-driven wheels, all on game time.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "campaign/obstacles/LevelCoordinatedRotateZScript.h"
#include "campaign/obstacles/LevelFakeWheelScript.h"
#include "campaign/obstacles/LevelRotateYScript.h"
#include "campaign/obstacles/LevelRotateZScript.h"
#include "campaign/obstacles/LevelWheelAutomaticScript.h"
#include "campaign/obstacles/LevelWheelScript.h"
#include "campaign/obstacles/ObstacleTestWorld.h"

namespace {

using engine::Quat;
using engine::Vec3;
using obstacle_test::SameAngle;
using obstacle_test::YawOf;

constexpr float kDt = 0.02f;

// The turn one step made about `axis` (0 x, 1 y, 2 z), in degrees, from the poses around it.
float TurnAbout(Quat before, Quat after, int axis) {
    float a = (before.inverse() * after).eulerAngles()[axis];
    return a > 180 ? a - 360 : a;
}

TEST(Spinners, EachPhysicsStepTurnsByTheAngleItComputesAndFallsBackOncePastTheBound) {
    struct Case {
        const char* name;
        bool yAxis;
        float start, bound, first, speed;
        bool flag;  // clockwise (z) or the left-side mode (y)
        std::vector<float> turns;
    };
    const Case cases[] = {
        // z grows by speed x dt and falls back once above the bound.
        {"z up", false, 1.0f, 1.5f, 0, 10, false, {1.2f, 1.4f, 1.6f, 1.2f, 1.4f, 1.6f}},
        {"z clockwise", false, -1.0f, -1.5f, 0, 10, true, {-1.2f, -1.4f, -1.6f, -1.2f, -1.4f}},
        // A start already beyond the bound falls back every step: a steady spin.
        {"z beyond", false, 2.0f, 1.0f, 0, 10, false, {2.2f, 2.2f, 2.2f, 2.2f}},
        {"z beyond clockwise", false, -2.0f, -1.0f, 0, 5, true, {-2.1f, -2.1f, -2.1f}},
        // y grows by dt alone; the template's y is the first step's base.
        {"y forward", true, 0.0f, 0.05f, 0.0f, 0, false, {0.02f, 0.04f, 0.06f, 0.02f, 0.04f, 0.06f}},
        {"y forward steady", true, -0.5f, -1.5f, -0.5f, 0, false, {-0.48f, -0.48f, -0.48f}},
        {"y left side", true, 0.5f, 1.5f, 0.5f, 0, true, {-0.48f, 0.52f, 0.52f, 0.52f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestWorld tw;
        engine::GameObject* spinner = nullptr;
        obstacle_test::Build(tw, [&](engine::World& w) {
            spinner = &w.createObject("spinner");
            spinner->transform().setEulerAngles({0, 20, 0});
            if (c.yAxis) {
                auto& r = spinner->addComponent<LevelRotateYScript>();
                r.startY = c.start;
                r.maxY = c.bound;
                r.y = c.first;
                r.rotateForwardOrLeftside = c.flag;
            } else {
                auto& r = spinner->addComponent<LevelRotateZScript>();
                r.startZ = c.start;
                r.maxZ = c.bound;
                r.z = 99;  // replaced by startZ when it starts
                r.speed = c.speed;
                r.clockwise = c.flag;
            }
        });
        tw.step();  // it starts; no physics step has run yet at 1/60 s
        Quat before = spinner->transform().rotation();
        size_t seen = 0;
        double fixedSteps = std::floor(engine::Time::time() / kDt + 1e-6);
        while (seen < c.turns.size()) {
            tw.step();
            const double steps = std::floor(engine::Time::time() / kDt + 1e-6);
            if (steps == fixedSteps) continue;
            ASSERT_EQ(steps, fixedSteps + 1) << "one physics step per frame at most";
            fixedSteps = steps;
            const Quat after = spinner->transform().rotation();
            EXPECT_NEAR(TurnAbout(before, after, c.yAxis ? 1 : 2), c.turns[seen], 1e-3f) << "step " << seen;
            before = after;
            ++seen;
        }
    }
}

TEST(Spinners, SwitchedOffTheyStandStillAndGoOnFromTheirAngle) {
    testing_support::TestWorld tw;
    LevelRotateZScript* r = nullptr;
    obstacle_test::Build(tw, [&](engine::World& w) {
        r = &w.createObject("spinner").addComponent<LevelRotateZScript>();
        r->startZ = 1;
        r->maxZ = 100;
        r->speed = 10;
    });
    tw.advance(0.3);
    r->setEnabled(false);
    const float held = r->z;
    const Quat pose = r->transform().rotation();
    tw.advance(0.5);
    EXPECT_EQ(r->z, held);
    EXPECT_EQ(r->transform().rotation(), pose);
    r->setEnabled(true);
    tw.advance(0.021);
    EXPECT_GT(r->z, held);
    EXPECT_LT(r->z, held + 0.45f) << "went on from where it stood, not from startZ";
}

// The yaw at given times after the start, against the expected yaws.
struct Sample {
    double at;
    float yaw;
};

void ExpectYaws(testing_support::TestWorld& tw, engine::GameObject& g, const std::vector<Sample>& samples) {
    const double t0 = engine::Time::time();
    for (const Sample& s : samples) {
        tw.advance(t0 + s.at - engine::Time::time());
        EXPECT_TRUE(SameAngle(YawOf(g), s.yaw, 0.5f)) << "at " << s.at << " s: yaw " << YawOf(g) << ", not " << s.yaw;
    }
}

TEST(TimedWheels, TheSwingGoesBackAndForthBetweenTheStartAndTheStartPlusTheAmount) {
    testing_support::TestWorld tw;
    LevelCoordinatedRotateZScript* r = nullptr;
    obstacle_test::Build(tw, [&](engine::World& w) {
        r = &w.createObject("swing").addComponent<LevelCoordinatedRotateZScript>();
        r->rotatePlus = true;
        r->rotatingAmount = 30;
        r->startRotation = 10;
        r->rotationTime = 0.5f;
        r->pauseTime = 0.4f;  // a swing every 0.5 + 0.1 + 0.4 = 1 s
    });
    tw.step();
    EXPECT_EQ(r->startRotation, 40) << "the first swing starts with the object";
    ExpectYaws(tw, r->gameObject(), {{0.55, 40}, {0.95, 40}, {1.55, 10}, {2.55, 40}, {3.55, 10}});
    EXPECT_EQ(r->startRotation, 10);

    testing_support::TestWorld minus;
    obstacle_test::Build(minus, [&](engine::World& w) {
        r = &w.createObject("swing").addComponent<LevelCoordinatedRotateZScript>();
        r->rotatingAmount = 45;
        r->rotationTime = 0.2f;
        r->pauseTime = 0.0f;
    });
    minus.step();
    ExpectYaws(minus, r->gameObject(), {{0.25, -45}, {0.55, 0}, {0.85, -45}});
}

TEST(TimedWheels, TheAutomaticWheelCountsFromZeroAndStartsAgainAfterAFullTurn) {
    struct Case {
        bool plus;
        float amount;
        std::vector<float> yaws;           // after each turn
        std::vector<float> startRotation;  // after each turn
    };
    const Case cases[] = {
        // 100 does not divide 360: 400 wraps to 0, so the next turn is a short one from 40 to 100.
        {true, 100, {100, 200, 300, 40, 100, 200}, {100, 200, 300, 0, 100, 200}},
        {false, 90, {-90, -180, -270, 0, -90}, {-90, -180, -270, 0, -90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plus ? "plus" : "minus");
        testing_support::TestWorld tw;
        LevelWheelAutomaticScript* r = nullptr;
        obstacle_test::Build(tw, [&](engine::World& w) {
            engine::GameObject& g = w.createObject("wheel");
            g.transform().setEulerAngles({0, 33, 0});  // its template yaw does not count
            r = &g.addComponent<LevelWheelAutomaticScript>();
            r->rotateClockwise = c.plus;
            r->pauseBeforeStart = 0.5f;
            r->rotationTime = 0.3f;
            r->pauseBetweenRotation = 0.2f;
            r->rotationAmount = c.amount;
            r->startRotation = 77;  // set to 0 when it starts
        });
        tw.step();
        EXPECT_EQ(r->startRotation, 0);
        tw.advance(0.45);
        EXPECT_TRUE(SameAngle(YawOf(r->gameObject()), 33)) << "still before its first turn";
        for (size_t i = 0; i < c.yaws.size(); ++i) {
            // Turn i starts at 0.5 + 0.5 i s and ends 0.3 s later.
            const double end = 0.5 + 0.5 * static_cast<double>(i) + 0.35;
            tw.advance(end - engine::Time::time() + 1e-9);
            EXPECT_TRUE(SameAngle(YawOf(r->gameObject()), c.yaws[i], 0.5f))
                << "turn " << i << ": " << YawOf(r->gameObject());
            EXPECT_FLOAT_EQ(r->startRotation, c.startRotation[i]) << "turn " << i;
        }
    }
}

TEST(LandingWheels, TheWheelTurnsOneStepPerCallAndTwoOppositeCallsBringItBack) {
    testing_support::TestWorld tw;
    LevelWheelScript* r = nullptr;
    obstacle_test::Build(tw, [&](engine::World& w) {
        engine::GameObject& g = w.createObject("wheel");
        g.transform().setEulerAngles({0, 90, 0});
        r = &g.addComponent<LevelWheelScript>();
        r->rotatingAmount = 90;
        r->startRotation = 90;
        r->rotationTime = 0.25f;
    });
    tw.step();
    r->RotateMinus();
    EXPECT_EQ(r->startRotation, 0);
    tw.advance(0.1);
    EXPECT_FALSE(SameAngle(YawOf(r->gameObject()), 0, 1)) << "a tween, not a jump";
    tw.advance(0.2);
    EXPECT_TRUE(SameAngle(YawOf(r->gameObject()), 0));
    r->RotatePlus();
    tw.advance(0.3);
    EXPECT_TRUE(SameAngle(YawOf(r->gameObject()), 90));
    EXPECT_EQ(r->startRotation, 90);
}

TEST(LandingWheels, AFakeWheelSpinsFourQuartersPlusOrFiveMinusAndEndsAQuarterBehind) {
    struct Case {
        bool plus;
        std::vector<float> quarters;  // the yaw after each quarter of the first spin
        int startAfterFirst;
        std::vector<float> secondSpin;  // after each quarter of the next spin
        int startAfterSecond;
    };
    const Case cases[] = {
        {true, {90, 180, 270, 360}, 270, {360, 450, 540, 630}, 540},
        {false, {-90, -180, -270, -360, -450}, -360, {-450, -540, -630, -720, -810}, -720},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plus ? "plus" : "minus");
        testing_support::TestWorld tw;
        LevelFakeWheelScript* r = nullptr;
        obstacle_test::Build(tw, [&](engine::World& w) {
            r = &w.createObject("wheel").addComponent<LevelFakeWheelScript>();
            r->rotatePlus90 = c.plus;
            r->rotationTime = 0.2f;
        });
        tw.step();
        for (int spin = 0; spin < 2; ++spin) {
            const std::vector<float>& quarters = spin == 0 ? c.quarters : c.secondSpin;
            const double t0 = engine::Time::time();
            if (c.plus)
                r->RotatePlus();
            else
                r->RotateMinus();
            float from = spin == 0 ? 0.0f : c.quarters.back();
            for (size_t i = 0; i < quarters.size(); ++i) {
                // Quarter i runs from 0.21 i s after the landing for 0.2 s; halfway through it the
                // eased turn has done more than half its way, and less than all of it.
                tw.advance(t0 + 0.21 * static_cast<double>(i) + 0.1 - engine::Time::time());
                const float to = quarters[i];
                const float yaw = YawOf(r->gameObject());
                if (from == to) {
                    EXPECT_TRUE(SameAngle(yaw, to, 0.5f)) << "spin " << spin << " quarter " << i << " stands still";
                } else {
                    float done = obstacle_test::Wrap360(yaw - from);
                    if (to < from) done = -obstacle_test::Wrap360(from - yaw);
                    const float part = done / (to - from);
                    EXPECT_GT(part, 0.5f) << "spin " << spin << " quarter " << i << ": yaw " << yaw;
                    EXPECT_LT(part, 1.0f) << "spin " << spin << " quarter " << i << ": yaw " << yaw;
                }
                from = to;
            }
            tw.advance(0.5);
            EXPECT_EQ(r->counter, 0) << "idle again";
            EXPECT_EQ(r->startRotation, spin == 0 ? c.startAfterFirst : c.startAfterSecond);
            EXPECT_TRUE(SameAngle(YawOf(r->gameObject()), quarters.back(), 0.5f)) << "no quarter more";
        }
    }
}

}  // namespace
