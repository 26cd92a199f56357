// The game scene's start: it resumes what the previous load of the scene handed over (a level, a
// continued run, a challenge stage) by replaying the player's menu taps, or makes a plain start
// at the start page; then the first-run screens, the background, the button bindings and the
// start page's texts, slot labels, switch images and shop tiles.
#include <array>
#include <string>
#include <tuple>

#include "controller/GameManager.h"
#include "controller/SettingKeys.h"
#include "controller/SoundManagerScript.h"
#include "controller/UiWrite.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/ClipPlayer.h"
#include "platform/storage/Settings.h"

using namespace ui_write;
using engine::Settings;

namespace {

// Drawn from 1 to 10; the camera's background behind the menus.
constexpr std::array<engine::Color, 10> kBackgrounds = {{
    {0.8117f, 0.545f, 0.6934f, 1},
    {0.7721f, 0.545f, 0.8117f, 1},
    {0.6372f, 0.545f, 0.8117f, 1},
    {0.545f, 0.6102f, 0.8117f, 1},
    {0.545f, 0.8117f, 0.8015f, 1},
    {0.545f, 0.8117f, 0.5497f, 1},
    {0.7223f, 0.8117f, 0.545f, 1},
    {0.8117f, 0.7487f, 0.545f, 1},
    {0.8117f, 0.6298f, 0.545f, 1},
    {0.8113f, 0.5434f, 0.5434f, 1},
}};

constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kBlue{0, 0, 1, 1};
constexpr engine::Color kYellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
constexpr engine::Color kMagenta{1, 0, 1, 1};
constexpr engine::Color kCyan{0, 1, 1, 1};

// Drawn from 1 to 4; the colours of the four more-shops tiles.
constexpr std::array<std::array<engine::Color, 4>, 4> kTileSchemes = {{
    {kRed, kGreen, kYellow, kBlue},
    {kYellow, kMagenta, kCyan, kGreen},
    {{{1, 0.5418654f, 0, 1}, {0.7703362f, 0, 1, 1}, kYellow, kCyan}},
    {{{1, 0.3679245f, 0.8370939f, 1},
      {0.2169811f, 0.4344863f, 1, 1},
      {0.8699552f, 1, 0, 1},
      {0.4528302f, 1, 0.4808332f, 1}}},
}};

struct EditorSlotLabel {
    const char* key;
    const char* defaultName;
    engine::Ref<engine::Text> GameManager::*text;
    const char* label;  // shown while the slot still has its default name
};

constexpr std::array<EditorSlotLabel, 10> kSlotLabels = {{
    {"EditorSlot1Name", "Player 1", &GameManager::editorSlot1Text, "Cylinder"},
    {"EditorSlot2Name", "Player 2", &GameManager::editorSlot2Text, "Cube"},
    {"EditorSlot3Name", "Player 3", &GameManager::editorSlot3Text, "Cone"},
    {"EditorSlot4Name", "Player 4", &GameManager::editorSlot4Text, "Ico\nSphere"},
    {"EditorSlot5Name", "Player 5", &GameManager::editorSlot5Text, "Ufolike\nObject"},
    {"EditorSlot6Name", "Player 6", &GameManager::editorSlot6Text, "'Object'"},
    {"EditorSlot7Name", "Player 7", &GameManager::editorSlot7Text, "Special\nCube"},
    {"EditorSlot8Name", "Player 8", &GameManager::editorSlot8Text, "Special\nTriangle"},
    {"EditorSlot9Name", "Player 9", &GameManager::editorSlot9Text, "Special\nCylinder"},
    {"EditorSlot10Name", "Player 10", &GameManager::editorSlot10Text, "Special\nRing"},
}};

// The challenge hand-over keys in the order they are tested, with the tier's button handler.
struct ChallengeHandOver {
    const char* key;
    int value;  // 1 easy, 2 middle
    const char* handler;
};

constexpr std::array<ChallengeHandOver, 8> kChallengeHandOvers = {{
    {"ContinueNoFail", 1, "EasyNoFailChallengeButton_isClicked"},
    {"ContinueNoFail", 2, "MiddleNoFailChallengeButton_isClicked"},
    {"ContinueAllColors", 1, "EasyAllColorsChallengeButton_isClicked"},
    {"ContinueAllColors", 2, "MiddleAllColorsChallengeButton_isClicked"},
    {"ContinueRemember", 1, "EasyRememberChallengeButton_isClicked"},
    {"ContinueRemember", 2, "MiddleRememberChallengeButton_isClicked"},
    {"ContinueSwapped", 1, "EasySwappedChallengeButton_isClicked"},
    {"ContinueSwapped", 2, "MiddleSwappedChallengeButton_isClicked"},
}};

constexpr float kTransitionOverlaySeconds = 0.16f;

// A saved score is read from the store, which anything may have written: no run scores below 0,
// and a score far beyond any run could reach would overflow as the run goes on adding to it.
constexpr int kMaxRestoredScore = 1'000'000'000;

int RestoredScore(int saved) {
    if (saved >= 0 && saved <= kMaxRestoredScore) return saved;
    engine::Log::warning("scene start: the saved score " + std::to_string(saved) +
                         " is out of range; the run goes on from " + std::to_string(saved < 0 ? 0 : kMaxRestoredScore));
    return saved < 0 ? 0 : kMaxRestoredScore;
}

}  // namespace

