#pragma once
// The game scene's controller: the hub through which the other components meet. It holds the
// shared state of the running mode and round, runs the round timers, the colour buttons, the
// Pattern and Snake starts and scores, the power-ups and the pause. Every load of the game scene
// makes a fresh one; only the stored settings carry anything from one load to the next.
//
// Its methods are spread over a few files by concern: GameManager.cpp (wake, character, run
// end latch), GameManagerTimers.cpp, GameManagerColours.cpp, GameManagerModes.cpp,
// GameManagerPowerUps.cpp, GameManagerPause.cpp, GameManagerRoundEnd.cpp (lost runs, the
// continue offer, highscores and leaderboards).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/services/DeviceCamera.h"
#include "platform/ui/Text.h"

class GameManager : public engine::Behaviour<GameManager> {
public:
    using Object = engine::Ref<engine::GameObject>;
    using ImageRef = engine::Ref<engine::Image>;
    using TextRef = engine::Ref<engine::Text>;
    using ButtonRef = engine::Ref<engine::Button>;

    static engine::Singleton<GameManager> instance;

    // ---- shared state ------------------------------------------------------------------------
    bool isGameStarted = false;
    bool endlessGame = false;
    bool snakeGame = false;
    bool levelGame = false;
    bool swappedGame = false;
    bool easySwappedGame = false;
    bool middleSwappedGame = false;
    bool easyNoFailGame = false;
    bool middleNoFailGame = false;
    bool easyRememberGame = false;
    bool middleRememberGame = false;
    bool easyAllColorsGame = false;
    bool middleAllColorsGame = false;
    bool isSnakeMultplierActive = false;
    bool isPatternMultiplierActive = false;
    bool isMagnetActivated = false;
    bool isPaintbrushActiavted = false;
    bool isPatternRoundStarted = false;
    bool isRedButtonActive = false;
    bool isGreenButtonActive = false;
    bool isBlueButtonActive = false;
    bool isOrangeButtonActive = false;
    bool isPinkButtonActive = false;
    bool isYellowButtonActive = false;
    bool isTourquoisButtonActive = false;
    bool isVioletButtonActive = false;
    bool isPaintGameStarted = false;
    bool isLevelRoundStarted = false;
    int cubeNumberTillWin = 0;
    int localHighscore = 0;
    int localPatternMultiplier = 0;
    int localMagnetRound = 0;
    int localPaintbrushCounter = 0;
    float multiplierTimer = 0;
    float totalTimeOfPattern = 0;
    float patternTimer = 0;
    float levelTimer = 0;
    float totalTimeOfLevel = 0;

    // The character of the running mode (the object tagged "Player").
    Object playerInformation;
    bool isContinueVideoLoaded = false;
    int playerEditorSlotNumber = 0;
    bool isEditorButtonsConnected = false;
    bool saveAndExitIsClicked = false;
    int maxCamOffsetZ = 31;
    int paintX_XMode = 0;
    bool colorPaletteColorsInstantiated = false;
    bool backCamIsActive = false;
    // The device camera's live image while it is open in paint mode; the paint tools set it.
    static std::shared_ptr<engine::DeviceCamera> backCam;

    // ---- scene references --------------------------------------------------------------------
    // Round timers and the device camera read-out.
    ImageRef snakeMultiplierSlider;
    ImageRef snakeMultiplierUIImage;
    ImageRef timeLeftInPatternSlider;
    TextRef timeLeftInPatternText;
    ImageRef timeLeftInLevelSlider;
    TextRef timeLeftInLevelText;
    TextRef cameraRedText;
    TextRef cameraGreenText;
    TextRef cameraBlueText;
    ImageRef currentCamColorImage;

    // Colour buttons, their colour layers and the Pattern start button.
    ButtonRef redButton;
    ButtonRef greenButton;
    ButtonRef blueButton;
    ButtonRef orangeButton;
    ButtonRef pinkButton;
    ButtonRef yellowButton;
    ButtonRef tourquoisButton;
    ButtonRef violetButton;
    ImageRef redPatternButtonImage;
    ImageRef greenPatternButtonImage;
    ImageRef bluePatternButtonImage;
    ImageRef orangePatternButtonImage;
    ImageRef pinkPatternButtonImage;
    ImageRef yellowPatternButtonImage;
    ImageRef tourquoisPatternButtonImage;
    ImageRef violetPatternButtonImage;
    ButtonRef startPatternButton;
    // The colour the character holds.
    ImageRef currentPaintColorImage;

