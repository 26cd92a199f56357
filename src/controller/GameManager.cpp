/*
 * Ties the game controller to its scene and handles the moments when a run ends or the scene
 * starts over. One static table pairs scene names with controller members; bindSceneFields walks
 * it, fills the members from a world and reports the names left empty. A second table maps strings
 * to methods for calls made by name. awake registers the controller, clears its play state and
 * stores first-run settings. When a run ends, EndRunOnce lets the first caller through and undoes
 * a pause, and ReloadGameScene restores the time scale before it loads the scene.
 */
#include "controller/GameManager.h"

#include "controller/FirstRunDefaults.h"
#include "controller/LevelButtonFamily.h"
#include "controller/SceneIds.h"
#include "controller/SceneNames.h"
#include "controller/SoundManagerScript.h"
#include "controller/UiWrite.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/storage/Settings.h"

// Does not hold this load's controller until awake has claimed it. A reload brings a new
// controller, which has to claim the slot again.
engine::Singleton<GameManager> GameManager::instance;
// Static, so the device camera can outlast a controller: awake clears backCamIsActive for the new
// load but leaves this handle as it is.
std::shared_ptr<engine::DeviceCamera> GameManager::backCam;

namespace {

using Kind = GameManager::SceneField::Kind;

// The first camera tagged "MainCamera", else the first camera, hidden ones included.
engine::GameObject* sceneCamera(engine::World& world) {
    // Remembers the fallback while the search goes on. It must not be returned early, since a
    // tagged camera may still follow under a later root.
    engine::GameObject* first = nullptr;
    for (const auto& root : world.roots())
        for (engine::Camera* c : root->getComponentsInChildren<engine::Camera>(true)) {
            // With an untagged camera under the first root and a tagged one under the second,
            // `first` takes the former and the loop still returns the latter.
            if (c->gameObject().compareTag("MainCamera")) return &c->gameObject();
            if (!first) first = &c->gameObject();
        }
    // Null when the world has no camera. MainCamera then stays empty, and bindSceneFields lists
    // its name as missing.
    return first;
}

}  // namespace

