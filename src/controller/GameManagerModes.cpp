// Starting the Pattern and Snake runs from the mode menu, clearing Pattern boards and scoring.
#include "controller/CameraRigLink.h"
#include "controller/GameManager.h"
#include "controller/PatternSequenceLink.h"
#include "controller/SettingKeys.h"
#include "controller/SnakeBuilderLink.h"
#include "controller/UiWrite.h"
#include "platform/storage/Settings.h"

using namespace ui_write;

void GameManager::HideModeMenu() {
    for (ButtonRef GameManager::*b :
         {&GameManager::patternPlayButton, &GameManager::snakePlayButton, &GameManager::levelButton,
          &GameManager::challengeButton, &GameManager::paintButton, &GameManager::paint10_10PlayButton,
          &GameManager::paint20_20PlayButton, &GameManager::paint30_30PlayButton, &GameManager::paint40_40PlayButton,
          &GameManager::paintX_XPlayButton, &GameManager::characterEditorButton, &GameManager::backFromPlayMode,
          &GameManager::paintCBNButton})
        show(this->*b, false);
}

void GameManager::PatternPlayButton_isClicked() {
    isGameStarted = true;
    HideModeMenu();
    auto* sequence = SceneLink<PatternSequenceLink>("PatternPlayButton_isClicked", "LevelEndlessGeneratorScript");
    if (!sequence) return;
    sequence->GenerateLevel();
    endlessGame = true;
    // Without a camera rig the run still starts; the camera just stays where it is.
    if (auto* camera = SceneLink<CameraRigLink>("PatternPlayButton_isClicked", "CameraFollowScript"))
        camera->SetPatternFollowing(true);
    show(snakeHighscore, false);
    show(patternHighscore, false);
    show(patternHighscoreBig, true);
    setNumber(patternHighscoreBig, localHighscore);
    show(patternEndlessHolder, true);
}

void GameManager::SnakePlayButton_isClicked() {
    // A scene without the Snake generator has no run to start: the menu stays as it is, so the
    // player is never left on an empty screen.
    auto* builder = SceneLink<SnakeBuilderLink>("SnakePlayButton_isClicked", "LevelSnakeGeneratorScript");
    if (!builder) return;
    HideModeMenu();
    isGameStarted = true;
    builder->GenerateStart();
    snakeGame = true;
    if (auto* camera = SceneLink<CameraRigLink>("SnakePlayButton_isClicked", "CameraFollowScript"))
        camera->SetSnakeFollowing(true);
    show(patternHighscore, false);
    show(snakeHighscore, false);
    show(snakeHighscoreBig, true);
    setNumber(snakeHighscoreBig, localHighscore);
    show(pauseSnakeButton, true);
}

void GameManager::CheckIfEndlessLevelDone() {
    // As for a level: a board filled in the frame of a pause is done.
    const engine::GameObject* pausePanel = pauseAllGamesHolder.get();
    const bool paused = pausePanel && pausePanel->activeSelf();
    if (!(isGameStarted || paused) || cubeNumberTillWin != 0) return;
    auto* sequence = SceneLink<PatternSequenceLink>("CheckIfEndlessLevelDone", "LevelEndlessGeneratorScript");
    if (!sequence) return;
    sequence->SetPatternNumber(sequence->PatternNumber() + 1);
    sequence->SwitchPlayerMovementOff();
    invoke("CreateNextLevel", 0.35f);
    isPatternRoundStarted = false;

    // A board cleared under the multiplier is worth 2, not 3.
    localHighscore += isPatternMultiplierActive ? 2 : 1;

    if (isPatternMultiplierActive) {
        localPatternMultiplier -= 1;
        setFill(patternMultiplierSlider,
                share(static_cast<float>(localPatternMultiplier), static_cast<float>(keys::PatternMultiplier.get())));
        if (localPatternMultiplier < 1) {
            show(patternMultiplierUIImage, false);
            isPatternMultiplierActive = false;
            CheckForPowerUpUIPositions();
        }
    }
    if (isMagnetActivated) {
        localMagnetRound -= 1;
        setFill(magnetSlider, share(static_cast<float>(localMagnetRound), static_cast<float>(keys::Magnet.get())));
        if (localMagnetRound < 1) {
            show(magnetUIImage, false);
            isMagnetActivated = false;
            CheckForPowerUpUIPositions();
        }
    }
    setNumber(patternHighscoreBig, localHighscore);
}

void GameManager::CreateNextLevel() {
    if (auto* sequence = SceneLink<PatternSequenceLink>("CreateNextLevel", "LevelEndlessGeneratorScript"))
        sequence->CreateNextEndlessLevel();
}

void GameManager::IncreaseSnakeHighscore() {
    localHighscore += isSnakeMultplierActive ? 2 : 1;
    setNumber(snakeHighscoreBig, localHighscore);
}
