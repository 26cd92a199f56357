// Pausing a running mode, the 3-2-1 countdown back into play, and leaving from the pause panel.
#include "controller/GameManager.h"
#include "controller/UiWrite.h"
#include "platform/core/Time.h"

using namespace ui_write;

namespace {
// The countdown runs at a hundredth of real speed, so its delays in game time are a hundredth
// of what the player sees: 1.5, 2.5 and 3.5 seconds.
constexpr float kCountdownTimeScale = 0.01f;
}  // namespace

void GameManager::PauseButton_isClicked() {
    if (HasRunEnded()) return;
    show(pauseAllGamesHolder, true);
    isGameStarted = false;
    engine::Time::setTimeScale(0.0f);
}

void GameManager::PlayAgainButton_isClicked() {
    engine::Time::setTimeScale(kCountdownTimeScale);
    show(pause3Image, true);
    invoke("ActivatePause2Image", 0.015f);
    invoke("ActivatePause1Image", 0.025f);
    invoke("PlayAgainAfterPause", 0.035f);
}

void GameManager::ActivatePause2Image() {
    show(pause3Image, false);
    show(pause2Image, true);
}

void GameManager::ActivatePause1Image() {
    show(pause2Image, false);
    show(pause1Image, true);
}

void GameManager::PlayAgainAfterPause() {
    show(pause1Image, false);
    show(pauseAllGamesHolder, false);
    isGameStarted = true;
    engine::Time::setTimeScale(1.0f);
}

void GameManager::BackToMenuFromPauseButton_isClicked() { ReloadGameScene(); }
