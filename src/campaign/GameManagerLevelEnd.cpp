// The two deciders of a campaign level and their screens: the win with its confetti, rating
// prompt and unlock; the loss with its death overlay and, 2 s later, the lose screen with the skip
// offer; and the screens' buttons, each of which ends in a scene reload.
//
// A round is decided once: the win and the loss share the controller's per-load latch, so a last
// fill in the frame the time runs out, or a death right after the win, changes nothing more.
#include <climits>
#include <cstdint>
#include <string>

#include "campaign/SaturatingInt.h"
#include "controller/ChallengeSeries.h"
#include "controller/GameManager.h"
#include "controller/PlayerLevelMovementLink.h"
#include "controller/SettingKeys.h"
#include "controller/SoundManagerScript.h"
#include "controller/UiWrite.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/WebLinks.h"
#include "platform/storage/Settings.h"
#include "platform/tween/Tween.h"

using namespace ui_write;
using engine::Settings;

namespace {

constexpr int kLastLevel = 50;
constexpr int kSkipBasePrice = 100;
constexpr int kRatingReward = 100;
constexpr float kLoseScreenDelay = 2.0f;
constexpr float kLoseReloadDelay = 10.0f;
constexpr float kWinReloadDelay = 10.0f;
constexpr std::string_view kStorePagePlaceholder = "https://store.example.org/apps/cubiloom";

}  // namespace

int64_t GameManager::SkipPriceOf(int levelSelect) { return static_cast<int64_t>(levelSelect) + kSkipBasePrice; }

bool GameManager::IsChallengeTierRunning() const {
    return easyNoFailGame || middleNoFailGame || easyRememberGame || middleRememberGame || easyAllColorsGame ||
           middleAllColorsGame;
}

// ---- won -------------------------------------------------------------------------------------

void GameManager::CheckIfLevelDone() {
    // A pause tapped in the frame of the last fill stops play after that frame's hop has
    // landed: the fill still decides the level.
    const engine::GameObject* pausePanel = pauseAllGamesHolder.get();
    const bool paused = pausePanel && pausePanel->activeSelf();
    if (!(isGameStarted || paused) || cubeNumberTillWin != 0) {
        RunBossProgressHooks();
        return;
    }
    // A level-type challenge stage is decided by its series.
    if (const challenge_series::LevelTier* tier = challenge_series::RunningTier(*this)) {
        ChallengeStageWon(*tier);
        return;
    }
    if (!EndRunOnce("CheckIfLevelDone")) return;
    LevelWinEffects();
    isLevelRoundStarted = false;
    show(levelWinHolder, true);
    const int n = keys::LevelSelect.get();
    if (n > 0 && keys::RatingGame.get() != 1) show(ratingGameHolder, true);
    if (n == kLastLevel) show(nextLevelButton, false);
    setText(congratulationsText, "Congratulations,\n" + keys::PlayerName.get() + "!\nYou won!");
    invoke("WinLevelNewScene", kWinReloadDelay);
    UnlockAfter(n);
}

void GameManager::LevelWinEffects() {
    if (SoundManagerScript* sound = SoundManagerScript::instance.get()) {
        sound->FadeOutMusic(*this);
        SoundManagerScript::PlayEffect(sound->levelWinSound);
    } else {
        engine::Log::error("CheckIfLevelDone: the scene has no SoundManagerScript");
    }
    engine::GameObject* character = playerInformation.get();
    // The confetti bursts from where the level was won.
    if (engine::GameObject* confetti = confettiParticleSystem.get(); confetti && character)
        confetti->transform().setPosition(character->transform().position());
    show(confettiParticleSystem, true);
    if (!character) {
        engine::Log::error("CheckIfLevelDone: no character is registered");
        return;
    }
    if (auto* box = character->getComponent<engine::BoxCollider>()) box->setEnabled(false);
    if (auto* body = character->getComponent<engine::Rigidbody>()) {
        body->setUseGravity(false);
        body->setIsKinematic(true);
    }
    if (auto* movement = character->getComponent<PlayerLevelMovementLink>()) movement->setEnabled(false);
}

