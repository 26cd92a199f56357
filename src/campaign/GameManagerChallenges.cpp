// The challenge menu and the level-type challenge series (No-Fail, Remember, All-Colors, each
// easy and middle): the menu with its lock overlays, the tiers' starters, the challenge parts
// of the two level deciders with their win, completed and lose screens, the next, restart and
// back buttons, and the Remember rule. What tells the tiers apart is a row of the series table
// (controller/ChallengeSeries).
#include <string>

#include "campaign/SaturatingInt.h"
#include "controller/CameraRigLink.h"
#include "controller/ChallengeSeries.h"
#include "controller/GameManager.h"
#include "controller/LevelLoaderLink.h"
#include "controller/PlayerLevelMovementLink.h"
#include "controller/SettingKeys.h"
#include "controller/UiWrite.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/Settings.h"

using namespace ui_write;
using challenge_series::LevelTier;
using engine::Settings;

namespace {

constexpr float kWinReloadDelay = 6.0f;
constexpr float kLoseReloadDelay = 10.0f;
constexpr float kDeadlyReloadDelay = 4.0f;

const LevelTier& middleOf(challenge_series::Kind kind) {
    for (const LevelTier& t : challenge_series::LevelTiers())
        if (t.kind == kind && t.middle) return t;
    return challenge_series::LevelTiers().front();
}

}  // namespace

// ---- the menu --------------------------------------------------------------------------------

void GameManager::ChallengeButton_isClicked() {
    show(challengesHolder, true);
    for (ButtonRef GameManager::*b :
         {&GameManager::patternPlayButton, &GameManager::snakePlayButton, &GameManager::levelButton,
          &GameManager::challengeButton, &GameManager::paintButton, &GameManager::paint10_10PlayButton,
          &GameManager::paint20_20PlayButton, &GameManager::paint30_30PlayButton, &GameManager::paint40_40PlayButton,
          &GameManager::paintX_XPlayButton, &GameManager::backFromPlayMode, &GameManager::characterEditorButton,
          &GameManager::paintCBNButton})
        show(this->*b, false);
    // An overlay marks a tier that cannot be started: not yet open, or completed. Only the rules
    // whose condition holds change one; the others keep what the scene shows.
    for (const LevelTier& t : challenge_series::LevelTiers()) {
        if (t.counter->get() <= t.stages) continue;
        show(this->*t.lockImage, true);
        if (!t.middle) show(this->*middleOf(t.kind).lockImage, false);
    }
    const int swapped = keys::SwappedChallenge.get();
    if (swapped == 1) {
        show(middleSwappedChallengeLockedImage, false);
        show(easySwappedChallengeLockedImage, true);
    } else if (swapped == 2) {
        show(middleSwappedChallengeLockedImage, true);
        show(easySwappedChallengeLockedImage, true);
    }
}

void GameManager::BackFromChallengesButton_isClicked() {
    show(challengesHolder, false);
    for (ButtonRef GameManager::*b :
         {&GameManager::patternPlayButton, &GameManager::snakePlayButton, &GameManager::levelButton,
          &GameManager::challengeButton, &GameManager::paintButton, &GameManager::characterEditorButton,
          &GameManager::backFromPlayMode})
        show(this->*b, true);
}

// ---- a tier's start --------------------------------------------------------------------------

void GameManager::StartChallengeTier(const LevelTier& tier) {
    if (!tier.Playable(tier.counter->get())) return;
    auto* loader = SceneLink<LevelLoaderLink>(tier.starter, "LevelLevelGeneratorScript");
    if (!loader) return;
    // A stage whose file gives no template is not started: the menu stays as it is.
    if (!loader->CanLoadStage(tier)) {
        engine::Log::error(std::string(tier.starter) + ": the stage '" + tier.StageTemplate(tier.counter->get()) +
                           "' has no template; it is not started");
        return;
    }
    isGameStarted = true;
    for (ButtonRef GameManager::*b :
         {&GameManager::patternPlayButton, &GameManager::snakePlayButton, &GameManager::levelButton,
          &GameManager::challengeButton, &GameManager::paintButton, &GameManager::paint10_10PlayButton,
          &GameManager::paint20_20PlayButton, &GameManager::paint30_30PlayButton, &GameManager::paint40_40PlayButton,
          &GameManager::paintX_XPlayButton, &GameManager::backFromPlayMode})
        show(this->*b, false);
    loader->GenerateStage(tier);
    this->*tier.flag = true;
    levelGame = true;
    // Remember stages are played in the view the scene starts with.
    if (tier.cameraFollows)
        if (auto* camera = SceneLink<CameraRigLink>(tier.starter, "CameraFollowScript"))
            camera->SetLevelFollowing(true);
    localHighscore = 0;
    show(patternHighscore, false);
    show(snakeHighscore, false);
    show(uiHighscore3DObject, false);
    if (auto* movement = PlayerComponent<PlayerLevelMovementLink>(tier.starter, "PlayerLevelMovement"))
        movement->setEnabled(false);
    show(levelGameHolder, true);
    setText(timeLeftInLevelText, totalTimeOfLevel > 99 ? "---" : "--");
    show(challengesHolder, false);
    show(currentLevelText, true);
    setText(currentLevelText, std::string(tier.title));
}

