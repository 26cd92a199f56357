// The magician of level 30 on the game clock: the rise out of the floor, the round start at
// 8.1 s and the first carry with the character on the ground; each carry ending where its small
// holder goes; a big fight with its spiked-ball cycle, and round two ending it while a ball is
// still to come. And the controller's level-30 hooks: each acts once, at its count only, on the
// boss's own clock.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BossTimeline.h"
#include "campaign/bosses/LevelBoss06Script.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ClipPlayer.h"
#include "platform/tween/Tween.h"
#include "player/PlayerLevelMovement.h"

using namespace campaign_test;

namespace {

class Boss06 : public BossLevelScene {
protected:
    bool moving() {
        auto* m = gm().playerInformation->getComponent<PlayerLevelMovement>();
        return m && m->isActiveAndEnabled();
    }
    engine::Vec3 character() { return gm().playerInformation->transform().position(); }
    static bool near(engine::Vec3 a, engine::Vec3 b, float eps = 1e-5f) {
        return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && std::fabs(a.z - b.z) < eps;
    }
    static bool nearXZ(engine::Vec3 a, float x, float z, float eps = 1e-5f) {
        return std::fabs(a.x - x) < eps && std::fabs(a.z - z) < eps;
    }
    static bool sameRotation(engine::Quat a, engine::Vec3 euler) {
        const engine::Quat b = engine::Quat::euler(euler);
        const float s = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0 ? -1.0f : 1.0f;
        return std::fabs(a.x - s * b.x) < 1e-5f && std::fabs(a.y - s * b.y) < 1e-5f &&
               std::fabs(a.z - s * b.z) < 1e-5f && std::fabs(a.w - s * b.w) < 1e-5f;
    }
    // The boss's round has started: the arm rises at 8.4 s.
    LevelBoss06Script& OpenAtRound() {
        LevelBoss06Script& boss = OpenBossLevel<LevelBoss06Script>(30);
        timeline.RunUntil(tw, 8.2);
        EXPECT_TRUE(gm().isLevelRoundStarted);
        return boss;
    }
};

TEST_F(Boss06, IntroRoundAndTheFirstCarryOnTheClock) {
    LevelBoss06Script& boss = OpenBossLevel<LevelBoss06Script>(30);
    ASSERT_EQ(LevelBoss06Script::instance.get(), &boss);
    ASSERT_TRUE(boss.localboss06 && boss.localground3x3);
    engine::GameObject& body = *boss.localboss06;
    engine::GameObject& ground = *boss.localground3x3;
    engine::GameObject& arm = *boss.Arm();
    EXPECT_TRUE(near(body.transform().position(), {0, -3.5f, 0}));
    EXPECT_TRUE(near(ground.transform().position(), {0, 0, 0}));
    EXPECT_FALSE(shown("startLevelButton"));
    const float armRest = arm.transform().localPosition().y;

    timeline.Watch("video begins", [&] {
        return camera().boss04Begin && !camera().isLevelFollowing && !moving() && !shown("levelGameHolder");
    });
    timeline.Watch("boss slides out", [&] { return body.transform().position().z > 0.001f; });
    timeline.Watch("boss rises", [&] { return body.transform().position().y > -3.499f; });
    timeline.Watch("boss up", [&] { return near(body.transform().position(), {0, 1, 3}); });
    timeline.Watch("clip on", [&] { return body.getComponent<engine::ClipPlayer>()->isActiveAndEnabled(); });
    timeline.Watch("clip off", [&] {
        return timeline.at.count("clip on") && !body.getComponent<engine::ClipPlayer>()->isActiveAndEnabled();
    });
    timeline.Watch("camera back", [&] { return camera().backToNormalFromBoss; });
    timeline.Watch("round starts", [&] { return gm().isLevelRoundStarted && moving() && shown("levelGameHolder"); });
    timeline.Watch("arm rises", [&] { return std::fabs(arm.transform().localPosition().y - armRest) > 1e-3f; });
    // Where the shoulder stands in the world while the arm rests, until it rises.
    float restHeight = 0;
    timeline.Track([&] {
        if (!timeline.at.count("arm rises")) restHeight = arm.transform().position().y;
    });
    // The arm's shoulder goes to a height of 1.68 in the world.
    timeline.Watch("arm raised", [&] {
        return std::fabs(arm.transform().position().y - 1.68f) < 1e-4f &&
               sameRotation(arm.transform().localRotation(), {45, 0, 0});
    });
    timeline.Watch("carry starts", [&] { return ground.transform().position().x > 1e-3f; });
    timeline.Watch("first leg done", [&] {
        return ground.transform().position().x > 2 - 1e-5f && body.transform().position().x > 2 - 1e-5f;
    });
    timeline.Watch("carried to the first spot", [&] {
        return nearXZ(ground.transform().position(), 13, 0) && nearXZ(body.transform().position(), 13, 3) &&
               nearXZ(character(), 13, 0, 0.05f);
    });
    timeline.Watch("arm swings down", [&] {
        return timeline.at.count("arm raised") && !sameRotation(arm.transform().localRotation(), {45, 0, 0});
    });
    timeline.Watch("holder 1 down", [&] { return boss.localcubeHolder.get() != nullptr; });
    bool upAgain = false;  // back at 45 degrees after putting the holder down
    timeline.Track([&] {
        upAgain = upAgain || (boss.localcubeHolder && sameRotation(arm.transform().localRotation(), {45, 0, 0}));
    });
    timeline.Watch("arm swings back", [&] {
        return upAgain && !sameRotation(arm.transform().localRotation(), {45, 0, 0});
    });

    timeline.RunUntil(tw, 22.5);
    timeline.Expect({
        {"video begins", 1.0},
        {"boss slides out", 2.0, 2},
        {"boss rises", 2.2, 2},
        {"boss up", 3.4, 2},
        {"clip on", 3.6, 3},
        {"clip off", 6.6, 4},
        {"camera back", 7.1, 5},
        {"round starts", 8.1, 6},
        {"arm rises", 8.4, 7},
        {"arm raised", 9.4, 7},
        {"carry starts", 9.9, 8},
        {"first leg done", 11.9, 8},
        {"carried to the first spot", 18.4, 8},
        {"arm swings down", 18.9, 9},
        {"holder 1 down", 19.9, 10},
        {"arm swings back", 20.9, 10},
    });
    EXPECT_TRUE(sameRotation(arm.transform().localRotation(), {0, 0, 0}));
    // The rise is a lift: the shoulder goes up to 1.68, a clear step over where it rested.
    EXPECT_LT(restHeight, 1.68f - 0.25f) << "the arm rests at " << restHeight;
    // The character rode the ground there and stands on it beside the holder's eight cubes.
    EXPECT_EQ(gm().playerInformation->parent(), &ground);
    EXPECT_FALSE(PlayerInteraction::instance->playerDied);
    ASSERT_TRUE(boss.localcubeHolder);
    EXPECT_TRUE(near(boss.localcubeHolder->transform().position(), {13, 0, 0}));
    EXPECT_EQ(boss.localcubeHolder->child(0).childCount(), 8);
}

// Each carry of the fight, started by the arm rising at its count, ends where the holder of that
// count is put down, with the boss three units beyond the ground, after the Part's times.
TEST_F(Boss06, EachCarryEndsWhereItsHolderGoes) {
    LevelBoss06Script& boss = OpenAtRound();
    SpareTheCharacter();
    struct Leg {
        int cubesLeft;
        float x, z;
        double riseToHolder;  // seconds from the arm's rise to the holder
    };
    const Leg legs[] = {{96, 13, 0, 11.5},  {88, 13, 13, 11.5}, {80, 26, 13, 11.5},
                        {48, 36, 28, 10.0}, {40, 6, 28, 22.0},  {32, 6, 42, 11.5}};
    const double frame = 1.0 / 60;
    for (const Leg& leg : legs) {
        gm().cubeNumberTillWin = leg.cubesLeft;
        double risen = engine::Time::time();
        if (leg.cubesLeft == 96) {
            risen = timeline.origin + 8.4;  // the round start raises the arm
        } else if (leg.cubesLeft == 48) {
            // Round two brings a new ground and raises the arm 1.5 s later.
            boss.StartRoundTwo();
            risen += 1.5;
        } else {
            boss.RiseArm();
        }
        // The rise takes the last holder away; the carry's end brings the next.
        while (boss.localcubeHolder) tw.step();
        while (!boss.localcubeHolder) {
            ASSERT_LT(engine::Time::time() - risen, 30) << leg.cubesLeft << ": no holder";
            tw.step();
        }
        const double took = engine::Time::time() - risen;
        EXPECT_NEAR(took, leg.riseToHolder, 4 * frame) << leg.cubesLeft;
        ASSERT_TRUE(boss.localground3x3);
        EXPECT_TRUE(nearXZ(boss.localground3x3->transform().position(), leg.x, leg.z)) << leg.cubesLeft;
        EXPECT_TRUE(nearXZ(boss.localboss06->transform().position(), leg.x, leg.z + 3)) << leg.cubesLeft;
        EXPECT_TRUE(near(boss.localcubeHolder->transform().position(), {leg.x, 0, leg.z})) << leg.cubesLeft;
        EXPECT_EQ(boss.localcubeHolder->child(0).childCount(), 8) << leg.cubesLeft;
    }
}

TEST_F(Boss06, TheArmRisesAtEveryCountButCarriesAndPlacesOnlyAtItsOwn) {
    LevelBoss06Script& boss = OpenAtRound();
    SpareTheCharacter();
    timeline.RunUntil(tw, 9.0);
    boss.cancelInvoke();
    struct Case {
        int cubesLeft;
        std::string carry;
        std::string holder;  // the template's root name, empty for none
        engine::Vec3 at;
    };
    const Case cases[] = {
        {96, "MoveToPos1", "level030Holder01", {13, 0, 0}},
        {88, "MoveToPos2", "level030Holder02", {13, 0, 13}},
        {80, "MoveToPos3", "level030Holder03", {26, 0, 13}},
        {48, "MoveToPos4", "level030Holder04", {36, 0, 28}},
        {40, "MoveToPos5", "level030Holder05", {6, 0, 28}},
        {32, "MoveToPos6", "level030Holder06", {6, 0, 42}},
        {72, "", "", {}},
        {64, "", "", {}},
        {56, "", "", {}},
        {24, "", "", {}},
        {95, "", "", {}},
        {0, "", "", {}},
    };
    const std::vector<std::string> carries = {"MoveToPos1", "MoveToPos2", "MoveToPos3",
                                              "MoveToPos4", "MoveToPos5", "MoveToPos6"};
    for (const Case& c : cases) {
        gm().cubeNumberTillWin = c.cubesLeft;
        engine::GameObject* arm = boss.Arm();
        engine::Tween::kill(*arm);
        arm->transform().setLocalPosition({arm->transform().localPosition().x, 1.2f, 0});
        boss.RiseArm();
        for (const std::string& step : carries)
            EXPECT_EQ(boss.isInvoking(step), step == c.carry) << c.cubesLeft << " left: " << step;
        tw.advance(1.1);
        EXPECT_NEAR(arm->transform().position().y, 1.68f, 0.25f) << c.cubesLeft << ": the arm rose";
        EXPECT_TRUE(engine::Tween::isTweening(*arm)) << c.cubesLeft << ": and shakes";
        boss.cancelInvoke();

        boss.SpawnCubeHolderSmall();
        if (c.holder.empty()) {
            EXPECT_FALSE(boss.localcubeHolder) << c.cubesLeft << ": no holder";
            continue;
        }
        ASSERT_TRUE(boss.localcubeHolder) << c.cubesLeft;
        EXPECT_EQ(boss.localcubeHolder->name().rfind(c.holder, 0), 0u) << boss.localcubeHolder->name();
        EXPECT_TRUE(near(boss.localcubeHolder->transform().position(), c.at)) << c.cubesLeft;
        // The next rise takes it away.
        boss.RiseArm();
        tw.step();
        EXPECT_FALSE(boss.localcubeHolder) << c.cubesLeft;
        boss.cancelInvoke();
    }
}

// The first big fight from the hook at 72, and round two from the hook at 48 while the next ball
// is still to come: that ball is made and hunts, and the ColliderOff after it destroys it.
TEST_F(Boss06, BigFightBallCycleAndRoundTwoOnTheClock) {
    LevelBoss06Script& boss = OpenAtRound();
    SpareTheCharacter();
    timeline.RunUntil(tw, 9.0);
    boss.cancelInvoke();
    ASSERT_TRUE(boss.localground3x3);
    const double t0 = engine::Time::time() - timeline.origin;
    const float height = character().y;
    gm().cubeNumberTillWin = 72;
    gm().CheckIfLevelDone();
    EXPECT_FALSE(gm().isGameStarted) << "the hook stops the character";

    int balls = 0;
    engine::GameObject* lastBall = nullptr;
    engine::Vec3 ballAtUnfollow{};
    timeline.Track([&] {
        if (engine::GameObject* b = boss.localspikedBall.get(); b && b != lastBall) {
            lastBall = b;
            ++balls;
        }
    });
    auto ball = [&]() -> engine::GameObject* { return boss.localspikedBall.get(); };
    auto gravity = [&] { return ball() && ball()->getComponent<engine::Rigidbody>()->useGravity(); };
    auto trigger = [&] { return ball() && ball()->getComponent<engine::SphereCollider>()->isTrigger(); };
    timeline.Watch("game on again", [&] { return gm().isGameStarted; });
    timeline.Watch("character on the pad", [&] { return nearXZ(character(), 31, 15); });
    timeline.Watch("boss landed aside", [&] { return near(boss.localboss06->transform().position(), {31, 1, 20}); });
    timeline.Watch("ground gone", [&] { return !boss.localground3x3; });
    timeline.Watch("big holder placed", [&] { return boss.localcubeHolderBig.get() != nullptr; });
    timeline.Watch("big holder up", [&] {
        return boss.localcubeHolderBig && std::fabs(boss.localcubeHolderBig->transform().position().y) < 1e-4f;
    });
    timeline.Watch("ball 1", [&] { return balls >= 1; });
    timeline.Watch("ball hunts", [&] { return boss.ballFollowPlayer; });
    timeline.Watch("ball stops", [&] {
        if (!timeline.at.count("ball hunts") || boss.ballFollowPlayer) return false;
        ballAtUnfollow = ball()->transform().position();
        return true;
    });
    timeline.Watch("ball falls", gravity);
    timeline.Watch("ball drops through", trigger);
    timeline.Watch("ball 2", [&] { return balls >= 2; });

    timeline.RunUntil(tw, t0 + 9.9);
    EXPECT_TRUE(boss.bigFightActive);
    // The character stood still on the pad: the ball came right over it, 5 up.
    EXPECT_TRUE(nearXZ(ballAtUnfollow, 31, 15, 0.01f)) << ballAtUnfollow.x << ", " << ballAtUnfollow.z;
    EXPECT_FLOAT_EQ(ballAtUnfollow.y, 5);
    EXPECT_NEAR(character().y, height, 0.02f) << "moved at its own height, not at the 1 it was given";
    ASSERT_TRUE(boss.localcubeHolderBig);
    EXPECT_TRUE(sameRotation(boss.localcubeHolderBig->transform().rotation(), {0, 180, 0}));
    EXPECT_TRUE(nearXZ(boss.localcubeHolderBig->transform().position(), 31, 15));
    EXPECT_EQ(boss.localcubeHolderBig->child(0).childCount(), 24);

    // Round two between the first ball's ColliderOff and the second ball.
    gm().cubeNumberTillWin = 48;
    gm().CheckIfLevelDone();
    EXPECT_FALSE(gm().isGameStarted);
    EXPECT_FALSE(boss.bigFightActive);
    ASSERT_TRUE(boss.localground3x3);
    EXPECT_TRUE(near(boss.localground3x3->transform().position(), {33, 0, 17}));
    engine::GameObject* bigOne = boss.localcubeHolderBig.get();
    timeline.Watch("round two ground in place", [&] {
        return near(boss.localground3x3->transform().position(), {36, 0, 17});
    });
    timeline.Watch("game on for round two", [&] { return timeline.at.count("ball 2") && gm().isGameStarted; });
    timeline.Watch("character on the new ground", [&] { return nearXZ(character(), 36, 17, 1e-5f); });
    timeline.Watch("boss at round two", [&] { return near(boss.localboss06->transform().position(), {36, 1, 20}); });
    timeline.Watch("late ball hunts", [&] { return timeline.at.count("ball 2") && boss.ballFollowPlayer; });
    timeline.Watch("big holder one gone", [&] { return boss.localcubeHolderBig.get() != bigOne; });
    timeline.Watch("late ball destroyed", [&] { return timeline.at.count("ball 2") && !ball(); });
    const double t1 = engine::Time::time() - timeline.origin;
    timeline.RunUntil(tw, t1 + 9.0);
    timeline.Expect({
        {"game on again", t0 + 0.5, 1},
        {"character on the pad", t0 + 2.0, 1},
        {"boss landed aside", t0 + 2.0, 1},
        {"big holder placed", t0 + 3.1, 2},
        {"big holder up", t0 + 3.3, 2},
        {"ground gone", t0 + 5.6, 1},
        {"ball 1", t0 + 4.1, 3},
        {"ball hunts", t0 + 4.6, 4},
        {"ball stops", t0 + 7.1, 4},
        {"ball falls", t0 + 7.6, 5},
        {"ball drops through", t0 + 9.6, 6},
        {"round two ground in place", t1 + 1.5},
        {"game on for round two", t1 + 1.0, 1},
        {"character on the new ground", t1 + 2.5, 1},
        {"boss at round two", t1 + 2.5, 1},
        {"ball 2", t0 + 10.6, 7},
        {"late ball hunts", t0 + 11.1, 8},
        {"big holder one gone", t1 + 3.0, 2},
        {"late ball destroyed", t0 + 17.1, 11},
    });
    EXPECT_EQ(balls, 2) << "no ball after round two's";
}

// The controller's level-30 rows: for every count of the level, which of the boss's steps a
// non-winning fill schedules, and whether it stops the character.
TEST_F(Boss06, EachLevel30HookActsOnceAtItsCountAndAtNoOther) {
    LevelBoss06Script& boss = OpenAtRound();
    SpareTheCharacter();
    timeline.RunUntil(tw, 9.0);
    const std::vector<std::string> steps = {"RiseArm", "PrepareForBigOne", "PrepareForBigTwo", "JumpToRound2"};
    const std::map<int, std::set<std::string>> acts = {
        {88, {"RiseArm"}}, {80, {"RiseArm"}}, {72, {"PrepareForBigOne"}}, {48, {"JumpToRound2", "RiseArm"}},
        {40, {"RiseArm"}}, {32, {"RiseArm"}}, {24, {"PrepareForBigTwo"}},
    };
    const std::set<int> halts = {72, 48, 24};
    // The delayed steps of the rows, which run on the boss's clock.
    const std::map<int, std::pair<std::string, double>> delayed = {
        {88, {"RiseArm", 1}},
        {80, {"RiseArm", 1}},
        {40, {"RiseArm", 1}},
        {32, {"RiseArm", 1}},
        {72, {"PrepareForBigOne", 0.5}},
        {24, {"PrepareForBigTwo", 0.5}},
    };
    for (int left = 96; left >= 0; --left) {
        boss.cancelInvoke();
        // A count of 0 wins only while the game runs; with it stopped the rows are consulted.
        gm().isGameStarted = left > 0;
        gm().cubeNumberTillWin = left;
        gm().CheckIfLevelDone();
        std::set<std::string> pending;
        for (const std::string& s : steps)
            if (boss.isInvoking(s)) pending.insert(s);
        const auto it = acts.find(left);
        EXPECT_EQ(pending, it == acts.end() ? std::set<std::string>{} : it->second) << left << " left";
        EXPECT_EQ(gm().isGameStarted, left > 0 && !halts.count(left)) << left << " left";
        if (const auto d = delayed.find(left); d != delayed.end()) {
            tw.advance(d->second.second - 0.05);
            EXPECT_TRUE(boss.isInvoking(d->second.first)) << left << " left: not yet";
            tw.advance(0.1);
            EXPECT_FALSE(boss.isInvoking(d->second.first)) << left << " left: ran";
        }
    }
    EXPECT_FALSE(shown("levelWinHolder"));

    // The steps are the boss's own: its cancelling takes a pending one away.
    boss.cancelInvoke();
    gm().isGameStarted = true;
    gm().cubeNumberTillWin = 72;
    gm().CheckIfLevelDone();
    tw.advance(0.45);
    EXPECT_FALSE(gm().isGameStarted);
    boss.cancelInvoke();
    tw.advance(1);
    EXPECT_FALSE(gm().isGameStarted) << "the cancelled step never ran";
    EXPECT_FALSE(boss.isInvoking("BigOneColorCubesSpawnAndAttack"));
}

}  // namespace
