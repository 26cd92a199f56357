/*
 * Checks how `PlayerMovement` and its swapped variant turn keys and swipes into one-unit hops, and
 * when they refuse input. The fixture puts a character at the origin with a running game and
 * closed menus; each test feeds input, steps frames and compares position, facing and the public
 * swipe and jump fields. A hop opens a window in which further input is dropped, so tests either
 * wait it out with `settle` or deliberately act inside it. Positions carry over within a test,
 * which is why expected values build on earlier hops.
 */
#include <gtest/gtest.h>

#include "PlayerTestScene.h"
#include "platform/core/Math.h"
#include "platform/input/Input.h"
#include "player/ChallengeSwappedPlayerMovement.h"

using namespace player_test;
using engine::Key;
using engine::Vec2;
using engine::Vec3;

namespace {

// Degrees between the character's rotation and Euler (-90, yaw, 0).
float offFacing(engine::GameObject& c, float yaw) {
    return engine::angleBetween(c.transform().rotation(), engine::Quat::euler(-90, yaw, 0));
}

class HopMovement : public PlayerScene {
protected:
    engine::GameObject* c = nullptr;
    PlayerMovement* pm = nullptr;

    void SetUp() override {
        PlayerScene::SetUp();
        gm->isGameStarted = true;
        // A running mode has left the menus (this fresh store shows the terms over the start
        // page), whose buttons would take the swipes.
        for (const char* menu : {"startPageHolder", "agbHolder", "chooseNameHolder"}) tw.get(menu).setActive(false);
        c = &spawn({0, 0, 0});
        pm = c->getComponent<PlayerMovement>();
    }
    Vec3 pos() const { return c->transform().position(); }
    // 0.3 s outlasts the 0.14 s window of `PlayerMovement`. The swapped variant needs 0.28 s, so
    // its test uses its own waits.
    void settle() { tw.advance(0.3); }
    // The keys go down before a single step, so the movement sees them in the same frame;
    // releasing them takes a second step.
    void pressTogether(std::initializer_list<Key> keys) {
        for (Key k : keys) world().input().keyDown(k);
        tw.step();
        for (Key k : keys) world().input().keyUp(k);
        tw.step();
    }
};

TEST_F(HopMovement, SwipesChooseTheDirectionByTheLongerAxisWithTiesGoingSideways) {
    struct Case {
        Vec2 delta;
        Vec3 normal;  // displacement with normal controls
        // -1 marks a case without a hop, where the facing is not checked.
        float yaw;
    };
    const Case cases[] = {
        {{100, 100}, {0, 0, 0}, -1},   // exactly 100 px on both axes is no swipe
        {{101, 101}, {1, 0, 0}, 180},  // a tie is horizontal
        {{-101, 0}, {-1, 0, 0}, 0},      {{30, 150}, {0, 0, 1}, 90},
        {{-100, -101}, {0, 0, -1}, 270}, {{0, 100}, {0, 0, 0}, -1},
    };
    for (bool swapped : {false, true}) {
        pm->isSwappedControllsActive = swapped;
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << "swapped " << swapped << " swipe " << k.delta.x << "," << k.delta.y);
            // The character is not put back between cases, so each one is measured from where the
            // last ended.
            const Vec3 before = pos();
            tw.swipe({400, 800}, Vec2{400, 800} + k.delta);
            settle();
            // Swapped controls mirror the displacement and turn the facing by half a circle: a
            // downward swipe normally faces 270, swapped (270 + 180) mod 360 = 90.
            const Vec3 moved = swapped ? -k.normal : k.normal;
            EXPECT_TRUE(engine::approx(pos() - before, moved, 1e-4f)) << pos().x << " " << pos().z;
            if (k.yaw >= 0) {
                EXPECT_LT(offFacing(*c, swapped ? std::fmod(k.yaw + 180, 360.0f) : k.yaw), 0.1f);
            }
        }
    }
}

TEST_F(HopMovement, FourKeysInOneFrameGiveOnlyTheFirstAndAHeldKeyHopsOnce) {
    pressTogether({Key::W, Key::S, Key::D, Key::A});
    settle();
    EXPECT_TRUE(engine::approx(pos(), {-1, 0, 0}));
    EXPECT_LT(offFacing(*c, 0), 0.1f);

    pm->isSwappedControllsActive = true;
    // The reverse press order still lets A win, so the choice depends on the order in which the
    // movement checks the keys, not on which was pressed first. From x = -1 the hop to the right
    // ends at 0.
    pressTogether({Key::A, Key::D, Key::S, Key::W});
    settle();
    EXPECT_TRUE(engine::approx(pos(), {0, 0, 0})) << "swapped, A hops right";
    EXPECT_LT(offFacing(*c, 180), 0.1f);

    world().input().keyDown(Key::W);  // held for half a second
    tw.advance(0.5);
    world().input().keyUp(Key::W);
    tw.step();
    EXPECT_TRUE(engine::approx(pos(), {0, 0, -1})) << "swapped W hops backwards, once";
}

TEST_F(HopMovement, AHopStartsFromWhereverTheCharacterStands) {
    // Off the grid on purpose: the hop adds exactly 1 to z (-0.6 + 1 = 0.4) and neither rounds x
    // nor drops y to 0.
    c->transform().setPosition({0.3f, 0.25f, -0.6f});
    tw.pressKey(Key::W);
    settle();
    EXPECT_TRUE(engine::approx(pos(), {0.3f, 0.25f, 0.4f}));
}

