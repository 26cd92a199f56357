#include "controller/GameManager.h"

#include <map>

#include "controller/FirstRunDefaults.h"
#include "controller/SoundManagerScript.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/storage/Settings.h"
#include "scene/Scenes.h"

engine::Singleton<GameManager> GameManager::instance;
std::shared_ptr<engine::DeviceCamera> GameManager::backCam;

namespace {

using Kind = GameManager::SceneField::Kind;

#define GM_OBJECT(f) GameManager::SceneField{#f, Kind::Object, &GameManager::f, nullptr, nullptr, nullptr, nullptr}
#define GM_IMAGE(f) GameManager::SceneField{#f, Kind::Image, nullptr, &GameManager::f, nullptr, nullptr, nullptr}
#define GM_TEXT(f) GameManager::SceneField{#f, Kind::Text, nullptr, nullptr, &GameManager::f, nullptr, nullptr}
#define GM_BUTTON(f) GameManager::SceneField{#f, Kind::Button, nullptr, nullptr, nullptr, &GameManager::f, nullptr}
#define GM_INPUT(f) GameManager::SceneField{#f, Kind::Input, nullptr, nullptr, nullptr, nullptr, &GameManager::f}

void collectByName(engine::GameObject& g, std::map<std::string_view, engine::GameObject*>& out) {
    out.emplace(g.name(), &g);  // the first object of a name wins
    for (int i = 0; i < g.childCount(); ++i) collectByName(g.child(i), out);
}

// The first camera tagged "MainCamera", else the first camera, hidden ones included.
engine::GameObject* sceneCamera(engine::World& world) {
    engine::GameObject* first = nullptr;
    for (const auto& root : world.roots())
        for (engine::Camera* c : root->getComponentsInChildren<engine::Camera>(true)) {
            if (c->gameObject().compareTag("MainCamera")) return &c->gameObject();
            if (!first) first = &c->gameObject();
        }
    return first;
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
        GM_OBJECT(loadNextLevelHolder),
        GM_OBJECT(MainCamera),
        GM_OBJECT(gameLogoHolder),
        GM_BUTTON(playButton),
        GM_BUTTON(moreShopsButton),
        GM_BUTTON(highscoreButton),
        GM_BUTTON(optionsButton),
        GM_BUTTON(newStuffUnlockedOnStartPageButton),
        GM_BUTTON(downloadNewGameOnStartPageButton),
        GM_OBJECT(uiHighscore3DObject),
        GM_OBJECT(moreShopsHolder),
        GM_BUTTON(playerShopButton),
        GM_BUTTON(upgradesButton),
        GM_BUTTON(missionsButton),
        GM_BUTTON(rewardsButton),
        GM_BUTTON(backFromMoreShopsButton),
        GM_IMAGE(moreShopsColorImage1),
        GM_IMAGE(moreShopsColorImage2),
        GM_IMAGE(moreShopsColorImage3),
        GM_IMAGE(moreShopsColorImage4),
        GM_OBJECT(characterEditorSlotsHolder),
        GM_BUTTON(slot01CylinderButton),
        GM_BUTTON(slot02CylinderButton),
        GM_BUTTON(slot03CylinderButton),
        GM_BUTTON(slot04CylinderButton),
        GM_BUTTON(slot05CylinderButton),
        GM_BUTTON(slot06CylinderButton),
        GM_BUTTON(slot07CylinderButton),
        GM_BUTTON(slot08CylinderButton),
        GM_BUTTON(slot09CylinderButton),
        GM_BUTTON(slot10CylinderButton),
        GM_TEXT(editorSlot1Text),
        GM_TEXT(editorSlot2Text),
        GM_TEXT(editorSlot3Text),
        GM_TEXT(editorSlot4Text),
        GM_TEXT(editorSlot5Text),
        GM_TEXT(editorSlot6Text),
        GM_TEXT(editorSlot7Text),
        GM_TEXT(editorSlot8Text),
        GM_TEXT(editorSlot9Text),
        GM_TEXT(editorSlot10Text),
        GM_BUTTON(backFromEditorHolderButton),
        GM_OBJECT(beginVideoFade),
        GM_OBJECT(beginVideoFadeOut),
        GM_OBJECT(agbHolder),
        GM_BUTTON(acceptAGBButton),
        GM_BUTTON(admobPolicyButton),
        GM_BUTTON(corvexPolicyButton),
        GM_BUTTON(morvanePolicyButton),
        GM_OBJECT(chooseNameHolder),
        GM_INPUT(chooseNameInputField),
        GM_BUTTON(chooseNameButton),
        GM_TEXT(nameTooLongText),
        GM_OBJECT(optionsHolder),
        GM_BUTTON(changeNameButton),
        GM_BUTTON(backFromOptionsButton),
        GM_BUTTON(musicOnOffButton),
        GM_BUTTON(soundOnOffButton),
        GM_IMAGE(musicOnImage),
        GM_IMAGE(musicOffImage),
        GM_IMAGE(soundOnImage),
        GM_IMAGE(soundOffImage),
        GM_OBJECT(selfmadeBGSystem),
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
            case Kind::Input: this->*f.input = InputRef(g ? g->getComponent<engine::InputField>() : nullptr); break;
        }
        // The camera rig names its own object; any camera of the scene is the one to tint.
        if (f.object == &GameManager::MainCamera && !MainCamera) MainCamera = Object(sceneCamera(world));
        if (!sceneFieldResolved(f)) missing.push_back(f.name);
    }
    VideoGenerator = Object(world.assets().find("VideoGenerator"));
    return missing;
}