void GameManager::start() {
    HandOver();
    if (keys::LevelUnlocked.get() < 1) keys::LevelUnlocked.set(1);
    if (keys::PlayerNameCheck.get() == 0) {
        show(agbHolder, true);
        show(chooseNameHolder, true);
        ShowStartPage(false);
    }
    TintBackground();
    BindButtons(false);
    ShowStartPageTexts();
    BindButtons(true);
    LabelEditorSlots();
    ShowOptionToggles();
    ColourShopTiles();
}

void GameManager::ReplayPlay(float delay) {
    // Play is the start page's: the replay is a delayed call on its component.
    if (MenuLink* page = MenuOf(Menu::StartPage))
        page->invoke("PlayButton_isClicked", delay);
    else
        engine::Log::error("scene start: the scene has no start page; the hand-over's Play is not replayed");
}

void GameManager::HandOver() {
    // The first key that matches decides and only it is cleared; the others wait for a later load.
    if (keys::LoadNextLevel.get() == 1) {
        keys::LoadNextLevel.set(0);
        show(loadNextLevelHolder, true);
        keys::LevelSelect.set(keys::LevelSelectForNextLevel.get());
        ReplayPlay(0.4f);
        invoke("LevelButton_isClicked", 0.6f);
        invoke("LevelButton_isClickedStuff", 1.0f);
        invoke("LoadNextLevelAnimation", 1.0f);
        keys::SaveContinueScore.set(0);
        localHighscore = 0;
        // The level start changes the music itself.
        return;
    }
    if (keys::ShowLevelSelect.get() == 1) {
        keys::ShowLevelSelect.set(0);
        show(loadNextLevelHolder, true);
        ReplayPlay(0.4f);
        invoke("LevelButton_isClicked", 0.6f);
        invoke("LoadNextLevelAnimation", 0.6f);
        keys::SaveContinueScore.set(0);
        localHighscore = 0;
        StartMenuMusic();
        return;
    }
    for (const auto& [key, play, big] :
         {std::tuple{"ContinuePattern", "PatternPlayButton_isClicked", &GameManager::patternHighscoreBig},
          std::tuple{"ContinueSnake", "SnakePlayButton_isClicked", &GameManager::snakeHighscoreBig}}) {
        if (Settings::GetInt(key) != 1) continue;
        Settings::SetInt(key, 0);
        localHighscore = RestoredScore(keys::SaveContinueScore.get());
        setNumber(this->*big, localHighscore);
        keys::SaveContinueScore.set(0);
        show(loadNextLevelHolder, true);
        ReplayPlay(0.4f);
        invoke(play, 0.6f);
        invoke("LoadNextLevelAnimation", 0.6f);
        StartMenuMusic();
        return;
    }
    for (const ChallengeHandOver& c : kChallengeHandOvers) {
        if (Settings::GetInt(c.key) != c.value) continue;
        Settings::SetInt(c.key, 0);
        show(loadNextLevelHolder, true);
        ReplayPlay(0.4f);
        invoke("ChallengeButton_isClicked", 0.6f);
        invoke(c.handler, 1.0f);
        invoke("LoadNextLevelAnimation", 1.0f);
        keys::SaveContinueScore.set(0);
        localHighscore = 0;
        StartMenuMusic();
        return;
    }

    // A plain start. A hand-over value that no test matches (say "ContinueNoFail" 3) stays stored.
    keys::SaveContinueScore.set(0);
    localHighscore = 0;
    StartMenuMusic();
    if (keys::NewStuffUnlocked.get() == 1) {
        show(newStuffUnlockedOnStartPageButton, true);
        return;
    }
    const int counter = keys::DownloadNewGame01Counter.get();
    if (counter < 1) {
        keys::DownloadNewGame01Counter.set(counter + 1);
    } else if (keys::DownloadNewGame01.get() != 1) {
        show(downloadNewGameOnStartPageButton, true);
    }
}

