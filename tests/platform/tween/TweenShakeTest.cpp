/*
 * Checks that a shake is an offset laid over a rest pose: overlapping shakes, moves and code that
 * places the object all have to end where they would without the shaking. Those tests start
 * tweens, step frames of 1/60 s until the longest has run out, and compare with EXPECT_EQ rather
 * than a tolerance. The others look at the shake itself: its bounds and fade, its path of kicks,
 * whole-unit snapping and what a kill leaves behind.
 */
#include <algorithm>
#include <cmath>

#include "TweenTestSupport.h"
#include "platform/tween/ShakeTween.h"

using namespace engine;
using tween_test::Hooked;
using tween_test::TweenTest;

namespace {

TEST_F(TweenTest, OverlappingShakesEndExactlyAtRest) {
    const Vec3 rest{1.3f, 2.7f, -3.1f}, restScale{1, 2, 0.5f};
    tf().setLocalPosition(rest);
    tf().setLocalScale(restScale);
    Tween::shakePosition(*obj, 0.5f, 1.0f);
    Tween::shakeScale(*obj, 0.5f, 0.4f, 20, 90, false);
    tw.step(15);
    Tween::shakePosition(*obj, 0.5f, 0.5f, 20, 90, false, false);
    Tween::shakeScale(*obj, 0.3f, 0.2f);
    bool moved = false;
    for (int f = 0; f < 10; ++f) {
        tw.step();
        moved |= distance(tf().localPosition(), rest) > 0.05f;
    }
    EXPECT_TRUE(moved);
    // The longest shake starts at frame 15 and runs 30 frames, to frame 45; this reaches frame 55.
    tw.step(30);
    EXPECT_EQ(tf().localPosition(), rest);
    EXPECT_EQ(tf().localScale(), restScale);
}

TEST_F(TweenTest, ShakesComposeWithMovesOfTheRestPose) {
    tf().setLocalPosition({0, 2, 3});
    Tween::shakePosition(*obj, 1.0f, 0.5f);
    Tween::moveX(*obj, 5, 0.5f);
    tw.step(20);
    // This move starts in mid-shake, so it has to act on the rest pose; working from the shown
    // position would carry the offset of that moment into the end result.
    Tween::moveLocalY(*obj, -1, 0.3f);
    Tween::shakePosition(*obj, 0.5f, 0.3f);
    tw.step(60);
    EXPECT_EQ(tf().localPosition(), Vec3(5, -1, 3));
}

TEST_F(TweenTest, CodeMovingTheObjectDuringAShakeMovesTheRestPose) {
    // One object is placed absolutely each frame, one pushed relative to where it is (as physics
    // does), one placed after the tween update (as a camera rig does) until it stops; each ends
    // where that code put it, as if it had never been shaken.
    GameObject& pushed = tw.world().createObject("pushed");
    GameObject& rig = tw.world().createObject("rig");
    Hooked& late = rig.addComponent<Hooked>();
    int lateFrames = 0;
    late.onLate = [&] {
        if (++lateFrames <= 20) rig.transform().setLocalPosition({float(lateFrames), 0, 0});
    };
    Hooked& h = obj->addComponent<Hooked>();
    Vec3 placed{7, 7, 7};
    Vec3 expectedPush{0, 1, 2};
    pushed.transform().setLocalPosition(expectedPush);
    h.onUpdate = [&] {
        placed += Vec3{0.1f, 0, 0};
        tf().setLocalPosition(placed);
        pushed.transform().translate({0.1f, 0, 0});
        // The same float additions as the pushes, so the two sums can match without a tolerance.
        expectedPush += Vec3{0.1f, 0, 0};
    };
    Tween::shakePosition(*obj, 0.5f, 1.0f);
    Tween::shakePosition(pushed, 0.5f, 1.0f);
    Tween::shakePosition(rig, 0.5f, 1.0f);
    // This covers 20 of the shake's 30 frames: still running here, over after the next 20.
    tw.step(20);
    EXPECT_GT(distance(tf().localPosition(), placed), 0.0f) << "shaken on top of the placed pose";
    tw.step(20);
    EXPECT_EQ(tf().localPosition(), placed);
    EXPECT_EQ(pushed.transform().localPosition(), expectedPush);
    EXPECT_EQ(rig.transform().localPosition(), Vec3(20, 0, 0));
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthPerAxisAndFadesOut) {
    const Vec3 rest{1, 1, 1};
    tf().setLocalPosition(rest);
    // Linear ease keeps the fade in step with time, so the limit at 80 % of the time is easy to
    // state.
    Tween::shakePosition(*obj, 1.0f, Vec3{0.2f, 0, 0.5f}, 10, 90).ease(Ease::Linear);
    float maxX = 0, maxZ = 0, early = 0, late = 0;
    for (int f = 1; f <= 60; ++f) {
        tw.step();
        Vec3 d = tf().localPosition() - rest;
        ASSERT_EQ(d.y, 0.0f) << "an axis of strength 0 never moves";
        maxX = std::max(maxX, std::fabs(d.x));
        maxZ = std::max(maxZ, std::fabs(d.z));
        if (f <= 20) early = std::max(early, d.magnitude());
        if (f > 48) late = std::max(late, d.magnitude());
    }
    EXPECT_LE(maxX, 0.2f + 1e-5f);
    EXPECT_LE(maxZ, 0.5f + 1e-5f);
    // x is bounded by about 0.2, so the sum passes that only if z moves as well.
    EXPECT_GT(maxX + maxZ, 0.2f) << "it does shake";
    // Fade-out: past 80 % of the time a kick reaches at most a fifth of the strength.
    float fifth = 0.2f * Vec3{0.2f, 0, 0.5f}.magnitude();
    EXPECT_LE(late, fifth + 1e-5f);
    EXPECT_GT(early, fifth);
}

TEST_F(TweenTest, ShakePathKicksBackAndForth) {
    // Randomness 0: every kick is the reverse of the one before, at full strength without fade.
    ShakeTween s(*obj,
                 TweenSystem::of(tw.world())
                     .shakeLayer(
                         *obj, 99, [] { return Vec3{}; }, [](Vec3) {}),
                 1.0f, {1, 1, 1}, 10, 0, false);
    // 11 keys are a zero at each end and 9 kicks between them. The layer reads zero and its setter
    // drops the value, so only the path itself is under test.
    const auto& k = s.keys();
    ASSERT_EQ(k.size(), 11u);
    EXPECT_EQ(k.front(), Vec3{});
    EXPECT_EQ(k.back(), Vec3{});
    for (size_t i = 1; i + 1 < k.size(); ++i) {
        EXPECT_GT(k[i].magnitude(), 0.5f);
        // The first kick follows the zero key and has nothing to reverse.
        if (i > 1) EXPECT_LT(distance(k[i], -k[i - 1]), 1e-4f);
    }
    EXPECT_EQ(s.offsetAt(0), Vec3{});
    EXPECT_EQ(s.offsetAt(1), Vec3{});
}

TEST_F(TweenTest, KilledShakeStaysWhereItStands) {
    const Vec3 rest{0, 0, 0};
    Tween::shakePosition(*obj, 1.0f, 1.0f, 10, 90, false, false);
    TweenHandle second = Tween::shakePosition(*obj, 1.0f, 0.5f);
    tw.step(8);
    Vec3 shaken = tf().localPosition();
    ASSERT_GT(distance(shaken, rest), 0.0f);
    // The count covers both shakes, and their last offsets stay in place: the shaken position
    // becomes the object's own, and nothing pulls it back over the next 90 frames.
    EXPECT_EQ(Tween::kill(*obj), 2);
    EXPECT_FALSE(second.active());
    tw.step(90);
    EXPECT_EQ(tf().localPosition(), shaken);
}

TEST_F(TweenTest, SnappedShakeMovesByWholeUnits) {
    Tween::shakePosition(*obj, 0.5f, 3.0f, 10, 90, true);
    bool moved = false;
    for (int f = 0; f < 30; ++f) {
        tw.step();
        Vec3 p = tf().localPosition();
        ASSERT_EQ(p, Vec3(std::round(p.x), std::round(p.y), std::round(p.z)));
        // A shake rounded to zero throughout would satisfy the check above, hence this flag.
        moved |= p.sqrMagnitude() > 0;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(tf().localPosition(), Vec3{});
}

TEST_F(TweenTest, ValueShakesOfOneNamedPropertyShareTheirRest) {
    Hooked& button = obj->addComponent<Hooked>();
    Vec2 rect{120, -40};
    auto get = [&] { return rect; };
    auto set = [&](Vec2 v) { rect = v; };
    Tween::shakeValue(button, get, set, 1.0f, {10, 10}, 10, 90, false, true, &rect);
    tw.step(10);
    // The same address as key ties both shakes to one rest. Without it this one would take the
    // value of the moment, already shaken, as the place to return to. It ends at frame 10 + 60 =
    // 70, the last one stepped.
    Tween::shakeValue(button, get, set, 1.0f, {5, 5}, 15, 130, false, false, &rect);
    tw.step(20);
    EXPECT_NE(rect, Vec2(120, -40));
    tw.step(40);
    EXPECT_EQ(rect, Vec2(120, -40));
}

}  // namespace
