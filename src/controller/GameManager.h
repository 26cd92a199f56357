#pragma once
// The game scene's controller: the hub through which the other components meet. It holds the
// shared state of the running mode and round, runs the round timers, the colour buttons, the
// Pattern and Snake starts and scores, the power-ups and the pause. Every load of the game scene
// makes a fresh one; only the stored settings carry anything from one load to the next.
//
// Its methods are spread over a few files by concern: GameManager.cpp (wake, character, run
// end latch), GameManagerTimers.cpp, GameManagerColours.cpp, GameManagerModes.cpp,
// GameManagerPowerUps.cpp, GameManagerPause.cpp, GameManagerRoundEnd.cpp (lost runs, the
// continue offer, highscores and leaderboards), GameManagerStart.cpp (the scene start and the
// hand-over from the previous load) and GameManagerBindings.cpp (which handler each button runs).
// The start page, the options and the two shops are components of their own under menus/, on
// the same object; they show and hide the screens' widgets held here. The campaign's methods are
// under campaign/: GameManagerLevelStart.cpp (the level start and the tutorial),
// GameManagerLevelEnd.cpp (the level deciders and their screens' buttons) and
// GameManagerLevelSelect.cpp (the level list); the challenges' under campaign/ too:
// GameManagerChallenges.cpp (the challenge menu, the series' starters and deciders) and
// GameManagerSwapped.cpp (the Swapped challenge).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controller/GameColours.h"
#include "controller/MenuLink.h"
#include "controller/screens/ChallengeScreenRefs.h"
#include "controller/screens/ColourButtonRefs.h"
#include "controller/screens/EditorSlotListRefs.h"
#include "controller/screens/IntroRefs.h"
#include "controller/screens/LevelEndScreenRefs.h"
#include "controller/screens/LevelScreenRefs.h"
#include "controller/screens/LevelSelectRefs.h"
#include "controller/screens/MenuBackdropRefs.h"
#include "controller/screens/ModeMenuRefs.h"
#include "controller/screens/MoreShopsScreenRefs.h"
#include "controller/screens/OptionsScreenRefs.h"
#include "controller/screens/PauseScreenRefs.h"
#include "controller/screens/PlayHudRefs.h"
#include "controller/screens/PowerUpHudRefs.h"
#include "controller/screens/RoundEndScreenRefs.h"
#include "controller/screens/SceneStartRefs.h"
#include "controller/screens/StartPageRefs.h"
#include "controller/screens/TermsAndNameRefs.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "platform/core/World.h"
#include "platform/services/DeviceCamera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace challenge_series {
struct LevelTier;
struct SwappedTier;
}  // namespace challenge_series

namespace boss_hooks {
struct Row;
using Table = std::vector<Row>;
}  // namespace boss_hooks

