// A tap where the pause button stood, once a level or a stage is won, pauses nothing, and
// whatever the end screen's buttons lead to runs at full speed; so does every reload of the scene
// from a stopped game, and a run lost in the frame of a pause.
#include <gtest/gtest.h>

#include <string>

#include "CampaignScene.h"
#include "LevelBot.h"
#include "campaign/LevelSolution.h"
#include "controller/ChallengeSeries.h"
#include "platform/ui/RectTransform.h"

using namespace campaign_test;

namespace {

class PauseAtRunEnd : public CampaignScene {
protected:
    engine::Vec2 centreOf(const std::string& name) {
        const engine::ScreenRect r = engine::RectTransform::placementOf(object(name)).screenBounds();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // The character's place after a hop forwards from the round's start.
    void expectAHopMoves() {
        ASSERT_TRUE(gm().playerInformation);
        const engine::Vec3 from = gm().playerInformation->transform().position();
        tw.pressKey(engine::Key::W);
        tw.advance(0.6, 120);
        const engine::Vec3 to = gm().playerInformation->transform().position();
        EXPECT_GT(std::fabs(to.z - from.z) + std::fabs(to.x - from.x), 0.5f) << "the character hops";
    }
};

TEST_F(PauseAtRunEnd, AfterAWinThePauseIsGoneAndNextOrMenuPlayOn) {
    const challenge_series::LevelTier& noFail = challenge_series::LevelTiers()[0];
    const struct {
        bool stage;
        const char* next;  // empty: the screen's Menu button
    } kCases[] = {
        {false, "nextLevelButton"},
        {false, ""},
        {true, "nextEasyNoFailChallengeButton"},
        {true, ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.stage ? "stage" : "level") + " " + (*c.next ? c.next : "Menu"));
        load([&](engine::Settings& s) {
            s.setInt("LevelUnlocked", 5);
            s.setInt(std::string(noFail.counter->name), 1);
        });
        if (c.stage)
            play("tap playButton\ntap challengeButton\ntap easyNoFailChallengeButton\ntap startLevelButton\n");
        else
            play("tap playButton\ntap levelButton\ntap levelButton002\ntap startLevelButton\n");
        const engine::Vec2 pause = centreOf("pauseLevelButton");
        gm().cubeNumberTillWin = 0;
        gm().CheckIfLevelDone();
        tw.step();
        ASSERT_TRUE(shown(c.stage ? "challengeWinHolder" : "levelWinHolder"));

        tw.tap(pause);
        EXPECT_FALSE(shown("pauseAllGamesHolder")) << "no pause panel under the end screen";
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);

        if (*c.next) {
            tap(c.next);
            tw.advance(2.0, 240);
            EXPECT_FALSE(shown("loadNextLevelHolder")) << "'Get ready!' goes";
            ASSERT_TRUE(gm().levelGame) << "the next one is loaded";
            tap("startLevelButton");
        } else {
            tap(c.stage ? "backToMenuFromChallengeWinButton" : "backToMenuFromLevelWinButton");
            tw.advance(0.5, 60);
            ASSERT_TRUE(shown("playButton")) << "the start page";
            play("tap playButton\ntap levelButton\ntap levelButton003\ntap startLevelButton\n");
        }
        expectAHopMoves();
    }
}