bool GameManager::sceneFieldResolved(const SceneField& f) const {
    switch (f.kind) {
        case Kind::Object: return static_cast<bool>(this->*f.object);
        case Kind::Image: return static_cast<bool>(this->*f.image);
        case Kind::Text: return static_cast<bool>(this->*f.text);
        case Kind::Button: return static_cast<bool>(this->*f.button);
        case Kind::Input: return static_cast<bool>(this->*f.input);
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
        {"LoadNextLevelAnimation", &GameManager::LoadNextLevelAnimation},
        {"SwitchNextLevelStuffOff", &GameManager::SwitchNextLevelStuffOff},
        {"PlayButton_isClicked", &GameManager::PlayButton_isClicked},
        {"MoreShopsButton_isClicked", &GameManager::MoreShopsButton_isClicked},
        {"BackFromMoreShopsButton_isClicked", &GameManager::BackFromMoreShopsButton_isClicked},
        {"PlayerShopButton_isClicked", &GameManager::PlayerShopButton_isClicked},
        {"BackFromPlayerShopButton_isClicked", &GameManager::BackFromPlayerShopButton_isClicked},
        {"UpgradesButton_isClicked", &GameManager::UpgradesButton_isClicked},
        {"BackFromUpgradesButton_isClicked", &GameManager::BackFromUpgradesButton_isClicked},
        {"MissionsButton_isClicked", &GameManager::MissionsButton_isClicked},
        {"RewardsButton_isClicked", &GameManager::RewardsButton_isClicked},
        {"HighscoreButton_isClicked", &GameManager::HighscoreButton_isClicked},
        {"NewStuffUnlockedOnStartPageButton_isClicked", &GameManager::NewStuffUnlockedOnStartPageButton_isClicked},
        {"CharacterEditorButton_isClicked", &GameManager::CharacterEditorButton_isClicked},
        {"BackFromPlayMode_isClicked", &GameManager::BackFromPlayMode_isClicked},
        {"AcceptAGBButton_isClicked", &GameManager::AcceptAGBButton_isClicked},
        {"AdmobPolicyButton_isClicked", &GameManager::AdmobPolicyButton_isClicked},
        {"CorvexPolicyButton_isClicked", &GameManager::CorvexPolicyButton_isClicked},
        {"MorvanePolicyButton_isClicked", &GameManager::MorvanePolicyButton_isClicked},
        {"DownloadNewGameOnStartPageButton_isClicked", &GameManager::DownloadNewGameOnStartPageButton_isClicked},
        {"ChooseNameButton_isClicked", &GameManager::ChooseNameButton_isClicked},
        {"OptionsButton_isClicked", &GameManager::OptionsButton_isClicked},
        {"BackFromOptionsButton_isClicked", &GameManager::BackFromOptionsButton_isClicked},
        {"ChangeNameButton_isClicked", &GameManager::ChangeNameButton_isClicked},
        {"MusicOnOffButton_isClicked", &GameManager::MusicOnOffButton_isClicked},
        {"SoundOnOffButton_isClicked", &GameManager::SoundOnOffButton_isClicked},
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
