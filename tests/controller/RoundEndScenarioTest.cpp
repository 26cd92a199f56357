// Whole runs that end through each branch of GameOver, on small stand-in boards: in place of the
// Pattern sequence, the Snake path and the Swapped board, stand-ins place a few coloured cells and
// apply the landing rule as the character's interaction does (a hop onto a cell of the colour held
// fills it, any other colour loses the run, and so does a fall).
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "controller/GameManager.h"
#include "controller/PatternSequenceLink.h"
#include "controller/PlayerInteractionLink.h"
#include "controller/PlayerMovementLink.h"
#include "controller/SnakeBuilderLink.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Time.h"
#include "platform/services/AdvertisingConfig.h"
#include "platform/ui/RectTransform.h"
#include "scene/Scenes.h"
#include "support/TestWorld.h"

namespace {

enum Colour { Red = 1, Green = 2, Blue = 3 };

struct Hops : engine::Behaviour<Hops, PlayerMovementLink> {};

// The character: the colour it holds, and the landing and fall rules.
struct Character : engine::Behaviour<Character, PlayerInteractionLink> {
    int colour = 0;
    bool playerDied = false;
    int filled = 0;

    void RedButton_isClicked() override { colour = Red; }
    void GreenButton_isClicked() override { colour = Green; }
    void BlueButton_isClicked() override { colour = Blue; }
    void OrangeButton_isClicked() override {}
    void PinkButton_isClicked() override {}
    void YellowButton_isClicked() override {}
    void TourquoisButton_isClicked() override {}
    void VioletButton_isClicked() override {}

    // A hop onto the next cell; false when the character cannot hop.
    bool hopOnto(int cell) {
        Hops* hops = gameObject().getComponent<Hops>();
        if (!hops->enabled() || !GameManager::instance->isGameStarted || playerDied) return false;
        GameManager& gm = *GameManager::instance.get();
        if (cell != colour) {
            playerDied = true;
            gm.GameOver();
            return true;
        }
        ++filled;
        if (gm.endlessGame) {
            gm.cubeNumberTillWin -= 1;
            gm.CheckIfEndlessLevelDone();
        } else if (gm.snakeGame) {
            gm.IncreaseSnakeHighscore();
        }
        return true;
    }
    void fall() {
        playerDied = true;
        GameManager::instance->GameOver();
    }
};

// Pattern boards of a few cells each, with 5 s for each board.
struct StandInSequence : engine::Behaviour<StandInSequence, PatternSequenceLink> {
    std::vector<std::vector<int>> boards;  // in the order they are placed
    size_t placed = 0;
    int patternNumber = 0;
    void GenerateLevel() override {
        GameManager& gm = *GameManager::instance.get();
        if (patternNumber == 0) gm.GetPlayerInformation();
        const std::vector<int>& board = boards.at(placed++);
        gm.totalTimeOfPattern = 5.0f + gm.totalTimeOfPattern - gm.patternTimer;
        gm.PrepareNextPatternRound();
        for (int c : board)
            (c == Red ? gm.isRedButtonActive : c == Green ? gm.isGreenButtonActive : gm.isBlueButtonActive) = true;
        gm.SetPatternButtonsToGrey();
        gm.cubeNumberTillWin += static_cast<int>(board.size());
        if (patternNumber == 0) patternNumber = 1;
    }
    void CreateNextEndlessLevel() override { GenerateLevel(); }
    void SwitchPlayerMovementOff() override {
        GameManager::instance->playerInformation->getComponent<Hops>()->setEnabled(false);
    }
    int PatternNumber() const override { return patternNumber; }
    void SetPatternNumber(int n) override { patternNumber = n; }
};

struct StandInSnake : engine::Behaviour<StandInSnake, SnakeBuilderLink> {
    void GenerateStart() override {
        GameManager& gm = *GameManager::instance.get();
        gm.SetSzenarioButtons(1);  // red, green, blue
        gm.GetPlayerInformation();
    }
};

class RoundEndScenario : public ::testing::Test {
protected:
    testing_support::TestWorld tw;
    GameManager* gm = nullptr;
    engine::Ref<GameManager> thisLoad;
    Character* character = nullptr;
    StandInSequence* sequence = nullptr;

