// A whole Pattern run played from the start page's Play button by a bot that taps and hops as a
// person does: more than two cycles of the 60 steps with the wrap, no stall, no death it did not
// cause, never more than two boards at once and no growth from cycle to cycle; then a wrong colour
// ends the run with the continue offer, and continuing starts again from the start board.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PatternBot.h"
#include "PatternTestScene.h"
#include "platform/core/Entity.h"
#include "platform/storage/Settings.h"

namespace {

using pattern_test::PatternBot;
using pattern_test::PatternScene;

// Sanitised builds run fewer boards: the whole cycle with its wrap, in a time fit for every run.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kBoards = 66;
#else
constexpr int kBoards = 126;
#endif

// Hops at 30 frames a second; the waits for a hand-over to land in frames of a tenth of a second.
constexpr float kPlayFrame = 1.0f / 30;
constexpr float kWaitFrame = 0.1f;

class PatternRun : public PatternScene {
protected:
    int mostBoards = 0;

    // A returning player: the intro has been seen and a name chosen, coins to continue with.
    void BeforeFirstFrame() override {
        tw.settings().setInt("BeginVideo", 1);
        tw.settings().setInt("PlayerNameCheck", 1);
        tw.settings().setString("PlayerName", "Bot");
        tw.settings().setInt("Coins", 100);
        tw.settings().setInt("PlayerSelect", 1);
    }

    PatternBot Bot() {
        return PatternBot(
            world(),
            [this](float dt) {
                world().runFrame(dt);
                mostBoards = std::max(mostBoards, BoardsAlive());
            },
            kPlayFrame, kWaitFrame);
    }

    static const char* JumpOf(int step) {
        return LevelEndlessGeneratorScript::StepOfSize((step - 1) % 20 + 1).jump.data();
    }
};

TEST_F(PatternRun, ABotPlaysPastTwoCyclesFromThePlayButtonLosesToAWrongColourAndContinues) {
    PatternBot bot = Bot();
    ASSERT_TRUE(bot.Press("playButton")) << bot.error;
    ASSERT_TRUE(bot.Press("patternPlayButton")) << bot.error;
    ASSERT_TRUE(gm->endlessGame);
    bot.Seconds(1.0);  // the start board's rows come up around the character

    size_t entitiesAtStep5 = 0;
    int boards = 0;
    for (; boards < kBoards; ++boards) {
        const int step = sequence->patternNumber;
        SCOPED_TRACE("board " + std::to_string(boards + 1) + ", step " + std::to_string(step));
        if (boards > 0) {
            ASSERT_TRUE(bot.WaitForLanding(JumpOf(step))) << bot.error;
        }
        // Step 5 comes round once a cycle, with the same board size in the same slot.
        if (step == 5 && boards > 60) {
            EXPECT_LE(engine::Entity::liveCount(), entitiesAtStep5 + 50) << "memory grows from cycle to cycle";
        } else if (step == 5) {
            entitiesAtStep5 = engine::Entity::liveCount();
        }
        ASSERT_TRUE(bot.ClearBoard()) << bot.error;
        ASSERT_FALSE(gm->HasRunEnded()) << "the run ended on its own";
    }
    EXPECT_GE(gm->localHighscore, kBoards) << "a point a board, more with the score pick-ups";
    EXPECT_LE(mostBoards, 2);
    EXPECT_GT(entitiesAtStep5, 0u);

    // A wrong colour on the next board ends the run; with coins in hand the continue is offered.
    const int step = sequence->patternNumber;
    ASSERT_TRUE(bot.WaitForLanding(JumpOf(step))) << bot.error;
    ASSERT_TRUE(bot.Press("startPatternButton")) << bot.error;
    bot.HopOntoWrongColour();
    EXPECT_TRUE(gm->HasRunEnded());
    bot.Seconds(0.5);
    ASSERT_NE(tw.find("continuePatternCoinsButton"), nullptr) << "the continue offer is shown";

    // Continuing reloads the scene and starts again from the start board with the score kept.
    const int score = gm->localHighscore;
    const engine::Ref<GameManager> before(gm);  // a new controller may take the old one's address
    ASSERT_TRUE(bot.Press("continuePatternCoinsButton")) << bot.error;
    bot.Seconds(2.0);
    GameManager* next = GameManager::instance.get();
    LevelEndlessGeneratorScript* again = LevelEndlessGeneratorScript::instance.get();
    ASSERT_TRUE(next && again && !before);
    EXPECT_TRUE(next->endlessGame);
    EXPECT_EQ(next->localHighscore, score);
    EXPECT_EQ(again->patternNumber, 1);
    ASSERT_TRUE(again->localPlayer);
    EXPECT_EQ(again->BoardInSlot(1)->name(), "pattern3_3_3First");
}

}  // namespace