// The list that drives the binding. A row states a scene name and where the result goes, and its
// kind follows from what it points at, so changing a member from an Image to a Button reference
// also changes which component is looked up. A member without a row is not filled by
// bindSceneFields. Row order has no effect on what is found; it only sets the order in which
// missing names are reported.
const std::vector<GameManager::SceneField>& GameManager::sceneFields() {
    // Built on the first call and kept for the rest of the program. The rows hold names and
    // pointers to members but no scene objects, so the same table serves the controller of a later
    // scene load.
    static const std::vector<SceneField> fields = [] {
        std::vector<SceneField> rows = {
            {"snakeMultiplierSlider", &GameManager::snakeMultiplierSlider},
            {"snakeMultiplierUIImage", &GameManager::snakeMultiplierUIImage},
            {"timeLeftInPatternSlider", &GameManager::timeLeftInPatternSlider},
            {"timeLeftInPatternText", &GameManager::timeLeftInPatternText},
            {"timeLeftInLevelSlider", &GameManager::timeLeftInLevelSlider},
            {"timeLeftInLevelText", &GameManager::timeLeftInLevelText},
            {"cameraRedText", &GameManager::cameraRedText},
            {"cameraGreenText", &GameManager::cameraGreenText},
            {"cameraBlueText", &GameManager::cameraBlueText},
            {"currentCamColorImage", &GameManager::currentCamColorImage},
        };
        // The colour buttons and their colour layers, under the colour table's names.
        for (const GameColourRow& c : kGameColourTable) rows.emplace_back(c.button, ColourFieldsOf(c.colour).button);
        // ColourFieldsOf gives the members that belong to one colour, so the row for Red pairs
        // "redPatternButtonImage" with that colour's image member. Both loops follow the colour
        // table, so a name changed there must change in the scene too.
        for (const GameColourRow& c : kGameColourTable) rows.emplace_back(c.image, ColourFieldsOf(c.colour).image);
        // The strings are looked up at run time. A misspelt one still compiles and shows up only
        // as a name in the list that bindSceneFields returns, with its member left empty.
        const std::vector<SceneField> more = {
            {"startPatternButton", &GameManager::startPatternButton},
            {"currentPaintColorImage", &GameManager::currentPaintColorImage},
            {"patternMultiplierSlider", &GameManager::patternMultiplierSlider},
            {"patternMultiplierUIImage", &GameManager::patternMultiplierUIImage},
            {"magnetSlider", &GameManager::magnetSlider},
            {"magnetUIImage", &GameManager::magnetUIImage},
            {"patternHighscoreBig", &GameManager::patternHighscoreBig},
            {"snakeHighscoreBig", &GameManager::snakeHighscoreBig},
            {"patternHighscore", &GameManager::patternHighscore},
            {"snakeHighscore", &GameManager::snakeHighscore},
            {"patternEndlessHolder", &GameManager::patternEndlessHolder},
            {"pauseSnakeButton", &GameManager::pauseSnakeButton},
            {"patternPlayButton", &GameManager::patternPlayButton},
            {"snakePlayButton", &GameManager::snakePlayButton},
            {"levelButton", &GameManager::levelButton},
            {"challengeButton", &GameManager::challengeButton},
            {"paintButton", &GameManager::paintButton},
            {"paint10_10PlayButton", &GameManager::paint10_10PlayButton},
            {"paint20_20PlayButton", &GameManager::paint20_20PlayButton},
            {"paint30_30PlayButton", &GameManager::paint30_30PlayButton},
            {"paint40_40PlayButton", &GameManager::paint40_40PlayButton},
            {"paintX_XPlayButton", &GameManager::paintX_XPlayButton},
            {"characterEditorButton", &GameManager::characterEditorButton},
            {"backFromPlayMode", &GameManager::backFromPlayMode},
            {"paintCBNButton", &GameManager::paintCBNButton},
            {"paintbrushSlider", &GameManager::paintbrushSlider},
            {"paintbrushUIImage", &GameManager::paintbrushUIImage},
            {"coinText", &GameManager::coinText},
            {"pausePatternButton", &GameManager::pausePatternButton},
            {"pauseLevelButton", &GameManager::pauseLevelButton},
            {"pauseAllGamesHolder", &GameManager::pauseAllGamesHolder},
            {"playAgainButton", &GameManager::playAgainButton},
            {"backToMenuFromPauseButton", &GameManager::backToMenuFromPauseButton},
            {"pause3Image", &GameManager::pause3Image},
            {"pause2Image", &GameManager::pause2Image},
            {"pause1Image", &GameManager::pause1Image},
            {"patternLoseHolder", &GameManager::patternLoseHolder},
            {"backToMenuFromPatternLoseButton", &GameManager::backToMenuFromPatternLoseButton},
            {"continuePatternCoinsButton", &GameManager::continuePatternCoinsButton},
            {"continuePatternVideoButton", &GameManager::continuePatternVideoButton},
            {"snakeLoseHolder", &GameManager::snakeLoseHolder},
            {"backToMenuFromSnakeLoseButton", &GameManager::backToMenuFromSnakeLoseButton},
            {"continueSnakeCoinsButton", &GameManager::continueSnakeCoinsButton},
            {"continueSnakeVideoButton", &GameManager::continueSnakeVideoButton},
            {"challengeLoseHolder", &GameManager::challengeLoseHolder},
            {"restartEasySwappedChallengeButton", &GameManager::restartEasySwappedChallengeButton},
            {"restartMiddleSwappedChallengeButton", &GameManager::restartMiddleSwappedChallengeButton},
            {"deathImage", &GameManager::deathImage},
            {"confettiParticleSystem", &GameManager::confettiParticleSystem},
            {"newHighscoreHolder", &GameManager::newHighscoreHolder},
            {"highscoreCongratsText", &GameManager::highscoreCongratsText},
            {"scoreText", &GameManager::scoreText},
            {"onlineHighscoreText", &GameManager::onlineHighscoreText},
            {"loadNextLevelHolder", &GameManager::loadNextLevelHolder},
            {"MainCamera", &GameManager::MainCamera},
            {"gameLogoHolder", &GameManager::gameLogoHolder},
            {"playButton", &GameManager::playButton},
            {"moreShopsButton", &GameManager::moreShopsButton},
            {"highscoreButton", &GameManager::highscoreButton},
            {"optionsButton", &GameManager::optionsButton},
            {"newStuffUnlockedOnStartPageButton", &GameManager::newStuffUnlockedOnStartPageButton},
            {"downloadNewGameOnStartPageButton", &GameManager::downloadNewGameOnStartPageButton},
            {"uiHighscore3DObject", &GameManager::uiHighscore3DObject},
            {"moreShopsHolder", &GameManager::moreShopsHolder},
            {"playerShopButton", &GameManager::playerShopButton},
            {"upgradesButton", &GameManager::upgradesButton},
            {"missionsButton", &GameManager::missionsButton},
            {"rewardsButton", &GameManager::rewardsButton},
            {"backFromMoreShopsButton", &GameManager::backFromMoreShopsButton},
            {"moreShopsColorImage1", &GameManager::moreShopsColorImage1},
            {"moreShopsColorImage2", &GameManager::moreShopsColorImage2},
            {"moreShopsColorImage3", &GameManager::moreShopsColorImage3},
            {"moreShopsColorImage4", &GameManager::moreShopsColorImage4},
            {"characterEditorSlotsHolder", &GameManager::characterEditorSlotsHolder},
            {"slot01CylinderButton", &GameManager::slot01CylinderButton},
            {"slot02CylinderButton", &GameManager::slot02CylinderButton},
            {"slot03CylinderButton", &GameManager::slot03CylinderButton},
            {"slot04CylinderButton", &GameManager::slot04CylinderButton},
            {"slot05CylinderButton", &GameManager::slot05CylinderButton},
            {"slot06CylinderButton", &GameManager::slot06CylinderButton},
            {"slot07CylinderButton", &GameManager::slot07CylinderButton},
            {"slot08CylinderButton", &GameManager::slot08CylinderButton},
            {"slot09CylinderButton", &GameManager::slot09CylinderButton},
            {"slot10CylinderButton", &GameManager::slot10CylinderButton},
            {"editorSlot1Text", &GameManager::editorSlot1Text},
            {"editorSlot2Text", &GameManager::editorSlot2Text},
            {"editorSlot3Text", &GameManager::editorSlot3Text},
            {"editorSlot4Text", &GameManager::editorSlot4Text},
            {"editorSlot5Text", &GameManager::editorSlot5Text},
            {"editorSlot6Text", &GameManager::editorSlot6Text},
            {"editorSlot7Text", &GameManager::editorSlot7Text},
            {"editorSlot8Text", &GameManager::editorSlot8Text},
            {"editorSlot9Text", &GameManager::editorSlot9Text},
            {"editorSlot10Text", &GameManager::editorSlot10Text},
            {"backFromEditorHolderButton", &GameManager::backFromEditorHolderButton},
            {"beginVideoFade", &GameManager::beginVideoFade},
            {"beginVideoFadeOut", &GameManager::beginVideoFadeOut},
            {"agbHolder", &GameManager::agbHolder},
            {"acceptAGBButton", &GameManager::acceptAGBButton},
            {"admobPolicyButton", &GameManager::admobPolicyButton},
            {"corvexPolicyButton", &GameManager::corvexPolicyButton},
            {"morvanePolicyButton", &GameManager::morvanePolicyButton},
            {"chooseNameHolder", &GameManager::chooseNameHolder},
            {"chooseNameInputField", &GameManager::chooseNameInputField},
            {"chooseNameButton", &GameManager::chooseNameButton},
            {"nameTooLongText", &GameManager::nameTooLongText},
            {"optionsHolder", &GameManager::optionsHolder},
            {"changeNameButton", &GameManager::changeNameButton},
            {"backFromOptionsButton", &GameManager::backFromOptionsButton},
            {"musicOnOffButton", &GameManager::musicOnOffButton},
            {"soundOnOffButton", &GameManager::soundOnOffButton},
            {"musicOnImage", &GameManager::musicOnImage},
            {"musicOffImage", &GameManager::musicOffImage},
            {"soundOnImage", &GameManager::soundOnImage},
            {"soundOffImage", &GameManager::soundOffImage},
            {"selfmadeBGSystem", &GameManager::selfmadeBGSystem},
        };
        rows.insert(rows.end(), more.begin(), more.end());
        // The campaign's level screen, tutorial, win and lose screens and level list.
        const std::vector<SceneField> levels = {
            {"GameCanvas", &GameManager::canvasUI},
            {"levelGameHolder", &GameManager::levelGameHolder},
            {"currentLevelText", &GameManager::currentLevelText},
            {"bossLevelImageTop", &GameManager::bossLevelImageTop},
            {"bossLevelImageMid", &GameManager::bossLevelImageMid},
            {"newStuffUnlockedHolder", &GameManager::newStuffUnlockedHolder},
            {"startLevelButton", &GameManager::startLevelButton},
            {"levelTutorialHolder", &GameManager::levelTutorialHolder},
            {"tutWelcomeText", &GameManager::tutWelcomeText},
            {"levelTutLetsGoButton", &GameManager::levelTutLetsGoButton},
            {"tutorialSwipeImage", &GameManager::tutorialSwipeImage},
            {"tutorialColorImage", &GameManager::tutorialColorImage},
            {"levelWinHolder", &GameManager::levelWinHolder},
            {"congratulationsText", &GameManager::congratulationsText},
            {"nextLevelButton", &GameManager::nextLevelButton},
            {"backToMenuFromLevelWinButton", &GameManager::backToMenuFromLevelWinButton},
            {"ratingGameHolder", &GameManager::ratingGameHolder},
            {"ratingGameButton", &GameManager::ratingGameButton},
            {"levelLoseHolder", &GameManager::levelLoseHolder},
            {"restartLevelButton", &GameManager::restartLevelButton},
            {"backToMenuFromLevelLoseButton", &GameManager::backToMenuFromLevelLoseButton},
            {"skipLevelButton", &GameManager::skipLevelButton},
            {"skipLevelText", &GameManager::skipLevelText},
            {"levelButtonScrollView", &GameManager::levelButtonScrollView},
            {"levelButtonsScrollbar", &GameManager::levelButtonsScrollbar},
            {"backFromLevelButton", &GameManager::backFromLevelButton},
        };
        // The two halves of a row need not share a name: "GameCanvas" fills canvasUI. When
        // renaming, the string follows the scene and the pointer follows the class, independently
        // of each other.
        rows.insert(rows.end(), levels.begin(), levels.end());
        // Level buttons are reached through an accessor and a level number instead of a member
        // pointer of their own. This is why the binding asks f.Button(*this) for the place to
        // write, which covers both forms of row.
        for (const level_buttons::Row& r : level_buttons::Rows())
            rows.emplace_back(r.button, &GameManager::LevelButtonMember, r.level);
        // A level whose row names no lock gets no scene field at all. Without this test its blank
        // name would be looked up on each bind and, when nothing matched, be reported as missing
        // although the level has no lock by design.
        for (const level_buttons::Row& r : level_buttons::Rows())
            if (!r.lock.empty()) rows.emplace_back(r.lock, &GameManager::LevelLockMember, r.level);
        // The challenge menu and the challenge win, completed and lose screens.
        const std::vector<SceneField> challenges = {
            {"challengesHolder", &GameManager::challengesHolder},
            {"backFromChallengesButton", &GameManager::backFromChallengesButton},
            {"challengeWinHolder", &GameManager::challengeWinHolder},
            {"challengeWinText", &GameManager::challengeWinText},
            {"backToMenuFromChallengeWinButton", &GameManager::backToMenuFromChallengeWinButton},
            {"challengeCompletedHolder", &GameManager::challengeCompletedHolder},
            {"challengeCompletedText", &GameManager::challengeCompletedText},
            {"backToMenuFromChallengeCompletedButton", &GameManager::backToMenuFromChallengeCompletedButton},
            {"backToMenuFromChallengeLoseButton", &GameManager::backToMenuFromChallengeLoseButton},
        };
        rows.insert(rows.end(), challenges.begin(), challenges.end());
        // The tiers' start buttons, overlays, next and restart buttons (the series table says which
        // belongs to which tier).
        const std::vector<SceneField> tiers = {
            {"easyRememberChallengeButton", &GameManager::easyRememberChallengeButton},
            {"easyRememberChallengeLockedImage", &GameManager::easyRememberChallengeLockedImage},
            {"middleRememberChallengeButton", &GameManager::middleRememberChallengeButton},
            {"middleRememberChallengeLockedImage", &GameManager::middleRememberChallengeLockedImage},
            {"easyNoFailChallengeButton", &GameManager::easyNoFailChallengeButton},
            {"easyNoFailChallengeLockedImage", &GameManager::easyNoFailChallengeLockedImage},
            {"middleNoFailChallengeButton", &GameManager::middleNoFailChallengeButton},
            {"middleNoFailChallengeLockedImage", &GameManager::middleNoFailChallengeLockedImage},
            {"easyAllColorsChallengeButton", &GameManager::easyAllColorsChallengeButton},
            {"easyAllColorsChallengeLockedImage", &GameManager::easyAllColorsChallengeLockedImage},
            {"middleAllColorsChallengeButton", &GameManager::middleAllColorsChallengeButton},
            {"middleAllColorsChallengeLockedImage", &GameManager::middleAllColorsChallengeLockedImage},
            {"easySwappedChallengeButton", &GameManager::easySwappedChallengeButton},
            {"easySwappedChallengeLockedImage", &GameManager::easySwappedChallengeLockedImage},
            {"middleSwappedChallengeButton", &GameManager::middleSwappedChallengeButton},
            {"middleSwappedChallengeLockedImage", &GameManager::middleSwappedChallengeLockedImage},
            {"nextEasyNoFailChallengeButton", &GameManager::nextEasyNoFailChallengeButton},
            {"restartEasyNoFailChallengeButton", &GameManager::restartEasyNoFailChallengeButton},
            {"nextMiddleNoFailChallengeButton", &GameManager::nextMiddleNoFailChallengeButton},
            {"restartMiddleNoFailChallengeButton", &GameManager::restartMiddleNoFailChallengeButton},
            {"nextEasyAllColorsChallengeButton", &GameManager::nextEasyAllColorsChallengeButton},
            {"restartEasyAllColorsChallengeButton", &GameManager::restartEasyAllColorsChallengeButton},
            {"nextMiddleAllColorsChallengeButton", &GameManager::nextMiddleAllColorsChallengeButton},
            {"restartMiddleAllColorsChallengeButton", &GameManager::restartMiddleAllColorsChallengeButton},
            {"nextEasyRememberChallengeButton", &GameManager::nextEasyRememberChallengeButton},
            {"restartEasyRememberChallengeButton", &GameManager::restartEasyRememberChallengeButton},
            {"nextMiddleRememberChallengeButton", &GameManager::nextMiddleRememberChallengeButton},
            {"restartMiddleRememberChallengeButton", &GameManager::restartMiddleRememberChallengeButton},
        };
        // The binding knows nothing of tiers. It fills these members one by one, and the rows of
        // the challenge series point at the same members, so a tier button left out here would be
        // an empty reference when the series reaches for it.
        rows.insert(rows.end(), tiers.begin(), tiers.end());
        return rows;
    }();
    return fields;
}

