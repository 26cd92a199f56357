/*
 * Checks pausing, the countdown back into play, and leaving for the menu from the pause screen.
 * Pausing sets the time scale to 0; resuming sets it to 0.01 while the countdown runs on real
 * time, then returns it to 1. Tests therefore move the clock with advanceReal, and compare the
 * pattern timer to see how much game time went by.
 */
#include <gtest/gtest.h>

#include <string>

#include "ControllerTestScene.h"
#include "platform/core/Time.h"

using namespace controller_test;

namespace {

class Pause : public ControllerScene {
protected:
    // Which countdown figure is on screen: "3", "2", "1" or "".
    std::string figure() {
        std::string out;
        // Collects every figure that is visible, so two shown at once would give \"32\" and fail
        // the comparison.
        for (const char* f : {"3", "2", "1"})
            if (shown(std::string("pause") + f + "Image")) out += f;
        return out;
    }
};

TEST_F(Pause, PauseFreezesTheGameAndTheCountdownRunsInRealTime) {
    gm->isGameStarted = true;
    gm->endlessGame = true;
    gm->totalTimeOfPattern = 100.0f;
    gm->isPatternRoundStarted = true;
    // One frame with the round running, so that the timer is already in use when the pause stops
    // it.
    tw.step();

    gm->PauseButton_isClicked();
    EXPECT_TRUE(shown("pauseAllGamesHolder"));
    EXPECT_FALSE(gm->isGameStarted);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    const float frozenAt = gm->patternTimer;
    tw.advanceReal(2.0);
    EXPECT_EQ(gm->patternTimer, frozenAt) << "no timer advances while paused";

    gm->PlayAgainButton_isClicked();
    EXPECT_EQ(engine::Time::timeScale(), 0.01f);
    EXPECT_EQ(figure(), "3");
    // The figures change at 1.5, 2.5 and 3.5 s of real time; look a little either side of each.
    const struct {
        // Measured from the press that resumes the game, not from the previous row.
        double realTime;
        const char* figure;
    } timeline[] = {{1.45, "3"}, {1.55, "2"}, {2.45, "2"}, {2.55, "1"}, {3.45, "1"}};
    double elapsed = 0;
    for (const auto& at : timeline) {
        // The table holds absolute times, so only the difference is advanced; from 1.45 to 1.55
        // that is 0.1 s.
        tw.advanceReal(at.realTime - elapsed);
        elapsed = at.realTime;
        EXPECT_EQ(figure(), at.figure) << "at " << at.realTime << " s";
        EXPECT_FALSE(gm->isGameStarted) << "no input during the countdown";
        EXPECT_TRUE(shown("pauseAllGamesHolder"));
    }
    // 3.45 s of real time at a scale of 0.01 gives 0.0345 s of game time.
    EXPECT_NEAR(gm->patternTimer - frozenAt, 0.0345f, 0.001f) << "a hundredth of the real time passed";
    // Brings the total to 3.55 s, just past the last change at 3.5 s.
    tw.advanceReal(0.1);
    EXPECT_EQ(figure(), "");
    EXPECT_FALSE(shown("pauseAllGamesHolder"));
    EXPECT_TRUE(gm->isGameStarted);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(Pause, BackToTheMenuRestoresTheTimeScaleAndReloadsWithoutStoringTheScore) {
    tw.settings().setInt("PatternHighscore", 3);
    gm->endlessGame = gm->isGameStarted = true;
    // Higher than the stored 3, so if leaving stored the score, the check on PatternHighscore
    // would show it.
    gm->localHighscore = 9;
    gm->PauseButton_isClicked();
    const engine::Ref<GameManager> paused(gm);  // a new controller may take the old one's address
    gm->BackToMenuFromPauseButton_isClicked();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "set back before the reload";
    // The reload takes effect with this frame; before it the old controller is still the one in
    // the scene.
    tw.step();
    ASSERT_NE(GameManager::instance.get(), nullptr);
    EXPECT_FALSE(paused) << "the scene was reloaded";
    EXPECT_FALSE(shown("pauseAllGamesHolder"));
    EXPECT_EQ(tw.settings().getInt("PatternHighscore"), 3);
    EXPECT_EQ(tw.settings().getInt("ContinuePattern"), 0) << "no hand-over: a plain start";
}

}  // namespace
