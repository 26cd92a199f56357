#include "controller/GameManager.h"

#include <map>

#include "controller/FirstRunDefaults.h"
#include "controller/SoundManagerScript.h"
#include "platform/core/World.h"
#include "platform/storage/Settings.h"
#include "scene/Scenes.h"

engine::Singleton<GameManager> GameManager::instance;
std::shared_ptr<engine::DeviceCamera> GameManager::backCam;

namespace {

using Kind = GameManager::SceneField::Kind;

#define GM_OBJECT(f) GameManager::SceneField{#f, Kind::Object, &GameManager::f, nullptr, nullptr, nullptr}
#define GM_IMAGE(f) GameManager::SceneField{#f, Kind::Image, nullptr, &GameManager::f, nullptr, nullptr}
#define GM_TEXT(f) GameManager::SceneField{#f, Kind::Text, nullptr, nullptr, &GameManager::f, nullptr}
#define GM_BUTTON(f) GameManager::SceneField{#f, Kind::Button, nullptr, nullptr, nullptr, &GameManager::f}

void collectByName(engine::GameObject& g, std::map<std::string_view, engine::GameObject*>& out) {
    out.emplace(g.name(), &g);  // the first object of a name wins
    for (int i = 0; i < g.childCount(); ++i) collectByName(g.child(i), out);
}

}  // namespace

const std::vector<GameManager::SceneField>& GameManager::sceneFields() {
    static const std::vector<SceneField> fields = {
        GM_IMAGE(snakeMultiplierSlider),
        GM_IMAGE(snakeMultiplierUIImage),
        GM_IMAGE(timeLeftInPatternSlider),
        GM_TEXT(timeLeftInPatternText),
        GM_IMAGE(timeLeftInLevelSlider),
        GM_TEXT(timeLeftInLevelText),
        GM_TEXT(cameraRedText),
        GM_TEXT(cameraGreenText),
        GM_TEXT(cameraBlueText),
        GM_IMAGE(currentCamColorImage),
        GM_BUTTON(redButton),
        GM_BUTTON(greenButton),
        GM_BUTTON(blueButton),
        GM_BUTTON(orangeButton),
        GM_BUTTON(pinkButton),
        GM_BUTTON(yellowButton),
        GM_BUTTON(tourquoisButton),
        GM_BUTTON(violetButton),
        GM_IMAGE(redPatternButtonImage),
        GM_IMAGE(greenPatternButtonImage),
        GM_IMAGE(bluePatternButtonImage),
        GM_IMAGE(orangePatternButtonImage),
        GM_IMAGE(pinkPatternButtonImage),
        GM_IMAGE(yellowPatternButtonImage),
        GM_IMAGE(tourquoisPatternButtonImage),
        GM_IMAGE(violetPatternButtonImage),
        GM_BUTTON(startPatternButton),
        GM_IMAGE(currentPaintColorImage),
        GM_IMAGE(patternMultiplierSlider),
        GM_IMAGE(patternMultiplierUIImage),
        GM_IMAGE(magnetSlider),
        GM_IMAGE(magnetUIImage),
        GM_TEXT(patternHighscoreBig),
        GM_TEXT(snakeHighscoreBig),
        GM_TEXT(patternHighscore),
        GM_TEXT(snakeHighscore),
        GM_OBJECT(patternEndlessHolder),
        GM_BUTTON(pauseSnakeButton),
        GM_BUTTON(patternPlayButton),
        GM_BUTTON(snakePlayButton),
        GM_BUTTON(levelButton),
        GM_BUTTON(challengeButton),
        GM_BUTTON(paintButton),
        GM_BUTTON(paint10_10PlayButton),
        GM_BUTTON(paint20_20PlayButton),
        GM_BUTTON(paint30_30PlayButton),
        GM_BUTTON(paint40_40PlayButton),
        GM_BUTTON(paintX_XPlayButton),
        GM_BUTTON(characterEditorButton),
        GM_BUTTON(backFromPlayMode),
        GM_BUTTON(paintCBNButton),
        GM_IMAGE(paintbrushSlider),
        GM_IMAGE(paintbrushUIImage),
        GM_TEXT(coinText),
        GM_BUTTON(pausePatternButton),
        GM_BUTTON(pauseLevelButton),
        GM_OBJECT(pauseAllGamesHolder),
        GM_BUTTON(playAgainButton),
        GM_BUTTON(backToMenuFromPauseButton),
        GM_IMAGE(pause3Image),
        GM_IMAGE(pause2Image),
        GM_IMAGE(pause1Image),
        GM_OBJECT(patternLoseHolder),
        GM_BUTTON(backToMenuFromPatternLoseButton),
        GM_BUTTON(continuePatternCoinsButton),
        GM_BUTTON(continuePatternVideoButton),
        GM_OBJECT(snakeLoseHolder),
        GM_BUTTON(backToMenuFromSnakeLoseButton),
        GM_BUTTON(continueSnakeCoinsButton),
        GM_BUTTON(continueSnakeVideoButton),
        GM_OBJECT(challengeLoseHolder),
        GM_BUTTON(restartEasySwappedChallengeButton),
        GM_BUTTON(restartMiddleSwappedChallengeButton),
        GM_IMAGE(deathImage),
        GM_OBJECT(confettiParticleSystem),
        GM_OBJECT(newHighscoreHolder),
        GM_TEXT(highscoreCongratsText),
        GM_TEXT(scoreText),
        GM_TEXT(onlineHighscoreText),
    };
    return fields;
}