class GameManager : public engine::Behaviour<GameManager>,
                    public PlayHudRefs,
                    public ColourButtonRefs,
                    public ModeMenuRefs,
                    public PowerUpHudRefs,
                    public PauseScreenRefs,
                    public RoundEndScreenRefs,
                    public SceneStartRefs,
                    public StartPageRefs,
                    public MoreShopsScreenRefs,
                    public EditorSlotListRefs,
                    public IntroRefs,
                    public TermsAndNameRefs,
                    public OptionsScreenRefs,
                    public MenuBackdropRefs,
                    public LevelScreenRefs,
                    public LevelEndScreenRefs,
                    public LevelSelectRefs,
                    public ChallengeScreenRefs {
public:
    using Object = engine::Ref<engine::GameObject>;
    using ImageRef = engine::Ref<engine::Image>;
    using TextRef = engine::Ref<engine::Text>;
    using ButtonRef = engine::Ref<engine::Button>;
    using InputRef = engine::Ref<engine::InputField>;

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
    // The open colour-by-number picture, 1 to 7.
    int colorByNumberCurrentInt = 0;
    bool colorPaletteColorsInstantiated = false;
    bool backCamIsActive = false;
    // The device camera's live image while it is open in paint mode; the paint tools set it.
    static std::shared_ptr<engine::DeviceCamera> backCam;

    // ---- scene references --------------------------------------------------------------------
    // One struct per screen (controller/screens/), each member named as the scene object that
    // fills it: PlayHudRefs, ColourButtonRefs, ModeMenuRefs, PowerUpHudRefs, PauseScreenRefs,
    // RoundEndScreenRefs, SceneStartRefs, StartPageRefs, MoreShopsScreenRefs, EditorSlotListRefs,
    // IntroRefs, TermsAndNameRefs, OptionsScreenRefs, MenuBackdropRefs, LevelScreenRefs,
    // LevelEndScreenRefs, LevelSelectRefs.

    // ---- the scene's wiring ------------------------------------------------------------------
    // Every scene reference above by its name, which is also the name of the scene object that
    // fills it. The scene builder sets them; a field missing from the scene stays none.
    struct SceneField {
        std::string name;
        enum class Kind { Object, Image, Text, Button, Input, Scrollbar } kind;
        Object GameManager::*object = nullptr;
        ImageRef GameManager::*image = nullptr;
        TextRef GameManager::*text = nullptr;
        ButtonRef GameManager::*button = nullptr;
        InputRef GameManager::*input = nullptr;
        engine::Ref<engine::Scrollbar> GameManager::*scrollbar = nullptr;
        // A member of a family (the level buttons and their locks): the family's element.
        ButtonRef& (*buttonOf)(GameManager&, int) = nullptr;
        ImageRef& (*imageOf)(GameManager&, int) = nullptr;
        int member = 0;

        SceneField(std::string_view n, Object GameManager::*f) : name(n), kind(Kind::Object), object(f) {}
        SceneField(std::string_view n, ImageRef GameManager::*f) : name(n), kind(Kind::Image), image(f) {}
        SceneField(std::string_view n, TextRef GameManager::*f) : name(n), kind(Kind::Text), text(f) {}
        SceneField(std::string_view n, ButtonRef GameManager::*f) : name(n), kind(Kind::Button), button(f) {}
        SceneField(std::string_view n, InputRef GameManager::*f) : name(n), kind(Kind::Input), input(f) {}
        SceneField(std::string_view n, engine::Ref<engine::Scrollbar> GameManager::*f)
            : name(n), kind(Kind::Scrollbar), scrollbar(f) {}
        SceneField(std::string_view n, ButtonRef& (*of)(GameManager&, int), int m)
            : name(n), kind(Kind::Button), buttonOf(of), member(m) {}
        SceneField(std::string_view n, ImageRef& (*of)(GameManager&, int), int m)
            : name(n), kind(Kind::Image), imageOf(of), member(m) {}

        ButtonRef& Button(GameManager& gm) const { return button ? gm.*button : buttonOf(gm, member); }
        ImageRef& Image(GameManager& gm) const { return image ? gm.*image : imageOf(gm, member); }
    };
    static const std::vector<SceneField>& sceneFields();
    // Fills every scene reference from the scene object of the same name (hidden objects
    // included); answers the names that found no object with the right component. `MainCamera`
    // falls back on the scene's first camera, `VideoGenerator` is looked up among the templates.
    std::vector<std::string_view> bindSceneFields(engine::World& world);
    // True when the field of that name refers to something live.
    bool sceneFieldResolved(const SceneField& f);

    // ---- button bindings ---------------------------------------------------------------------
    // One row per button: its field (also its scene object's name) and the handler its click
    // runs. The handler is the field's name with the first letter raised and "_isClicked"
    // appended, except for a few buttons that share another button's handler. A row whose
    // handler is not built yet has none: its button logs once per scene load when tapped.
    struct ButtonBinding {
        std::string field;
        ButtonRef GameManager::*button = nullptr;
        std::string handlerName;
        // The controller's own handler; none for a menu's handler, a family's and a row still to come.
        void (GameManager::*handler)() = nullptr;
        // Bound after the start page's texts are written, the others before them.
        bool afterTexts = false;
        // The menu whose component runs the handler, reached by the handler's name.
        std::optional<Menu> menu = std::nullopt;
        // A member of a family (the level buttons): its button is the family's element and its
        // handler the row of `generatedMethods()` named `handlerName`.
        ButtonRef& (*buttonOf)(GameManager&, int) = nullptr;
        int member = 0;
        // The handler is the row of `generatedMethods()` named `handlerName` (a challenge tier's).
        bool generated = false;

        ButtonRef& Button(GameManager& gm) const { return button ? gm.*button : buttonOf(gm, member); }
        bool hasHandler() const { return handler != nullptr || menu.has_value() || buttonOf != nullptr || generated; }
        bool byGeneratedName() const { return buttonOf != nullptr || generated; }
    };
    static const std::vector<ButtonBinding>& buttonBindings();
    // Adds the handlers of the rows of one group (`afterTexts`) to their buttons' listeners.
    void BindButtons(bool afterTexts);

    static const engine::MethodTable<GameManager>& methods();
    // The level buttons' handlers, rows made from their family (campaign/GameManagerLevelSelect.cpp).
    static const engine::GeneratedMethods<GameManager>& generatedMethods();
    // The scene's component of that menu, or none.
    MenuLink* MenuOf(Menu menu) const;

    void awake() override;
    // The scene start: the hand-over, the first-run screens, the background, the bindings and
    // the start page's texts.
    void start() override;
    void update() override;

    // ---- the character -----------------------------------------------------------------------
    void GetPlayerInformation();
    void SetPlayerInformationToNull();

    // ---- colour buttons and board preparation ------------------------------------------------
    // A colour button's tap, handed to the character's `PlayerInteraction`.
    void ForwardColour(GameColour colour);
    void RedButton_isClicked() { ForwardColour(GameColour::Red); }
    void GreenButton_isClicked() { ForwardColour(GameColour::Green); }
    void BlueButton_isClicked() { ForwardColour(GameColour::Blue); }
    void OrangeButton_isClicked() { ForwardColour(GameColour::Orange); }
    void PinkButton_isClicked() { ForwardColour(GameColour::Pink); }
    void YellowButton_isClicked() { ForwardColour(GameColour::Yellow); }
    void TourquoisButton_isClicked() { ForwardColour(GameColour::Tourquois); }
    void VioletButton_isClicked() { ForwardColour(GameColour::Violet); }
    // The controller's own fields and handler of one colour, under the colour table's names.
    struct ColourFields {
        ButtonRef GameManager::*button;
        ImageRef GameManager::*image;
        bool GameManager::*flag;
        void (GameManager::*handler)();
    };
    static const ColourFields& ColourFieldsOf(GameColour c);
    // The colour's button, its colour layer and its flag.
    ButtonRef& ColourButton(GameColour c);
    ImageRef& ColourButtonImage(GameColour c);
    bool& ColourButtonActive(GameColour c);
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

    // ---- campaign hand-over (GameManagerNextLevel.cpp) ----------------------------------------
    // Hands over to the campaign level after the current one and reloads; also the intro's end.
    void NextLevelButton_isClicked();

    // ---- level start and tutorial (campaign/GameManagerLevelStart.cpp) -----------------------
    void LevelButton_isClickedStuff();
    void StartLevelButton_isClicked();
    void LevelTutLetsGoButton_isClicked();
    void LevelTutorialStuff();
    void LevelTutorialStuffOff();
    // The boss of level 5, 10, ... 50; empty for any other level.
    static std::string_view BossTitleOf(int level);

    // ---- boss support (campaign/GameManagerBoss.cpp) -----------------------------------------
    // Calls only the bosses make; each acts on the current objects at once and reports nothing.
    void SwitchCanvasOff();
    void SwitchCanvasOn();
    void SwitchUIOffForBossVideo();
    void SwitchUIOnAfterBossVideo();
    void SwitchTimeLeftInLevelSliderOff();
    void PlayerLevelJumpForwardPlusEnable();
    void PlayerLevelJumpLeftPlusEnable();
    void PlayerLevelMoveToPosition(engine::Vec3 position, float jumpTime);
    void PlayerInteractionShakePlayer(float d);
    // The boss progress hooks of a fill that did not win: the rows of the stored level whose
    // count is the one left, in a campaign level only (campaign/BossProgressHooks).
    void RunBossProgressHooks();
    // The rows consulted: the shipped table while empty, else the one a test hands in.
    const boss_hooks::Table* bossProgressHooks = nullptr;

    // ---- level won and lost (campaign/GameManagerLevelEnd.cpp) -------------------------------
    // The level decider after every filled cube of a level or level-type challenge stage.
    void CheckIfLevelDone();
    void ActiveLoseHolder();
    void WinLevelNewScene();
    void RestartLevelButton_isClicked();
    void SkipLevelButton_isClicked();
    void BackToMenuFromLevelWinButton_isClicked();
    void RatingGameButton_isClicked();
    // The skip's price for the stored level: its number plus 100 coins.
    static int64_t SkipPriceOf(int levelSelect);

    // ---- level select (campaign/GameManagerLevelSelect.cpp) ----------------------------------
    void LevelButton_isClicked();
    void CheckForLevelButtonsScrollbar();
    void BackFromLevelButton_isClicked();
    // The level button of level 1 to 50 (`LevelButton001_isClicked` ... are rows of
    // `generatedMethods()` that run it).
    void LevelButtonOfLevel_isClicked(int level);
    static ButtonRef& LevelButtonMember(GameManager& gm, int level) { return gm.LevelButtonOf(level); }
    static ImageRef& LevelLockMember(GameManager& gm, int level) { return gm.LevelLockOf(level); }

    // ---- challenges (campaign/GameManagerChallenges.cpp) ------------------------------------
    // The series' starters, next and restart handlers are rows of `generatedMethods()` made from
    // the series table (controller/ChallengeSeries): `EasyNoFailChallengeButton_isClicked` ...
    void ChallengeButton_isClicked();
    void BackFromChallengesButton_isClicked();
    void StartChallengeTier(const challenge_series::LevelTier& tier);
    void NextChallengeTier(const challenge_series::LevelTier& tier);
    void BackToMenuFromChallengeWinButton_isClicked();
    void BackToMenuFromChallengeCompletedButton_isClicked();
    // How a filled cube shows: hidden (levels, the other challenges, Snake, Swapped) or shown
    // (a Remember stage, whose cubes are hidden from the round's start).
    bool RendererOffWhenCubeIsTouched() const;
    bool RememberChallengeTrue() const;

    // ---- the Swapped challenge (campaign/GameManagerSwapped.cpp) -----------------------------
    void StartSwappedTier(const challenge_series::SwappedTier& tier);
    void RestartSwappedTier(const challenge_series::SwappedTier& tier);
    void SetSwappedControllsActive();
    void SwappedChallengeFinished();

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

    // ---- the end of a paint or editor visit (GameManagerVisitEnd.cpp) ----------------------
    // The character stops, the death overlay shows, the music fades out (while "Music" is on)
    // and the game scene is loaded again 1 s later by the delayed "NewScene".
    void PaintEditorGameOver();

    // ---- transition overlay of a hand-over --------------------------------------------------
    void LoadNextLevelAnimation();
    void SwitchNextLevelStuffOff();

private:
    // Claims the run end for this load; false when the run has already ended.
    bool EndRunOnce(std::string_view caller);
    // The character's component of type T, or none; a missing character or component is logged
    // with `what` (the handler then stops, as a null reference would have stopped it).
    template <class T>
    T* PlayerComponent(std::string_view what, std::string_view component) const;
    // The first live component of type T in the scene, or none (logged with `what`).
    template <class T>
    T* SceneLink(std::string_view what, std::string_view component) const;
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
    void SetColourUsable(GameColour colour, bool usable);
    void ShowColourButton(GameColour colour, bool shown);
    void HideModeMenu();

    // Scene start (GameManagerStart.cpp).
    void HandOver();
    // The start page's Play, `delay` seconds from now: the first tap of every hand-over.
    void ReplayPlay(float delay);
    void StartMenuMusic();
    void TintBackground();
    void ShowStartPageTexts();
    void LabelEditorSlots();
    void ShowOptionToggles();
    void ColourShopTiles();

    // Round end: the win effects of a level (shared with the challenge stages), the campaign's
    // part of a loss, and the unlock that a win and a skip share.
    void LevelWinEffects();
    void LevelLoseEffects();
    void UnlockAfter(int levelSelect);
    bool IsChallengeTierRunning() const;
    void HandOverToLevel(int level);
    // The challenge parts of the two deciders, and the Remember rule of the round's start.
    void ChallengeStageWon(const challenge_series::LevelTier& tier);
    void ChallengeStageLost();
    void HideRememberCubes();
    void ShowCoins(int coins);

    // One latch per scene load: the first end of the round (a loss or a level's win) claims it
    // and every later one does nothing.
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
