// Each boss mid-fight as OpenGL draws it in a window on a private Xvfb display, at 540 x 960 and
// 1080 x 1920: the drill of level 5 up through the board, the tank of level 10 in its intro and a
// spiked ball of its on the way, the owl of level 15 walking after the character between risen groups, Jack
// Hammer of level 20 slamming its arms with the spikes up in three quadrants and later spinning with its
// arms out, the cactus of level 25 on its wander with its cube, the magician of level 30 beside the holder
// it has put down and over the big holder with its spiked ball, Vuriv of level 40 slamming a wall
// over a row and spinning its cross at the big holder, the plane of level 45 over the row it has just
// laid, and the bosses that follow below. The boss is in view and the round's colour
// buttons are up. Set CUBILOOM_SCREEN_SHOTS to a folder to keep the PNG files.
#include <gtest/gtest.h>

#include <string>

#include "campaign/bosses/LevelBoss01Script.h"
#include "campaign/bosses/LevelBoss02Script.h"
#include "campaign/bosses/LevelBoss03Script.h"
#include "campaign/bosses/LevelBoss04Script.h"
#include "campaign/bosses/LevelBoss05Script.h"
#include "campaign/bosses/LevelBoss06Script.h"
#include "campaign/bosses/LevelBoss07ElectroChainScript.h"
#include "campaign/bosses/LevelBoss07Script.h"
#include "campaign/bosses/LevelBoss08Script.h"
#include "campaign/bosses/LevelBoss09Script.h"
#include "campaign/bosses/LevelBoss10Script.h"
#include "campaign/obstacles/LevelRotateYScript.h"
#include "controller/GameManager.h"
#include "platform/render/Camera.h"
#include "player/PlayerInteraction.h"
#include "support/WindowedGameScene.h"

namespace {

class BossScreens : public testing_support::WindowedGameScene {
protected:
    GameManager& gm() { return *GameManager::instance.get(); }

