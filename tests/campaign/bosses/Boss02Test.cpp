// The tank of level 10 on the game clock: the fall with its camera shake, the spat cube, the
// jump back and the round start at 11.9 s; one shot every 1.51 s from 12.2 s, nine drives in the
// first round and twelve in the second; the wall's slide, the cube ground chosen by the cubes
// left, the creeping wall; the wheels turned by the way the tank drives.
#include <gtest/gtest.h>

#include <typeinfo>

#include "BossTimeline.h"
#include "campaign/bosses/LevelBoss02Script.h"
#include "campaign/bosses/LevelRotateZBoss2ExtraScript.h"
#include "platform/render/ClipPlayer.h"
#include "player/PlayerLevelMovement.h"

using namespace campaign_test;

namespace {

class Boss02 : public BossLevelScene {
protected:
    bool moving() {
        auto* m = gm().playerInformation->getComponent<PlayerLevelMovement>();
        return m && m->isActiveAndEnabled();
    }
    // How many of the wheels' rotators of one kind are on (the plain ones, or the extra ones).
    static int wheelsOn(const LevelBoss02Script& boss, bool extra) {
        int on = 0;
        for (int i = LevelBoss02Script::kFirstWheel; i <= LevelBoss02Script::kLastWheel; ++i)
            for (LevelRotateZScript* r : boss.localBoss->child(i).getComponents<LevelRotateZScript>())
                if ((typeid(*r) == typeid(LevelRotateZBoss2ExtraScript)) == extra && r->isActiveAndEnabled()) ++on;
        return on;
    }
    void putCharacterAtX(float x) {
        engine::Transform& t = gm().playerInformation->transform();
        t.setPosition({x, t.position().y, t.position().z});
    }
};

TEST_F(Boss02, IntroShotsRoundsWallAndCubeGroundsOnTheClock) {
    LevelBoss02Script& boss = OpenBossLevel<LevelBoss02Script>(10);
    SpareTheCharacter();
    ASSERT_TRUE(boss.localBoss && boss.localGroundSpikesWall && boss.localCubesGround01 && boss.localCubesGround02);
    engine::GameObject& tank = *boss.localBoss;
    engine::GameObject& wall = *boss.localGroundSpikesWall;
    engine::GameObject& ground1 = *boss.localCubesGround01;
    engine::GameObject& ground2 = *boss.localCubesGround02;
    EXPECT_EQ(boss.shotsInRounds, 9);
    EXPECT_FLOAT_EQ(tank.transform().position().y, 20);

    bool shook = false;
    int shots = 0;
    engine::GameObject* lastBall = nullptr;
    timeline.Track([&] {
        shook = shook || camera().cameraShake;
        if (engine::GameObject* ball = boss.localSpikedBall.get(); ball && ball != lastBall) {
            lastBall = ball;
            ++shots;
        }
    });
    timeline.Watch("video begins", [&] { return camera().boss02Begin && !camera().isLevelFollowing && !moving(); });
    timeline.Watch("tank falls", [&] { return tank.transform().position().y < 20; });
    timeline.Watch("tank lands", [&] { return tank.transform().position().y == 1.17f; });
    timeline.Watch("camera shakes", [&] { return shook; });
    timeline.Watch("clip on", [&] { return tank.child(0).getComponent<engine::ClipPlayer>()->isActiveAndEnabled(); });
    timeline.Watch("spit", [&] { return boss.localSpit.get() != nullptr; });
    timeline.Watch("spit gone", [&] { return timeline.at.count("spit") && !boss.localSpit; });
    timeline.Watch("clip off", [&] {
        return timeline.at.count("clip on") && !tank.child(0).getComponent<engine::ClipPlayer>()->isActiveAndEnabled();
    });
    timeline.Watch("jumps back", [&] { return tank.transform().position().z > 3.001f; });
    timeline.Watch("back at the far end", [&] { return tank.transform().position().z == 7; });
    timeline.Watch("camera back", [&] { return camera().backToNormalFromBoss; });
    timeline.Watch("round starts", [&] { return gm().isLevelRoundStarted && moving() && shown("levelGameHolder"); });
    timeline.Watch("shot 1", [&] { return shots >= 1; });
    timeline.Watch("drive 1", [&] { return boss.counter == 1; });
    timeline.Watch("shot 2", [&] { return shots >= 2; });
    timeline.Watch("shot 10", [&] { return shots >= 10; });
    timeline.Watch("wall slides away", [&] { return wall.transform().position().z > 1; });
    timeline.Watch("wall away", [&] { return wall.transform().position().z == 6; });
    timeline.Watch("ground 1 up", [&] { return ground1.transform().position().y == 0; });
    timeline.Watch("next round counted", [&] { return boss.shotsInRounds == 12 && boss.counter == 0; });
    timeline.Watch("wall creeps", [&] { return boss.moveWallBackNow; });
    timeline.Watch("round 2 drive 1", [&] { return boss.shotsInRounds == 12 && boss.counter == 1; });
    timeline.Watch("grounds sink",
                   [&] { return timeline.at.count("ground 1 up") && ground1.transform().position().y < 0; });
    timeline.Watch("wall back", [&] {
        return timeline.at.count("wall creeps") && !boss.moveWallBackNow && wall.transform().position().z == 1;
    });
    timeline.Watch("shot 22", [&] { return shots >= 22; });
    timeline.Watch("ground 2 up", [&] { return ground2.transform().position().y == 0; });

    timeline.RunUntil(tw, 54);
    // Fewer than 15 cubes left at the second round's end: the second ground rises.
    gm().cubeNumberTillWin = 14;
    timeline.RunUntil(tw, 55.5);
    timeline.Expect({
        {"video begins", 1.0},
        {"tank falls", 2.0},
        {"tank lands", 2.6},
        {"camera shakes", 2.6},
        {"clip on", 4.2},
        {"spit", 6.6},
        {"spit gone", 8.6},
        {"clip off", 9.7},
        {"jumps back", 9.9},
        {"back at the far end", 11.3},
        {"camera back", 10.9},
        {"round starts", 11.9},
        {"shot 1", 12.2},
        {"drive 1", 12.7},
        {"shot 2", 13.71, 10},
        {"shot 10", 25.79, 26},
        {"wall slides away", 26.29, 27},
        {"wall away", 27.29, 27},
        {"ground 1 up", 26.79, 27},
        {"next round counted", 30.29, 28},
        {"wall creeps", 31.39, 29},
        {"round 2 drive 1", 36.29, 29},
        {"grounds sink", 41.29, 29},
        // From 6.1 to 1 at 0.5 units a second.
        {"wall back", 41.59, 29},
        // The counts are the steps of the chain before each (the intro's seven, two per shot).
        // Round 2: the shot of the round's last drive comes at 36.29 + 11 x 1.51 + 1.01.
        {"shot 22", 53.91, 52},
        {"ground 2 up", 54.91, 53},
    });
    EXPECT_EQ(shots, 22) << "ten shots in the first round, twelve in the second";
    EXPECT_EQ(boss.shotsInRounds, 12);
}

TEST_F(Boss02, ADriveTurnsTheWheelsOfItsWayAndTheNextShotStopsThem) {
    LevelBoss02Script& boss = OpenBossLevel<LevelBoss02Script>(10);
    SpareTheCharacter();
    // The first drive comes at 12.7 s, the next at 14.21 s, each followed by its shot 1.01 s later.
    timeline.RunUntil(tw, 12.5);
    putCharacterAtX(2);
    timeline.RunUntil(tw, 12.75);
    EXPECT_EQ(wheelsOn(boss, false), 4) << "towards +x";
    EXPECT_EQ(wheelsOn(boss, true), 0);
    timeline.RunUntil(tw, 13.75);
    EXPECT_EQ(wheelsOn(boss, false) + wheelsOn(boss, true), 0) << "the shot stops them";
    EXPECT_NEAR(boss.localBoss->transform().position().x, 2, 1e-4f);
    putCharacterAtX(-1);
    timeline.RunUntil(tw, 14.25);
    EXPECT_EQ(wheelsOn(boss, true), 4) << "towards -x";
    EXPECT_EQ(wheelsOn(boss, false), 0);
    // Within 0.1 of the tank's x: the tank drives but turns no wheel.
    timeline.RunUntil(tw, 15.5);
    putCharacterAtX(-0.95f);
    timeline.RunUntil(tw, 15.75);
    EXPECT_EQ(wheelsOn(boss, false) + wheelsOn(boss, true), 0);
}

TEST_F(Boss02, TheCreepingWallStopsExactlyOnItsTarget) {
    LevelBoss02Script& boss = OpenBossLevel<LevelBoss02Script>(10);
    engine::GameObject& wall = *boss.localGroundSpikesWall;
    wall.transform().setPosition({0.4f, 0.2f, 2});
    boss.moveWallBackNow = true;
    boss.CreepWall(0.5f);
    EXPECT_TRUE(boss.moveWallBackNow);
    boss.CreepWall(10);
    EXPECT_FALSE(boss.moveWallBackNow);
    EXPECT_EQ(wall.transform().position().x, 0);
    EXPECT_EQ(wall.transform().position().y, 0);
    EXPECT_EQ(wall.transform().position().z, 1);
}

}  // namespace
