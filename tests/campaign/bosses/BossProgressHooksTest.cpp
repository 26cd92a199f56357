// The level decider's boss progress hooks, with stand-in rows on level 1: a row acts on the fill
// that leaves its count, a row of any count on every fill that does not win, the winning fill
// and other levels' rows never, and in a challenge stage no row at all.
#include <gtest/gtest.h>

#include "../CampaignScene.h"
#include "../LevelBot.h"
#include "campaign/BossProgressHooks.h"
#include "campaign/LevelLibrary.h"

using namespace campaign_test;

namespace {

// The fixture opens level 1 with four counting rows in place. Each row raises its own counter, so
// a test can tell which rows were consulted and how often.
class BossProgressHooks : public CampaignScene {
protected:
    int atThirteen = 0, atZero = 0, anyCount = 0, otherLevel = 0;
    // Starts at -1, which no fill can leave, so a 13 here proves that the row ran and that the
    // count had already been lowered when it did.
    int countSeenAtThirteen = -1;
    boss_hooks::Table table;

    void SetUp() override {
        CampaignScene::SetUp();
        table = {
            {2, boss_hooks::kAnyCount, "another level", [this](GameManager&) { ++otherLevel; }},
            {1, 13, "thirteen left",
             [this](GameManager& g) {
                 ++atThirteen;
                 countSeenAtThirteen = g.cubeNumberTillWin;
             }},
            {1, 0, "none left", [this](GameManager&) { ++atZero; }},
            {1, boss_hooks::kAnyCount, "any count", [this](GameManager&) { ++anyCount; }},
        };
        load([](engine::Settings& s) { s.setInt("LevelUnlocked", 1); });
        openLevel(1);
        // The manager is handed only the table's address, so the table is a member that outlives
        // every fill of the test.
        gm().bossProgressHooks = &table;
    }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. An unreadable
    // document gives an empty list.
    std::vector<levels::SolutionStep> solution() {
        std::vector<std::string> problems;
        auto doc = LevelLibrary::ReadDocument("level001", problems);
        EXPECT_TRUE(doc) << ::testing::PrintToString(problems);
        return doc ? doc->solution : std::vector<levels::SolutionStep>{};
    }
};

TEST_F(BossProgressHooks, ARowActsOnTheFillThatLeavesItsCountAndNoneOnTheWin) {
    const auto steps = solution();
    ASSERT_GE(steps.size(), 2u);
    LevelBot bot(tw);
    ASSERT_TRUE(bot.Tap("startLevelButton")) << bot.error;
    // "red F": the first fill leaves 13 of 14.
    ASSERT_TRUE(bot.Play({steps[0], steps[1]})) << bot.error;
    EXPECT_EQ(gm().cubeNumberTillWin, 13);
    EXPECT_EQ(atThirteen, 1);
    EXPECT_EQ(countSeenAtThirteen, 13);
    EXPECT_EQ(anyCount, 1);
    ASSERT_TRUE(bot.Play({steps.begin() + 2, steps.end()})) << bot.error;
    ASSERT_TRUE(bot.WaitForWin()) << bot.error;
    EXPECT_EQ(atThirteen, 1);
    EXPECT_EQ(atZero, 0) << "the winning fill consults no row";
    // Level 1 has 14 cubes, so the fills leave 13, 12 and so on down to 0. The one leaving 0 wins,
    // which makes 13 calls for the any-count row and none for the row at 0.
    EXPECT_EQ(anyCount, 13) << "every fill but the winning one";
    EXPECT_EQ(otherLevel, 0);
}

TEST_F(BossProgressHooks, AChallengeStageConsultsNoRowWhateverLevelTheStoreNames) {
    ASSERT_EQ(stored("LevelSelect"), 1);
    // Level 1 is already open and the store still names it, so the rows would match by level and
    // only this flag can keep them quiet.
    gm().easyNoFailGame = true;
    const auto steps = solution();
    LevelBot bot(tw);
    ASSERT_TRUE(bot.Tap("startLevelButton")) << bot.error;
    ASSERT_TRUE(bot.Play({steps[0], steps[1]})) << bot.error;
    EXPECT_EQ(gm().cubeNumberTillWin, 13);
    // Both counters only ever rise from 0, so a sum of 0 means neither row ran.
    EXPECT_EQ(atThirteen + anyCount, 0);
}

TEST_F(BossProgressHooks, OnlyTheRowsOfTheLevelWithTheCountOrAnyCountActInTheirOrder) {
    std::vector<std::string> acted;
    // The name is copied into the action because the row outlives this call, while the shared list
    // is held by reference.
    auto row = [&acted](int level, int count, std::string name) {
        return boss_hooks::Row{level, count, "", [&acted, name](GameManager&) { acted.push_back(name); }};
    };
    const boss_hooks::Table rows = {row(30, 88, "a"), row(30, 72, "b"), row(35, 88, "c"),
                                    row(30, boss_hooks::kAnyCount, "d"), row(30, 88, "e")};
    struct Case {
        int level, count;
        std::vector<std::string> acted;
    };
    // For level 30 with 88 left, rows a and e match the count and d takes any count, so a, d, e
    // act in table order and Dispatch returns 3. Level 35 with 20 left has a row for the level but
    // not for the count, so it returns 0.
    for (const Case& c : std::vector<Case>{{30, 88, {"a", "d", "e"}},
                                           {30, 72, {"b", "d"}},
                                           {30, 56, {"d"}},
                                           {35, 88, {"c"}},
                                           {35, 20, {}},
                                           {5, 88, {}}}) {
        acted.clear();
        EXPECT_EQ(boss_hooks::Dispatch(gm(), rows, c.level, c.count), static_cast<int>(c.acted.size()));
        EXPECT_EQ(acted, c.acted) << "level " << c.level << ", " << c.count << " left";
    }
}

}  // namespace