std::vector<std::string_view> GameManager::bindSceneFields(engine::World& world) {
    std::map<std::string_view, engine::GameObject*> byName;
    for (const auto& root : world.roots()) collectByName(*root, byName);
    std::vector<std::string_view> missing;
    for (const SceneField& f : sceneFields()) {
        auto it = byName.find(f.name);
        engine::GameObject* g = it == byName.end() ? nullptr : it->second;
        switch (f.kind) {
            case Kind::Object: this->*f.object = Object(g); break;
            case Kind::Image: this->*f.image = ImageRef(g ? g->getComponent<engine::Image>() : nullptr); break;
            case Kind::Text: this->*f.text = TextRef(g ? g->getComponent<engine::Text>() : nullptr); break;
            case Kind::Button: this->*f.button = ButtonRef(g ? g->getComponent<engine::Button>() : nullptr); break;
        }
        if (!sceneFieldResolved(f)) missing.push_back(f.name);
    }
    return missing;
}

bool GameManager::sceneFieldResolved(const SceneField& f) const {
    switch (f.kind) {
        case Kind::Object: return static_cast<bool>(this->*f.object);
        case Kind::Image: return static_cast<bool>(this->*f.image);
        case Kind::Text: return static_cast<bool>(this->*f.text);
        case Kind::Button: return static_cast<bool>(this->*f.button);
    }
    return false;
}

const engine::MethodTable<GameManager>& GameManager::methods() {
    static const engine::MethodTable<GameManager> t{
        {"GetPlayerInformation", &GameManager::GetPlayerInformation},
        {"SetPlayerInformationToNull", &GameManager::SetPlayerInformationToNull},
        {"RedButton_isClicked", &GameManager::RedButton_isClicked},
        {"GreenButton_isClicked", &GameManager::GreenButton_isClicked},
        {"BlueButton_isClicked", &GameManager::BlueButton_isClicked},
        {"OrangeButton_isClicked", &GameManager::OrangeButton_isClicked},
        {"PinkButton_isClicked", &GameManager::PinkButton_isClicked},
        {"YellowButton_isClicked", &GameManager::YellowButton_isClicked},
        {"TourquoisButton_isClicked", &GameManager::TourquoisButton_isClicked},
        {"VioletButton_isClicked", &GameManager::VioletButton_isClicked},
        {"StartPatternButton_isClicked", &GameManager::StartPatternButton_isClicked},
        {"PrepareNextPatternRound", &GameManager::PrepareNextPatternRound},
        {"SetPatternButtonsToGrey", &GameManager::SetPatternButtonsToGrey},
        {"PatternPlayButton_isClicked", &GameManager::PatternPlayButton_isClicked},
        {"SnakePlayButton_isClicked", &GameManager::SnakePlayButton_isClicked},
        {"CheckIfEndlessLevelDone", &GameManager::CheckIfEndlessLevelDone},
        {"CreateNextLevel", &GameManager::CreateNextLevel},
        {"IncreaseSnakeHighscore", &GameManager::IncreaseSnakeHighscore},
        {"IncreaseCoins", &GameManager::IncreaseCoins},
        {"IncreasePowerUpPointerHighscore", &GameManager::IncreasePowerUpPointerHighscore},
        {"ClockPowerUpPickUp", &GameManager::ClockPowerUpPickUp},
        {"SnakeMultiplierActivation", &GameManager::SnakeMultiplierActivation},
        {"PatternMultiplierActivation", &GameManager::PatternMultiplierActivation},
        {"MagnetActivation", &GameManager::MagnetActivation},
        {"PaintbrushActivation", &GameManager::PaintbrushActivation},
        {"PaintbrushSubtractAndCheck", &GameManager::PaintbrushSubtractAndCheck},
        {"CheckForPowerUpUIPositions", &GameManager::CheckForPowerUpUIPositions},
        {"PauseButton_isClicked", &GameManager::PauseButton_isClicked},
        {"PlayAgainButton_isClicked", &GameManager::PlayAgainButton_isClicked},
        {"ActivatePause2Image", &GameManager::ActivatePause2Image},
        {"ActivatePause1Image", &GameManager::ActivatePause1Image},
        {"PlayAgainAfterPause", &GameManager::PlayAgainAfterPause},
        {"BackToMenuFromPauseButton_isClicked", &GameManager::BackToMenuFromPauseButton_isClicked},
        {"ChangeLevelMusic", &GameManager::ChangeLevelMusic},
        {"GameOver", &GameManager::GameOver},
        {"LevelGameOver", &GameManager::LevelGameOver},
        {"CheckForNewPatternHighscore", &GameManager::CheckForNewPatternHighscore},
        {"CheckForNewSnakeHighscore", &GameManager::CheckForNewSnakeHighscore},
        {"PostToPatternLeaderboard", &GameManager::PostToPatternLeaderboard},
        {"PostToSnakeLeaderboard", &GameManager::PostToSnakeLeaderboard},
        {"NewHighscoreCelebration", &GameManager::NewHighscoreCelebration},
        {"NewScene", &GameManager::NewScene},
        {"BackToMenuFromPatternLoseButton_isClicked", &GameManager::BackToMenuFromPatternLoseButton_isClicked},
        {"BackToMenuFromSnakeLoseButton_isClicked", &GameManager::BackToMenuFromSnakeLoseButton_isClicked},
        {"ContinuePatternCoinsButton_isClicked", &GameManager::ContinuePatternCoinsButton_isClicked},
        {"ContinueSnakeCoinsButton_isClicked", &GameManager::ContinueSnakeCoinsButton_isClicked},
        {"ContinuePatternVideoButton_isClicked", &GameManager::ContinuePatternVideoButton_isClicked},
        {"ContinueSnakeVideoButton_isClicked", &GameManager::ContinueSnakeVideoButton_isClicked},
    };
    return t;
}

