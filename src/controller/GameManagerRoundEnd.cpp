// Lost Pattern, Snake and Swapped runs: the continue offer (40 coins or a rewarded video), the
// check for a new best with its leaderboard post and celebration, and the lose screens' buttons.
#include <string>

#include "controller/GameManager.h"
#include "controller/GoogleAdmobScript.h"
#include "controller/PlayerLevelMovementLink.h"
#include "controller/PlayerMovementLink.h"
#include "controller/SettingKeys.h"
#include "controller/SoundManagerScript.h"
#include "controller/UiWrite.h"
#include "platform/core/World.h"
#include "platform/services/GameServices.h"
#include "platform/storage/Settings.h"

using namespace ui_write;
using engine::Settings;

// Handles a lost run from the moment of losing to the reload of the scene. GameOver picks the
// mode, and a Pattern or Snake run goes through OfferContinue, which either waits on the lose
// screen or goes straight to CheckForNewHighscore. That check reloads the scene at once or posts,
// stores and celebrates the new best first. Both modes share this code through a RunMode record
// holding their keys, method name, board title and widgets. Continuing stores a flag and the
// score, then reloads, and the scene start picks them up. Delayed steps are started by method
// name, so those strings must match the methods.
struct GameManager::RunMode {
    const char* highscoreKey;
    const char* continueKey;
    const char* checkMethod;       // the delayed check of the offer
    const char* leaderboardTitle;  // the game services' board of the mode
    // Pointers to members name a widget field without tying the record to one GameManager; they
    // are resolved with this->* at use.
    Object GameManager::*loseHolder;
    ButtonRef GameManager::*coinsButton;
    ButtonRef GameManager::*videoButton;
};

namespace {

constexpr int kContinuePrice = 40;
// How long the offer stays open before the highscore check runs by itself.
constexpr float kOfferSeconds = 7.0f;
constexpr float kCelebrationDelay = 1.4f;
constexpr float kCelebrationSeconds = 6.3f;
constexpr float kChallengeLoseSeconds = 10.0f;

const char* const kPostedText = "Posted new score to leaderboard.\nCheck out your rank!";
const char* const kNotPostedText = "Couldn't upload to Leaderboard,\n due to not signing in.";

}  // namespace

// The record is built on the first call and lives until the program ends, so the returned
// reference stays valid across scene reloads.
const GameManager::RunMode& GameManager::PatternRun() {
    static const RunMode m{"PatternHighscore",
                           "ContinuePattern",
                           "CheckForNewPatternHighscore",
                           "Pattern",
                           &GameManager::patternLoseHolder,
                           &GameManager::continuePatternCoinsButton,
                           &GameManager::continuePatternVideoButton};
    return m;
}

const GameManager::RunMode& GameManager::SnakeRun() {
    static const RunMode m{"SnakeHighscore",
                           "ContinueSnake",
                           "CheckForNewSnakeHighscore",
                           "Snake",
                           &GameManager::snakeLoseHolder,
                           &GameManager::continueSnakeCoinsButton,
                           &GameManager::continueSnakeVideoButton};
    return m;
}

namespace {

// Returns null after logging when the scene has no ad service, so callers must test the result.
// The caller's name is used for the log line alone.
GoogleAdmobScript* adService(std::string_view caller) {
    GoogleAdmobScript* ads = GoogleAdmobScript::instance.get();
    if (!ads) engine::Log::error(std::string(caller) + ": the scene has no GoogleAdmobScript; no video is offered");
    return ads;
}

}  // namespace

// ---- losing a run ----------------------------------------------------------------------------

void GameManager::GameOver() {
    // A false answer leaves before anything is offered, scheduled or played.
    if (!EndRunOnce("GameOver")) return;
    if (endlessGame) {
        // Clearing this also ends the pull of coins by the magnet, since CoinMovesTowardsPlayer
        // needs the flag.
        isPatternRoundStarted = false;
        OfferContinue(PatternRun());
        return;
    }
    if (snakeGame) {
        OfferContinue(SnakeRun());
        return;
    }
    // A swapped challenge has no continue offer and no highscore check: it shows the restart
    // button of its tier and reloads after 10 seconds.
    if (swappedGame) {
        show(challengeLoseHolder, true);
        show(middleSwappedGame ? restartMiddleSwappedChallengeButton : restartEasySwappedChallengeButton, true);
        invoke("NewScene", kChallengeLoseSeconds);
    }
    LoseTail();
}