// Fills the controller's scene references from `world` and returns the names of the rows that
// stayed empty, in table order. It does not stop at a gap: a scene that lacks one button still
// gets its other members bound, and the caller decides what a missing name means. The returned
// views refer to names in the static tables, not to objects of the world, so they do not depend on
// the world staying loaded.
std::vector<std::string_view> GameManager::bindSceneFields(engine::World& world) {
    // One lookup object serves the whole loop, so the scene's names are not gathered anew for each
    // row.
    const SceneNames byName(world);
    std::vector<std::string_view> missing;
    for (const SceneField& f : sceneFields()) {
        // Null when the scene has no object of that name. Each case below turns that into an empty
        // reference, so binding a second time clears members whose objects are gone instead of
        // keeping those of the earlier world.
        engine::GameObject* g = byName.find(f.name);
        // Objects, texts, inputs and scrollbars are written straight through a member pointer.
        // Images and buttons go through a call that returns the place to write, because the level
        // buttons and their locks are addressed by level number. A component kind also needs the
        // component itself: an object with the right name but no Button on it leaves an empty
        // reference.
        switch (f.kind) {
            case Kind::Object: this->*f.object = Object(g); break;
            case Kind::Image: f.Image(*this) = ImageRef(g ? g->getComponent<engine::Image>() : nullptr); break;
            case Kind::Text: this->*f.text = TextRef(g ? g->getComponent<engine::Text>() : nullptr); break;
            case Kind::Button: f.Button(*this) = ButtonRef(g ? g->getComponent<engine::Button>() : nullptr); break;
            case Kind::Input: this->*f.input = InputRef(g ? g->getComponent<engine::InputField>() : nullptr); break;
            case Kind::Scrollbar:
                this->*f.scrollbar = engine::Ref<engine::Scrollbar>(g ? g->getComponent<engine::Scrollbar>() : nullptr);
                break;
        }
        // The camera rig names its own object; any camera of the scene is the one to tint.
        if (f.object == &GameManager::MainCamera && !MainCamera) MainCamera = Object(sceneCamera(world));
        // Tests the member and not `g`, so an object that exists but lacks the expected component
        // is reported as well. It has to come after the camera fallback: a scene whose camera goes
        // by another name fills MainCamera there and is not reported, while a scene with no camera
        // is.
        if (!sceneFieldResolved(f)) missing.push_back(f.name);
    }
    // These two come from the world's assets and not from its scene objects, so they have no row
    // in the table. If one is not found, its member is empty and the returned list does not
    // mention it; code that uses them has to check for itself.
    VideoGenerator = Object(world.assets().find("VideoGenerator"));
    challengeSwappedGenerator = Object(world.assets().find("ChallengeSwappedGenerator"));
    return missing;
}