void GameManager::awake() {
    // A controller left over from the previous load reads as none here, so the new one registers.
    instance.claim(this);

    endlessGame = snakeGame = levelGame = swappedGame = false;
    easySwappedGame = middleSwappedGame = easyNoFailGame = middleNoFailGame = false;
    easyRememberGame = middleRememberGame = false;
    isPatternRoundStarted = isLevelRoundStarted = isPaintGameStarted = false;
    isMagnetActivated = isPaintbrushActiavted = isSnakeMultplierActive = false;
    cubeNumberTillWin = localHighscore = localPatternMultiplier = localMagnetRound = localPaintbrushCounter = 0;
    totalTimeOfPattern = patternTimer = levelTimer = totalTimeOfLevel = 0.0f;
    isEditorButtonsConnected = saveAndExitIsClicked = isContinueVideoLoaded = false;
    colorPaletteColorsInstantiated = backCamIsActive = false;
    playerEditorSlotNumber = paintX_XMode = 0;
    maxCamOffsetZ = 31;

    FirstRunDefaults::writeIfFirstRun(engine::Settings::store());
}

// ---- the character ---------------------------------------------------------------------------

void GameManager::GetPlayerInformation() {
    playerInformation = Object(gameObject().world()->findWithTag("Player"));
}

void GameManager::SetPlayerInformationToNull() { playerInformation.reset(); }

// ---- run end ---------------------------------------------------------------------------------

bool GameManager::EndRunOnce(std::string_view caller) {
    if (runEnded_) {
        engine::Log::info(std::string(caller) + ": the run has already ended in this scene load");
        return false;
    }
    runEnded_ = true;
    return true;
}

void GameManager::LevelGameOver() {
    if (!EndRunOnce("LevelGameOver")) return;
    // The campaign's lose handling hooks in here.
}

void GameManager::ReloadGameScene() { gameObject().world()->loadScene(scene::kGameScene); }

// ---- music -----------------------------------------------------------------------------------

void GameManager::ChangeLevelMusic() {
    SoundManagerScript* sound = SoundManagerScript::instance.get();
    if (!sound) {
        engine::Log::error("ChangeLevelMusic: the scene has no SoundManagerScript");
        return;
    }
    sound->GetNewLevelMusic();
    if (engine::AudioSource* music = sound->currentBGMusic.get()) music->Play();
    startRoutine(sound->BGMusicFadeIn(1));
}
