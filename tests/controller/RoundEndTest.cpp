/*
 * Drives GameManager::GameOver through lost runs and checks what the player sees, what lands in
 * the settings store and when the scene reloads. A test prepares coins, ads, sign-in and the old
 * best first, because the loss itself decides between an offer, a new-best celebration and a
 * reload. It then calls GameOver, usually through lose(), and moves simulated time to just before
 * and just after each expected delay. A Mode record carries the flag, object names and keys of
 * Pattern or Snake, so one test body serves both. A reload is recognised by the death of the
 * GameManager that suffered the loss.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "ControllerTestScene.h"
#include "controller/GoogleAdmobScript.h"
#include "platform/services/Advertising.h"
#include "platform/services/GameServices.h"
#include "platform/ui/Button.h"

using namespace controller_test;

namespace {

// What tells a lost Pattern run from a lost Snake run.
struct Mode {
    const char* name;
    // Pointer to member, so lose() can switch on the right mode without branching.
    bool GameManager::*flag;
    const char* loseHolder;
    const char* coinsButton;
    const char* videoButton;
    const char* backButton;
    const char* highscoreKey;
    // Set to 1 by a paid or video continue, next to the shared SaveContinueScore.
    const char* continueKey;
    const char* board;  // leaderboard title
    // The other mode's board, read to prove that a post did not land there as well.
    const char* otherBoard;
};

// Tests pass these records by address and compare with &kPattern to tell the modes apart, so a
// copy would not be recognised as Pattern.
const Mode kPattern{"Pattern",
                    &GameManager::endlessGame,
                    "patternLoseHolder",
                    "continuePatternCoinsButton",
                    "continuePatternVideoButton",
                    "backToMenuFromPatternLoseButton",
                    "PatternHighscore",
                    "ContinuePattern",
                    "Pattern",
                    "Snake"};
const Mode kSnake{"Snake",
                  &GameManager::snakeGame,
                  "snakeLoseHolder",
                  "continueSnakeCoinsButton",
                  "continueSnakeVideoButton",
                  "backToMenuFromSnakeLoseButton",
                  "SnakeHighscore",
                  "ContinueSnake",
                  "Snake",
                  "Pattern"};

const char* const kPosted = "Posted new score to leaderboard.\nCheck out your rank!";
// Compared character by character with the label, including the space after the line break.
const char* const kNotPosted = "Couldn't upload to Leaderboard,\n due to not signing in.";

class RoundEnd : public ControllerScene {
protected:
    // Stays bound to the GameManager of the load under test. GameManager::instance moves on to the
    // new one after a reload and could not show that a reload happened.
    engine::Ref<GameManager> thisLoad;
    SoundManagerScript* sound = nullptr;

    void SetUp() override {
        // The base must run first, since it provides gm and movement used below.
        ControllerScene::SetUp();
        thisLoad = engine::Ref<GameManager>(gm);
        sound = SoundManagerScript::instance.get();
        // A fatal failure in SetUp keeps the test body from running, so no test dereferences a
        // null sound.
        ASSERT_NE(sound, nullptr);
        // Without this, the later checks that movement is disabled could pass without GameOver
        // doing anything.
        movement->setEnabled(true);  // the character is in play
    }
    // A fresh load of the game scene (the stand-ins go with the old one).
    void reloadNow() {
        // Every pointer into the old scene is stale after this call. gm, thisLoad and sound are
        // fetched again below, but movement is not, so a test must leave it alone from here on.
        tw.world().loadSceneNow(scene::kGameScene);
        gm = GameManager::instance.get();
        thisLoad = engine::Ref<GameManager>(gm);
        sound = SoundManagerScript::instance.get();
    }

    engine::Advertising& provider() { return engine::Advertising::of(tw.world()); }
    GoogleAdmobScript& adService() { return *GoogleAdmobScript::instance.get(); }
    // The ads requested when the scene woke finish loading.
    void adsLoad() { tw.advanceReal(2.0); }
    // Shows a loaded ad and skips it, so that kind is no longer loaded.
    void useUp(engine::AdKind kind) {
        ASSERT_TRUE(provider().show(kind));
        // A skip is expected to be accepted only once skipAfterSeconds has passed, so 0.1 s is
        // added to be clearly beyond it.
        tw.advanceReal(provider().config().skipAfterSeconds + 0.1);
        ASSERT_TRUE(provider().skip());
        tw.step();
    }
    // Has to come before the loss, because the post is attempted when the new best is found. Tests
    // without this call get the refused post.
    void signIn() {
        engine::GameServices& gs = engine::GameServices::of(tw.world());
        gs.configure();
        gs.activate();
        gs.authenticate({});
    }
    std::vector<engine::ScoreEntry> posted(const char* title) {
        engine::GameServices& gs = engine::GameServices::of(tw.world());
        for (const auto& b : gs.leaderboards())
            if (b.title == title) return gs.bestScores(b.id);
        // A misspelt title must fail here. An empty list alone would satisfy the tests that expect
        // no post.
        ADD_FAILURE() << "no board " << title;
        return {};
    }

    // Puts the controller into a running game of the given mode and ends it at once. A reload that
    // follows takes effect in a later frame, so gm and sound may still be read until the next
    // step.
    void lose(const Mode& m, int score) {
        gm->*m.flag = true;
        gm->isGameStarted = true;
        // GameOver takes the run's score from here, so it must be set before the call.
        gm->localHighscore = score;
        gm->GameOver();
    }
    void press(const std::string& button) {
        // ASSERT leaves only this helper. The failure is recorded, but the calling test goes on
        // with its next line.
        ASSERT_TRUE(object(button).getComponent<engine::Button>()->press()) << button << " takes no taps";
    }
    // After reloadNow() this is false again, since thisLoad then refers to the new load.
    bool reloaded() const { return !thisLoad.alive(); }
    int stored(const char* key) { return tw.settings().getInt(key); }
};

// ---- the continue offer ------------------------------------------------------------------------

struct OfferCase {
    int coins;
    bool adReady;
    // The expected visibility of the two continue buttons, which depend on coins and ads
    // separately.
    bool coinsShown, videoShown;
};

using OfferParam = std::tuple<const Mode*, OfferCase>;

class Offer : public RoundEnd, public ::testing::WithParamInterface<OfferParam> {};

// Builds names such as Snake39CoinsAdReady. googletest wants them unique and made of letters,
// digits and underscores, so the parts are joined without spaces.
std::string offerName(const ::testing::TestParamInfo<OfferParam>& info) {
    const Mode* m = std::get<0>(info.param);
    const OfferCase& row = std::get<1>(info.param);
    return std::string(m->name) + std::to_string(row.coins) + "Coins" + (row.adReady ? "AdReady" : "NoAd");
}

TEST_P(Offer, ShowsWhatCanBePaidWithAndStopsTheRun) {
    const auto& [m, row] = GetParam();
    tw.settings().setInt("Coins", row.coins);
    // When this is skipped no simulated time passes before the loss, so the requested ads are
    // still not loaded.
    if (row.adReady) adsLoad();
    // Only Pattern has a running board clock, so the check below that it stopped has force for
    // that mode alone.
    gm->isPatternRoundStarted = m == &kPattern;
    lose(*m, 3);

    EXPECT_TRUE(shown(m->loseHolder));
    EXPECT_EQ(shownSelf(m->coinsButton), row.coinsShown);
    EXPECT_EQ(shownSelf(m->videoButton), row.videoShown);
    EXPECT_TRUE(shownSelf(m->backButton));
    EXPECT_EQ(gm->isContinueVideoLoaded, row.adReady);
    EXPECT_FALSE(gm->isPatternRoundStarted) << "the board's clock stops";
    // The common tail.
    EXPECT_FALSE(movement->enabled());
    EXPECT_TRUE(shown("deathImage"));
    EXPECT_TRUE(sound->gameOverSound->isPlaying());
    EXPECT_FALSE(shown(m == &kPattern ? kSnake.loseHolder : kPattern.loseHolder));
    // A score of 3 would beat the empty best, so a check made too early would show up as 3 here.
    EXPECT_EQ(stored(m->highscoreKey), 0) << "nothing is decided while the offer is open";
}

// Two modes times three rows give six tests. 40 coins is exactly the price and 39 is one short.
// Too few coins with no ad is left out because no offer opens then; ByMode covers that case.
INSTANTIATE_TEST_SUITE_P(CoinsAndAds, Offer,
                         ::testing::Combine(::testing::Values(&kPattern, &kSnake),
                                            ::testing::Values(OfferCase{40, false, true, false},
                                                              OfferCase{39, true, false, true},
                                                              OfferCase{350, true, true, true})),
                         offerName);

// ---- what follows a loss, by mode ----------------------------------------------------------------

class ByMode : public RoundEnd, public ::testing::WithParamInterface<const Mode*> {};

// 17 beats the stored 2, yet the best must stay 2, because the score travels on in
// SaveContinueScore to the next load.
TEST_P(ByMode, ContinuingForExactlyFortyCoinsHandsTheScoreOverAndReloads) {
    const Mode& m = *GetParam();
    tw.settings().setInt("Coins", 40);
    tw.settings().setInt(m.highscoreKey, 2);
    lose(m, 17);
    press(m.coinsButton);
    EXPECT_EQ(stored("Coins"), 0);
    EXPECT_EQ(stored(m.continueKey), 1);
    EXPECT_EQ(stored("SaveContinueScore"), 17);
    EXPECT_EQ(stored(m.highscoreKey), 2) << "a continued run is compared when it ends";
    tw.step();
    EXPECT_TRUE(reloaded());
}

// 39 coins and no loaded ad leave nothing to offer, so the check of the best follows the loss
// directly. The panel is due 1.4 s after the loss and the reload 6.3 s later, at 7.7 s; the checks
// sit at 1.3, 1.5, 7.6 and 7.8 s.
TEST_P(ByMode, WithNothingToOfferANewBestIsCelebratedThenTheSceneReloads) {
    const Mode& m = *GetParam();
    tw.settings().setInt("Coins", 39);
    tw.settings().setInt(m.highscoreKey, 3);
    tw.settings().setString("PlayerName", "Anna");
    lose(m, 4);

    EXPECT_FALSE(shown(m.loseHolder));
    EXPECT_FALSE(shown("deathImage"));
    EXPECT_FALSE(sound->gameOverSound->isPlaying());
    EXPECT_FALSE(movement->enabled()) << "a lost run is not played on";
    EXPECT_EQ(stored(m.highscoreKey), 4);
    EXPECT_TRUE(sound->newHighscoreSound->isPlaying());

    tw.advance(1.3);
    EXPECT_FALSE(shown("newHighscoreHolder"));
    tw.advance(0.2);
    EXPECT_TRUE(shown("newHighscoreHolder"));
    EXPECT_TRUE(shown("confettiParticleSystem"));
    EXPECT_EQ(text("highscoreCongratsText"), "Congratulations,\nAnna!\nNew Highscore!");
    EXPECT_EQ(text("scoreText"), "4");
    EXPECT_EQ(text("onlineHighscoreText"), kNotPosted);

    tw.advance(6.1);
    EXPECT_FALSE(reloaded());
    tw.advance(0.2);
    EXPECT_TRUE(reloaded());
}

TEST_P(ByMode, AScoreNotAboveTheBestReloadsAtOnceAndPostsNothing) {
    const Mode& m = *GetParam();
    signIn();
    // With a score of 5, a best of 5 tests the tie and 6 the plain miss. Each pass needs its own
    // load, since a load accepts just one run end and the previous pass ended in a reload.
    for (int best : {5, 6}) {
        SCOPED_TRACE(best);
        reloadNow();
        tw.settings().setInt("Coins", 0);
        tw.settings().setInt(m.highscoreKey, best);
        lose(m, 5);
        EXPECT_EQ(stored(m.highscoreKey), best);
        EXPECT_FALSE(sound->newHighscoreSound->isPlaying());
        tw.step();
        EXPECT_TRUE(reloaded());
        // Gives a wrongly sent post the same two frames in which the test of a signed-in new best
        // finds its entry. Checking sooner could miss it.
        tw.step(2);
        EXPECT_TRUE(posted(m.board).empty());
    }
}

TEST_P(ByMode, ANewBestIsPostedToItsOwnBoardWhileSignedIn) {
    const Mode& m = *GetParam();
    signIn();
    tw.settings().setInt("Coins", 0);
    lose(m, 12);
    tw.step(2);
    // The text is already set two frames after the loss, well before the panel appears.
    EXPECT_EQ(text("onlineHighscoreText"), kPosted);
    const auto best = posted(m.board);
    ASSERT_EQ(best.size(), 1u);
    EXPECT_EQ(best[0].score, 12);
    EXPECT_TRUE(posted(m.otherBoard).empty());
}

TEST_P(ByMode, ANewBestIsKeptLocallyWhenThePostIsRefused) {
    const Mode& m = *GetParam();
    // No coins and no ad, so the best is decided straight away. There is no signIn() either, which
    // is what makes the post fail.
    tw.settings().setInt("Coins", 0);
    lose(m, 12);
    tw.step(2);
    EXPECT_EQ(text("onlineHighscoreText"), kNotPosted);
    EXPECT_EQ(stored(m.highscoreKey), 12);
    EXPECT_TRUE(posted(m.board).empty());
}

INSTANTIATE_TEST_SUITE_P(PatternAndSnake, ByMode, ::testing::Values(&kPattern, &kSnake),
                         [](const auto& info) { return std::string(info.param->name); });

// ---- offer details -------------------------------------------------------------------------------

TEST_F(RoundEnd, CoinsAreNeverTakenBelowThePrice) {
    tw.settings().setInt("Coins", 350);
    lose(kPattern, 4);
    tw.settings().setInt("Coins", 39);  // spent elsewhere while the offer was open
    // Calls the handler directly instead of tapping, so the refusal has to come from the handler's
    // own look at the current coins and not from the button's state.
    gm->ContinuePatternCoinsButton_isClicked();
    EXPECT_EQ(stored("Coins"), 39);
    EXPECT_EQ(stored("ContinuePattern"), 0);
    tw.step();
    EXPECT_FALSE(reloaded());
}

TEST_F(RoundEnd, TheVideoButtonShowsTheReadyInterstitialAndContinuesAtOnce) {
    tw.settings().setInt("Coins", 0);
    adsLoad();
    // Leaves the interstitial as the only loaded ad. The loss then has to offer the video button
    // on its strength and request the used-up video again.
    useUp(engine::AdKind::RewardedVideo);
    lose(kSnake, 9);
    ASSERT_TRUE(shownSelf(kSnake.videoButton)) << "the interstitial alone is enough for the offer";
    ASSERT_TRUE(provider().isLoading(engine::AdKind::RewardedVideo)) << "the missing video was asked for again";
    press(kSnake.videoButton);
    EXPECT_TRUE(provider().showing());
    EXPECT_FALSE(provider().isLoaded(engine::AdKind::RewardedInterstitial)) << "the interstitial was shown";
    EXPECT_EQ(stored("ContinueSnake"), 1);
    EXPECT_EQ(stored("SaveContinueScore"), 9);
    EXPECT_EQ(stored("Coins"), 0);
    tw.step();
    EXPECT_TRUE(reloaded()) << "the run goes on without waiting for the ad";
}

TEST_F(RoundEnd, AReadyVideoIsShownAndTheInterstitialIsNotAskedFor) {
    adsLoad();
    useUp(engine::AdKind::RewardedInterstitial);
    // Counted after the interstitial was used up and before the loss, so a request made by either
    // GameOver or the button press would raise it.
    const int interstitialRequests = adService().rewardedInterstitial.requests;
    lose(kPattern, 1);
    EXPECT_TRUE(gm->isContinueVideoLoaded);
    press(kPattern.videoButton);
    EXPECT_TRUE(provider().showing());
    EXPECT_FALSE(provider().isLoaded(engine::AdKind::RewardedVideo)) << "the video was shown";
    EXPECT_EQ(adService().rewardedInterstitial.requests, interstitialRequests);
}

// An unanswered offer closes after 7 s. At 6.9 s the best is untouched; at 7.1 s the 8 is stored
// and the offer is gone.
TEST_F(RoundEnd, WaitingOutTheOfferChecksTheBest) {
    tw.settings().setInt("Coins", 100);
    lose(kPattern, 8);
    tw.advance(6.9);
    EXPECT_EQ(stored("PatternHighscore"), 0);
    tw.advance(0.2);
    EXPECT_EQ(stored("PatternHighscore"), 8);
    EXPECT_FALSE(shown(kPattern.loseHolder));
    EXPECT_FALSE(shown("deathImage"));
}

// Declining at 2 s runs the check at once and must cancel the one due at 7 s. The clock stands at
// 7.5 s for the first look and at 9.9 s for the last, with the reload due at 9.7 s.
TEST_F(RoundEnd, DecliningCancelsThePendingCheckSoItRunsOnce) {
    tw.settings().setInt("Coins", 100);
    lose(kSnake, 8);
    tw.advance(2.0);
    press(kSnake.backButton);
    EXPECT_EQ(stored("SnakeHighscore"), 8);
    EXPECT_FALSE(shown(kSnake.loseHolder));
    // A check still pending would find no new best at 7 s and reload then.
    tw.advance(5.5);
    EXPECT_FALSE(reloaded());
    EXPECT_TRUE(shown("newHighscoreHolder"));
    tw.advance(2.4);  // 2 + 1.4 + 6.3 s after the loss
    EXPECT_TRUE(reloaded());
}

TEST_F(RoundEnd, DecliningWithoutANewBestReloadsAtOnce) {
    tw.settings().setInt("Coins", 100);
    // 8 stays below 30, so there is nothing to celebrate and the reload comes with the next frame.
    tw.settings().setInt("PatternHighscore", 30);
    lose(kPattern, 8);
    press(kPattern.backButton);
    tw.step();
    EXPECT_TRUE(reloaded());
    EXPECT_EQ(stored("PatternHighscore"), 30);
}

// ---- the Swapped challenge and the common tail -----------------------------------------------------

class SwappedLoss : public RoundEnd, public ::testing::WithParamInterface<bool> {};

// The parameter picks the tier, true for middle and false for easy, and exactly one tier flag is
// set. The reload is due 10 s after the loss, bracketed at 9.9 and 10.1 s. The score of 50 must
// not reach either mode's best.
TEST_P(SwappedLoss, ShowsTheTiersRestartAndReloadsAfterTenSeconds) {
    const bool middle = GetParam();
    gm->swappedGame = true;
    (middle ? gm->middleSwappedGame : gm->easySwappedGame) = true;
    gm->localHighscore = 50;
    gm->GameOver();
    EXPECT_TRUE(shown("challengeLoseHolder"));
    EXPECT_EQ(shownSelf("restartMiddleSwappedChallengeButton"), middle);
    EXPECT_EQ(shownSelf("restartEasySwappedChallengeButton"), !middle);
    EXPECT_FALSE(shown(kPattern.loseHolder));
    EXPECT_FALSE(shown(kSnake.loseHolder));
    EXPECT_FALSE(movement->enabled());
    EXPECT_TRUE(shown("deathImage"));
    tw.advance(9.9);
    EXPECT_FALSE(reloaded());
    tw.advance(0.2);
    EXPECT_TRUE(reloaded());
    EXPECT_EQ(stored("PatternHighscore"), 0);
    EXPECT_EQ(stored("SnakeHighscore"), 0);
}

INSTANTIATE_TEST_SUITE_P(Tiers, SwappedLoss, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Middle" : "Easy"); });

TEST_F(RoundEnd, OutsideTheThreeModesOnlyTheCharacterStopsAndTheOverlayShows) {
    gm->localHighscore = 50;
    gm->GameOver();
    EXPECT_FALSE(movement->enabled());
    EXPECT_TRUE(shown("deathImage"));
    EXPECT_FALSE(shown("challengeLoseHolder"));
    EXPECT_FALSE(shown(kPattern.loseHolder));
    // Longer than the 7 s of an open offer and the 10 s of a Swapped loss, so a timer started by
    // mistake would have reloaded by now.
    tw.advance(12.0);
    EXPECT_FALSE(reloaded());
    EXPECT_EQ(stored("PatternHighscore"), 0);
}

TEST_F(RoundEnd, TheTailStopsTheHopMovementAndFadesTheMusic) {
    FakeLevelMovement* levelMovement = gm->playerInformation->getComponent<FakeLevelMovement>();
    // The fade depends on this setting; the next test sets it to 0 and expects the volume to stay.
    tw.settings().setInt("Music", 1);
    sound->SetCurrentMusic(sound->menuMusic);
    sound->currentBGMusic->Play();
    gm->swappedGame = true;
    gm->GameOver();
    EXPECT_FALSE(movement->enabled());
    EXPECT_TRUE(levelMovement->enabled()) << "only the hop movement is stopped when there is one";
    tw.advance(1.5);
    EXPECT_EQ(sound->currentBGMusic->volume(), 0.0f);
}

TEST_F(RoundEnd, WithoutHopMovementTheTailStopsTheCampaignMovementAndKeepsQuietWhenSetTo) {
    FakeLevelMovement* levelMovement = gm->playerInformation->getComponent<FakeLevelMovement>();
    tw.world().destroy(*movement);
    // Lets the removal take effect before GameOver looks for a movement to stop. The movement
    // pointer must not be used after this.
    tw.step();
    tw.settings().setInt("Sound", 0);
    tw.settings().setInt("Music", 0);
    sound->SetCurrentMusic(sound->menuMusic);
    // Starts from a known full volume, so even a partial fade would show in the final comparison.
    sound->currentBGMusic->setVolume(1.0f);
    gm->swappedGame = true;
    gm->GameOver();
    EXPECT_FALSE(levelMovement->enabled());
    EXPECT_FALSE(sound->gameOverSound->isPlaying());
    tw.advance(1.5);
    EXPECT_EQ(sound->currentBGMusic->volume(), 1.0f);
}

TEST_F(RoundEnd, ASecondLossInTheSameLoadChangesNothing) {
    tw.settings().setInt("Coins", 100);
    lose(kPattern, 3);
    // Hidden by hand, so that a second pass through the tail would be seen bringing it back.
    object("deathImage").setActive(false);
    gm->GameOver();
    EXPECT_FALSE(shown("deathImage"));
    EXPECT_TRUE(tw.logged("GameOver: the run has already ended"));
}

}  // namespace