void GameManager::HideRememberCubes() {
    auto* loader = SceneLink<LevelLoaderLink>("StartLevelButton_isClicked", "LevelLevelGeneratorScript");
    engine::GameObject* stage = loader ? loader->LoadedLevel() : nullptr;
    if (!stage || stage->childCount() == 0) {
        engine::Log::error("StartLevelButton_isClicked: no Remember stage with cubes is loaded");
        return;
    }
    // Only the drawing goes: the cubes still carry the character and still take its landings.
    engine::GameObject& cubes = stage->child(0);
    for (int i = 0; i < cubes.childCount(); ++i)
        if (auto* renderer = cubes.child(i).getComponent<engine::MeshRenderer>()) renderer->setEnabled(false);
}

bool GameManager::RendererOffWhenCubeIsTouched() const {
    return (levelGame || snakeGame || swappedGame) && !RememberChallengeTrue();
}

bool GameManager::RememberChallengeTrue() const { return easyRememberGame || middleRememberGame; }

// ---- won and lost ----------------------------------------------------------------------------

void GameManager::ShowCoins(int coins) { setNumber(coinText, coins); }

void GameManager::ChallengeStageWon(const LevelTier& tier) {
    if (!EndRunOnce("CheckIfLevelDone")) return;
    const std::string name = keys::PlayerName.get();
    show(challengeWinHolder, true);
    setText(challengeWinText, challenge_series::WonText(name));
    const int next = campaign::SaturatingAdd(tier.counter->get(), 1);
    const bool completed = next == tier.stages + 1;
    const int coins = campaign::SaturatingAdd(keys::Coins.get(), tier.coins);
    // The advance, the opening of the middle tier and the payment in one transaction: a crash
    // neither pays twice nor loses the stage.
    Settings& store = Settings::store();
    store.beginBatch();
    tier.counter->set(next);
    if (completed) {
        if (tier.opens) tier.opens->set(1);
        keys::Coins.set(coins);
    }
    store.endBatch();
    show(this->*tier.nextButton, true);
    if (completed) {
        ShowCoins(coins);
        show(challengeWinHolder, false);
        show(challengeCompletedHolder, true);
        setText(challengeCompletedText, challenge_series::CompletedText(name, tier.coins));
    }
    LevelWinEffects();
    isLevelRoundStarted = false;
    invoke("WinLevelNewScene", kWinReloadDelay);
}

void GameManager::ChallengeStageLost() {
    const LevelTier* tier = challenge_series::RunningTier(*this);
    if (!tier) {
        // A Swapped run that met a deadly object (or a mode that is no level): no lose screen.
        invoke("NewScene", kDeadlyReloadDelay);
        return;
    }
    if (tier->resetOnLoss) tier->counter->set(1);
    show(challengeLoseHolder, true);
    show(this->*tier->restartButton, true);
    invoke("NewScene", kLoseReloadDelay);
}

// ---- next, restart and back ------------------------------------------------------------------

void GameManager::NextChallengeTier(const LevelTier& tier) {
    tier.handOverKey->set(tier.HandOverValue());
    ReloadGameScene();
}

void GameManager::BackToMenuFromChallengeWinButton_isClicked() { ReloadGameScene(); }

void GameManager::BackToMenuFromChallengeCompletedButton_isClicked() { ReloadGameScene(); }
