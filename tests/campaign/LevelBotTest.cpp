// Every shipped campaign level is won from the Play button by following the solution its file
// keeps, through the game's own input; and a new player's first run reaches the tutorial, wins
// it and goes on to level 1.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "CampaignScene.h"
#include "LevelBot.h"
#include "campaign/LevelLibrary.h"

using namespace campaign_test;

namespace {

// The numbered levels shipped under content/levels/ ("level001" ...).
std::vector<std::string> campaignLevels() {
    std::vector<std::string> out;
    for (const std::string& name : LevelLibrary::ShippedNames())
        if (std::regex_match(name, std::regex("level[0-9]{3}"))) out.push_back(name);
    return out;
}

class LevelWonByItsSolution : public CampaignScene, public ::testing::WithParamInterface<std::string> {};

TEST_P(LevelWonByItsSolution, FromThePlayButton) {
    const std::string name = GetParam();
    const int n = std::stoi(name.substr(5));
    std::vector<std::string> problems;
    const auto doc = LevelLibrary::ReadDocument(name, problems);
    ASSERT_TRUE(doc) << ::testing::PrintToString(problems);
    load([n](engine::Settings& s) { s.setInt("LevelUnlocked", n); });
    openLevel(n);
    ASSERT_TRUE(gm().levelGame);
    LevelBot bot(tw);
    bot.waitsAbsorbPace = !GameManager::BossTitleOf(n).empty();
    // A boss level has no start button: its boss starts the round after the intro.
    if (GameManager::BossTitleOf(n).empty())
        ASSERT_TRUE(bot.Tap("startLevelButton")) << bot.error;
    else
        ASSERT_TRUE(bot.WaitForRound(15)) << bot.error;
    ASSERT_TRUE(bot.Play(doc->solution)) << bot.error;
    ASSERT_TRUE(bot.WaitForWin()) << bot.error;
    EXPECT_GT(bot.swipes, 0);
    EXPECT_EQ(gm().cubeNumberTillWin, 0);
    EXPECT_EQ(stored("LevelUnlocked"), n + 1);
    EXPECT_GT(gm().totalTimeOfLevel - gm().levelTimer, 0) << "won within the time";
    // A person at 0.6 s a hop and a colour tap wins with at least a fifth of the time to spare:
    // waiting as the solution waits, or in a boss level until the boss's next move.
    const double person = gm().levelTimer + bot.personExtra;
    EXPECT_LE(person, 0.8 * gm().totalTimeOfLevel) << "a person needs " << person << " s of " << gm().totalTimeOfLevel;
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelWonByItsSolution, ::testing::ValuesIn(campaignLevels()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

class FirstRun : public ::testing::Test {
protected:
    testing_support::TestWorld tw;
    void TearDown() override { engine::Time::setTimeScale(1.0f); }
};

TEST_F(FirstRun, SignInTermsNamePlayTheIntroThenTheTutorialWonAndLevelOne) {
    scene::registerScenes(tw.world());
    tw.world().loadSceneNow(scene::kSignInScene);
    LevelBot bot(tw);
    ASSERT_TRUE(
        bot.Script("wait-active acceptAGBButton true 12\ntap acceptAGBButton\n"
                   "type chooseNameInputField Ada\ntap chooseNameButton\ntap playButton\n"
                   // The intro runs about 24 s and hands over to the tutorial.
                   "wait-active levelTutLetsGoButton true 30\nwait 0.3\n"
                   "expect-text tutWelcomeText \"Welcome\\nAda,\\nto Cubiloom!\"\n"
                   "expect-text currentLevelText \"Level 0\"\n"
                   "tap levelTutLetsGoButton\n"))
        << bot.error;
    EXPECT_EQ(tw.settings().getInt("BeginVideo"), 1);
    EXPECT_EQ(tw.settings().getInt("LevelSelect"), 0);
    std::vector<std::string> problems;
    const auto tutorial = LevelLibrary::ReadDocument("tutorialLevel", problems);
    ASSERT_TRUE(tutorial);
    ASSERT_TRUE(bot.Play(tutorial->solution)) << bot.error;
    ASSERT_TRUE(bot.WaitForWin()) << bot.error;
    EXPECT_FALSE(GameManager::instance->ratingGameHolder->activeInHierarchy()) << "no rating prompt for the tutorial";
    ASSERT_TRUE(
        bot.Script("tap nextLevelButton\nwait-active startLevelButton true 3\nwait 0.3\n"
                   "expect-text currentLevelText \"Level 1\"\nexpect-int LevelSelect 1\n"))
        << bot.error;
    EXPECT_EQ(tw.settings().getInt("LevelUnlocked"), 1);
}

}  // namespace
