/*
 * Checks the power-ups: where their icons go, how long they last, and what the clock, score
 * pointer and coins change. Activations and pick-ups are called directly on the controller, with
 * the mode flags set by hand where the effect depends on the mode. Strengths and durations come
 * from stored settings, so some tests first assert the default they calculate with. Active icons
 * share one row and move up when one before them ends.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "ControllerTestScene.h"
#include "platform/ui/RectTransform.h"

using namespace controller_test;

namespace {

class PowerUps : public ControllerScene {
protected:
    // Also checks on each read that the icon has stayed on the row, so placing may change x only.
    float iconX(const std::string& icon) {
        engine::Vec3 p = object(icon).getComponent<engine::RectTransform>()->anchoredPosition3D();
        EXPECT_EQ(p.y, 490.0f) << icon;
        EXPECT_EQ(p.z, 0.0f) << icon;
        return p.x;
    }
};

TEST_F(PowerUps, IconsTakeTheNextFreePlacesAfterThePaintbrush) {
    struct Case {
        bool paintbrush, patternMultiplier, magnet;
        float multiplierX, magnetX;  // 0: not checked
    };
    // Places lie 170 apart, at -370, -200 and -30. With paintbrush, multiplier and magnet all
    // active, the paintbrush holds -370, the multiplier takes -200 and the magnet -30; without the
    // paintbrush the others each move up by one.
    const Case cases[] = {
        {false, false, true, 0, -370}, {true, false, true, 0, -200}, {false, true, true, -370, -200},
        {true, true, true, -200, -30}, {true, true, false, -200, 0},
    };
    // All cases run in one scene, so an inactive icon may still be where an earlier case put it;
    // that is why such positions are left unchecked.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.paintbrush << c.patternMultiplier << c.magnet);
        gm->isPaintbrushActiavted = c.paintbrush;
        gm->isPatternMultiplierActive = c.patternMultiplier;
        gm->isMagnetActivated = c.magnet;
        gm->CheckForPowerUpUIPositions();
        if (c.multiplierX != 0) {
            EXPECT_EQ(iconX("patternMultiplierUIImage"), c.multiplierX);
        }
        if (c.magnetX != 0) {
            EXPECT_EQ(iconX("magnetUIImage"), c.magnetX);
        }
        EXPECT_EQ(iconX("paintbrushUIImage"), -370.0f) << "the paintbrush icon is never moved";
    }
}

TEST_F(PowerUps, SnakeMultiplierIsPlacedBeforeThePatternMultiplier) {
    gm->PatternMultiplierActivation();
    const float patternX = iconX("patternMultiplierUIImage");
    gm->MagnetActivation();
    gm->SnakeMultiplierActivation();
    // With both multipliers active only the Snake one gets a place, and it counts once: the magnet
    // follows at -200, not at -30.
    EXPECT_EQ(iconX("snakeMultiplierUIImage"), -370.0f);
    EXPECT_EQ(iconX("magnetUIImage"), -200.0f);
    EXPECT_EQ(iconX("patternMultiplierUIImage"), patternX) << "the multiplier not chosen is not moved";
}

TEST_F(PowerUps, PaintbrushLastsItsStoredCubesAndTheIconsCloseUpWhenItEnds) {
    // The fractions below rest on this default of 5 cubes.
    ASSERT_EQ(tw.settings().getInt("Paintbrush"), 5);
    gm->PatternMultiplierActivation();
    gm->MagnetActivation();
    gm->PaintbrushActivation();
    EXPECT_TRUE(shown("paintbrushUIImage"));
    EXPECT_EQ(fill("paintbrushSlider"), 1.0f);
    EXPECT_EQ(iconX("patternMultiplierUIImage"), -200.0f);
    // Four of the five cubes bring the bar to 4/5, 3/5, 2/5 and 1/5 with the paintbrush still on;
    // the fifth, after the loop, ends it.
    for (int left = 4; left >= 1; --left) {
        gm->PaintbrushSubtractAndCheck();
        EXPECT_FLOAT_EQ(fill("paintbrushSlider"), left / 5.0f);
        EXPECT_TRUE(gm->isPaintbrushActiavted);
    }
    gm->PaintbrushSubtractAndCheck();
    EXPECT_FALSE(gm->isPaintbrushActiavted);
    EXPECT_FALSE(shown("paintbrushUIImage"));
    // Both icons move up one place without another activation: the multiplier from -200 to -370,
    // the magnet from -30 to -200.
    EXPECT_EQ(iconX("patternMultiplierUIImage"), -370.0f);
    EXPECT_EQ(iconX("magnetUIImage"), -200.0f);
}

TEST_F(PowerUps, ASecondPickUpStartsOverAtTheFullStoredCount) {
    tw.settings().setInt("Magnet", 4);
    gm->endlessGame = gm->isGameStarted = true;
    gm->MagnetActivation();
    // No cubes were ever set, so each call counts as a cleared board and takes one round: 4, 3, 2.
    gm->CheckIfEndlessLevelDone();
    gm->CheckIfEndlessLevelDone();
    ASSERT_EQ(gm->localMagnetRound, 2);
    gm->MagnetActivation();
    // Refilled to the stored 4, not added to the 2 that were left.
    EXPECT_EQ(gm->localMagnetRound, 4);
    EXPECT_EQ(fill("magnetSlider"), 1.0f);
}

TEST_F(PowerUps, ClockGivesTimeBackInPatternAndInLevelsWithoutClamping) {
    ASSERT_EQ(tw.settings().getInt("ClockTime"), 5);
    gm->endlessGame = true;
    gm->totalTimeOfPattern = 20.0f;
    gm->patternTimer = 2.0f;
    gm->ClockPowerUpPickUp();
    // The timers count time used, so giving time back subtracts: 2 - 5 = -3, and the time left is
    // 20 + 3 = 23. The bar would be 23/20 but stays at full.
    EXPECT_EQ(gm->patternTimer, -3.0f);
    EXPECT_EQ(text("timeLeftInPatternText"), "23") << "more than the board's budget";
    EXPECT_EQ(fill("timeLeftInPatternSlider"), 1.0f);

    gm->endlessGame = false;
    gm->levelGame = true;
    gm->totalTimeOfLevel = 60.0f;
    gm->levelTimer = 30.5f;
    gm->ClockPowerUpPickUp();
    EXPECT_EQ(gm->levelTimer, 25.5f);
    // 30.5 - 5 = 25.5 used leaves 34.5 of 60 s. The text drops the fraction and shows 34, while
    // the bar uses the exact 34.5.
    EXPECT_EQ(text("timeLeftInLevelText"), "34");
    EXPECT_FLOAT_EQ(fill("timeLeftInLevelSlider"), 34.5f / 60.0f);

    gm->levelGame = false;
    gm->ClockPowerUpPickUp();
    EXPECT_EQ(gm->levelTimer, 25.5f) << "in other modes the clock does nothing";
    EXPECT_EQ(gm->patternTimer, -3.0f);
}

TEST_F(PowerUps, ScorePointerAddsFiveToTheRunningModesScore) {
    gm->SnakePlayButton_isClicked();
    gm->SnakeMultiplierActivation();
    gm->IncreasePowerUpPointerHighscore();
    EXPECT_EQ(gm->localHighscore, 5) << "never doubled";
    EXPECT_EQ(text("snakeHighscoreBig"), "5");
    // The Snake flag is still set, so this also shows that the Pattern label is written when both
    // are on. The score itself is shared and goes from 5 to 10.
    gm->endlessGame = true;
    gm->IncreasePowerUpPointerHighscore();
    EXPECT_EQ(text("patternHighscoreBig"), "10");
}

TEST_F(PowerUps, CoinsAddOneAndSaturateAtTheLargestCount) {
    gm->IncreaseCoins();
    // The stored count starts at 350, so one coin makes 351.
    EXPECT_EQ(tw.settings().getInt("Coins"), 351);
    EXPECT_EQ(text("coinText"), "351");
    tw.settings().setInt("Coins", std::numeric_limits<int>::max());
    gm->IncreaseCoins();
    // One more than the largest int would overflow, so the count has to stay where it is.
    EXPECT_EQ(tw.settings().getInt("Coins"), std::numeric_limits<int>::max());
}

TEST_F(PowerUps, CoinsFlyOnlyWhileTheMagnetRunsOnARunningBoard) {
    gm->MagnetActivation();
    // An active magnet alone is not enough; the round must have started as well.
    EXPECT_FALSE(gm->CoinMovesTowardsPlayer()) << "between boards";
    gm->isPatternRoundStarted = true;
    EXPECT_TRUE(gm->CoinMovesTowardsPlayer());
}

}  // namespace
