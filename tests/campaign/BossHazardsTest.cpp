// The bosses' hazards reach a character that stands where they sweep, in the shipped levels:
// level 45's big propeller down the character's column, and level 35's chains everywhere on the
// board, the start column included.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "CampaignScene.h"
#include "LevelBot.h"
#include "campaign/LevelSolution.h"
#include "campaign/bosses/LevelBoss09Script.h"
#include "player/PlayerInteraction.h"

using namespace campaign_test;

namespace {

class BossHazards : public CampaignScene {
protected:
    LevelBot bot{tw};

    void OpenRound(int level, const char* steps) {
        load([&](engine::Settings& s) { s.setInt("LevelUnlocked", level); });
        openLevel(level);
        ASSERT_TRUE(bot.WaitForRound(15)) << bot.error;
        std::vector<std::string> problems;
        ASSERT_TRUE(bot.Play(levels::ParseSolutionLine(steps, problems))) << bot.error;
        ASSERT_TRUE(problems.empty());
    }
    // Stands still until the run ends or `seconds` pass; answers the seconds it stood.
    double StandStill(double seconds, const std::function<void()>& eachFrame = {}) {
        double t = 0;
        for (; t < seconds && !gm().HasRunEnded(); t += testing_support::TestWorld::kFrame) {
            if (eachFrame) eachFrame();
            tw.step();
        }
        return t;
    }
};

TEST_F(BossHazards, Level45BigPropellerKillsACharacterStandingInItsColumn) {
    // Off the lift onto big ground 1, then standing still while the passes begin.
    OpenRound(45, "wait20.5 F F");
    PlayerInteraction& player = *PlayerInteraction::instance.get();
    const engine::Vec3 stand = player.transform().position();
    // Where the big propeller is, frame by frame, until the end.
    engine::Vec3 propeller{0, 0, 1000};
    const double stood = StandStill(40, [&] {
        if (engine::GameObject* big = LevelBoss09Script::instance->propellerBigAttacker.get())
            propeller = big->transform().position();
    });
    ASSERT_TRUE(gm().HasRunEnded()) << "alive after " << stood << " s in the propeller's column";
    EXPECT_TRUE(player.playerDied);
    const engine::Vec3 at = player.transform().position();
    EXPECT_NEAR(at.x, stand.x, 0.05f) << "it died where it stood";
    EXPECT_NEAR(at.z, stand.z, 0.05f);
    EXPECT_NEAR(propeller.x, at.x, 0.5f) << "the big propeller in its column";
    EXPECT_NEAR(propeller.z, at.z, 0.6f) << "and at its cell";
}

TEST_F(BossHazards, Level35ChainsReachACharacterThatNeverLeavesTheStartColumn) {
    OpenRound(35, "");
    PlayerInteraction& player = *PlayerInteraction::instance.get();
    const engine::Vec3 start = player.transform().position();
    const double stood = StandStill(90);
    ASSERT_TRUE(gm().HasRunEnded()) << "alive after " << stood << " s at the start";
    EXPECT_TRUE(player.playerDied);
    EXPECT_NEAR(player.transform().position().x, start.x, 0.05f);
    EXPECT_LT(gm().levelTimer, gm().totalTimeOfLevel) << "a chain ended it, not the clock";
}

}  // namespace
