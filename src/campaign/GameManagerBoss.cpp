// The controller's boss support: the interface shown and hidden around a boss's intro video, and
// the moves a boss forces on the character; and the boss progress hooks of the level decider.
#include "campaign/BossProgressHooks.h"
#include "controller/GameManager.h"
#include "controller/PlayerInteractionLink.h"
#include "controller/PlayerLevelMovementLink.h"
#include "controller/SettingKeys.h"
#include "controller/UiWrite.h"

using namespace ui_write;

void GameManager::SwitchCanvasOff() { show(canvasUI, false); }

void GameManager::SwitchCanvasOn() { show(canvasUI, true); }

void GameManager::SwitchUIOffForBossVideo() {
    show(levelGameHolder, false);
    show(coinText, false);
}

void GameManager::SwitchUIOnAfterBossVideo() {
    show(levelGameHolder, true);
    show(coinText, true);
}

void GameManager::SwitchTimeLeftInLevelSliderOff() {
    show(timeLeftInLevelSlider, false);
    show(startLevelButton, false);
}

// The forced moves of the bosses leave a won or lost character alone: a boss's later steps must
// not bring it back into play under the end screen.
void GameManager::PlayerLevelJumpForwardPlusEnable() {
    if (HasRunEnded()) return;
    if (auto* movement =
            PlayerComponent<PlayerLevelMovementLink>("PlayerLevelJumpForwardPlusEnable", "PlayerLevelMovement")) {
        movement->setEnabled(true);
        movement->JumpForwards();
    }
}

void GameManager::PlayerLevelJumpLeftPlusEnable() {
    if (HasRunEnded()) return;
    if (auto* movement =
            PlayerComponent<PlayerLevelMovementLink>("PlayerLevelJumpLeftPlusEnable", "PlayerLevelMovement")) {
        movement->setEnabled(true);
        movement->JumpLeft();
    }
}

void GameManager::PlayerLevelMoveToPosition(engine::Vec3 position, float jumpTime) {
    if (HasRunEnded()) return;
    if (auto* movement = PlayerComponent<PlayerLevelMovementLink>("PlayerLevelMoveToPosition", "PlayerLevelMovement")) {
        movement->setEnabled(true);
        movement->MoveToPosition(position, jumpTime);
    }
}

void GameManager::PlayerInteractionShakePlayer(float d) {
    if (auto* interaction = PlayerComponent<PlayerInteractionLink>("PlayerInteractionShakePlayer", "PlayerInteraction"))
        interaction->ShakePlayer(d);
}

void GameManager::RunBossProgressHooks() {
    // A challenge stage keeps the level number of the last campaign level in the store: no hook.
    if (IsChallengeTierRunning()) return;
    boss_hooks::Dispatch(*this, bossProgressHooks ? *bossProgressHooks : boss_hooks::Rows(), keys::LevelSelect.get(),
                         cubeNumberTillWin);
}
