// A campaign level's win and loss on the shipped scene: the unlock and the news, the rating
// prompt, the reloads, the lose screen with its skip offer and price, the tutorial's restart, and
// a round that is decided once.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "CampaignScene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerLevelMovement.h"

using namespace campaign_test;

namespace {

// A test here sets up a round with startRound, decides it with win() or LevelGameOver(), then
// advances the world's clock to see the delayed results. Stored settings outlive the scene reloads
// within one test, so several rounds can follow each other.
class LevelEnd : public CampaignScene {
protected:
    // Level n's round as the level start leaves it, with the round running; levels without a
    // file of their own are played on level 1's board (the deciders read only "LevelSelect").
    void startRound(int n, int unlocked, int coins = 350) {
        load([&](engine::Settings& s) {
            // Numbers 0 to 4 open their own board, others fall back to 1: for 12, level 1 is
            // opened and "LevelSelect" becomes 12 only afterwards.
            s.setInt("LevelSelect", n >= 0 && n <= 4 ? n : 1);
            s.setInt("LevelUnlocked", unlocked);
            s.setInt("Coins", coins);
            // Cleared so that a handover left by an earlier round in the same test cannot start a
            // level after the next reload.
            s.setInt("LoadNextLevel", 0);
            s.setInt("ShowLevelSelect", 0);
        });
        gm().LevelButton_isClickedStuff();
        // A failed ASSERT leaves only this helper; the calling test would carry on with its own
        // checks.
        ASSERT_TRUE(gm().levelGame);
        tw.settings().setInt("LevelSelect", n);
        gm().StartLevelButton_isClicked();
        tw.step();
    }
    // Decides the round without playing the board: the counter is put to 0 and the controller is
    // asked directly.
    void win() {
        gm().cubeNumberTillWin = 0;
        gm().CheckIfLevelDone();
    }
    // A handle as well: a new controller may take the old one's address.
    const GameManager* before_ = nullptr;
    engine::Ref<GameManager> beforeHandle_;
    // Needs remember() first: with before_ still null, any live controller would count as a
    // reload.
    bool reloaded() { return GameManager::instance.get() != before_ || !beforeHandle_; }
    // Call it after startRound and before the action under test, so that only a reload caused by
    // that action is seen.
    void remember() {
        before_ = GameManager::instance.get();
        beforeHandle_ = GameManager::instance.get();
    }
};

// Winning 7 with 7 open opens 8, while winning 3 with 8 open leaves 8. Level 10 brings the news
// only on the win that opens 11, not on a replay. Level 50 opens 51 but offers no next button, and
// INT_MAX must stay as it is because adding one would overflow.
TEST_F(LevelEnd, AWinOfTheHighestOpenLevelOpensTheNextAndABossLevelTheNews) {
    const struct {
        int level, unlocked;
        int unlockedAfter, newStuff;
        bool rating, next;
    } kCases[] = {
        {7, 7, 8, 0, true, true},
        {3, 8, 8, 0, true, true},
        {10, 10, 11, 1, true, true},
        {10, 11, 11, 0, true, true},
        {50, 50, 51, 1, true, false},
        {0, 1, 1, 0, false, true},
        {INT_MAX, INT_MAX, INT_MAX, 0, true, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.level);
        startRound(c.level, c.unlocked);
        win();
        EXPECT_TRUE(shown("levelWinHolder"));
        EXPECT_FALSE(gm().isLevelRoundStarted) << "the clock stops";
        EXPECT_EQ(stored("LevelUnlocked"), c.unlockedAfter);
        EXPECT_EQ(stored("NewStuffUnlocked"), c.newStuff);
        EXPECT_EQ(shown("ratingGameHolder"), c.rating);
        EXPECT_EQ(shown("nextLevelButton"), c.next);
        EXPECT_EQ(text("congratulationsText"), "Congratulations,\nAda!\nYou won!");
        EXPECT_TRUE(shown("confettiParticleSystem"));
        // startRound does not write this key, so the 1 from the first win of level 10 would still
        // be there for the replay row, which expects 0.
        tw.settings().setInt("NewStuffUnlocked", 0);
    }
}

TEST_F(LevelEnd, TheWinStillsTheCharacterAndReloadsTenSecondsLater) {
    startRound(1, 1);
    // This reference is good only until the scene reloads, so the character is checked before the
    // clock is advanced.
    engine::GameObject& character = *gm().playerInformation.get();
    win();
    EXPECT_FALSE(character.getComponent<engine::BoxCollider>()->enabled());
    EXPECT_TRUE(character.getComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_FALSE(character.getComponent<engine::Rigidbody>()->useGravity());
    EXPECT_FALSE(character.getComponent<PlayerLevelMovement>()->enabled());
    remember();
    // 9.9 s and then 0.2 s bracket the 10 s delay: nothing yet at 9.9, reloaded by 10.1.
    tw.advance(9.9);
    EXPECT_FALSE(reloaded());
    tw.advance(0.2);
    EXPECT_TRUE(reloaded());
    EXPECT_TRUE(shown("playButton")) << "onto the start page";
}

TEST_F(LevelEnd, TheRatingPromptComesUntilItIsFollowedAndPaysOnce) {
    startRound(2, 2, 350);
    win();
    ASSERT_TRUE(shown("ratingGameHolder"));
    remember();
    tap("ratingGameButton");
    EXPECT_EQ(stored("RatingGame"), 1);
    // The prompt pays 100 coins: 350 + 100 = 450.
    EXPECT_EQ(stored("Coins"), 450);
    tw.step();
    EXPECT_TRUE(reloaded());
    // Coins go back to 350 here, but "RatingGame" keeps its 1, and that is what holds the prompt
    // back after the second win.
    startRound(2, 3);
    win();
    EXPECT_FALSE(shown("ratingGameHolder"));
}

TEST_F(LevelEnd, NextLevelHandsOverTheLevelAfterThisOne) {
    startRound(0, 1);
    win();
    tap("nextLevelButton");
    tw.step();
    EXPECT_EQ(stored("LevelUnlocked"), 1) << "the tutorial unlocks nothing";
    // The reload comes with the step above; the handed-over level opens by itself a little later,
    // within these 1.2 s.
    tw.advance(1.2);
    EXPECT_EQ(stored("LevelSelect"), 1);
    EXPECT_TRUE(gm().levelGame);
    EXPECT_EQ(text("currentLevelText"), "Level 1");
}

// The price is 100 plus the level number, so 102 for level 2 and 112 for level 12. With 20 open,
// level 12 is already passed and no skip is offered. The blanks at the end of the price text are
// part of the comparison.
TEST_F(LevelEnd, ALossShowsTheLoseScreenTwoSecondsLaterWithTheSkipOfferOnTheHighestOpenLevel) {
    const struct {
        int level, unlocked;
        bool skip;
        const char* price;
    } kCases[] = {
        {2, 2, true, "Skip Level!\n- 102        "}, {12, 12, true, "Skip Level!\n- 112        "}, {12, 20, false, ""}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.level);
        startRound(c.level, c.unlocked);
        gm().LevelGameOver();
        EXPECT_TRUE(shown("deathImage"));
        EXPECT_FALSE(gm().isLevelRoundStarted);
        EXPECT_FALSE(gm().playerInformation->getComponent<PlayerLevelMovement>()->enabled());
        tw.advance(1.9);
        EXPECT_FALSE(shown("levelLoseHolder"));
        tw.advance(0.2);
        EXPECT_TRUE(shown("levelLoseHolder"));
        EXPECT_EQ(shown("skipLevelButton"), c.skip);
        if (c.skip) EXPECT_EQ(text("skipLevelText"), c.price);
        remember();
        // Counted from the loss: 1.9 + 0.2 + 7.7 = 9.8 s without a reload, then 10.1 s with one.
        tw.advance(7.7);
        EXPECT_FALSE(reloaded());
        tw.advance(0.3);
        EXPECT_TRUE(reloaded()) << "10 s after the loss";
    }
}

TEST_F(LevelEnd, ASkipPaysAndOpensTheNextLevelOrShakesWithTooFewCoins) {
    // 111 coins are one short of the 112 that level 12 costs.
    startRound(12, 12, 111);
    gm().LevelGameOver();
    tw.advance(2.1);
    engine::GameObject& skip = object("skipLevelButton");
    // A copy, not a reference, so it keeps the resting place while the button moves.
    const engine::Vec3 rest = skip.transform().localPosition();
    tap("skipLevelButton");
    tw.advance(0.3);
    EXPECT_FALSE(engine::approx(skip.transform().localPosition(), rest, 0.01f)) << "it shakes";
    tw.advance(1.0);
    EXPECT_TRUE(engine::approx(skip.transform().localPosition(), rest, 0.01f));
    EXPECT_EQ(stored("Coins"), 111);
    EXPECT_EQ(stored("LevelUnlocked"), 12);
    EXPECT_EQ(stored("LoadNextLevel"), 0);

    // Only 3.4 s have passed since the loss, so the same lose screen is still up and the button
    // can be tapped again, now with exactly the price in hand.
    tw.settings().setInt("Coins", 112);
    remember();
    tap("skipLevelButton");
    tw.step();
    EXPECT_TRUE(reloaded());
    EXPECT_EQ(stored("Coins"), 0);
    EXPECT_EQ(stored("LevelUnlocked"), 13);
    EXPECT_EQ(stored("NewStuffUnlocked"), 0);
    EXPECT_EQ(stored("LevelSelect"), 13) << "handed over at the start of the new load";
}

// Level 15 costs 115 and level 50 costs 150. Skipping 50 still stores 51 as unlocked, but the
// reload ends in the level list instead of a round.
TEST_F(LevelEnd, SkippingABossLevelBringsTheNewsAndSkippingTheLastOpensTheList) {
    startRound(15, 15, 1000);
    gm().LevelGameOver();
    tw.advance(2.1);
    tap("skipLevelButton");
    EXPECT_EQ(stored("NewStuffUnlocked"), 1);
    EXPECT_EQ(stored("LevelUnlocked"), 16);
    EXPECT_EQ(stored("Coins"), 1000 - 115);

    startRound(50, 50, 1000);
    gm().LevelGameOver();
    tw.advance(2.1);
    tap("skipLevelButton");
    EXPECT_EQ(stored("LevelUnlocked"), 51);
    EXPECT_EQ(stored("Coins"), 1000 - 150);
    tw.step();
    EXPECT_EQ(stored("LoadNextLevel"), 0) << "no level 51 is started";
    tw.advance(1.5);
    EXPECT_TRUE(shown("levelButtonScrollView"));
    EXPECT_FALSE(gm().isGameStarted);
    EXPECT_FLOAT_EQ(gm().levelButtonsScrollbar->value(), 0.0f);
}

TEST_F(LevelEnd, StoredValuesAtTheEdgesOfTheIntRangeNeitherOverflowNorPay) {
    // A skip priced beyond any balance shakes; a next level after the largest stays the largest.
    startRound(INT_MAX, INT_MAX, INT_MAX);
    gm().LevelGameOver();
    tw.advance(2.1);
    // The sum is 2147483747, which an int cannot hold, so it is compared as int64_t. Even a full
    // balance of INT_MAX is 100 coins short.
    EXPECT_EQ(GameManager::SkipPriceOf(INT_MAX), int64_t{INT_MAX} + 100);
    tap("skipLevelButton");
    EXPECT_EQ(stored("Coins"), INT_MAX);
    EXPECT_EQ(stored("LevelUnlocked"), INT_MAX);
    tap("restartLevelButton");
    EXPECT_EQ(stored("LevelSelectForNextLevel"), INT_MAX);
    tw.step();
    // The restart has reloaded the scene in between, so the level number is put back before the
    // next level is asked for.
    tw.settings().setInt("LevelSelect", INT_MAX);
    gm().NextLevelButton_isClicked();
    EXPECT_EQ(stored("LevelSelectForNextLevel"), INT_MAX);
    tw.step();
    // 50 below the limit, so the rating's 100 coins would overflow; the balance has to stop at
    // INT_MAX.
    startRound(1, 1, INT_MAX - 50);
    win();
    tap("ratingGameButton");
    EXPECT_EQ(stored("Coins"), INT_MAX);
}

TEST_F(LevelEnd, RestartHandsTheSameLevelOverFreshFromItsTemplate) {
    startRound(2, 2);
    // A value the fresh level does not have: finding 21 after the restart shows that the count was
    // set anew and not carried over.
    gm().cubeNumberTillWin = 3;
    gm().LevelGameOver();
    tw.advance(2.1);
    tap("restartLevelButton");
    EXPECT_EQ(stored("LoadNextLevel"), 1);
    EXPECT_EQ(stored("LevelSelectForNextLevel"), 2);
    tw.advance(1.2);
    EXPECT_TRUE(gm().levelGame);
    EXPECT_EQ(gm().cubeNumberTillWin, 21);
    EXPECT_FLOAT_EQ(gm().totalTimeOfLevel, 70);
    EXPECT_EQ(text("currentLevelText"), "Level 2");
}

TEST_F(LevelEnd, BothBackButtonsReloadOntoTheStartPage) {
    for (const char* back : {"backToMenuFromLevelWinButton", "backToMenuFromLevelLoseButton"}) {
        SCOPED_TRACE(back);
        startRound(1, 1);
        // The button's name picks the ending. The losing branch waits 2.1 s because its button
        // sits on the lose screen, still well before the automatic reload at 10 s.
        if (std::string(back).find("Win") != std::string::npos) {
            win();
        } else {
            gm().LevelGameOver();
            tw.advance(2.1);
        }
        remember();
        tap(back);
        tw.step();
        EXPECT_TRUE(reloaded());
        EXPECT_EQ(stored("LoadNextLevel"), 0);
        EXPECT_TRUE(shown("playButton"));
    }
}

TEST_F(LevelEnd, ALostTutorialStartsAgainAtOnceButALostChallengeIsNoTutorial) {
    startRound(0, 1);
    remember();
    gm().LevelGameOver();
    EXPECT_FALSE(shown("deathImage")) << "no lose screen";
    EXPECT_EQ(stored("LoadNextLevel"), 1);
    EXPECT_EQ(stored("LevelSelectForNextLevel"), 0);
    tw.step();
    EXPECT_TRUE(reloaded());

    // A level-type challenge stage lost while "LevelSelect" still names the tutorial.
    startRound(0, 1);
    // Set after startRound, so the round differs from the lost tutorial above only by this flag.
    // The single step below is all the tutorial needed to reload.
    gm().easyNoFailGame = true;
    remember();
    gm().LevelGameOver();
    tw.step();
    EXPECT_FALSE(reloaded());
    EXPECT_EQ(stored("LoadNextLevel"), 0);
    EXPECT_TRUE(shown("deathImage"));
    tw.advance(2.1);
    EXPECT_FALSE(shown("levelLoseHolder")) << "the challenge's own screens, not the level's";
}

TEST_F(LevelEnd, ARoundIsDecidedOnce) {
    // Time out: one loss, one lose screen, one reload.
    startRound(2, 2);
    // With the timer at 0 and a limit of 0.5 s, advancing 0.6 s lets the clock itself lose the
    // round.
    gm().totalTimeOfLevel = 0.5f;
    gm().levelTimer = 0;
    tw.advance(0.6);
    EXPECT_TRUE(shown("deathImage"));
    EXPECT_TRUE(gm().isInvoking("ActiveLoseHolder"));
    tw.advance(0.5);
    // Checked before the direct call below, which does log this line; afterwards the check could
    // no longer tell whether the clock had asked again.
    EXPECT_FALSE(tw.logged("LevelGameOver: the run has already ended")) << "the stopped clock asks no more";
    gm().LevelGameOver();
    EXPECT_TRUE(tw.logged("LevelGameOver: the run has already ended"));
    win();
    EXPECT_FALSE(shown("levelWinHolder")) << "a last fill after the loss wins nothing";
    EXPECT_EQ(stored("LevelUnlocked"), 2);

    // Won, then the time runs out or the character dies in the same frame.
    startRound(2, 2);
    win();
    gm().LevelGameOver();
    EXPECT_FALSE(shown("deathImage"));
    // No lose screen is pending either, so none can appear over the win two seconds later.
    EXPECT_FALSE(gm().isInvoking("ActiveLoseHolder"));
    EXPECT_EQ(stored("LevelUnlocked"), 3);
    // A further fill below 0 changes nothing.
    gm().cubeNumberTillWin = -1;
    // The count is now -1, and asking again must not unlock level 4.
    gm().CheckIfLevelDone();
    EXPECT_EQ(stored("LevelUnlocked"), 3);
}

}  // namespace
