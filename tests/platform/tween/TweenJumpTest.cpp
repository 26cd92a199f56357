/*
 * Plays jump tweens frame by frame and judges the path that the object takes. Heights are measured
 * against the straight line from start to target, so slopes and jumps in place share one check.
 * The fixture supplies the object and steps the world, and each test starts a jump, steps until or
 * past its end and then compares the landing point exactly. Moving or removing the parent during a
 * jump is covered too.
 */
#include <algorithm>
#include <vector>

#include "TweenTestSupport.h"

using namespace engine;
using tween_test::TweenTest;

namespace {

struct JumpCase {
    const char* name;
    Vec3 from, to;
    float power;
    int jumps;
    float duration;
    float minPeak;  // the highest sampled point reaches at least this (frames sample the arc)
};

// Height above the straight path from `from` to `to`, at the point's share of the way along x
// (or above the start for a jump in place).
float heightAbovePath(const JumpCase& c, Vec3 p) {
    // Jumps in place would divide by zero here. For "uphill" at x = 1 the path is 0.5 high, so a
    // point at y = 1 counts as 0.5.
    float along = c.to.x == c.from.x ? 0 : (p.x - c.from.x) / (c.to.x - c.from.x);
    return p.y - (c.from.y + (c.to.y - c.from.y) * along);
}

TEST_F(TweenTest, JumpArcsPeakAtTheirPowerAboveTheStraightPathAndLandOnTheTarget) {
    const JumpCase cases[] = {
        {"hop", {0, 0, 0}, {1, 0, 0}, 0.5f, 1, 0.12f, 0.49f},
        {"uphill", {0, 0, 0}, {2, 1, 0}, 0.5f, 1, 1.2f, 0.499f},
        {"downhill", {3, 5, 1}, {1, 0.87f, 1}, 7, 1, 1.2f, 6.99f},
        {"in place", {0, 1, 0}, {0, 1, 0}, 1, 1, 0.6f, 0.99f},
    };
    for (const JumpCase& c : cases) {
        SCOPED_TRACE(c.name);
        tf().setPosition(c.from);
        Tween::jump(*obj, c.to, c.power, c.jumps, c.duration);
        float peak = -1e9f, low = 1e9f;
        int frames = 0;
        // The cap ends the loop if a tween fails to finish.
        while (Tween::isTweening(*obj) && frames < 1000) {
            tw.step();
            ++frames;
            float h = heightAbovePath(c, tf().position());
            peak = std::max(peak, h);
            low = std::min(low, h);
        }
        EXPECT_LE(peak, c.power + 1e-4f);
        EXPECT_GE(peak, c.minPeak);
        EXPECT_GE(low, -1e-4f) << "never below the straight path";
        EXPECT_EQ(tf().position(), c.to) << "exactly on the target";
    }
}

TEST_F(TweenTest, SeveralJumpsTouchTheStraightPathBetweenArcs) {
    // Linear easing makes both arcs equally long, each 2 units wide, so they meet at x = 2.
    Tween::jump(*obj, {4, 0, 0}, 1, 2, 2.4f).ease(Ease::Linear);
    std::vector<Vec3> path;
    while (Tween::isTweening(*obj)) {
        tw.step();
        path.push_back(tf().position());
    }
    float nearMiddle = 1e9f, firstPeak = 0, secondPeak = 0;
    for (Vec3 p : path) {
        if (p.x > 1.9f && p.x < 2.1f) nearMiddle = std::min(nearMiddle, p.y);
        float& peak = p.x < 2 ? firstPeak : secondPeak;
        peak = std::max(peak, p.y);
    }
    EXPECT_LT(nearMiddle, 0.05f);
    EXPECT_NEAR(firstPeak, 1, 1e-3);
    EXPECT_NEAR(secondPeak, 1, 1e-3);
    EXPECT_EQ(path.back(), Vec3(4, 0, 0));
}

TEST_F(TweenTest, LocalJumpLandsOnItsLocalTargetWhileTheParentMoves) {
    GameObject& child = makeChild({0, 0, 0});
    GameObject& parent = *child.parent();
    Tween::jump(child, {1, 0, 2}, 0.5f, 1, 0.5f, true);
    for (int f = 0; f < 40; ++f) {
        // The parent travels 2 units in all; the local target must not shift with it.
        parent.transform().translate({0.05f, 0, 0});
        tw.step();
    }
    EXPECT_EQ(child.transform().localPosition(), Vec3(1, 0, 2));
}

TEST_F(TweenTest, WorldJumpCarriesOnWhenTheObjectLeavesItsParent) {
    GameObject& child = makeChild({0, 0, 0});
    Tween::jump(child, {5, 0, 5}, 0.5f, 1, 0.12f);
    // Two frames are well inside the 0.12 s, so the parent is lost in mid-air.
    tw.step(2);
    child.setParent(nullptr);
    tw.step(10);
    EXPECT_EQ(child.transform().position(), Vec3(5, 0, 5));
}

}  // namespace
