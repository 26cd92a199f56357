/*
 * Starts tweens of position, scale, rotation and plain values and compares the results after a
 * counted number of frames. One step is a frame of 1/60 s, so 30 steps are half a second, and most
 * expected numbers follow from that and the default quadratic ease-out. Within a frame the update
 * hooks run first, then the tweens, then the late hooks; a tween that starts later also writes
 * later and so wins. The remaining tests cover what ends a tween early: a kill, a destroyed owner
 * or a new scene.
 */
#include <cmath>
#include <functional>
#include <string>

#include "TweenTestSupport.h"
#include "platform/core/Time.h"

using namespace engine;
using tween_test::Hooked;
using tween_test::TweenTest;

namespace {

// Used where a world position passes through a parent's transform or through easing and may pick
// up rounding; values that are written directly are compared exactly.
void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(TweenTest, MoveIsEasedOutByDefaultAndEndsExactlyOnItsTarget) {
    tf().setPosition({1, 2, 3});
    // Half way in time the ease gives 1 - 0.5 * 0.5 = 0.75, so x is 1 + 2 * 0.75 = 2.5 and z is 3
    // - 4 * 0.75 = 0.
    Tween::move(*obj, {3, 2, -1}, 1.0f);
    tw.step(30);
    // Quadratic ease-out: three quarters of the way at half time.
    expectNear(tf().position(), {2.5f, 2, 0});
    tw.step(30);
    EXPECT_EQ(tf().position(), Vec3(3, 2, -1));
    EXPECT_EQ(tweens().activeCount(), 0u);
}

// Each row pairs a call with its check. Every row gets a new child object, so no tween or position
// carries over from the row before.
TEST_F(TweenTest, EveryMoveKindEndsOnItsTargetAndLeavesTheOtherCoordinates) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> start;
        std::function<void(const Transform&, Vec3 worldBefore, Vec3 localBefore)> check;
    };
    const Case cases[] = {
        {"move",
         [](GameObject& g) {
             Tween::move(g, {4, 5, 6}, 0.5f);
         },
         [](const Transform& t, Vec3, Vec3) {
             expectNear(t.position(), {4, 5, 6});
         }},
        {"moveLocal",
         [](GameObject& g) {
             Tween::moveLocal(g, {1, -2, 3}, 0.5f);
         },
         [](const Transform& t, Vec3, Vec3) { EXPECT_EQ(t.localPosition(), Vec3(1, -2, 3)); }},
        {"moveX", [](GameObject& g) { Tween::moveX(g, 7, 0.5f); },
         [](const Transform& t, Vec3 w, Vec3) {
             expectNear(t.position(), {7, w.y, w.z});
         }},
        {"moveY", [](GameObject& g) { Tween::moveY(g, -3, 0.5f); },
         [](const Transform& t, Vec3 w, Vec3) {
             expectNear(t.position(), {w.x, -3, w.z});
         }},
        {"moveZ", [](GameObject& g) { Tween::moveZ(g, 9, 0.5f); },
         [](const Transform& t, Vec3 w, Vec3) {
             expectNear(t.position(), {w.x, w.y, 9});
         }},
        {"moveLocalX", [](GameObject& g) { Tween::moveLocalX(g, 0, 0.5f); },
         [](const Transform& t, Vec3, Vec3 l) { EXPECT_EQ(t.localPosition(), Vec3(0, l.y, l.z)); }},
        {"moveLocalY", [](GameObject& g) { Tween::moveLocalY(g, 0.7f, 0.5f); },
         [](const Transform& t, Vec3, Vec3 l) { EXPECT_EQ(t.localPosition(), Vec3(l.x, 0.7f, l.z)); }},
        {"moveLocalZ", [](GameObject& g) { Tween::moveLocalZ(g, 2.8f, 0.5f); },
         [](const Transform& t, Vec3, Vec3 l) { EXPECT_EQ(t.localPosition(), Vec3(l.x, l.y, 2.8f)); }},
        {"scale", [](GameObject& g) { Tween::scale(g, 0.2f, 0.5f); },
         [](const Transform& t, Vec3, Vec3) { EXPECT_EQ(t.localScale(), Vec3(0.2f, 0.2f, 0.2f)); }},
        {"scaleY", [](GameObject& g) { Tween::scaleY(g, 3, 0.5f); },
         [](const Transform& t, Vec3, Vec3) { EXPECT_EQ(t.localScale(), Vec3(1, 3, 1)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& child = makeChild({1, 1, 1});
        // Noted before the tween starts, since the checks for a single axis require the other two
        // to keep these values.
        Vec3 w = child.transform().position(), l = child.transform().localPosition();
        c.start(child);
        // Half a second is 30 frames; one more leaves room for rounding in the summed time.
        tw.step(31);
        c.check(child.transform(), w, l);
        EXPECT_FALSE(Tween::isTweening(child));
    }
}

// Each tween writes only its own axis. After 15 frames x is 4 * 0.4375 = 1.75 and y is 2 * 0.75 =
// 1.5; if either wrote a whole position, the other axis would fall back. z is not tweened and
// keeps its 5.
TEST_F(TweenTest, TweensOnDifferentAxesCompose) {
    tf().setPosition({0, 0, 5});
    Tween::moveX(*obj, 4, 1.0f);
    Tween::moveY(*obj, 2, 0.5f);
    tw.step(15);
    EXPECT_GT(tf().position().x, 0.5f);
    EXPECT_GT(tf().position().y, 0.5f);
    tw.step(45);
    EXPECT_EQ(tf().position(), Vec3(4, 2, 5));
}

TEST_F(TweenTest, DelayedTweenTakesItsStartValueWhenItsDelayEnds) {
    GameObject& child = makeChild();
    Transform& t = child.transform();
    Tween::moveLocalY(child, 1, 1.0f);
    tw.step(30);
    // Made at 0.5 s while the first tween runs; starts at 0.7 s.
    Tween::moveLocalY(child, 0, 0.5f).delay(0.2f);
    // Frame 41 is the last one before the delay ends at 0.7 s, which is frame 42.
    tw.step(11);
    EXPECT_NEAR(t.localPosition().y, 1 - std::pow(1 - 41 / 60.0f, 2.0f), 1e-4) << "still the first tween";
    tw.step(1);
    // At 0.7 s the first tween stands at 1 - 0.3 * 0.3 = 0.91. Had the second taken its start
    // value when it was made, it would begin from 0.75.
    EXPECT_NEAR(t.localPosition().y, 0.91f, 1e-3) << "starts from the first tween's value at 0.7 s";
    tw.step(15);
    // Half way through the second tween (ease 0.75) while the first still runs: the later one wins.
    EXPECT_NEAR(t.localPosition().y, 0.91f * 0.25f, 1e-3);
    tw.step(15);
    EXPECT_EQ(t.localPosition().y, 0.0f);
    // The first tween is over by now as well, and must not bring its own end value of 1 back.
    tw.step(10);
    EXPECT_EQ(t.localPosition().y, 0.0f);
}

// The order of writing follows the moment a tween starts and not the moment it was made.
TEST_F(TweenTest, TheTweenThatStartedLaterWritesLast) {
    // Made first but starting second: once its delay ends it takes over from the running one.
    Tween::moveLocalY(*obj, 5, 1.0f).delay(0.5f);
    Tween::moveLocalY(*obj, -5, 2.0f);
    tw.step(30);
    // 0.5 s is a quarter of 2 s, so the ease is 1 - 0.75 * 0.75 = 0.4375 and y is -2.1875.
    float taken = -5 * (1 - 0.75f * 0.75f);  // the second tween at 0.5 s
    EXPECT_NEAR(tf().localPosition().y, taken, 1e-4);
    tw.step(30);
    // The delayed tween is half way: -2.1875 + 7.1875 * 0.75 is about 3.2.
    EXPECT_NEAR(tf().localPosition().y, taken + (5 - taken) * 0.75f, 1e-3);
    tw.step(30);
    EXPECT_EQ(tf().localPosition().y, 5.0f);
    // The delayed tween ended at 1.5 s, so the writes of the longer one show again until its end
    // at 2 s.
    tw.step(30);
    EXPECT_EQ(tf().localPosition().y, -5.0f) << "the other runs on to its own end";
}

// Reads the object at two points of one frame: right after the tweens are made, when nothing may
// have moved, and in the late hook, when their first step must show. Each hook clears itself so
// that it acts in one frame only.
TEST_F(TweenTest, TweenMadeDuringAFrameWaitsForTheTweenUpdate) {
    Hooked& h = obj->addComponent<Hooked>();
    tw.step();
    float readAtOnce = -1, readLate = -1;
    Vec3 yawAfterFrame{};
    h.onUpdate = [&] {
        Tween::rotate(*obj, {-90, 180, 0}, 0.0f);  // a zero-length turn still waits for the update
        Tween::moveX(*obj, 10, 1.0f);
        readAtOnce = tf().position().x;
        h.onUpdate = nullptr;
    };
    h.onLate = [&] {
        readLate = tf().position().x;
        yawAfterFrame = tf().eulerAngles();
        h.onLate = nullptr;
    };
    tw.step();
    EXPECT_EQ(readAtOnce, 0.0f);
    EXPECT_GT(readLate, 0.0f) << "moved by the tween update of the same frame";
    // Compared as rotations, because different Euler angles can describe the same turn.
    EXPECT_LT(angleBetween(Quat::euler(yawAfterFrame), Quat::euler(-90, 180, 0)), 0.01f);
}

// The action runs on frame 6, where the 0.1 s end. Its own tween has no length, yet x must still
// read 1 on that frame and become 5 on frame 7.
TEST_F(TweenTest, TweenMadeByACompletionActionWaitsForTheNextFrame) {
    int done = 0;
    Vec3 atCompletion{};
    Tween::moveX(*obj, 1, 0.1f).onComplete([&] {
        ++done;
        atCompletion = tf().position();
        Tween::moveX(*obj, 5, 0.0f);
    });
    tw.step(6);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(atCompletion.x, 1.0f) << "the last value is written before the action";
    EXPECT_EQ(tf().position().x, 1.0f);
    tw.step();
    EXPECT_EQ(tf().position().x, 5.0f);
    tw.step(30);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, TimeScaleZeroFreezesRunningAndWaitingTweens) {
    GameObject& other = tw.world().createObject("other");
    Tween::moveX(*obj, 1, 1.0f);
    Tween::moveY(other, 1, 0.5f).delay(0.2f);
    tw.step(6);
    Vec3 frozen = tf().position();
    // The time scale is global and is set back to 1 below. During the 120 frames neither the
    // running tween nor the delay of the waiting one may advance.
    Time::setTimeScale(0);
    tw.step(120);
    EXPECT_EQ(tf().position(), frozen);
    EXPECT_EQ(other.transform().position().y, 0.0f);
    Time::setTimeScale(1);
    // 6 + 54 = 60 frames of running time complete the one-second move exactly; the frozen frames
    // do not count.
    tw.step(54);
    EXPECT_EQ(tf().position().x, 1.0f);
    EXPECT_GT(other.transform().position().y, 0.5f);
}

TEST_F(TweenTest, KillLeavesTheObjectWhereItStands) {
    GameObject& other = tw.world().createObject("other");
    int completed = 0;
    Tween::move(*obj, {4, 0, 0}, 1.0f).onComplete([&] { ++completed; });
    Tween::rotateBy(*obj, {0, 90, 0}, 1.0f);
    // The delay ends after 6 frames, so this tween is running too when the kill comes.
    Tween::scale(*obj, 3, 1.0f).delay(0.1f);
    Tween::moveX(other, 4, 1.0f);
    tw.step(20);
    Vec3 p = tf().position(), s = tf().localScale();
    Quat r = tf().rotation();
    // Counts the move, the turn and the scaling of this object. Killing is not completing, so the
    // completion action stays silent.
    EXPECT_EQ(Tween::kill(*obj), 3);
    tw.step(60);
    EXPECT_EQ(tf().position(), p);
    EXPECT_EQ(tf().localScale(), s);
    EXPECT_EQ(tf().rotation(), r);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(other.transform().position().x, 4.0f) << "other objects' tweens run on";
}

TEST_F(TweenTest, HandleKillStopsOnlyItsTween) {
    TweenHandle x = Tween::moveX(*obj, 2, 1.0f);
    Tween::moveY(*obj, 2, 1.0f);
    tw.step(10);
    float stoodAt = tf().position().x;
    EXPECT_TRUE(x.active());
    x.kill();
    EXPECT_FALSE(x.active());
    // In particular the new delay must not bring the killed tween back to life.
    x.delay(1).ease(Ease::Linear).onComplete([] { FAIL(); });  // calls on an ended tween do nothing
    tw.step(60);
    EXPECT_EQ(tf().position(), Vec3(stoodAt, 2, 0));
}

TEST_F(TweenTest, TweenOfADestroyedObjectEndsSilently) {
    GameObject& child = tw.world().createObject("root").createChild("child");
    int completed = 0;
    Tween::moveX(child, 3, 0.5f).onComplete([&] { ++completed; });
    // Still waiting when its object is destroyed. The 65 frames in all pass its delay of 1 s, so a
    // forgotten tween would have had time to start.
    Tween::jump(child, {1, 0, 0}, 1, 1, 0.5f).delay(1.0f);
    Tween::shakePosition(child, 1.0f);
    Tween::moveX(*obj, 3, 0.5f);
    tw.step(5);
    // Destroys the parent, so the tweens must notice that their object went along with it.
    destroy(*child.parent());
    tw.step(60);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(tweens().activeCount(), 0u);
    EXPECT_EQ(tf().position().x, 3.0f);
}

// The first tween belongs to a component and the other two to the object, so removing the
// component must stop the first one alone. By then the others have reached their targets.
TEST_F(TweenTest, ValueTweensDriveFunctionsAndEndWithTheirOwner) {
    Hooked& owner = obj->addComponent<Hooked>();
    float volume = 1;
    Color colour = Color::white();
    Vec2 rect{0, 0};
    int volumeWrites = 0;
    Tween::value(
        owner, [&] { return volume; },
        [&](float v) {
            volume = v;
            ++volumeWrites;
        },
        0.0f, 1.0f);
    Tween::value(
        *obj, [&] { return colour; }, [&](Color c) { colour = c; }, Color::clear(), 0.5f);
    Tween::value(
        *obj, [&] { return rect; }, [&](Vec2 v) { rect = v; }, Vec2{100, -50}, 0.5f)
        .snapping();
    tw.step(30);
    EXPECT_EQ(colour, Color::clear());
    EXPECT_EQ(rect, Vec2(100, -50));
    EXPECT_GT(volume, 0.0f);
    obj->removeComponent(owner);  // goes at the end of this frame
    tw.step();
    // Counted one frame after the removal, when the component is really gone; from here the number
    // must stand still.
    int writes = volumeWrites;
    tw.step(40);
    EXPECT_EQ(volumeWrites, writes) << "no writes once the owner is gone";
}

TEST_F(TweenTest, SnappingWritesWholeUnits) {
    // Rounding applies to the last value as well, so the tween ends on 7 and not on its target of
    // 7.4.
    Tween::move(*obj, {7.4f, -3, 0}, 0.5f).snapping(true);
    for (int f = 0; f < 30; ++f) {
        tw.step();
        Vec3 p = tf().position();
        ASSERT_EQ(p.x, std::round(p.x));
        ASSERT_EQ(p.y, std::round(p.y));
    }
    EXPECT_EQ(tf().position(), Vec3(7, -3, 0));
}

TEST_F(TweenTest, SceneReloadEndsEveryTween) {
    int completed = 0;
    Tween::move(*obj, {1, 1, 1}, 0.5f).onComplete([&] { ++completed; });
    // Still within its delay when the scene changes. Its setter shares the counter with the
    // completion action above, so one number catches a write or a completion after the load.
    Tween::value(
        *obj, [] { return 0.0f; }, [&](float) { ++completed; }, 1.0f, 0.5f)
        .delay(0.2f);
    tw.step(3);
    completed = 0;
    tw.loadScene(1);
    // Checked before any further frame, so the load itself has to end the tweens.
    EXPECT_EQ(tweens().activeCount(), 0u);
    tw.step(60);
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, TemplatesAreRefused) {
    // An object made through assets() belongs to no world. The refusal still returns a handle, an
    // inactive one, and leaves a message in the log.
    GameObject& tmpl = tw.world().assets().create("tmpl");
    TweenHandle h = Tween::move(tmpl, {1, 1, 1}, 0.5f);
    EXPECT_FALSE(h.active());
    EXPECT_TRUE(tw.logged("not in a world"));
}

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndNeverJumps) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                   Ease::InOutCubic, Ease::InSine, Ease::OutSine, Ease::InOutSine}) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_EQ(applyEase(e, 0), 0.0f);
        EXPECT_EQ(applyEase(e, 1), 1.0f);
        // Input outside 0 to 1 is clamped, so a frame that overshoots the end still lands on the
        // target.
        EXPECT_EQ(applyEase(e, 2), 1.0f);
        EXPECT_EQ(applyEase(e, -1), 0.0f);
        float prev = 0;
        for (int i = 1; i <= 1000; ++i) {
            float v = applyEase(e, i / 1000.0f);
            // Each curve may only rise, apart from rounding. A jump would show as a large step:
            // even a slope of 3, which cubic easing reaches, gives about 0.003 per thousandth,
            // well under the limit.
            ASSERT_GE(v, prev - 1e-6f);
            ASSERT_LT(v - prev, 0.01f) << "at " << i;
            prev = v;
        }
    }
    // The 0.75 on which the half-way numbers in the tests above rely.
    EXPECT_EQ(applyEase(kDefaultEase, 0.5f), 0.75f);
}

}  // namespace