    // Mode start and scores.
    ImageRef patternMultiplierSlider;
    ImageRef patternMultiplierUIImage;
    ImageRef magnetSlider;
    ImageRef magnetUIImage;
    TextRef patternHighscoreBig;
    TextRef snakeHighscoreBig;
    TextRef patternHighscore;
    TextRef snakeHighscore;
    Object patternEndlessHolder;
    ButtonRef pauseSnakeButton;
    ButtonRef patternPlayButton;
    ButtonRef snakePlayButton;
    ButtonRef levelButton;
    ButtonRef challengeButton;
    ButtonRef paintButton;
    ButtonRef paint10_10PlayButton;
    ButtonRef paint20_20PlayButton;
    ButtonRef paint30_30PlayButton;
    ButtonRef paint40_40PlayButton;
    ButtonRef paintX_XPlayButton;
    ButtonRef characterEditorButton;
    ButtonRef backFromPlayMode;
    ButtonRef paintCBNButton;

    // Power-ups.
    ImageRef paintbrushSlider;
    ImageRef paintbrushUIImage;
    TextRef coinText;

    // Pause.
    ButtonRef pausePatternButton;
    ButtonRef pauseLevelButton;
    Object pauseAllGamesHolder;
    ButtonRef playAgainButton;
    ButtonRef backToMenuFromPauseButton;
    ImageRef pause3Image;
    ImageRef pause2Image;
    ImageRef pause1Image;

    // Round end: the lose screens with their continue offer, the challenge lose screen, the death
    // overlay and the new-best screen.
    Object patternLoseHolder;
    ButtonRef backToMenuFromPatternLoseButton;
    ButtonRef continuePatternCoinsButton;
    ButtonRef continuePatternVideoButton;
    Object snakeLoseHolder;
    ButtonRef backToMenuFromSnakeLoseButton;
    ButtonRef continueSnakeCoinsButton;
    ButtonRef continueSnakeVideoButton;
    Object challengeLoseHolder;
    ButtonRef restartEasySwappedChallengeButton;
    ButtonRef restartMiddleSwappedChallengeButton;
    ImageRef deathImage;
    Object confettiParticleSystem;
    Object newHighscoreHolder;
    TextRef highscoreCongratsText;
    TextRef scoreText;
    TextRef onlineHighscoreText;

    // ---- the scene's wiring ------------------------------------------------------------------
    // Every scene reference above by its name, which is also the name of the scene object that
    // fills it. The scene builder sets them; a field missing from the scene stays none.
    struct SceneField {
        std::string_view name;
        enum class Kind { Object, Image, Text, Button } kind;
        Object GameManager::*object = nullptr;
        ImageRef GameManager::*image = nullptr;
        TextRef GameManager::*text = nullptr;
        ButtonRef GameManager::*button = nullptr;
    };
    static const std::vector<SceneField>& sceneFields();
    // Fills every scene reference from the scene object of the same name (hidden objects
    // included); answers the names that found no object with the right component.
    std::vector<std::string_view> bindSceneFields(engine::World& world);
    // True when the field of that name refers to something live.
    bool sceneFieldResolved(const SceneField& f) const;

    static const engine::MethodTable<GameManager>& methods();

    void awake() override;
    void update() override;

    // ---- the character -----------------------------------------------------------------------
    void GetPlayerInformation();
    void SetPlayerInformationToNull();

    // ---- colour buttons and board preparation ------------------------------------------------
    void RedButton_isClicked();
    void GreenButton_isClicked();
    void BlueButton_isClicked();
    void OrangeButton_isClicked();
    void PinkButton_isClicked();
    void YellowButton_isClicked();
    void TourquoisButton_isClicked();
    void VioletButton_isClicked();
    void StartPatternButton_isClicked();
    void PrepareNextPatternRound();
    void SetPatternButtonsToGrey();
    void SetSzenarioButtons(int scenario);

    // ---- mode start and board completion -----------------------------------------------------
    void PatternPlayButton_isClicked();
    void SnakePlayButton_isClicked();
    void CheckIfEndlessLevelDone();
    void CreateNextLevel();
    void IncreaseSnakeHighscore();

