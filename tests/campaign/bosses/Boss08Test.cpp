// Vuriv of level 40 on the game clock: the drop from the sky, the walls hammered into place row by
// row, the forced hop and the round start; the wall attack on the character's row (the turns, the
// row's rise, the choice of row by the character's depth); the big-holder fights with the arms'
// cycle and round two; and the controller's level-40 hooks, each acting once at its count.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BossTimeline.h"
#include "campaign/LevelChecks.h"
#include "campaign/bosses/LevelBoss08Script.h"
#include "campaign/obstacles/LevelRotateZScript.h"
#include "platform/tween/Tween.h"
#include "player/PlayerLevelMovement.h"

using namespace campaign_test;

namespace {

class Boss08 : public BossLevelScene {
protected:
    bool moving() {
        auto* m = gm().playerInformation->getComponent<PlayerLevelMovement>();
        return m && m->isActiveAndEnabled();
    }
    engine::Vec3 character() { return gm().playerInformation->transform().position(); }
    static bool near(engine::Vec3 a, engine::Vec3 b, float eps = 1e-4f) {
        return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && std::fabs(a.z - b.z) < eps;
    }
    // The wall's lean about the world z axis in degrees (its up axis against the vertical, signed).
    static float lean(const engine::GameObject& wall) {
        const engine::Vec3 up = wall.transform().rotation() * engine::Vec3{0, 1, 0};
        return std::atan2(-up.x, up.y) * 180.0f / 3.14159265f;
    }
    LevelBoss08Script& OpenAtRound() {
        LevelBoss08Script& boss = OpenBossLevel<LevelBoss08Script>(40);
        timeline.RunUntil(tw, 6.7);
        EXPECT_TRUE(gm().isLevelRoundStarted);
        return boss;
    }
    // Puts the character on the path at depth `z` without a hop.
    void StandAt(float z) {
        engine::Vec3 p = character();
        gm().playerInformation->transform().setPosition({0, p.y, z});
    }
};

TEST_F(Boss08, IntroWallsHopAndRoundStartOnTheClock) {
    LevelBoss08Script& boss = OpenBossLevel<LevelBoss08Script>(40);
    ASSERT_EQ(LevelBoss08Script::instance.get(), &boss);
    ASSERT_TRUE(boss.localboss08 && boss.localheroHelper && boss.localcubeHolderBig);
    engine::GameObject& body = *boss.localboss08;
    EXPECT_TRUE(near(body.transform().position(), {0, 20, 3}));
    for (const auto& holder : boss.localcubeHolder) {
        ASSERT_TRUE(holder);
        EXPECT_TRUE(near(holder->transform().position(), {0, -1.5f, 0}));
    }
    EXPECT_TRUE(near(boss.localcubeHolderBig->transform().position(), {0, 0, -20}));
    EXPECT_FALSE(shown("startLevelButton"));
    EXPECT_FALSE(boss.Cross()->activeSelf()) << "the cross waits hidden";

    timeline.Watch("video begins", [&] {
        return camera().boss08Begin && !camera().isLevelFollowing && !moving() && !shown("levelGameHolder");
    });
    timeline.Watch("boss drops", [&] { return body.transform().position().y < 19.99f; });
    timeline.Watch("boss down", [&] { return std::fabs(body.transform().position().y - 0.9f) < 1e-4f; });
    bool shake = false;
    timeline.Track([&] { shake = shake || camera().cameraShake; });
    timeline.Watch("camera shake", [&] { return shake; });
    timeline.Watch("walls placed", [&] { return boss.localbossWall[6].get() != nullptr; });
    for (int w = 1; w <= 7; ++w)
        timeline.Watch("wall " + std::to_string(w) + " down", [&boss, w] {
            const engine::GameObject* wall = boss.localbossWall[w - 1].get();
            return wall && std::fabs(wall->transform().position().y - 0.34f) < 1e-4f;
        });
    timeline.Watch("boss behind the board", [&] { return near(body.transform().position(), {0, 0.9f, 8}); });
    timeline.Watch("camera back", [&] { return camera().backToNormalFromBoss; });
    timeline.Watch("forced hop", [&] { return character().z > 0.01f; });
    timeline.Watch("helper sinks", [&] { return boss.localheroHelper->transform().position().y < -0.01f; });
    timeline.Watch("helper slides", [&] { return boss.localheroHelper->transform().position().z > 0.01f; });
    timeline.Watch("round starts", [&] { return gm().isLevelRoundStarted && moving() && shown("levelGameHolder"); });
    timeline.Watch("first attack", [&] {
        const engine::GameObject* wall = boss.localbossWall[0].get();
        return wall && std::fabs(lean(*wall)) > 0.01f;
    });

    timeline.RunUntil(tw, 8.5);
    timeline.Expect({
        {"video begins", 1.0},
        {"boss drops", 1.0},
        {"boss down", 2.0, 1},
        {"camera shake", 2.0, 2},
        {"walls placed", 3.5, 2},
        {"wall 1 down", 4.1, 3},
        {"wall 2 down", 4.4, 4},
        {"wall 3 down", 4.7, 5},
        {"wall 4 down", 5.0, 6},
        {"wall 5 down", 5.3, 7},
        {"wall 6 down", 5.6, 8},
        {"wall 7 down", 5.9, 9},
        {"boss behind the board", 5.9, 9},
        {"camera back", 6.1, 9},
        {"forced hop", 6.35, 10},
        {"helper sinks", 6.35, 10},
        {"helper slides", 7.35, 10},
        {"round starts", 6.6, 10},
        {"first attack", 8.1, 11},
    });
    // Walls beside the rows: odd ones on the right, even ones on the left and turned round.
    for (int row = 1; row <= 7; ++row) {
        const engine::Vec3 at = boss.localbossWall[row - 1]->transform().position();
        EXPECT_TRUE(near(at, {row % 2 ? 1.65f : -1.65f, 0.34f, static_cast<float>(row)})) << "wall " << row;
    }
    // The character hopped one cell forward, onto row 1 of the path.
    EXPECT_NEAR(character().z, 1, 0.05);
}

// The level's counts fall where the hooks expect them: 104 to fill, the seven rows lowering it by
// 28 in each round (76 after round one, 24 after round two) and each big holder by 24 (52, 0).
// Each row holder's cubes lie in its own row, off the middle path, so an attack raises them all.
TEST_F(Boss08, TheTemplatesCubesFallOnTheHookCounts) {
    LevelBoss08Script& boss = OpenBossLevel<LevelBoss08Script>(40);
    EXPECT_EQ(gm().cubeNumberTillWin, 104);
    int rows = 0;
    for (int r = 1; r <= LevelBoss08Script::kRows; ++r) {
        ASSERT_TRUE(boss.cubeHolder[r - 1]) << "row " << r;
        const engine::GameObject& cubes = boss.cubeHolder[r - 1]->child(0);
        const int n = levels::FillableCubes(*boss.cubeHolder[r - 1]).total;
        EXPECT_GT(n, 0) << "row " << r;
        EXPECT_EQ(cubes.childCount(), n) << "row " << r << ": nothing but cubes";
        for (int i = 0; i < cubes.childCount(); ++i) {
            const engine::Vec3 at = cubes.child(i).transform().position();  // the template stands at the origin
            EXPECT_NEAR(at.z, r, 1e-4f) << "row " << r;
            EXPECT_GT(std::fabs(at.x), 0.5f) << "row " << r << " keeps off the path";
            // Beside the board's side away from its wall, so the wall stands clear of the row.
            EXPECT_LT(r % 2 ? at.x : -at.x, 1.5f) << "row " << r;
        }
        rows += n;
    }
    ASSERT_TRUE(boss.cubeHolderBig);
    const int big = levels::FillableCubes(*boss.cubeHolderBig).total;
    const int start = gm().cubeNumberTillWin;
    EXPECT_EQ(start - rows, 76);
    EXPECT_EQ(start - rows - big, 52);
    EXPECT_EQ(start - 2 * rows - big, 24);
    EXPECT_EQ(start - 2 * rows - 2 * big, 0);
}

TEST_F(Boss08, AWallAttackPicksTheRowByTheCharactersDepth) {
    struct Case {
        float z;
        int row;
    };
    const std::vector<Case> cases = {
        {-23, 1}, {-0.5f, 1}, {0, 1},     {0.85f, 1}, {0.9f, 1}, {1, 1}, {1.89f, 1}, {1.95f, 2},
        {2, 2},   {4, 4},     {6.95f, 7}, {7, 7},     {7.9f, 1}, {8, 1}, {9, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelBoss08Script::RowAt(c.z), c.row) << "z " << c.z;
}

// An attack on an odd and on an even row: the wall leans away, slams over the row and stands up;
// the row's holder rises as it stands up; a row already up is attacked again and stays up; and
// every 3.5 s the wall of the character's row attacks again.
TEST_F(Boss08, TheWallOfTheCharactersRowSlamsAndTheRowRises) {
    LevelBoss08Script& boss = OpenAtRound();
    SpareTheCharacter();
    for (int row : {4, 3}) {
        boss.cancelInvoke();
        timeline.RunUntil(tw, engine::Time::time() - timeline.origin + 3.0);  // the last attack's tweens end
        StandAt(static_cast<float>(row));
        engine::GameObject& wall = *boss.localbossWall[row - 1];
        engine::GameObject& holder = *boss.localcubeHolder[row - 1];
        const float s = row % 2 == 0 ? 1.0f : -1.0f;
        ASSERT_NEAR(lean(wall), 0, 0.05f);
        boss.BossShake();
        EXPECT_TRUE(boss.isInvoking("BossShake")) << "the next attack is on its way";
        tw.advance(0.55);
        EXPECT_NEAR(lean(wall), 20 * s, 0.05f) << "row " << row << " leans away";
        tw.advance(1.0);
        EXPECT_NEAR(lean(wall), -89 * s, 0.05f) << "row " << row << " slammed over the row";
        EXPECT_NEAR(holder.transform().position().y, -1.5f, 1e-4f) << "still below the floor";
        tw.advance(1.0);
        EXPECT_NEAR(lean(wall), 0, 0.05f) << "row " << row << " upright again";
        EXPECT_NEAR(holder.transform().position().y, 0, 1e-4f) << "row " << row << " up";
        // The other rows were left alone.
        for (int other = 1; other <= 7; ++other) {
            if (other == row) continue;
            EXPECT_NEAR(boss.localcubeHolder[other - 1]->transform().position().y, other == 4 && row == 3 ? 0 : -1.5f,
                        1e-4f)
                << "row " << other;
        }
    }
    // Row 3 again, already up: it stays where it is.
    boss.cancelInvoke();
    tw.advance(1.0);
    boss.BossShake();
    tw.advance(2.6);
    EXPECT_NEAR(boss.localcubeHolder[2]->transform().position().y, 0, 1e-4f);
    EXPECT_NEAR(lean(*boss.localbossWall[2]), 0, 0.05f);
    // The next attack comes 3.5 s after the last, on the row the character stands in now.
    StandAt(6);
    tw.advance(0.85);
    EXPECT_NEAR(lean(*boss.localbossWall[5]), 0, 1e-3f) << "not yet at 3.45 s";
    tw.advance(0.1);
    EXPECT_GT(std::fabs(lean(*boss.localbossWall[5])), 0.5f) << "row 6 attacked at 3.5 s";
    EXPECT_NEAR(lean(*boss.localbossWall[2]), 0, 1e-3f);
}

// The hooks through the level decider: at 76 the first big fight, at 52 round two, at 24 the
// second fight, each from a hidden canvas and a stopped character that are given back 1 s later;
// no other count acts.
TEST_F(Boss08, EachLevel40HookActsOnceAtItsCountAndAtNoOther) {
    LevelBoss08Script& boss = OpenAtRound();
    SpareTheCharacter();
    engine::GameObject& body = *boss.localboss08;
    for (int left = 103; left >= 1; --left) {
        if (left == 76 || left == 52 || left == 24) continue;
        boss.cancelInvoke();
        gm().cubeNumberTillWin = left;
        gm().CheckIfLevelDone();
        EXPECT_FALSE(boss.isInvoking()) << left << " left";
        EXPECT_TRUE(shown("GameCanvas")) << left << " left";
        EXPECT_TRUE(moving()) << left << " left";
    }
    EXPECT_FALSE(shown("bossLevelImageMid")) << "the big title went with the intro";

    // 76: the first big fight.
    boss.cancelInvoke();
    gm().cubeNumberTillWin = 76;
    gm().CheckIfLevelDone();
    EXPECT_FALSE(shown("GameCanvas"));
    EXPECT_FALSE(shown("bossLevelImageMid"));
    EXPECT_FALSE(moving());
    tw.step();
    for (const auto& holder : boss.localcubeHolder) EXPECT_FALSE(holder) << "the rows are gone";
    EXPECT_TRUE(near(body.transform().position(), {0, 0.9f, -20}));
    engine::GameObject& cross = *boss.Cross();
    EXPECT_TRUE(cross.activeSelf());
    EXPECT_TRUE(cross.getComponent<LevelRotateZScript>()->enabled());
    tw.advance(0.15);
    EXPECT_NEAR(character().x, 0, 0.05);
    EXPECT_NEAR(character().z, -23, 0.05);
    tw.advance(0.9);
    EXPECT_TRUE(shown("GameCanvas"));
    EXPECT_TRUE(moving());
    EXPECT_FALSE(boss.isInvoking("BossShake")) << "no wall attack during the fight";
    // The arms: out from 5 s over 6 s, back from 16 s over 6 s, out again from 27 s.
    engine::GameObject& arm0 = *boss.Arm(0);
    engine::GameObject& arm1 = *boss.Arm(1);
    tw.advance(3.9);
    EXPECT_NEAR(arm0.transform().localPosition().x, -0.03085f, 1e-5f);
    tw.advance(6.2);
    EXPECT_NEAR(arm0.transform().localPosition().x, -0.0813f, 1e-5f);
    EXPECT_NEAR(arm1.transform().localPosition().y, 0.0813f, 1e-5f);
    EXPECT_NEAR(boss.Arm(2)->transform().localPosition().y, -0.0813f, 1e-5f);
    EXPECT_NEAR(boss.Arm(3)->transform().localPosition().x, 0.0813f, 1e-5f);
    tw.advance(4.8);
    EXPECT_NEAR(arm0.transform().localPosition().x, -0.0813f, 1e-5f) << "still out at 15.9 s";
    tw.advance(6.2);
    EXPECT_NEAR(arm0.transform().localPosition().x, -0.03085f, 1e-5f) << "back at 22.1 s";
    tw.advance(5.5);
    EXPECT_LT(arm0.transform().localPosition().x, -0.0309f) << "out again from 27 s";

    // 52: round two, once.
    gm().cubeNumberTillWin = 52;
    gm().CheckIfLevelDone();
    EXPECT_TRUE(boss.round2Started);
    EXPECT_FALSE(moving());
    tw.step();
    EXPECT_FALSE(boss.localcubeHolderBig) << "the big holder is gone";
    EXPECT_TRUE(near(body.transform().position(), {0, 0.9f, 8}));
    for (const auto& holder : boss.localcubeHolder) {
        ASSERT_TRUE(holder) << "new rows";
        EXPECT_TRUE(near(holder->transform().position(), {0, -1.5f, 0}));
    }
    EXPECT_FALSE(cross.getComponent<LevelRotateZScript>()->enabled());
    tw.advance(0.13);
    EXPECT_NEAR(arm0.transform().localPosition().x, -0.03085f, 1e-5f) << "arms retracted";
    EXPECT_NEAR(character().z, 1, 0.05);
    tw.advance(0.2);
    EXPECT_FALSE(cross.activeSelf());
    tw.advance(0.7);
    EXPECT_TRUE(moving());
    EXPECT_TRUE(shown("GameCanvas"));
    EXPECT_TRUE(boss.isInvoking("BossShake"));
    EXPECT_FALSE(boss.localcubeHolderBig);
    tw.advance(4.0);
    ASSERT_TRUE(boss.localcubeHolderBig) << "the second big holder at 5 s";
    EXPECT_TRUE(near(boss.localcubeHolderBig->transform().position(), {0, 0, -20}));
    // 52 read again once round two has begun: only the next attack.
    boss.cancelInvoke();
    boss.CheckCubeNumberTillWin();
    EXPECT_TRUE(boss.isInvoking("BossShake"));
    EXPECT_FALSE(boss.isInvoking("CreateNewCubeHolderBig"));

    // 24: the second big fight.
    gm().cubeNumberTillWin = 24;
    gm().CheckIfLevelDone();
    EXPECT_FALSE(moving());
    EXPECT_FALSE(boss.isInvoking("BossShake"));
    EXPECT_TRUE(cross.activeSelf());
    EXPECT_TRUE(near(body.transform().position(), {0, 0.9f, -20}));
    tw.advance(1.1);
    EXPECT_NEAR(character().z, -23, 0.05);
    EXPECT_TRUE(moving());
    EXPECT_FALSE(shown("levelWinHolder"));
}

}  // namespace