TEST_F(HopMovement, TheNextHopIsAcceptedOnlyAfterTheHopWindow) {
    const float x0 = pos().x;
    tw.world().input().keyDown(Key::D);
    tw.step();
    tw.world().input().keyUp(Key::D);
    // Read right after the frame that took the key, so the 0.14 s are counted from the start of
    // the hop.
    const double hopStart = engine::Time::time();
    EXPECT_TRUE(pm->isJumping);
    tw.advance(0.13);
    ASSERT_TRUE(pm->isJumping) << "still inside the 0.14 s window";
    // Dropped, not queued: a remembered key would show up below as x0 + 2.
    tw.pressKey(Key::D);
    tw.advance(0.05);
    EXPECT_FALSE(pm->isJumping);
    EXPECT_GE(engine::Time::time() - hopStart, 0.14);
    EXPECT_NEAR(pos().x, x0 + 1, 1e-4f) << "the key inside the window was dropped";
    tw.pressKey(Key::D);
    settle();
    EXPECT_NEAR(pos().x, x0 + 2, 1e-4f);
}

TEST_F(HopMovement, SwappedMovementIsAlwaysReversedAndWaitsLonger) {
    // Both components would otherwise read the same key and move the character in opposite
    // directions.
    pm->setEnabled(false);
    auto& swapped = c->addComponent<ChallengeSwappedPlayerMovement>();
    tw.step();

    world().input().keyDown(Key::W);
    tw.step();
    world().input().keyUp(Key::W);
    const double hopStart = engine::Time::time();
    tw.advance(0.1);
    tw.swipe({400, 800}, {400, 1000}, 2);  // ends inside the window: refused, but taken as the start point
    while (engine::Time::time() - hopStart < 0.26) tw.step();
    EXPECT_TRUE(swapped.isJumping) << "0.26 s after the hop began";
    tw.pressKey(Key::S);  // refused too
    tw.advance(0.05);
    EXPECT_FALSE(swapped.isJumping);
    // 0.28 s is the sum of the two times checked at the end, 0.13 + 0.15.
    EXPECT_GE(engine::Time::time() - hopStart, 0.28);
    EXPECT_TRUE(engine::approx(pos(), {0, 0, -1})) << "W hops backwards, the refused swipe added nothing";
    EXPECT_LT(offFacing(*c, 270), 0.1f);
    EXPECT_EQ(swapped.fingerUpPosition, (Vec2{400, 1000}));

    tw.swipe({400, 800}, {400, 1000});
    // Longer than `settle`, since this window alone lasts 0.28 s.
    tw.advance(0.4);
    EXPECT_TRUE(engine::approx(pos(), {0, 0, -2})) << "an upward swipe hops backwards too";
    EXPECT_TRUE(engine::approx(Vec3{swapped.jumpTime, swapped.resetIsJumpingTime, 0}, {0.13f, 0.15f, 0}));
}

// The two fields read against their names: `fingerUpPosition` holds the point a swipe is measured
// from, `fingerDownPosition` the latest position of the finger. A swipe that is long enough moves
// the start point to its end, even if the hop itself is refused.
TEST_F(HopMovement, TheSwipeStartPointMovesOnlyWhenASwipeIsTaken) {
    tw.pressKey(Key::D);
    tw.swipe({200, 200}, {200, 500}, 2);  // ends during the hop: refused, start point moved
    EXPECT_EQ(pm->fingerUpPosition, (Vec2{200, 500}));
    settle();
    EXPECT_TRUE(engine::approx(pos(), {1, 0, 0}));

    tw.swipe({600, 600}, {650, 640});  // too short: the start point stays where it began
    EXPECT_EQ(pm->fingerUpPosition, (Vec2{600, 600}));
    EXPECT_EQ(pm->fingerDownPosition, (Vec2{650, 640}));

    // A touch whose beginning the reader did not see (no mode ran, or the component was off)
    // is no swipe: there is no start point to measure it from.
    for (bool offByMode : {true, false}) {
        SCOPED_TRACE(offByMode ? "no mode ran" : "the component was off");
        if (offByMode)
            gm->isGameStarted = false;
        else
            pm->setEnabled(false);
        world().input().touchBegan(0, {900, 900});
        tw.step();
        gm->isGameStarted = true;
        pm->setEnabled(true);
        // The start point left by the short swipe is (600, 600). Measured from there this end is
        // 120 px down, over the 100 px limit, so a stale start point would show as a hop to z =
        // -1.
        world().input().touchEnded(0, {600, 480});
        tw.step();
        settle();
        EXPECT_TRUE(engine::approx(pos(), {1, 0, 0}));
    }

    // A cancelled touch decides nothing.
    world().input().touchBegan(0, {100, 100});
    tw.step();
    world().input().touchCancelled(0);
    tw.step();
    settle();
    EXPECT_TRUE(engine::approx(pos(), {1, 0, 0}));
}

TEST_F(HopMovement, NoInputIsReadWhileNoModeRunsOrTheComponentIsOff) {
    gm->isGameStarted = false;
    tw.pressKey(Key::A);
    // The key was pressed and released before the mode came on, so nothing may be left over to act
    // on now.
    gm->isGameStarted = true;
    pm->setEnabled(false);
    tw.pressKey(Key::A);
    tw.swipe({400, 400}, {100, 400});
    settle();
    EXPECT_TRUE(engine::approx(pos(), {0, 0, 0}));

    // Switched off mid-hop: the hop lands and the window still closes.
    pm->setEnabled(true);
    tw.pressKey(Key::A);
    // Neither the flight nor the closing of the window may depend on the component's own per-frame
    // update, or the character would hang in the air with `isJumping` set.
    pm->setEnabled(false);
    settle();
    EXPECT_TRUE(engine::approx(pos(), {-1, 0, 0}));
    EXPECT_FALSE(pm->isJumping);
}

}  // namespace
