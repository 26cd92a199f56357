/*
 * Checks rotation tweens by reading the object's orientation after a set number of frames.
 * Relative turns have to add to whatever else is turning the object, while an absolute one has to
 * reach the given angles by the short way. Frames last 1/60 s, so a 0.5 s tween takes 30 steps.
 * Where several axes take part, orientations are compared by the angle between two quaternions.
 */
#include <algorithm>

#include "TweenTestSupport.h"

using namespace engine;
using tween_test::TweenTest;

namespace {

TEST_F(TweenTest, RelativeRotationsRunningTogetherAddUp) {
    // Under a tilted parent, so the turns have to be made about the world axes.
    GameObject& parent = tw.world().createObject("parent");
    parent.transform().setEulerAngles({30, 0, 0});
    GameObject& g = parent.createChild("g");
    Quat before = g.transform().rotation();
    Tween::rotateBy(g, {0, 90, 0}, 0.5f);
    tw.step(12);
    Tween::rotateBy(g, {0, 90, 0}, 0.5f);
    // The second turn starts 0.2 s into the first, so they overlap for 0.3 s; 60 more frames
    // outlast both.
    tw.step(60);
    EXPECT_LT(angleBetween(g.transform().rotation(), Quat::euler(0, 180, 0) * before), 0.01f);
}

TEST_F(TweenTest, RelativeRotationKilledPartWayKeepsTheTurnMadeSoFar) {
    Tween::rotateBy(*obj, {0, 100, 0}, 0.5f);
    tw.step(21);  // 0.35 s, 70 % of the time
    Tween::kill(*obj);
    // Matches a quadratic ease-out, 1 - (1 - t)^2: at t = 0.7 that is 1 - 0.09, so 91 degrees.
    float covered = 100 * (1 - 0.3f * 0.3f);
    EXPECT_NEAR(tf().eulerAngles().y, covered, 0.01f);
    tw.step(30);
    EXPECT_NEAR(tf().eulerAngles().y, covered, 0.01f);
    // The next turn starts from there.
    Tween::rotateBy(*obj, {0, 100, 0}, 0.5f);
    tw.step(30);
    EXPECT_NEAR(tf().eulerAngles().y, covered + 100, 0.01f);
}

TEST_F(TweenTest, RelativeTurnsAboutAnAxisAndOfTheLocalRotation) {
    GameObject& child = makeChild();
    Quat localBefore = child.transform().localRotation();
    Quat worldBefore = tf().rotation();
    Tween::rotateAround(*obj, {1, 0, 0}, 90, 0.3f);
    Tween::rotateBy(child, {-40, 0, 0}, 0.3f, true);
    tw.step(20);
    EXPECT_LT(angleBetween(tf().rotation(), Quat::axisAngle({1, 0, 0}, 90) * worldBefore), 0.01f);
    EXPECT_LT(angleBetween(child.transform().localRotation(), Quat::euler(-40, 0, 0) * localBefore), 0.01f);
}

TEST_F(TweenTest, RotateTurnsTheShortestWayToAbsoluteAngles) {
    // Interpolating the raw angles would climb 340 degrees and pass a point 180 away from the
    // start.
    tf().setEulerAngles({0, 10, 0});
    Quat start = tf().rotation();
    Tween::rotate(*obj, {0, 350, 0}, 0.5f);
    float widest = 0;
    for (int f = 0; f < 30; ++f) {
        tw.step();
        widest = std::max(widest, angleBetween(start, tf().rotation()));
    }
    EXPECT_LE(widest, 20.01f) << "through 0, not the long way through 180";
    EXPECT_LT(angleBetween(tf().rotation(), Quat::euler(0, 350, 0)), 0.01f);

    GameObject& child = makeChild();  // parent turned by 90 about y
    Tween::rotate(child, {0, 90, 0}, 0.2f, true);
    Tween::rotate(*obj, {-90, 180, 0}, 0.2f);
    tw.step(12);
    EXPECT_LT(angleBetween(child.transform().localRotation(), Quat::euler(0, 90, 0)), 0.01f);
    EXPECT_LT(angleBetween(child.transform().rotation(), Quat::euler(0, 180, 0)), 0.01f);
    // At a pitch of -90 yaw and roll turn about the same axis, so Euler readings would be
    // ambiguous here.
    EXPECT_LT(angleBetween(tf().rotation(), Quat::euler(-90, 180, 0)), 0.01f);
}

}  // namespace