void GameManager::StartMenuMusic() {
    SoundManagerScript* sound = SoundManagerScript::instance.get();
    if (!sound) {
        engine::Log::error("scene start: the scene has no SoundManagerScript; no menu music");
        return;
    }
    sound->PlayMenuMusic(*this);
}

void GameManager::TintBackground() {
    const int draw = engine::Random::range(1, 11);
    engine::GameObject* holder = MainCamera.get();
    engine::Camera* camera = holder ? holder->getComponent<engine::Camera>() : nullptr;
    if (!camera) {
        engine::Log::error("scene start: no camera on 'MainCamera'; the background keeps its colour");
        return;
    }
    camera->setClearColor(kBackgrounds[static_cast<size_t>(draw - 1)]);
}

void GameManager::ShowStartPageTexts() {
    setNumber(coinText, keys::Coins.get());
    setNumber(patternHighscore, keys::PatternHighscore.get());
    setNumber(snakeHighscore, keys::SnakeHighscore.get());
}

void GameManager::LabelEditorSlots() {
    // Slot 10 down to 2, then 1.
    for (size_t i = kSlotLabels.size(); i-- > 0;) {
        const EditorSlotLabel& slot = kSlotLabels[i];
        // The stored name is shown as plain text, whatever it holds.
        const std::string stored = Settings::GetString(slot.key);
        setText(this->*slot.text, stored != slot.defaultName ? stored : std::string(slot.label));
    }
}

void GameManager::ShowOptionToggles() {
    const bool music = keys::Music.get() == 1;
    show(musicOffImage, !music);
    show(musicOnImage, music);
    const bool sound = keys::Sound.get() == 1;
    show(soundOffImage, !sound);
    show(soundOnImage, sound);
}

void GameManager::ColourShopTiles() {
    const auto& scheme = kTileSchemes[static_cast<size_t>(engine::Random::range(1, 5) - 1)];
    const ImageRef GameManager::*tiles[4] = {&GameManager::moreShopsColorImage1, &GameManager::moreShopsColorImage2,
                                             &GameManager::moreShopsColorImage3, &GameManager::moreShopsColorImage4};
    for (size_t i = 0; i < 4; ++i)
        if (engine::Image* tile = (this->*tiles[i]).get()) tile->setColor(scheme[i]);
}

// ---- transition overlay ----------------------------------------------------------------------

void GameManager::LoadNextLevelAnimation() {
    if (engine::GameObject* overlay = loadNextLevelHolder.get())
        if (auto* animation = overlay->getComponent<engine::ClipPlayer>()) animation->setEnabled(true);
    invoke("SwitchNextLevelStuffOff", kTransitionOverlaySeconds);
}

void GameManager::SwitchNextLevelStuffOff() { show(loadNextLevelHolder, false); }
