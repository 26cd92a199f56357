// A character carried or slid to where no hop brings it back loses soon, in the shipped levels:
// a key while riding a moving ground slides it off into the void, a pressure plate's slab sinks
// its rider into the pit, and a dispensed platform is removed under its rider.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CampaignScene.h"
#include "LevelBot.h"
#include "campaign/LevelSolution.h"
#include "player/PlayerInteraction.h"

using namespace campaign_test;

namespace {

struct Scene {
    const char* name;
    int level;
    // From the start button to the moment the character rides (or stands on the slab).
    const char* steps;
    // After `ride` seconds the key is pressed, unless the character just stands still.
    float ride;
    bool slide;
    engine::Key key;
};

void PrintTo(const Scene& s, std::ostream* os) { *os << s.name; }

class LeftTheLevel : public CampaignScene, public ::testing::WithParamInterface<Scene> {};

TEST_P(LeftTheLevel, LosesWithinTwoSecondsOfGoingOverTheEdge) {
    const Scene& s = GetParam();
    load([&](engine::Settings& st) { st.setInt("LevelUnlocked", s.level); });
    openLevel(s.level);
    LevelBot bot(tw);
    ASSERT_TRUE(bot.Tap("startLevelButton")) << bot.error;
    std::vector<std::string> problems;
    ASSERT_TRUE(bot.Play(levels::ParseSolutionLine(s.steps, problems))) << bot.error;
    ASSERT_TRUE(problems.empty());
    PlayerInteraction& player = *PlayerInteraction::instance.get();
    const float groundY = player.transform().position().y;
    tw.advance(s.ride);
    ASSERT_FALSE(gm().HasRunEnded()) << "alive while it rides";
    if (s.slide) tw.pressKey(s.key);
    // From the moment it is below the cell tops it has gone over the edge.
    double overTheEdge = -1, t = 0;
    for (; t < 10 && !gm().HasRunEnded(); t += testing_support::TestWorld::kFrame) {
        if (overTheEdge < 0 && player.transform().position().y < groundY - 0.3f) overTheEdge = t;
        tw.step();
    }
    ASSERT_TRUE(gm().HasRunEnded()) << "the run goes on; the character is at y " << player.transform().position().y;
    ASSERT_GE(overTheEdge, 0) << "it ended without the character going down";
    EXPECT_LE(t - overTheEdge, 2.0) << "lost " << t - overTheEdge << " s after it went over the edge";
    EXPECT_TRUE(player.playerDied);
    EXPECT_FALSE(gm().isLevelRoundStarted);
    tw.advance(1.5);
    EXPECT_TRUE(shown("deathImage"));
}

const Scene kScenes[] = {
    {"Level13CarrierSlidOff", 13, "orange F F L L F F R R violet R B B R", 1.0f, true, engine::Key::A},
    {"Level31GroundSlidOff", 31, "tourquois L L F F R R orange R R B B L L F F F wait0.6 F yellow F L F F R R B B R",
     0.7f, true, engine::Key::S},
    {"Level47GroundSlidOff", 47,
     "tourquois L L F F F B B B violet L L F F F B B B R R R R green R R F F F B B B orange R R F F F F wait0.4 F F F",
     1.0f, true, engine::Key::S},
    // Boarding the shuttling platform as it arrives: it carries its rider off its edge.
    {"Level33CarriedOffThePlatform", 33, "violet L F F F R green R B B B F F F wait1.5 R", 0.0f, false, engine::Key::A},
    {"Level17NorthSlabSinks", 17, "violet R R F F L L L yellow F F R R F wait0.5 F", 0.2f, false, engine::Key::A},
    {"Level17EastSlabSinks", 17,
     "violet R R F F L L L yellow F F R R F wait0.5 F tourquois F F F R R red wait0.3 R R B B R R wait0.5 R", 0.2f,
     false, engine::Key::A},
    {"Level27SlabSinks", 27,
     "violet F F L L B B R R R R F F L L F wait0.4 tourquois R F F R F F L L orange L L B B R B B B wait0.6 B", 0.2f,
     false, engine::Key::A},
    {"Level43SlabSinks", 43,
     "pink L L L L F F R R L L F F R R R R yellow R R R R B B L L R R B B L L L L F F F F wait2.5 F F wait0.8 F F "
     "wait0.7 F",
     0.2f, false, engine::Key::A},
    // Riding a dispensed platform to its end: it is removed there, and the rider falls.
    {"Level21ForwardsPlatformRemoved", 21, "green L L F F F F F R wait3.35 R", 0.2f, false, engine::Key::A},
    {"Level21SidewaysPlatformRemoved", 21, "green L L F F F F F R wait3.35 R wait5.2 blue F R R F F L L L L wait3.15 F",
     0.2f, false, engine::Key::A},
};

INSTANTIATE_TEST_SUITE_P(Shipped, LeftTheLevel, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<Scene>& p) { return std::string(p.param.name); });

}  // namespace
