/*
 * Covers starting a Pattern or Snake run from the mode menu, and what clearing boards or filling
 * cubes does to the score and the power-ups. A start hands over to the board builder first and
 * sets the mode flag afterwards, which the fakes witness. Clearing is driven by setting
 * cubeNumberTillWin to 0 and calling CheckIfEndlessLevelDone, as the fake sequence places no
 * cubes. The same call scores the board, uses up a round of each running power-up and schedules
 * the next board.
 */
#include <gtest/gtest.h>

#include <string>

#include "ControllerTestScene.h"

using namespace controller_test;

namespace {

// Scene object names of everything a mode start must hide. A control added to the menu belongs
// here too, or its hiding goes unchecked.
const char* const kModeMenu[] = {
    "patternPlayButton",    "snakePlayButton",      "levelButton",           "challengeButton",
    "paintButton",          "paint10_10PlayButton", "paint20_20PlayButton",  "paint30_30PlayButton",
    "paint40_40PlayButton", "paintX_XPlayButton",   "characterEditorButton", "backFromPlayMode",
    "paintCBNButton",
};

class ModeStart : public ControllerScene {
protected:
    // Switches the whole menu on first, since a check that something got hidden proves nothing if
    // it was hidden already.
    void showModeMenu() {
        for (const char* b : kModeMenu) object(b).setActive(true);
        object("patternHighscore").setActive(true);
        object("snakeHighscore").setActive(true);
    }
    void expectModeMenuHidden() {
        // Looks at each button's own flag; a hidden parent would make the visible state false even
        // if the button had been left on.
        for (const char* b : kModeMenu) EXPECT_FALSE(shownSelf(b)) << b;
    }
    // A Pattern run on its board, with `cubes` cubes left to fill.
    void onPatternBoard(int cubes) {
        gm->PatternPlayButton_isClicked();
        // Set after the start because the fake sequence neither counts cubes nor begins the round.
        gm->cubeNumberTillWin = cubes;
        gm->isPatternRoundStarted = true;
    }
};

TEST_F(ModeStart, PatternPlayHandsOverToTheSequenceThenShowsThePatternScreen) {
    showModeMenu();
    // A score other than 0 shows that the start keeps it and writes it to the big label.
    gm->localHighscore = 7;  // a continued run
    gm->PatternPlayButton_isClicked();
    EXPECT_TRUE(gm->isGameStarted);
    expectModeMenuHidden();
    EXPECT_EQ(sequence->generated, 1);
    EXPECT_FALSE(sequence->endlessGameWhenGenerating) << "the mode flag is set after the board is placed";
    EXPECT_TRUE(gm->endlessGame);
    EXPECT_TRUE(camera->pattern);
    EXPECT_FALSE(shownSelf("patternHighscore"));
    EXPECT_FALSE(shownSelf("snakeHighscore"));
    EXPECT_TRUE(shown("patternHighscoreBig"));
    EXPECT_EQ(text("patternHighscoreBig"), "7");
    EXPECT_TRUE(shown("patternEndlessHolder"));
}

TEST_F(ModeStart, SnakePlayHandsOverToTheBuilderThenShowsTheSnakeScreen) {
    showModeMenu();
    gm->SnakePlayButton_isClicked();
    EXPECT_TRUE(gm->isGameStarted);
    expectModeMenuHidden();
    EXPECT_EQ(snake->started, 1);
    EXPECT_FALSE(snake->snakeGameWhenStarting);
    EXPECT_TRUE(gm->snakeGame);
    EXPECT_TRUE(camera->snake);
    EXPECT_FALSE(shownSelf("patternHighscore"));
    EXPECT_TRUE(shown("snakeHighscoreBig"));
    EXPECT_EQ(text("snakeHighscoreBig"), "0");
    EXPECT_TRUE(shown("pauseSnakeButton"));
}

TEST_F(ModeStart, WithoutABoardBuilderTheStartLogsAndStops) {
    // Destroys the object that all three fakes share, so the Snake builder goes with it and the
    // second half of the test finds none either. The fixture's sequence, snake and camera pointers
    // must not be used from here on.
    tw.world().destroyImmediate(sequence->gameObject());
    gm->PatternPlayButton_isClicked();
    EXPECT_TRUE(tw.logged("PatternPlayButton_isClicked: the scene has no LevelEndlessGeneratorScript"));
    // The mode flag stays off: a start without a builder stops before the mode is entered.
    EXPECT_FALSE(gm->endlessGame);
    gm->SnakePlayButton_isClicked();
    EXPECT_TRUE(tw.logged("SnakePlayButton_isClicked: the scene has no LevelSnakeGeneratorScript"));
    EXPECT_FALSE(gm->snakeGame);
}

TEST_F(ModeStart, ABoardIsClearedOnlyAtZeroCubesWhileAModeRuns) {
    // Two near misses, each lacking one condition: first a running mode with 2 cubes left, then 0
    // cubes with no mode running. Neither may score or end the round.
    onPatternBoard(2);
    gm->CheckIfEndlessLevelDone();
    gm->isGameStarted = false;
    gm->cubeNumberTillWin = 0;
    gm->CheckIfEndlessLevelDone();
    EXPECT_EQ(sequence->patternNumber, 0);
    EXPECT_EQ(gm->localHighscore, 0);
    EXPECT_TRUE(gm->isPatternRoundStarted);
}

TEST_F(ModeStart, AClearedBoardScoresStopsAndAsksForTheNextBoardAfter035Seconds) {
    onPatternBoard(0);
    const double clearedAt = engine::Time::time();
    gm->CheckIfEndlessLevelDone();
    EXPECT_EQ(sequence->patternNumber, 1);
    EXPECT_EQ(sequence->movementOff, 1);
    EXPECT_FALSE(gm->isPatternRoundStarted);
    EXPECT_EQ(gm->localHighscore, 1);
    EXPECT_EQ(text("patternHighscoreBig"), "1");
    // After 0.3 s nothing has been asked for; after 0.4 s exactly one request has.
    tw.advance(0.3);
    EXPECT_TRUE(sequence->nextBoardAt.empty());
    tw.advance(0.1);
    ASSERT_EQ(sequence->nextBoardAt.size(), 1u);
    // A wait can only end on a frame, so the measured delay may differ from 0.35 s by up to a
    // sixtieth of a second.
    EXPECT_NEAR(sequence->nextBoardAt[0] - clearedAt, 0.35, 1.0 / 60);
}

TEST_F(ModeStart, PatternMultiplierDoublesEachBoardItCoversAndItsBarCountsDown) {
    tw.settings().setInt("PatternMultiplier", 3);
    onPatternBoard(0);
    gm->PatternMultiplierActivation();
    EXPECT_EQ(fill("patternMultiplierSlider"), 1.0f);
    // Bar values after the first and second of three boards; the third board ends the multiplier
    // and is checked after the loop.
    const float bars[] = {2.0f / 3.0f, 1.0f / 3.0f};
    for (float expected : bars) {
        gm->cubeNumberTillWin = 0;
        gm->CheckIfEndlessLevelDone();
        EXPECT_FLOAT_EQ(fill("patternMultiplierSlider"), expected);
        EXPECT_TRUE(shown("patternMultiplierUIImage"));
    }
    // The cube count is still 0, as no board is really placed, so this call clears the third board
    // and the one further down clears a fourth.
    gm->CheckIfEndlessLevelDone();
    EXPECT_FALSE(gm->isPatternMultiplierActive);
    EXPECT_FALSE(shown("patternMultiplierUIImage"));
    // The third board still counts double although it ends the multiplier: 2 + 2 + 2 = 6. The
    // fourth adds a plain 1, giving 7.
    EXPECT_EQ(gm->localHighscore, 6) << "three boards at 2 points each, not 3";
    gm->CheckIfEndlessLevelDone();
    EXPECT_EQ(gm->localHighscore, 7);
}

TEST_F(ModeStart, MagnetOfOneBoardEndsWithTheBoardItWasPickedUpOn) {
    onPatternBoard(0);
    gm->MagnetActivation();
    gm->CheckIfEndlessLevelDone();
    EXPECT_FALSE(gm->isMagnetActivated);
    EXPECT_FALSE(shown("magnetUIImage"));
    EXPECT_EQ(fill("magnetSlider"), 0.0f);
    // The magnet has no effect on the score, so the board is worth a plain 1.
    EXPECT_EQ(gm->localHighscore, 1);
}

// The first cube adds 1 and the second, under the multiplier, adds 2, which makes 3.
TEST_F(ModeStart, SnakeCubesScoreOneOrTwoUnderTheMultiplier) {
    gm->SnakePlayButton_isClicked();
    gm->IncreaseSnakeHighscore();
    gm->SnakeMultiplierActivation();
    gm->IncreaseSnakeHighscore();
    EXPECT_EQ(gm->localHighscore, 3);
    EXPECT_EQ(text("snakeHighscoreBig"), "3");
}

}  // namespace