// Tells whether the member behind a row holds something, by reading it the same way the binding
// wrote it. The two switches must stay in step: a new kind needs a case in both, since a case
// missing here makes the row count as unresolved even after it was bound.
bool GameManager::sceneFieldResolved(const SceneField& f) {
    switch (f.kind) {
        case Kind::Object: return static_cast<bool>(this->*f.object);
        case Kind::Image: return static_cast<bool>(f.Image(*this));
        case Kind::Text: return static_cast<bool>(this->*f.text);
        case Kind::Button: return static_cast<bool>(f.Button(*this));
        case Kind::Input: return static_cast<bool>(this->*f.input);
        case Kind::Scrollbar: return static_cast<bool>(this->*f.scrollbar);
    }
    // Reached only when the kind matches none of the cases. Answering false makes such a row
    // appear among the missing names instead of passing as bound.
    return false;
}

// Maps the strings used for calls by name to the controller's methods. The keys have to match
// their users letter for letter: the colour table's handler column holds "RedButton_isClicked" and
// its seven siblings, and EndRunOnce cancels pending calls by the names of the countdown methods.
// Renaming a method therefore means changing the string wherever it is used, which the compiler
// does not check. EndRunOnce and ReloadGameScene have no entry, so they cannot be reached through
// this table.
const engine::MethodTable<GameManager>& GameManager::methods() {
    // One table is shared by all controllers. That works because the entries are pointers to
    // members, not bound to an object, so it stays valid when a reload replaces the controller.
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
        {"CheckIfLevelDone", &GameManager::CheckIfLevelDone},
        {"ActiveLoseHolder", &GameManager::ActiveLoseHolder},
        {"WinLevelNewScene", &GameManager::WinLevelNewScene},
        {"RestartLevelButton_isClicked", &GameManager::RestartLevelButton_isClicked},
        {"SkipLevelButton_isClicked", &GameManager::SkipLevelButton_isClicked},
        {"NextLevelButton_isClicked", &GameManager::NextLevelButton_isClicked},
        {"BackToMenuFromLevelWinButton_isClicked", &GameManager::BackToMenuFromLevelWinButton_isClicked},
        {"RatingGameButton_isClicked", &GameManager::RatingGameButton_isClicked},
        {"LevelButton_isClickedStuff", &GameManager::LevelButton_isClickedStuff},
        {"StartLevelButton_isClicked", &GameManager::StartLevelButton_isClicked},
        {"LevelTutLetsGoButton_isClicked", &GameManager::LevelTutLetsGoButton_isClicked},
        {"LevelTutorialStuff", &GameManager::LevelTutorialStuff},
        {"LevelTutorialStuffOff", &GameManager::LevelTutorialStuffOff},
        {"LevelButton_isClicked", &GameManager::LevelButton_isClicked},
        {"CheckForLevelButtonsScrollbar", &GameManager::CheckForLevelButtonsScrollbar},
        {"BackFromLevelButton_isClicked", &GameManager::BackFromLevelButton_isClicked},
        {"CheckForNewPatternHighscore", &GameManager::CheckForNewPatternHighscore},
        {"CheckForNewSnakeHighscore", &GameManager::CheckForNewSnakeHighscore},
        {"PostToPatternLeaderboard", &GameManager::PostToPatternLeaderboard},
        {"PostToSnakeLeaderboard", &GameManager::PostToSnakeLeaderboard},
        {"NewHighscoreCelebration", &GameManager::NewHighscoreCelebration},
        {"NewScene", &GameManager::NewScene},
        {"PaintEditorGameOver", &GameManager::PaintEditorGameOver},
        {"BackToMenuFromPatternLoseButton_isClicked", &GameManager::BackToMenuFromPatternLoseButton_isClicked},
        {"BackToMenuFromSnakeLoseButton_isClicked", &GameManager::BackToMenuFromSnakeLoseButton_isClicked},
        {"ContinuePatternCoinsButton_isClicked", &GameManager::ContinuePatternCoinsButton_isClicked},
        {"ContinueSnakeCoinsButton_isClicked", &GameManager::ContinueSnakeCoinsButton_isClicked},
        {"ContinuePatternVideoButton_isClicked", &GameManager::ContinuePatternVideoButton_isClicked},
        {"ContinueSnakeVideoButton_isClicked", &GameManager::ContinueSnakeVideoButton_isClicked},
        {"ChallengeButton_isClicked", &GameManager::ChallengeButton_isClicked},
        {"BackFromChallengesButton_isClicked", &GameManager::BackFromChallengesButton_isClicked},
        {"BackToMenuFromChallengeWinButton_isClicked", &GameManager::BackToMenuFromChallengeWinButton_isClicked},
        {"BackToMenuFromChallengeCompletedButton_isClicked",
         &GameManager::BackToMenuFromChallengeCompletedButton_isClicked},
        {"SetSwappedControllsActive", &GameManager::SetSwappedControllsActive},
        {"SwappedChallengeFinished", &GameManager::SwappedChallengeFinished},
        {"LoadNextLevelAnimation", &GameManager::LoadNextLevelAnimation},
        {"SwitchNextLevelStuffOff", &GameManager::SwitchNextLevelStuffOff},
    };
    return t;
}

