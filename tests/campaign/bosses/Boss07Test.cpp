// The chain robot of level 35 on the game clock: its intro and round start at 14.85 s, the chain
// loop from 4.5 s with its draws and intervals, one chain's whole life, and the controller's two
// level-35 hooks, each acting once at its count only.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../LevelBot.h"
#include "BossTimeline.h"
#include "campaign/LevelSolution.h"
#include "campaign/bosses/LevelBoss07ElectroChainScript.h"
#include "campaign/bosses/LevelBoss07Script.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"
#include "player/ColoredCubeScript.h"
#include "player/PlayerLevelMovement.h"

using namespace campaign_test;

namespace {

class Boss07 : public BossLevelScene {
protected:
    struct Chain {
        double at;
        int pick;
        engine::Ref<engine::GameObject> obj;
    };
    std::vector<Chain> chains;

    LevelBoss07Script& Open() {
        LevelBoss07Script& boss = OpenBossLevel<LevelBoss07Script>(35);
        timeline.Track([this, &boss] {
            engine::GameObject* c = boss.localElectroChain.get();
            if (c && (chains.empty() || chains.back().obj.get() != c))
                chains.push_back(
                    {engine::Time::time() - timeline.origin, boss.previousChain, engine::Ref<engine::GameObject>(c)});
        });
        return boss;
    }
    bool moving() {
        auto* m = gm().playerInformation->getComponent<PlayerLevelMovement>();
        return m && m->isActiveAndEnabled();
    }
    static bool near(engine::Vec3 a, engine::Vec3 b, float eps = 1e-4f) {
        return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && std::fabs(a.z - b.z) < eps;
    }
    // The chains made from `from` on come `interval` apart and never repeat the one before.
    void ExpectChainsEvery(size_t from, double interval) {
        for (size_t i = from + 1; i < chains.size(); ++i) {
            EXPECT_NEAR(chains[i].at - chains[i - 1].at, interval, 1.5 / 60) << "chain " << i;
            EXPECT_NE(chains[i].pick, chains[i - 1].pick) << "chain " << i;
        }
    }
};

TEST_F(Boss07, IntroChainsAndRoundStartOnTheClock) {
    LevelBoss07Script& boss = Open();
    ASSERT_EQ(LevelBoss07Script::instance.get(), &boss);
    ASSERT_TRUE(boss.localboss07 && boss.localCubeHolder01 && boss.localCubeHolder02);
    engine::GameObject& body = *boss.localboss07;
    engine::GameObject& elector = *boss.Elector();
    engine::GameObject& group1 = *boss.localCubeHolder01;
    engine::GameObject& group2 = *boss.localCubeHolder02;
    EXPECT_TRUE(near(body.transform().position(), {-10, 1, 3}));
    EXPECT_TRUE(near(group1.transform().position(), {0, -1.5f, 0}));
    EXPECT_TRUE(near(group2.transform().position(), {0, -1.5f, 0}));
    EXPECT_FALSE(shown("startLevelButton"));
    EXPECT_FALSE(shown("timeLeftInLevelSlider"));

    timeline.Watch("video begins", [&] {
        return camera().boss07Begin && !camera().isLevelFollowing && !moving() && !shown("levelGameHolder");
    });
    timeline.Watch("jumps in", [&] { return body.transform().position().x > -9.999f; });
    timeline.Watch("on the board", [&] { return near(body.transform().position(), {0, 1, 3}); });
    timeline.Watch("grows", [&] { return body.transform().localScale().x > 0.5001f; });
    timeline.Watch("full size", [&] { return std::fabs(body.transform().localScale().x - 1) < 1e-6f; });
    timeline.Watch("first chain", [&] { return !chains.empty(); });
    timeline.Watch("elector out", [&] { return elector.transform().position().z < 2.0f; });
    timeline.Watch("shock", [&] {
        return timeline.at.count("full size") && (camera().cameraShake || body.transform().localScale().x < 0.9999f);
    });
    timeline.Watch("shrunk", [&] {
        return timeline.at.count("shock") && std::fabs(body.transform().localScale().x - 0.5f) < 1e-6f;
    });
    timeline.Watch("elector back",
                   [&] { return timeline.at.count("shrunk") && elector.transform().position().z > 0.5f; });
    timeline.Watch("group 1 rises", [&] { return group1.transform().position().y > -1.4999f; });
    timeline.Watch("group 1 up", [&] { return std::fabs(group1.transform().position().y) < 1e-5f; });
    timeline.Watch("leaves for the far end",
                   [&] { return timeline.at.count("elector back") && body.transform().position().z > 3.01f; });
    timeline.Watch("at the far end", [&] { return near(body.transform().position(), {0, 1, 20.1f}); });
    timeline.Watch("camera back", [&] { return camera().backToNormalFromBoss; });
    timeline.Watch("round starts", [&] { return gm().isLevelRoundStarted && moving() && shown("levelGameHolder"); });
    timeline.Watch("moves before the round", [&] { return moving() && !gm().isLevelRoundStarted; });

    timeline.RunUntil(tw, 25);
    timeline.Expect({
        {"video begins", 1.0},
        {"jumps in", 2.0, 2},
        {"on the board", 3.5, 2},
        {"grows", 4.0, 3},
        {"full size", 5.5, 3},
        {"first chain", 4.5, 4},
        {"elector out", 6.0, 4},
        {"shock", 6.25, 5},
        {"shrunk", 9.25, 5},
        {"elector back", 9.75, 6},
        {"leaves for the far end", 10.35, 7},
        {"at the far end", 12.35, 7},
        {"group 1 rises", 10.25, 7},
        {"group 1 up", 10.75, 7},
        {"camera back", 13.85, 7},
        {"round starts", 14.85, 8},
    });
    EXPECT_FALSE(timeline.at.count("moves before the round"));
    // Upright again after the full roll; the second group waits below the board.
    EXPECT_TRUE(near(body.transform().up(), {0, 1, 0}, 1e-3f));
    EXPECT_TRUE(near(group2.transform().position(), {0, -1.5f, 0}));
    EXPECT_FALSE(shown("startLevelButton"));
    EXPECT_FALSE(shown("timeLeftInLevelSlider"));

    // A chain every 4 s from 4.5 s, the first never the fourth, none the same as the one before.
    ASSERT_EQ(chains.size(), 6u);
    EXPECT_NEAR(chains[1].at, 8.5, 5.5 / 60);
    EXPECT_NE(chains[0].pick, 3);
    ExpectChainsEvery(0, 4);
}

// One chain from its making: at z 19.1 after 1 s, up at y 1 after 3 s, the sweep to z -2.1 at one
// unit a second from 3.1 s, the sinking, the slide to z 0 and its end 3.1 s after its arrival.
TEST_F(Boss07, AChainRisesSweepsTheBoardAndSinksAway) {
    Open();
    SpareTheCharacter();
    timeline.RunUntil(tw, 4.6);
    ASSERT_EQ(chains.size(), 1u);
    engine::Ref<engine::GameObject> chain = chains[0].obj;
    ASSERT_TRUE(chain);
    EXPECT_TRUE(near(chain->transform().position(), {0, -3, chain->transform().position().z}));
    EXPECT_GT(chain->transform().position().z, 17);
    auto* script = chain->getComponent<LevelBoss07ElectroChainScript>();
    ASSERT_TRUE(script);
    EXPECT_FALSE(chain->child(0).activeSelf()) << "48 cubes left: the spark stays hidden";
    auto pos = [&] { return chain->transform().position(); };
    const double made = chains[0].at;
    timeline.Watch("at the far end", [&] { return chain && std::fabs(pos().z - 19.1f) < 1e-4f; });
    timeline.Watch("up", [&] { return chain && std::fabs(pos().y - 1) < 1e-4f; });
    timeline.Watch("sweeps", [&] { return chain && timeline.at.count("up") && pos().z < 19.099f; });
    timeline.Watch("half way", [&] { return chain && pos().z < 8.5f; });
    timeline.Watch("arrived", [&] { return chain && pos().z < -2.09f; });
    timeline.Watch("sunk", [&] { return chain && timeline.at.count("arrived") && std::fabs(pos().y + 3) < 1e-4f; });
    timeline.Watch("slides", [&] { return chain && timeline.at.count("sunk") && pos().z > -2.099f; });
    timeline.Watch("at z 0", [&] { return chain && timeline.at.count("sunk") && std::fabs(pos().z) < 1e-4f; });
    timeline.Watch("gone", [&] { return !chain; });
    bool straight = true;  // no sideways or vertical drift during the sweep
    timeline.Track([&] {
        if (chain && script->moveTowardsStart) straight = straight && near(pos(), {0, 1, pos().z}, 1e-4f);
    });
    timeline.RunUntil(tw, made + 28.5);
    const double sweep = 21.2;
    timeline.Expect({
        {"at the far end", made + 1, 1},
        {"up", made + 3, 1},
        {"sweeps", made + 3.1, 2},
        {"half way", made + 3.1 + 10.6, 2},
        {"arrived", made + 3.1 + sweep, 2},
        {"sunk", made + 5.1 + sweep, 3},
        {"slides", made + 5.1 + sweep, 3},
        {"at z 0", made + 6.1 + sweep, 3},
        {"gone", made + 6.2 + sweep, 4},
    });
    EXPECT_TRUE(straight);
}

// The hook at 37 makes the boss turn and jump to the near end and lifts the second group; the one
// at 20 sends it back. Each sets the interval from the next chain on; no other count acts.
TEST_F(Boss07, EachLevel35HookActsOnceAtItsCountAndAtNoOther) {
    LevelBoss07Script& boss = Open();
    SpareTheCharacter();
    timeline.RunUntil(tw, 15.2);
    ASSERT_TRUE(gm().isLevelRoundStarted);
    engine::GameObject& body = *boss.localboss07;
    engine::GameObject& group2 = *boss.localCubeHolder02;
    for (int left = 47; left >= 0; --left) {
        // A count of 0 wins only while the game runs; with it stopped the rows are consulted.
        gm().isGameStarted = left > 0;
        gm().cubeNumberTillWin = left;
        const float before = boss.chainIntervallTime;
        gm().CheckIfLevelDone();
        const bool hook = left == 37 || left == 20;
        EXPECT_EQ(engine::Tween::isTweening(body), hook) << left << " left";
        EXPECT_EQ(engine::Tween::isTweening(group2), left == 37) << left << " left";
        EXPECT_FLOAT_EQ(boss.chainIntervallTime, left == 37 ? 3.3f : left == 20 ? 2.7f : before) << left << " left";
        if (left == 37) {
            tw.advance(5);
            EXPECT_TRUE(near(body.transform().position(), {0, 1, -3.1f}));
            EXPECT_TRUE(near(body.transform().forward(), {0, 0, -1}, 1e-3f)) << "turned round";
            EXPECT_TRUE(near(group2.transform().position(), {0, 0, 0}));
        } else if (left == 20) {
            tw.advance(3);
            EXPECT_TRUE(near(body.transform().position(), {0, 1, 20.1f}));
            EXPECT_TRUE(near(body.transform().forward(), {0, 0, 1}, 1e-3f));
        }
    }
    EXPECT_FALSE(shown("levelWinHolder"));
}

// The interval in force when a chain is made spaces it from the next; a chain shows its spark
// when it is made at 20 cubes left or fewer, and never looks at the count again.
TEST_F(Boss07, HooksChangeTheIntervalFromTheNextChainAndLateChainsShowTheirSpark) {
    LevelBoss07Script& boss = Open();
    SpareTheCharacter();
    timeline.RunUntil(tw, 15.2);  // chains at 4.5 ... 12.5; the next at 16.5
    gm().cubeNumberTillWin = 38;
    gm().CheckIfLevelDone();  // 38: no row
    gm().cubeNumberTillWin = 37;
    gm().CheckIfLevelDone();
    timeline.RunUntil(tw, 27.5);  // 16.5 (after 4 s), then 19.8, 23.1, 26.4
    ASSERT_EQ(chains.size(), 7u);
    EXPECT_NEAR(chains[3].at - chains[2].at, 4, 1.5 / 60);
    ExpectChainsEvery(3, 3.3);
    gm().cubeNumberTillWin = 21;
    gm().CheckIfLevelDone();
    timeline.RunUntil(tw, 29.9);  // made at 29.7 with 21 left
    ASSERT_EQ(chains.size(), 8u);
    engine::Ref<engine::GameObject> hidden = chains.back().obj;
    gm().cubeNumberTillWin = 20;
    gm().CheckIfLevelDone();
    EXPECT_FLOAT_EQ(boss.chainIntervallTime, 2.7f);
    timeline.RunUntil(tw, 39);  // 33.0 (after 3.3 s), then 35.7, 38.4
    ASSERT_EQ(chains.size(), 11u);
    EXPECT_NEAR(chains[8].at - chains[7].at, 3.3, 1.5 / 60);
    ExpectChainsEvery(8, 2.7);
    ASSERT_TRUE(hidden);
    EXPECT_FALSE(hidden->child(0).activeSelf()) << "made at 21 left: hidden for its whole sweep";
    for (size_t i = 8; i < chains.size(); ++i) {
        ASSERT_TRUE(chains[i].obj);
        EXPECT_TRUE(chains[i].obj->child(0).activeSelf()) << "chain " << i;
    }
    for (size_t i = 0; i < 7; ++i)
        if (chains[i].obj) {
            EXPECT_FALSE(chains[i].obj->child(0).activeSelf()) << "chain " << i;
        }
}

// A chain kills a character that stands off its gaps as it passes (no chain is open at x -1),
// and passes over one in the middle column, which every chain leaves open.
class Boss07Pass : public Boss07, public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(Boss07Pass, TheFirstChainCrossingTheCharacter) {
    const auto [hop, dies] = GetParam();
    Open();
    timeline.RunUntil(tw, 15.0);
    LevelBot bot(tw);
    std::vector<std::string> problems;
    ASSERT_TRUE(bot.Play(levels::ParseSolutionLine(hop, problems))) << bot.error;
    // The first chain, made at 4.5 s, crosses z 0 at 26.7 s.
    timeline.RunUntil(tw, 26.3);
    EXPECT_FALSE(PlayerInteraction::instance->playerDied);
    timeline.RunUntil(tw, 27.3);
    EXPECT_EQ(PlayerInteraction::instance->playerDied, dies);
}

INSTANTIATE_TEST_SUITE_P(Columns, Boss07Pass,
                         ::testing::Values(std::pair<const char*, bool>{"", false},
                                           std::pair<const char*, bool>{"L", true}));

// The level's cubes fall where the hooks expect them: the first group alone is enough to come
// down to 37, and the second group, which rises there, and the rest of the first make up the 37.
TEST_F(Boss07, TheGroupsCubesMeetTheHookCounts) {
    LevelBoss07Script& boss = Open();
    auto cubes = [](const engine::Ref<engine::GameObject>& g) {
        return g ? g->getComponentsInChildren<ColoredCubeScript>(true).size() : 0u;
    };
    const size_t first = cubes(boss.localCubeHolder01), second = cubes(boss.localCubeHolder02);
    size_t board = 0;
    for (auto& root : tw.world().roots())
        if (root->name().rfind("Level035", 0) == 0 && root->name().find("Group") == std::string::npos)
            board += root->getComponentsInChildren<ColoredCubeScript>(true).size();
    EXPECT_EQ(first, 24u);
    EXPECT_EQ(second, 24u);
    const int total = gm().cubeNumberTillWin;
    EXPECT_EQ(static_cast<size_t>(total), board + first + second);
    EXPECT_GT(total, 37);
    EXPECT_GE(board + first, static_cast<size_t>(total - 37)) << "37 is reached before the second group rises";
    EXPECT_LE(second, 37u);
}

// A draw that repeats the chain before is drawn again; 0 to 4 map to the five templates.
TEST(Boss07Draws, ARepeatOfTheLastChainIsDrawnAgain) {
    struct Case {
        int previous;
        std::vector<int> draws;
        int pick;
        size_t used;
    };
    for (const Case& c :
         std::vector<Case>{{3, {3, 3, 0}, 0, 3}, {3, {4}, 4, 1}, {0, {0, 2}, 2, 2}, {4, {4, 4, 4, 3}, 3, 4}}) {
        size_t used = 0;
        EXPECT_EQ(LevelBoss07Script::NextChain(c.previous, [&] { return c.draws[used++]; }), c.pick);
        EXPECT_EQ(used, c.used);
    }
}

}  // namespace