    // Loads the game scene with the stand-ins, under the settings given so far.
    void startGame(bool adsOn) {
        tw.settings().setInt(engine::AdvertisingConfig::kDisabledKey, adsOn ? 0 : 1);
        scene::registerScenes(tw.world());
        tw.loadScene(scene::kGameScene);
        // The game scene carries the real Pattern sequence; the stand-in takes its place.
        while (auto* real = tw.world().findComponent<PatternSequenceLink>(true)) tw.world().destroyImmediate(*real);
        while (auto* real = tw.world().findComponent<SnakeBuilderLink>(true)) tw.world().destroyImmediate(*real);
        engine::GameObject& builders = tw.world().createObject("stand-in builders");
        sequence = &builders.addComponent<StandInSequence>();
        builders.addComponent<StandInSnake>();
        engine::GameObject& player = tw.world().createObject("character");
        player.setTag("Player");
        character = &player.addComponent<Character>();
        player.addComponent<Hops>();
        // A player who has chosen a name: no terms screen over the play.
        tw.settings().setInt("PlayerNameCheck", 1);
        tw.step();
        gm = GameManager::instance.get();
        thisLoad = engine::Ref<GameManager>(gm);
    }
    Hops& hops() { return *character->gameObject().getComponent<Hops>(); }
    bool reloaded() const { return !thisLoad.alive(); }
    int stored(const char* key) { return tw.settings().getInt(key); }
    engine::GameObject& object(const std::string& name) {
        for (const auto& r : tw.world().roots())
            if (engine::GameObject* g = find(*r, name)) return *g;
        throw std::runtime_error("no object " + name);
    }
    static engine::GameObject* find(engine::GameObject& g, const std::string& name) {
        if (g.name() == name) return &g;
        for (int i = 0; i < g.childCount(); ++i)
            if (engine::GameObject* f = find(g.child(i), name)) return f;
        return nullptr;
    }
    bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
    std::string text(const std::string& name) { return object(name).getComponent<engine::Text>()->text(); }
    // A finger tap in the middle of the control, wherever it is on screen.
    void tapOn(const std::string& name) {
        const engine::ScreenRect r = object(name).getComponent<engine::RectTransform>()->screenRect();
        tw.tap({r.x + r.width / 2, r.y + r.height / 2});
    }
};

TEST_F(RoundEndScenario, PatternRunLostOnItsSecondBoardIsDeclinedAndItsNewBestCelebrated) {
    tw.settings().setInt("PatternHighscore", 0);
    startGame(false);
    sequence->boards = {{Red, Red}, {Red, Blue}};

    gm->PatternPlayButton_isClicked();
    gm->StartPatternButton_isClicked();
    gm->RedButton_isClicked();
    ASSERT_TRUE(character->hopOnto(Red));
    ASSERT_TRUE(character->hopOnto(Red));
    EXPECT_EQ(gm->localHighscore, 1) << "the first board is cleared";
    tw.advance(0.5);  // the next board comes 0.35 s later
    gm->StartPatternButton_isClicked();
    ASSERT_TRUE(character->hopOnto(Red));
    ASSERT_TRUE(character->hopOnto(Blue));  // still holding red

    ASSERT_TRUE(shown("patternLoseHolder"));
    EXPECT_TRUE(shown("continuePatternCoinsButton")) << "350 coins from the first run";
    EXPECT_FALSE(shown("continuePatternVideoButton")) << "no ads in this run";
    EXPECT_TRUE(shown("deathImage"));
    EXPECT_FALSE(character->hopOnto(Blue)) << "the character is stopped";

    tw.advance(1.0);
    tapOn("backToMenuFromPatternLoseButton");  // the lose screen takes taps over the overlay
    EXPECT_EQ(stored("PatternHighscore"), 1);
    EXPECT_FALSE(shown("patternLoseHolder"));
    EXPECT_FALSE(shown("deathImage"));
    tw.advance(1.5);
    EXPECT_TRUE(shown("newHighscoreHolder"));
    EXPECT_EQ(text("scoreText"), "1");
    tw.advance(6.5);
    EXPECT_TRUE(reloaded());
    EXPECT_EQ(stored("ContinuePattern"), 0);
}

TEST_F(RoundEndScenario, PatternBoardThatRunsOutOfTimeWithNothingToOfferGoesStraightToTheBest) {
    tw.settings().setInt("FirstAppOpen", 1);
    tw.settings().setInt("Coins", 39);
    tw.settings().setInt("PatternHighscore", 0);
    startGame(false);
    sequence->boards = {{Green}, {Green, Green, Green}};

    gm->PatternPlayButton_isClicked();
    gm->StartPatternButton_isClicked();
    gm->GreenButton_isClicked();
    ASSERT_TRUE(character->hopOnto(Green));
    tw.advance(0.5);
    gm->StartPatternButton_isClicked();
    ASSERT_TRUE(character->hopOnto(Green));
    // The board has its own 5 s and what was left of the first board's 5 s; the celebration
    // follows 1.4 s after the time runs out.
    tw.advance(11.6);

    EXPECT_TRUE(gm->HasRunEnded());
    EXPECT_FALSE(shown("patternLoseHolder"));
    EXPECT_FALSE(shown("deathImage"));
    EXPECT_FALSE(character->hopOnto(Green)) << "a lost run without an offer is not played on";
    EXPECT_EQ(stored("PatternHighscore"), 1);
    EXPECT_TRUE(shown("newHighscoreHolder"));
}

TEST_F(RoundEndScenario, SnakeRunEndedByAFallIsContinuedForCoins) {
    tw.settings().setInt("FirstAppOpen", 1);
    tw.settings().setInt("Coins", 100);
    tw.settings().setInt("SnakeHighscore", 5);
    startGame(true);
    tw.advanceReal(2.0);  // the ads come in

    gm->SnakePlayButton_isClicked();
    gm->RedButton_isClicked();
    ASSERT_TRUE(character->hopOnto(Red));
    gm->GreenButton_isClicked();
    ASSERT_TRUE(character->hopOnto(Green));
    ASSERT_TRUE(character->hopOnto(Green));
    character->fall();

    ASSERT_TRUE(shown("snakeLoseHolder"));
    EXPECT_TRUE(shown("continueSnakeCoinsButton"));
    EXPECT_TRUE(shown("continueSnakeVideoButton"));
    EXPECT_FALSE(hops().enabled());
    tapOn("continueSnakeCoinsButton");
    EXPECT_TRUE(reloaded());
    EXPECT_EQ(stored("Coins"), 60);
    EXPECT_EQ(stored("ContinueSnake"), 1);
    EXPECT_EQ(stored("SaveContinueScore"), 3);
    EXPECT_EQ(stored("SnakeHighscore"), 5);
}

TEST_F(RoundEndScenario, SwappedRunLostOnAWrongColourShowsTheMiddleRestartAndReloads) {
    tw.settings().setInt("FirstAppOpen", 1);
    tw.settings().setInt("PatternHighscore", 7);
    tw.settings().setInt("SnakeHighscore", 9);
    startGame(true);
    // As the middle tier's start leaves it.
    gm->isGameStarted = true;
    gm->swappedGame = true;
    gm->middleSwappedGame = true;
    gm->GetPlayerInformation();
    gm->BlueButton_isClicked();
    ASSERT_TRUE(character->hopOnto(Blue));
    ASSERT_TRUE(character->hopOnto(Red));

    EXPECT_TRUE(shown("challengeLoseHolder"));
    EXPECT_TRUE(shown("restartMiddleSwappedChallengeButton"));
    EXPECT_FALSE(shown("restartEasySwappedChallengeButton"));
    EXPECT_FALSE(shown("patternLoseHolder"));
    EXPECT_FALSE(shown("snakeLoseHolder"));
    EXPECT_TRUE(shown("deathImage"));
    EXPECT_FALSE(hops().enabled());
    tw.advance(10.1);
    EXPECT_TRUE(reloaded());
    EXPECT_EQ(stored("PatternHighscore"), 7);
    EXPECT_EQ(stored("SnakeHighscore"), 9);
    EXPECT_EQ(stored("SwappedChallenge"), 0);
}

}  // namespace