void GameManager::awake() {
    // A controller left over from the previous load reads as none here, so the new one registers.
    instance.claim(this);

    // A new load starts with no mode chosen. A mode that should go on after a reload cannot be
    // passed on in these flags, which is why a challenge tier is handed over through a stored key
    // instead.
    endlessGame = snakeGame = levelGame = swappedGame = false;
    easySwappedGame = middleSwappedGame = easyNoFailGame = middleNoFailGame = false;
    easyRememberGame = middleRememberGame = false;
    // The rounds, power-ups, counters and timers below belong to a single run. Clearing them
    // together keeps a new load from starting with, say, a magnet counted as active while its
    // remaining time is 0.
    isPatternRoundStarted = isLevelRoundStarted = isPaintGameStarted = false;
    isMagnetActivated = isPaintbrushActiavted = isSnakeMultplierActive = false;
    cubeNumberTillWin = localHighscore = localPatternMultiplier = localMagnetRound = localPaintbrushCounter = 0;
    totalTimeOfPattern = patternTimer = levelTimer = totalTimeOfLevel = 0.0f;
    isEditorButtonsConnected = saveAndExitIsClicked = isContinueVideoLoaded = false;
    colorPaletteColorsInstantiated = backCamIsActive = false;
    playerEditorSlotNumber = paintX_XMode = 0;
    maxCamOffsetZ = 31;

    // Called on each load, but after the first run it only reads "FirstAppOpen" and returns, so
    // stored progress is not overwritten. Doing it in awake means that code running later in the
    // load finds the first-run values already in place. The result is not needed here, as both
    // outcomes leave the store ready to read.
    FirstRunDefaults::writeIfFirstRun(engine::Settings::store());
}