bool GameManager::IsContinueVideoOffered() {
    GoogleAdmobScript* ads = adService("GameOver");
    if (!ads) return false;
    // The interstitial is asked only when the video is not ready.
    return ads->IsRewardedAdLoaded() || ads->IsRewardedInterstitialLoaded();
}

void GameManager::OfferContinue(const RunMode& mode) {
    // The flag is raised here but not lowered, so a value that is already true is kept.
    if (IsContinueVideoOffered()) isContinueVideoLoaded = true;
    // Exactly 40 coins are enough, the same limit that ContinueForCoins applies at the click.
    const bool coinsOffered = keys::Coins.get() >= kContinuePrice;
    if (!coinsOffered && !isContinueVideoLoaded) {
        // Nothing to offer: straight to the check, with no overlay and no sound. The character
        // still stops, so the lost run cannot be played on while the check or celebration runs.
        SwitchPlayerMovementOff("GameOver");
        CheckForNewHighscore(mode);
        return;
    }
    show(this->*mode.loseHolder, true);
    // If no button is pressed, the check starts by itself after 7 seconds. The call is found by
    // the method's name.
    invoke(mode.checkMethod, kOfferSeconds);
    // Buttons are hidden here but not shown, so an offered one must already be visible inside the
    // holder.
    if (!coinsOffered) show(this->*mode.coinsButton, false);
    if (!isContinueVideoLoaded) show(this->*mode.videoButton, false);
    LoseTail();
}

void GameManager::LoseTail() {
    // Movement is stopped first, so that the early return for a missing sound manager cannot leave
    // the character running.
    SwitchPlayerMovementOff("GameOver");
    show(deathImage, true);
    SoundManagerScript* sound = SoundManagerScript::instance.get();
    if (!sound) {
        engine::Log::error("GameOver: the scene has no SoundManagerScript");
        return;
    }
    // The music setting decides on the fade alone; the game over effect is requested either way.
    if (SoundManagerScript::MusicOn()) sound->FadeOutMusic(*this);
    SoundManagerScript::PlayEffect(sound->gameOverSound);
}

void GameManager::SwitchPlayerMovementOff(std::string_view caller) {
    engine::GameObject* player = playerInformation.get();
    if (!player) {
        engine::Log::info(std::string(caller) + ": no character is registered; no movement to stop");
        return;
    }
    // A character carries one of two movement components depending on its kind of run. The first
    // one found is disabled, not removed.
    if (auto* movement = player->getComponent<PlayerMovementLink>())
        movement->setEnabled(false);
    else if (auto* levelMovement = player->getComponent<PlayerLevelMovementLink>())
        levelMovement->setEnabled(false);
}

// ---- highscores ------------------------------------------------------------------------------

void GameManager::CheckForNewPatternHighscore() { CheckForNewHighscore(PatternRun()); }
// Takes no argument, so that the delayed call set up in OfferContinue can reach it by name.
void GameManager::CheckForNewSnakeHighscore() { CheckForNewHighscore(SnakeRun()); }

// Ends the run's scoring. With a stored best of 120, a score of 120 reloads at once, while 121 is
// posted, stored and celebrated.
void GameManager::CheckForNewHighscore(const RunMode& mode) {
    // A score equal to the best is no new best.
    if (Settings::GetInt(mode.highscoreKey) >= localHighscore) {
        ReloadGameScene();
        return;
    }
    PostToLeaderboard(mode);
    // The new best is stored without waiting for the leaderboard's answer, so a failed post does
    // not lose it.
    Settings::SetInt(mode.highscoreKey, localHighscore);
    SoundManagerScript* sound = SoundManagerScript::instance.get();
    if (sound) {
        sound->FadeOutMusic(*this);
        SoundManagerScript::PlayEffect(sound->newHighscoreSound);
    } else {
        engine::Log::error("new highscore: the scene has no SoundManagerScript");
    }
    // Scheduled by name like the offer's check; the lose screen is cleared meanwhile to make room
    // for the celebration.
    invoke("NewHighscoreCelebration", kCelebrationDelay);
    show(this->*mode.loseHolder, false);
    show(deathImage, false);
}