    // Boss level `n` from the level list, `seconds` into its boss's fight, with the character
    // spared so that the round goes on while nobody plays.
    void openAndWait(int n, double seconds) {
        tw->settings().setInt("LevelUnlocked", n);
        reload("Ada");
        tap("playButton");
        tap("levelButton");
        gm().LevelButtonOfLevel_isClicked(n);
        tw->step();
        PlayerInteraction::instance->playerDied = true;
        tw->advance(seconds);
    }
    // `obj`'s world position is on screen.
    bool inView(const engine::GameObject& obj) {
        const engine::Camera* cam = engine::Camera::main(tw->world());
        if (!cam) return false;
        const engine::Vec3 s = cam->worldToScreenPoint(obj.transform().position());
        return s.z > 0 && s.x >= 0 && s.y >= 0 && s.x <= tw->world().screenWidth() && s.y <= tw->world().screenHeight();
    }
};

TEST_P(BossScreens, EachBossMidFight) {
    openAndWait(5, 14.0);
    auto* drill = tw->world().findComponent<LevelBoss01Script>();
    ASSERT_TRUE(drill && drill->localBossDrill && drill->localRustlingGround);
    EXPECT_GT(drill->localBossDrill->transform().position().y, 0) << "the drill is up";
    EXPECT_TRUE(inView(*drill->localBossDrill));
    EXPECT_TRUE(tw->find("redButton"));
    ASSERT_TRUE(shoot("boss-drill"));

    // The tank in its intro pose on the board as it spits its cube; then, with the camera back on
    // the character, a spiked ball on its way down the board.
    openAndWait(10, 6.8);
    auto* tank = tw->world().findComponent<LevelBoss02Script>();
    ASSERT_TRUE(tank && tank->localBoss && tank->localSpit);
    EXPECT_TRUE(inView(*tank->localBoss));
    ASSERT_TRUE(shoot("boss-tank-intro"));
    // 1.5 s after the second shot (13.71 s) its ball is halfway down the board.
    tw->advance(8.4);
    ASSERT_TRUE(tank->localSpikedBall);
    EXPECT_TRUE(inView(*tank->localSpikedBall));
    EXPECT_TRUE(tw->find("redButton"));
    ASSERT_TRUE(shoot("boss-tank-shot"));

    openAndWait(15, 34.0);
    auto* owl = tw->world().findComponent<LevelBoss03Script>();
    ASSERT_TRUE(owl && owl->localboss03);
    EXPECT_EQ(owl->counter, 3);
    EXPECT_TRUE(inView(*owl->localboss03));
    EXPECT_TRUE(tw->find("redButton"));
    ASSERT_TRUE(shoot("boss-owl"));

    // The first blow (about 20.2 s): the bottom-left wall is down and the other spikes are up.
    openAndWait(20, 21.0);
    auto* hammer = tw->world().findComponent<LevelBoss04Script>();
    ASSERT_TRUE(hammer && hammer->localboss04);
    EXPECT_EQ(hammer->hitCounter, 1);
    EXPECT_NEAR(hammer->Wall(LevelBoss04Script::kLeftBottom)->transform().position().y, LevelBoss04Script::kWallDown,
                1e-3);
    for (int n : {LevelBoss04Script::kRightBottom, LevelBoss04Script::kRightTop, LevelBoss04Script::kLeftTop})
        EXPECT_NEAR(hammer->Spikes(n)->transform().position().y, 0, 1e-3) << n;
    EXPECT_TRUE(inView(*hammer->localboss04));
    EXPECT_TRUE(tw->find("redButton"));
    ASSERT_TRUE(shoot("boss-hammer-blow"));
    // The spin after the fourth blow (about 46.3 s): the extensions out, every wall down.
    tw->advance(34.0);
    ASSERT_TRUE(hammer->Part(LevelBoss04Script::kFirstExtension)->activeInHierarchy());
    EXPECT_TRUE(hammer->localboss04->getComponent<LevelRotateYScript>()->isActiveAndEnabled());
    EXPECT_TRUE(inView(*hammer->localboss04));
    ASSERT_TRUE(shoot("boss-hammer-spin"));

    // The magician has carried the character to the first spot and put its holder down; then,
    // sent into its first big fight, it has brought the big holder up round the character and
    // steers the spiked ball over it.
    openAndWait(30, 20.3);
    auto* magician = tw->world().findComponent<LevelBoss06Script>();
    ASSERT_TRUE(magician && magician->localboss06 && magician->localcubeHolder);
    EXPECT_TRUE(inView(*magician->localboss06));
    EXPECT_TRUE(inView(*magician->localcubeHolder));
    EXPECT_TRUE(tw->find("redButton"));
    ASSERT_TRUE(shoot("boss-magician-holder"));
    gm().cubeNumberTillWin = 72;
    gm().CheckIfLevelDone();
    tw->advance(5.6);
    ASSERT_TRUE(magician->localspikedBall && magician->localcubeHolderBig);
    EXPECT_TRUE(magician->ballFollowPlayer);
    EXPECT_TRUE(inView(*magician->localspikedBall));
    EXPECT_TRUE(inView(*magician->localboss06));
    ASSERT_TRUE(shoot("boss-magician-ball"));
}

// The cactus of level 25 on its wander toward the far row, its first carried cube in view.
TEST_P(BossScreens, CactusWanderingWithItsCube) {
    openAndWait(25, 14.0);
    auto* cactus = tw->world().findComponent<LevelBoss05Script>();
    ASSERT_TRUE(cactus && cactus->localboss05 && cactus->localCarriedCubes[0]);
    EXPECT_TRUE(cactus->goToWapoint);
    EXPECT_TRUE(inView(*cactus->localboss05));
    EXPECT_TRUE(inView(*cactus->localCarriedCubes[0]));
    EXPECT_TRUE(tw->find("blueButton"));
    ASSERT_TRUE(shoot("boss-cactus"));
}

// The chain robot of level 35 just after its jump to the near end at 37 cubes left, its second
// cube group risen and its chains sweeping the board towards the character.
TEST_P(BossScreens, ChainRobotAtTheNearEndWithItsChains) {
    openAndWait(35, 22.0);
    auto* robot = tw->world().findComponent<LevelBoss07Script>();
    ASSERT_TRUE(robot && robot->localboss07 && robot->localCubeHolder02);
    gm().cubeNumberTillWin = 37;
    gm().CheckIfLevelDone();
    tw->advance(4.6);
    EXPECT_TRUE(inView(*robot->localboss07));
    EXPECT_TRUE(inView(*robot->localCubeHolder02));
    int sweeping = 0;
    for (const auto& root : tw->world().roots())
        if (auto* chain = root->getComponent<LevelBoss07ElectroChainScript>())
            if (chain->moveTowardsStart && inView(*root)) ++sweeping;
    EXPECT_GE(sweeping, 2);
    EXPECT_TRUE(tw->find("violetButton"));
    ASSERT_TRUE(shoot("boss-chain-robot"));
}

// Vuriv of level 40 slamming the wall of row 1 over the row, the other walls standing beside theirs;
// then, sent to the big holder, its cross spinning with the arms on their way out.
TEST_P(BossScreens, VurivSlammingAWallAndAtTheBigHolder) {
    openAndWait(40, 9.35);
    auto* vuriv = tw->world().findComponent<LevelBoss08Script>();
    ASSERT_TRUE(vuriv && vuriv->localboss08 && vuriv->localbossWall[0]);
    EXPECT_TRUE(inView(*vuriv->localbossWall[0]));
    EXPECT_TRUE(inView(*vuriv->localbossWall[2]));
    EXPECT_TRUE(tw->find("redButton"));
    ASSERT_TRUE(shoot("boss-vuriv-wall"));
    gm().cubeNumberTillWin = 76;
    gm().CheckIfLevelDone();
    tw->advance(8.0);
    ASSERT_TRUE(vuriv->Cross() && vuriv->Cross()->activeInHierarchy());
    EXPECT_TRUE(inView(*vuriv->localboss08));
    EXPECT_TRUE(tw->find("redButton"));
    ASSERT_TRUE(shoot("boss-vuriv-big"));
}

// The jumper of level 50 in its first spike round, the character hopping from cell to cell so
// that the spikes stand where it was; then in its first big-holder phase, the grounds in and the
// holder at rest beyond the top one.
TEST_P(BossScreens, JumperSpikesAndBigHolder) {
    openAndWait(50, 6.5);
    auto* jumper = tw->world().findComponent<LevelBoss10Script>();
    ASSERT_TRUE(jumper && jumper->localBoss10);
    engine::Transform& character = gm().playerInformation->transform();
    const float cells[][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}, {-1, 1}, {-1, 2}, {0, 2}};
    for (const auto& c : cells) {
        character.setPosition({c[0], 0.55f, c[1]});
        tw->advance(1.8);
    }
    EXPECT_GE(jumper->groundSpikesList.size(), 6u);
    EXPECT_TRUE(inView(*jumper->localBoss10));
    EXPECT_TRUE(tw->find("redButton"));
    ASSERT_TRUE(shoot("boss-jumper-spikes"));
    tw->advance(44);
    ASSERT_TRUE(jumper->cubeHolderBig01->activeSelf());
    EXPECT_TRUE(jumper->isBigColorPhaseOn);
    EXPECT_TRUE(inView(*jumper->localBoss10));
    ASSERT_TRUE(shoot("boss-jumper-holder"));
}