    // ---- power-ups ---------------------------------------------------------------------------
    void IncreaseCoins();
    void IncreasePowerUpPointerHighscore();
    void ClockPowerUpPickUp();
    void SnakeMultiplierActivation();
    void PatternMultiplierActivation();
    void MagnetActivation();
    void PaintbrushActivation();
    void PaintbrushSubtractAndCheck();
    void CheckForPowerUpUIPositions();
    bool CoinMovesTowardsPlayer() const;

    // ---- pause -------------------------------------------------------------------------------
    void PauseButton_isClicked();
    void PlayAgainButton_isClicked();
    void ActivatePause2Image();
    void ActivatePause1Image();
    void PlayAgainAfterPause();
    void BackToMenuFromPauseButton_isClicked();

    // ---- music -------------------------------------------------------------------------------
    // The delayed step of a level's music change: the level's track, played, faded in.
    void ChangeLevelMusic();

    // ---- run end -----------------------------------------------------------------------------
    // A lost Pattern, Snake or Swapped run, and a lost campaign level or challenge stage. A run
    // ends once per scene load: every call after the first is logged and does nothing.
    void GameOver();
    void LevelGameOver();
    bool HasRunEnded() const { return runEnded_; }
    // The continue offer, highscores, leaderboard posts and lose-screen buttons.
    void CheckForNewPatternHighscore();
    void CheckForNewSnakeHighscore();
    void PostToPatternLeaderboard();
    void PostToSnakeLeaderboard();
    void NewHighscoreCelebration();
    void NewScene();
    void BackToMenuFromPatternLoseButton_isClicked();
    void BackToMenuFromSnakeLoseButton_isClicked();
    void ContinuePatternCoinsButton_isClicked();
    void ContinueSnakeCoinsButton_isClicked();
    void ContinuePatternVideoButton_isClicked();
    void ContinueSnakeVideoButton_isClicked();
    // Adds the handlers of the two lose screens' buttons to their click listeners.
    void BindRoundEndButtons();

private:
    // Claims the run end for this load; false when the run has already ended.
    bool EndRunOnce(std::string_view caller);
    // The character's component of type T, or none; a missing character or component is logged
    // with `what` (the handler then stops, as a null reference would have stopped it).
    template <class T> T* PlayerComponent(std::string_view what, std::string_view component) const;
    // The first live component of type T in the scene, or none (logged with `what`).
    template <class T> T* SceneLink(std::string_view what, std::string_view component) const;
    void ReloadGameScene();

    // Round end (GameManagerRoundEnd.cpp). A lost Pattern or Snake run is told apart by its
    // stored best, its hand-over key, its lose screen and its leaderboard.
    struct RunMode;
    static const RunMode& PatternRun();
    static const RunMode& SnakeRun();
    bool IsContinueVideoOffered();
    void OfferContinue(const RunMode& mode);
    void LoseTail();
    void SwitchPlayerMovementOff(std::string_view caller);
    void CheckForNewHighscore(const RunMode& mode);
    void PostToLeaderboard(const RunMode& mode);
    void BackToMenuFromLose(const RunMode& mode);
    void ContinueForCoins(const RunMode& mode);
    void ContinueByVideo(const RunMode& mode);

    void SampleDeviceCamera();
    // Colours are 0 (red) to 7 (violet) in the fixed colour order.
    void SetColourUsable(int colour, bool usable);
    void ShowColourButton(int colour, bool shown);
    void HideModeMenu();

    bool runEnded_ = false;
};

template <class T>
T* GameManager::PlayerComponent(std::string_view what, std::string_view component) const {
    engine::GameObject* player = playerInformation.get();
    if (!player) {
        engine::Log::error(std::string(what) + ": no character is registered");
        return nullptr;
    }
    T* c = player->getComponent<T>();
    if (!c) engine::Log::error(std::string(what) + ": the character has no " + std::string(component));
    return c;
}

template <class T>
T* GameManager::SceneLink(std::string_view what, std::string_view component) const {
    T* c = gameObject().world()->template findComponent<T>();
    if (!c) engine::Log::error(std::string(what) + ": the scene has no " + std::string(component));
    return c;
}
