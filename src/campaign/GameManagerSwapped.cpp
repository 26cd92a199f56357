// The Swapped challenge: the two tiers' starters, the controls reversed 0.1 s into the run, the
// finish with its payment, and the lose screen's restart buttons. A lost run goes through
// `GameOver` (a wrong colour or a fall) or `LevelGameOver` (a deadly object), as any run does.
#include <string>

#include "campaign/ChallengeSwappedGeneratorScript.h"
#include "campaign/SaturatingInt.h"
#include "controller/ChallengeSeries.h"
#include "controller/GameManager.h"
#include "controller/SettingKeys.h"
#include "controller/UiWrite.h"
#include "platform/storage/Settings.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/CameraFollowScript.h"
#include "player/PlayerMovement.h"

using namespace ui_write;
using challenge_series::SwappedTier;
using engine::Settings;

namespace {

constexpr float kSwapControlsAfter = 0.1f;
constexpr float kWinReloadDelay = 6.0f;

// A Swapped path runs up the screen from the character, and the colour buttons fill the bottom
// rows, so the title leaves the top for the left of the strip just above the buttons (both
// tiers' top row): more than three cells below the character, where only cubes already hopped
// over pass on their way out, and beside the pause panel's heading rather than under it.
constexpr engine::Vec2 kTitleAt{-350, -470};
constexpr engine::Vec2 kTitleSize{300, 130};
constexpr float kTitleFontSize = 42;

void PlaceSwappedTitle(engine::Text* title) {
    auto* rect = title ? title->gameObject().getComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    rect->setAnchoredPosition(kTitleAt);
    rect->setSizeDelta(kTitleSize);
    title->setFontSize(kTitleFontSize);
    title->setShrinkToFit(true);
}

}  // namespace

void GameManager::StartSwappedTier(const SwappedTier& tier) {
    if (!tier.Playable(keys::SwappedChallenge.get())) return;
    engine::GameObject* generatorTemplate = challengeSwappedGenerator.get();
    if (!generatorTemplate) {
        engine::Log::error(std::string(tier.starter) + ": no ChallengeSwappedGenerator template; it is not started");
        return;
    }
    // Its wake registers the generator and sets the slide time of the tier.
    engine::GameObject& instance = gameObject().world()->instantiate(*generatorTemplate);
    ChallengeSwappedGeneratorScript* generator = instance.getComponent<ChallengeSwappedGeneratorScript>();
    if (!generator) {
        engine::Log::error(std::string(tier.starter) + ": the generator template carries no generator");
        gameObject().world()->destroy(instance);
        return;
    }
    // A path whose file gives no template is not started: the challenge menu stays as it is.
    if (!generator->HasPath()) {
        engine::Log::error(std::string(tier.starter) + ": the path '" + std::string(tier.level) +
                           "' has no template; it is not started");
        gameObject().world()->destroy(instance);
        return;
    }
    isGameStarted = true;
    show(challengesHolder, false);
    generator->GenerateSwappedSnake();
    if (CameraFollowScript* camera = CameraFollowScript::instance.get())
        camera->isChallengeSwappedFollowing = true;
    else
        engine::Log::error(std::string(tier.starter) + ": the scene has no CameraFollowScript");
    show(snakeHighscore, false);
    show(patternHighscore, false);
    show(uiHighscore3DObject, false);
    show(currentLevelText, true);
    setText(currentLevelText, "Swapped \nChallenge");
    PlaceSwappedTitle(currentLevelText.get());
    for (int i = 0; i < tier.colourCount; ++i) show(ColourButton(tier.colours[static_cast<size_t>(i)]), true);
    swappedGame = true;
    this->*tier.flag = true;
    invoke("SetSwappedControllsActive", kSwapControlsAfter);
    show(pauseSnakeButton, true);
}

void GameManager::SetSwappedControllsActive() {
    if (auto* movement = PlayerComponent<PlayerMovement>("SetSwappedControllsActive", "PlayerMovement"))
        movement->isSwappedControllsActive = true;
}

void GameManager::SwappedChallengeFinished() {
    // One finish per load: a second contact with the finish, or one after the run was lost,
    // pays nothing and cannot complete the next tier unplayed.
    if (!EndRunOnce("SwappedChallengeFinished")) return;
    const bool middle = keys::SwappedChallenge.get() == 1;
    const int paid = middle ? 200 : 100;
    const int coins = campaign::SaturatingAdd(keys::Coins.get(), paid);
    Settings& store = Settings::store();
    store.beginBatch();
    keys::SwappedChallenge.set(middle ? 2 : 1);
    keys::Coins.set(coins);
    store.endBatch();
    ShowCoins(coins);
    show(challengeCompletedHolder, true);
    setText(challengeCompletedText, challenge_series::CompletedText(keys::PlayerName.get(), paid));
    LevelWinEffects();
    invoke("WinLevelNewScene", kWinReloadDelay);
}

void GameManager::RestartSwappedTier(const SwappedTier& tier) {
    keys::ContinueSwapped.set(tier.middle ? 2 : 1);
    ReloadGameScene();
}