// The plane of level 45 in its first pass over the first cube it has switched on, with a small
// propeller above the cube. The character, which nobody takes off the lift, is set on big ground 1
// before the lift leaves.
TEST_P(BossScreens, PlaneLayingItsFirstRow) {
    openAndWait(45, 30.0);
    engine::GameObject& character = *gm().playerInformation;
    character.setParent(nullptr, true);
    character.transform().setPosition({0, 0.35f, 103});
    tw->advance(10.8);
    auto* plane = tw->world().findComponent<LevelBoss09Script>();
    ASSERT_TRUE(plane && plane->localboss09 && plane->localcolorCubeHolder[0] && plane->localpropellerAttack[0]);
    EXPECT_TRUE(plane->attackNow1);
    engine::GameObject& cube = plane->localcolorCubeHolder[0]->child(0);
    EXPECT_TRUE(cube.activeSelf());
    EXPECT_TRUE(inView(*plane->localboss09));
    EXPECT_TRUE(inView(cube));
    EXPECT_TRUE(inView(*plane->localpropellerAttack[0]));
    EXPECT_TRUE(tw->find("orangeButton"));
    ASSERT_TRUE(shoot("boss-plane"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, BossScreens, ::testing::Values(std::pair{540, 960}, std::pair{1080, 1920}),
                         testing_support::WindowedGameScene::sizeName);

}  // namespace
