/*
 * Sets the controller's round and multiplier timers close to their limits and steps frames to see
 * in which one they expire. A timer must exceed its total, not just reach it, and an expired round
 * sets the run-end latch that makes later GameOver and LevelGameOver calls do nothing but log. The
 * last test feeds the camera read-out from a fake camera placed in the static
 * GameManager::backCam.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "ControllerTestScene.h"
#include "platform/core/Time.h"
#include "platform/services/DeviceCamera.h"

using namespace controller_test;

namespace {

class RoundTimers : public ControllerScene {};

TEST_F(RoundTimers, PatternTimerEqualToItsTotalRunsOnAndEndsTheRunOnceWhenPast) {
    gm->endlessGame = true;
    gm->isGameStarted = true;
    gm->totalTimeOfPattern = 10.0f;
    gm->patternTimer = 0.5f;
    gm->isPatternRoundStarted = true;
    tw.step();
    // One frame on top of 0.5 s leaves about 9.48 of 10 s. The text drops the fraction, while the
    // slider shows the share left, about 0.948.
    EXPECT_EQ(text("timeLeftInPatternText"), "9") << "9.48 s left shows its whole part";
    EXPECT_NEAR(fill("timeLeftInPatternSlider"), 0.948f, 0.002f);

    // Frozen time: the timer sits exactly on its total.
    engine::Time::setTimeScale(0.0f);
    // At time scale 0 the steps add nothing, so the timer can be held exactly at 10 for three
    // frames.
    gm->patternTimer = 10.0f;
    tw.step(3);
    EXPECT_TRUE(gm->isPatternRoundStarted) << "a timer equal to its total does not end the round";
    EXPECT_FALSE(gm->HasRunEnded());
    EXPECT_EQ(gm->patternTimer, 10.0f) << "no time passes while paused";

    // With time running again, a single frame carries the timer past 10.
    engine::Time::setTimeScale(1.0f);
    tw.step();
    EXPECT_FALSE(gm->isPatternRoundStarted);
    EXPECT_TRUE(gm->HasRunEnded());
    // The time left is now slightly negative, but the text must show a plain 0.
    EXPECT_EQ(text("timeLeftInPatternText"), "0");

    // A wrong-colour landing after the time ran out finds the run over.
    gm->GameOver();
    EXPECT_TRUE(tw.logged("GameOver: the run has already ended"));
}

TEST_F(RoundTimers, LevelTimerRunsOutOnceAndBlocksALaterLevelEnd) {
    // A campaign level (a lost tutorial would reload the scene at once).
    tw.settings().setInt("LevelSelect", 1);
    gm->levelGame = true;
    gm->totalTimeOfLevel = 1.0f;
    gm->isLevelRoundStarted = true;
    tw.advance(0.5);
    // About half a second is left, so 0 on the display does not yet mean the round is over.
    EXPECT_EQ(text("timeLeftInLevelText"), "0");
    EXPECT_FALSE(gm->HasRunEnded());
    tw.advance(0.6);
    EXPECT_FALSE(gm->isLevelRoundStarted) << "the level clock stops when its time is up";
    EXPECT_TRUE(gm->HasRunEnded());
    // Remembered to show that another second adds nothing once the round has stopped.
    const float stoppedAt = gm->levelTimer;
    tw.advance(1.0);
    EXPECT_EQ(gm->levelTimer, stoppedAt);

    // Both ways of ending a run meet the same latch, whichever of them is called.
    gm->LevelGameOver();
    gm->GameOver();
    EXPECT_TRUE(tw.logged("LevelGameOver: the run has already ended"));
    EXPECT_TRUE(tw.logged("GameOver: the run has already ended"));
}

TEST_F(RoundTimers, RunEndLatchBelongsToOneSceneLoad) {
    gm->GameOver();
    ASSERT_TRUE(gm->HasRunEnded());
    tw.world().loadSceneNow(scene::kGameScene);
    ASSERT_NE(GameManager::instance.get(), nullptr);
    // Read through instance, because gm still points at the GameManager of the old load.
    EXPECT_FALSE(GameManager::instance->HasRunEnded()) << "a reload starts a new run";
}

TEST_F(RoundTimers, SnakeMultiplierEndsInTheFirstFrameBeyondItsStoredLength) {
    // The times below are worked out for a length of 4 s, so another stored value has to stop the
    // test here.
    ASSERT_EQ(tw.settings().getFloat("SnakeMultiplier"), 4.0f);
    gm->SnakeMultiplierActivation();
    ASSERT_TRUE(shown("snakeMultiplierUIImage"));
    tw.step();
    EXPECT_GT(fill("snakeMultiplierSlider"), 0.99f);
    tw.advance(2.0);
    // 2 of 4 s are used up, which leaves half the bar.
    EXPECT_NEAR(fill("snakeMultiplierSlider"), 0.5f, 0.01f);
    while (gm->multiplierTimer + engine::Time::deltaTime() <= 4.0f) tw.step();
    // The loop stopped at the last frame whose successor would pass 4 s, so the next single step
    // must end the multiplier.
    EXPECT_TRUE(gm->isSnakeMultplierActive) << "4 s added up is not yet more than 4 s";
    tw.step();
    EXPECT_FALSE(gm->isSnakeMultplierActive);
    EXPECT_EQ(gm->multiplierTimer, 0.0f);
    EXPECT_FALSE(shown("snakeMultiplierUIImage"));
}

TEST_F(RoundTimers, ABadStoredMultiplierLengthEndsTheMultiplierWithAnEmptyBar) {
    tw.settings().setFloat("SnakeMultiplier", 0.0f);
    gm->SnakeMultiplierActivation();
    tw.step();
    EXPECT_FALSE(gm->isSnakeMultplierActive);
    // Dividing by the zero length could give infinity or NaN, and this comparison fails on both.
    EXPECT_EQ(fill("snakeMultiplierSlider"), 0.0f);
}

// A camera image of one colour, delivering pictures once wider than 100 pixels.
struct OneColourCamera : engine::DeviceCamera {
    engine::Color colour;
    int w;
    OneColourCamera(engine::Color c, int width) : colour(c), w(width) {}
    bool start() override { return true; }
    void stop() override {}
    bool isPlaying() const override { return true; }
    // Widths of 320 and 321 both put the centre at x = 160, because w / 2 rounds down.
    int width() const override { return w; }
    int height() const override { return 80; }
    engine::Color pixel(int x, int y) const override {
        // Only the centre pixel has the colour, so reading another one shows.
        return x == w / 2 && y == 40 ? colour : engine::Color{0.5f, 0.5f, 0.5f, 1};
    }
    // Takes the return type from the base class, so it need not be spelled out; the expression
    // inside decltype is never run.
    decltype(std::declval<const engine::DeviceCamera&>().image()) image() const override { return nullptr; }
    void advanceFrame() override {}
};

TEST_F(RoundTimers, CameraReadOutShowsTheCentrePixel) {
    struct Case {
        engine::Color pixel;
        int width;
        const char* red;
        const char* green;
        const char* blue;
    };
    // A channel is shown as its value times 255, rounded, and a result of 0 as empty text: 0.5
    // gives 127.5 and so 128, 0.25 gives 63.75 and so 64, 0.001 gives 0.255 and so nothing. The
    // image keeps the raw colour, including the alpha of 0.4.
    const Case cases[] = {
        {{0, 0, 0, 1}, 321, "", "", ""},
        {{1, 1, 1, 1}, 321, "255", "255", "255"},
        {{0.5f, 0.001f, 0.25f, 0.4f}, 320, "128", "", "64"},
    };
    gm->backCamIsActive = true;
    // The order matters: the last row leaves 128 in the red text, which the check after the loop
    // relies on.
    for (const Case& c : cases) {
        GameManager::backCam = std::make_shared<OneColourCamera>(c.pixel, c.width);
        tw.step();
        EXPECT_EQ(text("cameraRedText"), c.red);
        EXPECT_EQ(text("cameraGreenText"), c.green);
        EXPECT_EQ(text("cameraBlueText"), c.blue);
        EXPECT_EQ(object("currentCamColorImage").getComponent<engine::Image>()->color(), c.pixel);
    }

    // Not yet delivering pictures: the read-out stays as it was.
    GameManager::backCam = std::make_shared<OneColourCamera>(engine::Color{1, 1, 1, 1}, 100);
    // A width of 100 is not yet wide enough. If the white pixel were read anyway, the text would
    // change to 255.
    tw.step();
    EXPECT_EQ(text("cameraRedText"), "128");
    // backCam is static and would outlive this test. The extra step runs a frame with the read-out
    // still active but no camera.
    GameManager::backCam.reset();
    tw.step();
}

}  // namespace
