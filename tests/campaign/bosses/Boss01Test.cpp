// The drill of level 5 on the game clock: the intro, the round start at 9.77 s, the drill cycle
// every 5.8 s under the character, the walls' parting with the cube ground, and no new round
// once the level is lost.
#include <gtest/gtest.h>

#include "BossTimeline.h"
#include "campaign/bosses/LevelBoss01Script.h"
#include "platform/render/ClipPlayer.h"
#include "player/PlayerLevelMovement.h"
#include "player/RotateYScript.h"

using namespace campaign_test;

namespace {

class Boss01 : public BossLevelScene {
protected:
    bool moving() {
        auto* m = gm().playerInformation->getComponent<PlayerLevelMovement>();
        return m && m->isActiveAndEnabled();
    }
};

TEST_F(Boss01, IntroRoundStartDrillCyclesAndWallsOnTheClock) {
    LevelBoss01Script& boss = OpenBossLevel<LevelBoss01Script>(5);
    SpareTheCharacter();
    ASSERT_TRUE(boss.localBossDrill && boss.localLeftWall && boss.localGroundWalls01);
    engine::GameObject& drill = *boss.localBossDrill;
    engine::GameObject& leftWall = *boss.localLeftWall;
    engine::GameObject& upWall = *boss.localUpWall;
    engine::GameObject& ground = *boss.localGroundWalls01;
    EXPECT_FALSE(moving());
    EXPECT_FALSE(shown("startLevelButton"));
    EXPECT_FALSE(shown("timeLeftInLevelSlider"));

    bool roundStarted = false, parted = false, groundUp = false;
    bool rustlingGone = true;
    int rustlings = 0;
    timeline.Watch("video begins", [&] {
        return camera().boss01Begin && !camera().isLevelFollowing && !moving() && !shown("levelGameHolder") &&
               boss.localRustlingGround;
    });
    timeline.Watch("drill rises", [&] { return drill.transform().position().y > -1.09f; });
    timeline.Watch("drill stops spinning", [&] { return !drill.getComponent<RotateYScript>()->isActiveAndEnabled(); });
    timeline.Watch("clip on", [&] { return drill.getComponent<engine::ClipPlayer>()->isActiveAndEnabled(); });
    timeline.Watch("clip off", [&] {
        return timeline.at.count("clip on") && !drill.getComponent<engine::ClipPlayer>()->isActiveAndEnabled();
    });
    timeline.Watch("drill spins again", [&] {
        return timeline.at.count("drill stops spinning") && drill.getComponent<RotateYScript>()->isActiveAndEnabled();
    });
    timeline.Watch("round starts", [&] {
        return roundStarted = roundStarted || (gm().isLevelRoundStarted && camera().backToNormalFromBoss && moving() &&
                                               shown("levelGameHolder") && !boss.localRustlingGround);
    });
    // Each rustling ground of the round, counted as it appears.
    timeline.Track([&] {
        const bool laid = boss.localRustlingGround.get() != nullptr;
        if (roundStarted && laid && rustlingGone) ++rustlings;
        rustlingGone = !laid;
    });
    timeline.Watch("rustling 1", [&] { return rustlings >= 1; });
    timeline.Watch("rustling 2", [&] { return rustlings >= 2; });
    timeline.Watch("rustling 4", [&] { return rustlings >= 4; });
    timeline.Watch("walls part", [&] { return parted = parted || leftWall.transform().position().x < -3.01f; });
    timeline.Watch("walls apart",
                   [&] { return leftWall.transform().position().x == -6 && upWall.transform().position().z == 7; });
    timeline.Watch("ground rises", [&] { return ground.transform().position().y > -1.49f; });
    timeline.Watch("ground up", [&] { return groundUp = groundUp || ground.transform().position().y == 0; });
    timeline.Watch("ground sinks", [&] { return groundUp && ground.transform().position().y < 0; });
    timeline.Watch("counter reset", [&] { return groundUp && boss.counter == 0; });
    timeline.Watch("walls back", [&] {
        return timeline.at.count("walls apart") && leftWall.transform().position().x == -3 &&
               upWall.transform().position().z == 4;
    });
    timeline.Watch("walls part again",
                   [&] { return timeline.at.count("walls back") && leftWall.transform().position().x < -3.01f; });

    timeline.RunUntil(tw, 52);
    timeline.Expect({
        {"video begins", 1.0},
        {"drill rises", 3.0},
        {"drill stops spinning", 4.5},
        {"clip on", 5.1},
        {"clip off", 7.27},
        {"drill spins again", 8.67},
        {"round starts", 9.77},
        {"rustling 1", 11.77},
        // A drill cycle is 5.8 s by its steps' delays (1 + 2.1 + 1 + 0.7 + 1).
        {"rustling 2", 17.57},
        {"rustling 4", 29.17},
        // The end of the third cycle: 11.77 + 2 x 5.8 + 4.8.
        {"walls part", 28.17},
        {"walls apart", 29.17},
        {"ground rises", 28.67},
        {"ground up", 29.67},
        {"ground sinks", 34.67},
        {"counter reset", 34.67},
        {"walls back", 37.17},
        // The count was 4 at the reset; three more cycles end 23.2 s after the first parting.
        {"walls part again", 51.37},
    });
    // The time bar and the start button stay hidden for the whole level; the camera flags stay set.
    EXPECT_FALSE(shown("startLevelButton"));
    EXPECT_FALSE(shown("timeLeftInLevelSlider"));
    EXPECT_TRUE(camera().boss01Begin);
    EXPECT_TRUE(camera().backToNormalFromBoss);
}

TEST_F(Boss01, TheDrillRisesWhereTheRustlingGroundWasLaidNotWhereTheCharacterWentOn) {
    LevelBoss01Script& boss = OpenBossLevel<LevelBoss01Script>(5);
    SpareTheCharacter();
    timeline.RunUntil(tw, 11.8);
    ASSERT_TRUE(boss.localRustlingGround);
    const engine::Vec3 mark = boss.localRustlingGround->transform().position();
    const engine::Vec3 at = gm().playerInformation->transform().position();
    EXPECT_FLOAT_EQ(mark.x, at.x);
    EXPECT_FLOAT_EQ(mark.z, at.z);
    EXPECT_FLOAT_EQ(mark.y, 0.5f);
    // The character moves on; the drill still comes up at the mark.
    gm().playerInformation->transform().setPosition({at.x + 1, at.y, at.z});
    timeline.RunUntil(tw, 13.0);
    const engine::Vec3 drill = boss.localBossDrill->transform().position();
    EXPECT_FLOAT_EQ(drill.x, mark.x);
    EXPECT_FLOAT_EQ(drill.z, mark.z);
    EXPECT_GT(drill.y, -1.1f);
}

TEST_F(Boss01, ALostRoundIsNotStartedAgainByTheNextDrillCycle) {
    OpenBossLevel<LevelBoss01Script>(5);
    timeline.RunUntil(tw, 12);
    ASSERT_TRUE(gm().isLevelRoundStarted);
    gm().LevelGameOver();
    ASSERT_FALSE(moving());
    // The cycle's round start comes at 16.57 s.
    timeline.RunUntil(tw, 17);
    EXPECT_FALSE(gm().isLevelRoundStarted);
    EXPECT_FALSE(moving());
}

}  // namespace