void GameManager::PostToPatternLeaderboard() { PostToLeaderboard(PatternRun()); }
void GameManager::PostToSnakeLeaderboard() { PostToLeaderboard(SnakeRun()); }

void GameManager::PostToLeaderboard(const RunMode& mode) {
    engine::GameServices& services = engine::GameServices::of(*gameObject().world());
    std::string boardId;
    for (const engine::LeaderboardInfo& board : services.leaderboards())
        if (board.title == mode.leaderboardTitle) boardId = board.id;
    // An unknown board is refused by the services like any other failed post.
    const engine::Ref<GameManager> self(this);
    services.reportScore(
        localHighscore, boardId,
        [self](bool posted) {
            // The answer may arrive after the scene has been reloaded. The reference is resolved
            // only then, and if the manager is gone no text is written.
            if (GameManager* gm = self.get()) setText(gm->onlineHighscoreText, posted ? kPostedText : kNotPostedText);
        },
        self);
}

void GameManager::NewHighscoreCelebration() {
    show(confettiParticleSystem, true);
    show(newHighscoreHolder, true);
    setText(highscoreCongratsText, "Congratulations,\n" + keys::PlayerName.get() + "!\nNew Highscore!");
    setNumber(scoreText, localHighscore);
    invoke("NewScene", kCelebrationSeconds);
}

// A target for the delayed calls of the celebration and the lost swapped challenge.
void GameManager::NewScene() { ReloadGameScene(); }

// ---- lose-screen buttons ---------------------------------------------------------------------

void GameManager::BackToMenuFromPatternLoseButton_isClicked() { BackToMenuFromLose(PatternRun()); }
void GameManager::BackToMenuFromSnakeLoseButton_isClicked() { BackToMenuFromLose(SnakeRun()); }
void GameManager::ContinuePatternCoinsButton_isClicked() { ContinueForCoins(PatternRun()); }
void GameManager::ContinueSnakeCoinsButton_isClicked() { ContinueForCoins(SnakeRun()); }
void GameManager::ContinuePatternVideoButton_isClicked() { ContinueByVideo(PatternRun()); }
void GameManager::ContinueSnakeVideoButton_isClicked() { ContinueByVideo(SnakeRun()); }

// Leaving by this button does not forfeit a new best: the check runs now instead of at the end of
// the 7 seconds. Cancelling has to come first, because the check may schedule the celebration, and
// a later cancel would drop it.
void GameManager::BackToMenuFromLose(const RunMode& mode) {
    // Among the pending calls is the offer's own check, which must not run a second time.
    cancelInvoke();
    CheckForNewHighscore(mode);
}

void GameManager::ContinueForCoins(const RunMode& mode) {
    // The balance is read again at the click, because it may have changed since the offer was
    // shown.
    const int coins = keys::Coins.get();
    if (coins < kContinuePrice) {
        // The button is hidden then; a call from elsewhere must not leave a negative balance.
        engine::Log::warning(std::string(mode.continueKey) + ": fewer than 40 coins; the run is not continued");
        return;
    }
    Settings& store = Settings::store();
    // Price, flag and score are written as one batch because they belong together: the scene start
    // resumes on the flag and takes the score from SaveContinueScore. With 55 coins, 15 remain.
    store.beginBatch();
    store.setInt(keys::Coins.name, coins - kContinuePrice);
    store.setInt(mode.continueKey, 1);
    store.setInt(keys::SaveContinueScore.name, localHighscore);
    store.endBatch();
    ReloadGameScene();
}

// Costs no coins. The flag and score are stored before any ad is requested, so the resumed run
// does not depend on the ad.
void GameManager::ContinueByVideo(const RunMode& mode) {
    Settings& store = Settings::store();
    store.beginBatch();
    store.setInt(mode.continueKey, 1);
    store.setInt(keys::SaveContinueScore.name, localHighscore);
    store.endBatch();
    // The run goes on whether or not an ad is shown or watched to its end.
    if (GoogleAdmobScript* ads = adService(mode.continueKey)) {
        // The rewarded ad comes first and the interstitial is the fallback, in the same order as
        // the test that made the offer.
        if (ads->IsRewardedAdLoaded())
            ads->ShowRewardedAdVideo();
        else if (ads->IsRewardedInterstitialLoaded())
            ads->ShowRewardedInterstitialAd();
    }
    ReloadGameScene();
}