// ---- the character ---------------------------------------------------------------------------

void GameManager::GetPlayerInformation() { playerInformation = Object(gameObject().world()->findWithTag("Player")); }

// Lets go of the controller's reference without touching the character itself.
// GetPlayerInformation looks the character up again by its tag, so the two can be used in turn
// when the character is replaced.
void GameManager::SetPlayerInformationToNull() { playerInformation.reset(); }

// ---- run end ---------------------------------------------------------------------------------

bool GameManager::EndRunOnce(std::string_view caller) {
    // A one-way latch for the end of a run. If a death and a win fall into the same frame, the
    // first caller gets true and goes on with its end, while the second gets false and has to
    // leave without showing a screen, paying out or reloading. `caller` serves the log line only
    // and has no effect on the result.
    if (runEnded_) {
        engine::Log::info(std::string(caller) + ": the run has already ended in this scene load");
        return false;
    }
    // Set before anything else happens, so that a call which leads back here from the steps below
    // is turned away at the top instead of ending the run twice.
    runEnded_ = true;
    // No pause once the run has ended: a pause panel under an end screen would leave the game
    // stopped for whatever comes next.
    ui_write::show(pauseLevelButton, false);
    // All three pause buttons are hidden whichever mode is running, so this method does not need
    // to know the mode and a new caller need not tell it.
    ui_write::show(pauseSnakeButton, false);
    ui_write::show(pausePatternButton, false);
    // A tap on pause is read before the frame's play, so the run can end in the frame that
    // paused it. The pause (or its countdown) ends here: the end's screens and reloads wait on
    // game time, and the panel would stand under the death overlay, out of reach.
    const engine::GameObject* panel = pauseAllGamesHolder.get();
    // A scene without the panel, or a game that is not paused, skips the whole block, so resuming
    // happens only when there is a pause to undo. activeSelf reads the panel's own switch, which
    // stays on even if a parent is hidden, and so still detects a pause in that case.
    if (panel && panel->activeSelf()) {
        // The countdown's pending calls have to go before the game resumes. Left in place, they
        // would fire later under the end screen, and PlayAgainAfterPause would run a second time.
        // Cancelling is harmless when the player paused but had not yet started the countdown, as
        // nothing is pending then.
        cancelInvoke("ActivatePause2Image");
        cancelInvoke("ActivatePause1Image");
        cancelInvoke("PlayAgainAfterPause");
        ui_write::show(pause3Image, false);
        ui_write::show(pause2Image, false);
        // Called directly, so the pause ends within this frame instead of after the countdown. It
        // stands last because the cancelled calls and the hidden countdown images belong to the
        // state it leaves behind.
        PlayAgainAfterPause();
    }
    // True hands the end of the run to this caller, with the pause already undone, so it can
    // schedule its screens on game time.
    return true;
}

