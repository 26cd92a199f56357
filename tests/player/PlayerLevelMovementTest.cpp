/*
 * Drives `PlayerLevelMovement` in the game scene frame by frame and checks where the character
 * ends up, which way it faces and which state flags are set. The fixture spawns one character at
 * the origin, and each test then starts a booster throw, a key hop, a slide on a parent or a snap
 * to a lift. Time passes only through `tw`, so a check made between two advances sees a motion
 * half done. The later tests overlap two motions to establish which one wins.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PlayerTestScene.h"
#include "platform/core/Math.h"
#include "platform/input/Input.h"

using namespace player_test;
using engine::Key;
using engine::Vec2;
using engine::Vec3;

namespace {

class CampaignMovement : public PlayerScene {
protected:
    engine::GameObject* c = nullptr;
    PlayerLevelMovement* lm = nullptr;

    void SetUp() override {
        PlayerScene::SetUp();
        gm->isGameStarted = true;
        // Without a rigid body no gravity acts on the character, so its height comes from the
        // movement alone. The last argument turns `PlayerLevelMovement` on and `PlayerMovement`
        // off, so one key press is not answered twice.
        c = &spawn({0, 0, 0}, false, true);
        lm = c->getComponent<PlayerLevelMovement>();
    }
    Vec3 pos() const { return c->transform().position(); }
    // Angle to the full rotation, not just the heading, so a character that tips over fails the
    // check as well.
    float yawOff(float yaw) const {
        return engine::angleBetween(c->transform().rotation(), engine::Quat::euler(-90, yaw, 0));
    }
};

TEST_F(CampaignMovement, BoosterThrowsFromItsOwnPositionByDirection) {
    struct Case {
        int direction;
        Vec3 landing;  // from a booster at (4, *, 7) with 3 fields
        float yaw;
    };
    for (const Case& k : {Case{2, {7, 0.5f, 7}, 180}, Case{1, {4, 0.5f, 10}, 90}, Case{3, {4, 0.5f, 4}, 270},
                          Case{0, {1, 0.5f, 7}, 0}, Case{4, {1, 0.5f, 7}, 0}}) {
        SCOPED_TRACE(k.direction);
        // The landing takes x and z from the booster but the height from here: direction 2 gives 4
        // + 3 = 7 for x, while y stays 0.5.
        c->transform().setPosition({-2, 0.5f, 1});  // wherever it stands
        lm->JumpBooster(k.direction, 3, 0.5f, 4, 7);
        float peak = 0;
        tw.step();
        EXPECT_LT(yawOff(k.yaw), 0.1f);
        for (int i = 0; i < 40; ++i) {
            peak = std::max(peak, pos().y);
            tw.step();
        }
        EXPECT_TRUE(engine::approx(pos(), k.landing, 1e-4f));
        EXPECT_NEAR(peak, 0.5f + 5.0f, 0.1f) << "an arc 5 high";
    }
}

TEST_F(CampaignMovement, NoInputIsReadDuringTheBoosterWindow) {
    lm->JumpBooster(2, 3, 0.5f, 0, 0);
    const double start = engine::Time::time();
    tw.step();
    EXPECT_TRUE(lm->IsPlayerJumping());
    while (lm->isJumpBoosting) {
        ASSERT_LT(engine::Time::time() - start, 1.0);
        // Taken before the step, because the frame that crosses 0.5 s is the one that clears the
        // flag. A flag still set after the step therefore means the frame began inside the window.
        const bool inside = engine::Time::time() - start <= 0.5;
        world().input().keyDown(Key::W);
        tw.step();
        world().input().keyUp(Key::W);
        if (lm->isJumpBoosting) {
            EXPECT_TRUE(inside);
        }
        EXPECT_FALSE(lm->isJumping) << "the key was not read";
    }
    // The window ends in the first frame that counted more than 0.5 s: a key read then is too late.
    EXPECT_GT(engine::Time::time() - start, 0.5);
    EXPECT_FALSE(lm->IsPlayerJumping());
    // The throw ended at x = 0 + 3, so one forward hop from there gives (3, 0, 1).
    tw.pressKey(Key::W);
    tw.advance(0.3);
    EXPECT_TRUE(engine::approx(pos(), {3, 0, 1}, 1e-4f)) << "read again from the next frame";
}

TEST_F(CampaignMovement, RidingAGroundSlidesOnKeysAndIgnoresSwipes) {
    engine::GameObject& ground = world().createObject("ground");
    ground.transform().setPosition({5, 0, 0});
    c->setParent(&ground);
    lm->isParentJumpingTrue = true;

    tw.pressKey(Key::D);
    tw.advance(0.12);
    EXPECT_NEAR(pos().x, 1, 1e-4f);
    EXPECT_EQ(c->parent(), &ground) << "a slide keeps the character on the ground";
    EXPECT_LT(yawOff(180), 0.1f);
    // Lets the slide's own window run out, so that the swipe below is not turned down merely for
    // coming too early.
    tw.advance(0.1);

    // The ground moves on; the slide moved x only, so z follows the ground.
    ground.transform().setPosition({5, 0, 2});
    // 400 px to the right; had it counted as a move, x would go from 1 to 2.
    tw.swipe({300, 300}, {700, 300});
    tw.advance(0.3);
    EXPECT_TRUE(engine::approx(pos(), {1, 0, 2}, 1e-4f)) << "a swipe moves nothing while riding";
    EXPECT_EQ(lm->fingerUpPosition, (Vec2{700, 300})) << "but it is taken";
}

TEST_F(CampaignMovement, AHopLeavesTheLiftAndTheSnapWaitsUntilItIsOver) {
    engine::GameObject& lift = world().createObject("lift");
    lift.transform().setPosition({0.4f, 0, 3});
    c->transform().setPosition({0.25f, 0, 3.1f});
    c->setParent(&lift);

    tw.pressKey(Key::W);
    EXPECT_EQ(c->parent(), nullptr) << "detached at once";
    EXPECT_TRUE(lm->moveAwayFromParent);
    lift.transform().setPosition({9, 0, 9});               // the lift drives off; the hop goes on in world space
    lm->MoveToFullPositionAfterGettingChilded({9, 0, 9});  // the lift's own contact while leaving
    tw.advance(0.3);
    EXPECT_TRUE(engine::approx(pos(), {0.25f, 0, 4.1f}, 1e-4f)) << "one unit from the take-off point";

    // Landed and free again: the next lift snaps it.
    EXPECT_FALSE(lm->moveAwayFromParent);
    // The character has no parent now, and the same call that was ignored in flight takes effect.
    lm->MoveToFullPositionAfterGettingChilded({2, 0, 5});
    tw.advance(0.05);
    EXPECT_TRUE(engine::approx(pos(), {2, 0, 5}, 1e-4f));
}

TEST_F(CampaignMovement, TheLiftSnapEndsAHopInTheAirUnlessAlreadyCentred) {
    tw.pressKey(Key::D);  // the hop is in the air now
    const Vec3 mid = pos();
    ASSERT_GT(mid.y, 0.01f);
    // This hop began without a parent, so nothing holds the snap back in mid-air. The 7 is
    // ignored: only x and z are taken.
    lm->MoveToFullPositionAfterGettingChilded({-3, 7, 2});
    tw.step();
    EXPECT_TRUE(engine::approx(pos(), {-3, mid.y, 2}, 1e-4f)) << "within 0.01 s, at the height it had";
    tw.advance(0.3);
    EXPECT_TRUE(engine::approx(pos(), {-3, mid.y, 2}, 1e-4f)) << "the hop was ended, not finished";
    EXPECT_FALSE(lm->isJumping) << "its ResetJump still ran";

    engine::GameObject& lift = world().createObject("lift");
    // Placed right under the character, so its local x and z become 0 while its local y does not;
    // height plays no part in being centred.
    lift.transform().setPosition({-3, 0, 2});
    c->setParent(&lift);
    lm->MoveToFullPositionAfterGettingChilded({5, 0, 5});
    tw.advance(0.05);
    EXPECT_TRUE(engine::approx(pos(), {-3, mid.y, 2}, 1e-4f)) << "local x and z are 0: nothing";
}

TEST_F(CampaignMovement, MoveToPositionKeepsTheHeightAndStartsDuringAHop) {
    tw.pressKey(Key::A);
    const float x0 = pos().x;
    lm->MoveToPosition({6, 40, -2}, 0.5f);
    EXPECT_TRUE(lm->isJumping);
    // 0.3 s of the 0.5 s move: the hop to the left alone would never bring x above `x0`. The next
    // 0.4 s take it past the end.
    tw.advance(0.3);
    EXPECT_GT(pos().x, x0) << "under way towards x 6";
    EXPECT_LT(pos().x, 6.0f);
    tw.advance(0.4);
    EXPECT_NEAR(pos().x, 6, 1e-4f);
    EXPECT_NEAR(pos().z, -2, 1e-4f);
    EXPECT_LT(pos().y, 1.0f) << "position.y is not used";
    EXPECT_FALSE(lm->isJumping);
}

}  // namespace