void GameManager::UnlockAfter(int levelSelect) {
    if (levelSelect != keys::LevelUnlocked.get()) return;
    keys::LevelUnlocked.set(campaign::SaturatingAdd(levelSelect, 1));
    if (levelSelect % 5 == 0) keys::NewStuffUnlocked.set(1);
}

void GameManager::WinLevelNewScene() { ReloadGameScene(); }

// ---- lost ------------------------------------------------------------------------------------

void GameManager::LevelGameOver() {
    if (!EndRunOnce("LevelGameOver")) return;
    const bool challenge = !levelGame || IsChallengeTierRunning() || swappedGame;
    // Only a loss of the tutorial level itself starts it again at once; a challenge lost while
    // "LevelSelect" still names the tutorial is the challenge's loss.
    if (!challenge && keys::LevelSelect.get() == 0) {
        RestartLevelButton_isClicked();
        return;
    }
    isLevelRoundStarted = false;
    LevelLoseEffects();
    if (challenge) {
        ChallengeStageLost();
        return;
    }
    invoke("ActiveLoseHolder", kLoseScreenDelay);
    invoke("NewScene", kLoseReloadDelay);
}

void GameManager::LevelLoseEffects() {
    if (auto* movement = PlayerComponent<PlayerLevelMovementLink>("LevelGameOver", "PlayerLevelMovement"))
        movement->setEnabled(false);
    show(deathImage, true);
    SoundManagerScript* sound = SoundManagerScript::instance.get();
    if (!sound) {
        engine::Log::error("LevelGameOver: the scene has no SoundManagerScript");
        return;
    }
    sound->FadeOutMusic(*this);
    SoundManagerScript::PlayEffect(sound->gameOverSound);
}

void GameManager::ActiveLoseHolder() {
    show(levelLoseHolder, true);
    const int n = keys::LevelSelect.get();
    if (n != keys::LevelUnlocked.get()) return;
    show(skipLevelButton, true);
    setText(skipLevelText, "Skip Level!\n- " + std::to_string(SkipPriceOf(n)) + "        ");
}

// ---- the screens' buttons --------------------------------------------------------------------

void GameManager::HandOverToLevel(int level) {
    Settings& store = Settings::store();
    store.beginBatch();
    keys::LoadNextLevel.set(1);
    keys::LevelSelectForNextLevel.set(level);
    store.endBatch();
}

void GameManager::RestartLevelButton_isClicked() {
    HandOverToLevel(keys::LevelSelect.get());
    ReloadGameScene();
}

void GameManager::SkipLevelButton_isClicked() {
    const int n = keys::LevelSelect.get();
    const int coins = keys::Coins.get();
    const int64_t price = SkipPriceOf(n);
    if (coins < price) {
        if (engine::Button* b = skipLevelButton.get())
            engine::Tween::shakePosition(b->gameObject(), 1, 5, 15, 130, false, false);
        return;
    }
    // Payment, unlock and hand-over in one transaction: a crash cannot take the coins alone.
    Settings& store = Settings::store();
    store.beginBatch();
    keys::Coins.set(campaign::SaturatedInt(coins - price));
    UnlockAfter(n);
    if (n >= kLastLevel) {
        // There is no level after the last: the level list opens, with every level open.
        keys::ShowLevelSelect.set(1);
    } else {
        HandOverToLevel(n + 1);
    }
    store.endBatch();
    ReloadGameScene();
}

void GameManager::BackToMenuFromLevelWinButton_isClicked() { ReloadGameScene(); }

void GameManager::RatingGameButton_isClicked() {
    // The flag and the reward in one transaction: the reward is paid once, and never lost.
    Settings& store = Settings::store();
    store.beginBatch();
    keys::RatingGame.set(1);
    keys::Coins.set(campaign::SaturatingAdd(keys::Coins.get(), kRatingReward));
    store.endBatch();
    const std::string address =
        store.hasKey(keys::LinkRateGame.name) ? keys::LinkRateGame.get() : std::string(kStorePagePlaceholder);
    // Web links open plain http(s) addresses only, without a shell.
    if (!engine::WebLinks::open(address))
        engine::Log::warning("RatingGameButton_isClicked: the store page was not opened");
    show(ratingGameHolder, false);
    ReloadGameScene();
}