// A tap on pause in the very frame the run is lost (the pause is taken before the frame's play
// runs) leaves no stopped game under the death overlay: the lose screen and its reload still come.
TEST_F(PauseAtRunEnd, APauseInTheFrameOfALossLeavesTheLossToRunOn) {
    const challenge_series::LevelTier& noFail = challenge_series::LevelTiers()[0];
    const struct {
        const char* what;
        const char* open;
        const char* pause;
        const char* loseScreen;
        bool pattern;
    } kCases[] = {
        {"level", "tap playButton\ntap levelButton\ntap levelButton002\ntap startLevelButton\n", "pauseLevelButton",
         "levelLoseHolder", false},
        {"stage", "tap playButton\ntap challengeButton\ntap easyNoFailChallengeButton\ntap startLevelButton\n",
         "pauseLevelButton", "challengeLoseHolder", false},
        {"Pattern", "tap playButton\ntap patternPlayButton\ntap startPatternButton\n", "pausePatternButton",
         "patternLoseHolder", true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        load([&](engine::Settings& s) {
            s.setInt("LevelUnlocked", 5);
            s.setInt(std::string(noFail.counter->name), 1);
            s.setInt("Coins", 1000);  // Pattern offers a paid continue, with its own wait
        });
        play(c.open);
        tw.advance(1.0, 120);
        const engine::Ref<GameManager> lost(&gm());
        const engine::Vec2 pause = centreOf(c.pause);
        // The finger goes down; in the frame it lifts the clock runs out.
        tw.world().input().touchBegan(0, pause);
        tw.step();
        if (c.pattern)
            gm().patternTimer = gm().totalTimeOfPattern - 0.001f;
        else
            gm().levelTimer = gm().totalTimeOfLevel - 0.001f;
        tw.world().input().touchEnded(0, pause);
        tw.step();
        ASSERT_TRUE(shown("deathImage")) << "the run is lost in that frame";

        EXPECT_FALSE(shown("pauseAllGamesHolder")) << "no pause panel under the death overlay";
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        tw.advance(2.5, 400);
        EXPECT_TRUE(shown(c.loseScreen)) << "the lose screen comes";
        tw.advance(12.0, 1500);
        EXPECT_FALSE(lost.alive()) << "the lost run's scene is reloaded";
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    }
}

// The last cube filled in the frame of a pause still wins the level.
TEST_F(PauseAtRunEnd, APauseInTheFrameOfTheLastFillLeavesTheWin) {
    // Level 2 up to its last hop, which fills its last cube.
    auto upToTheLastHop = [&] {
        load([](engine::Settings& s) { s.setInt("LevelUnlocked", 5); });
        openLevel(2);
        LevelBot bot(tw);
        std::vector<std::string> problems;
        ASSERT_TRUE(bot.Tap("startLevelButton")) << bot.error;
        ASSERT_TRUE(bot.Play(levels::ParseSolutionLine("blue R3 F3 L L yellow L F F L3 B B red B R3", problems)))
            << bot.error;
        ASSERT_EQ(gm().cubeNumberTillWin, 1);
    };
    // Where the last fill falls: so many frames after the hop's key.
    upToTheLastHop();
    tw.world().input().keyDown(engine::Key::S);
    int fillFrame = 0;
    for (; fillFrame < 120 && gm().cubeNumberTillWin != 0; ++fillFrame) {
        tw.step();
        if (fillFrame == 0) tw.world().input().keyUp(engine::Key::S);
    }
    ASSERT_EQ(gm().cubeNumberTillWin, 0);
    ASSERT_GT(fillFrame, 1);

    // Again, with the pause tapped in that frame.
    upToTheLastHop();
    const engine::Vec2 pause = centreOf("pauseLevelButton");
    tw.world().input().touchBegan(0, pause);
    tw.world().input().keyDown(engine::Key::S);
    for (int f = 1; f < fillFrame; ++f) {
        tw.step();
        if (f == 1) tw.world().input().keyUp(engine::Key::S);
    }
    ASSERT_NE(gm().cubeNumberTillWin, 0) << "not filled before the pause";
    tw.world().input().touchEnded(0, pause);
    tw.step();
    ASSERT_EQ(gm().cubeNumberTillWin, 0) << "filled in the frame of the pause";
    tw.advance(1.0, 240);
    EXPECT_TRUE(shown("levelWinHolder")) << "the level is won";
    EXPECT_FALSE(shown("pauseAllGamesHolder"));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(PauseAtRunEnd, EveryReloadFromAPausedGameStartsAtFullSpeed) {
    for (const char* reload :
         {"NewScene", "WinLevelNewScene", "NextLevelButton_isClicked", "RestartLevelButton_isClicked",
          "BackToMenuFromLevelWinButton_isClicked", "BackToMenuFromChallengeWinButton_isClicked",
          "BackToMenuFromPauseButton_isClicked"}) {
        SCOPED_TRACE(reload);
        load([](engine::Settings& s) { s.setInt("LevelUnlocked", 5); });
        play("tap playButton\ntap levelButton\ntap levelButton002\ntap startLevelButton\ntap pauseLevelButton\n");
        ASSERT_EQ(engine::Time::timeScale(), 0.0f);
        const double before = engine::Time::time();
        ASSERT_TRUE(gm().call(reload));
        tw.step(30);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_GT(engine::Time::time() - before, 0.4) << "the new load's clock runs";
    }
}

}  // namespace