// Starts the game scene over. The controller's own fields do not survive this, since awake clears
// them in the new load, so whatever the next run must know has to be stored in the settings before
// this call.
void GameManager::ReloadGameScene() {
    // The time scale outlives the scene: whatever stopped or slowed it, the new load runs at full
    // speed.
    engine::Time::setTimeScale(1.0f);
    gameObject().world()->loadScene(scene_ids::kGameScene);
}

// ---- music -----------------------------------------------------------------------------------

void GameManager::ChangeLevelMusic() {
    // Fetched anew at each call and not kept in a field, so a reload that replaces the sound
    // manager cannot leave an old pointer behind.
    SoundManagerScript* sound = SoundManagerScript::instance.get();
    // A scene without a sound manager is logged and otherwise tolerated: the level goes on with
    // its music unchanged.
    if (!sound) {
        engine::Log::error("ChangeLevelMusic: the scene has no SoundManagerScript");
        return;
    }
    // Has to run before currentBGMusic is read, so that the source started below is the one this
    // call leaves there and not the one from the previous level.
    sound->GetNewLevelMusic();
    // With no current source there is nothing to start, and the method carries on without an
    // error.
    if (engine::AudioSource* music = sound->currentBGMusic.get()) music->Play();
    // The fade runs as a routine over the following frames, so this method returns at once while
    // the volume is still changing. It is started after Play, so the music is already running when
    // the fade begins.
    startRoutine(sound->BGMusicFadeIn(1));
}
