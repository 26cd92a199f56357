// The start of a campaign level from its button or a hand-over: music, the level loaded through
// the loader, the level screen with its title, and the round started by the start button; the
// tutorial level's panel and its two hints.
#include <array>
#include <string>

#include "controller/CameraRigLink.h"
#include "controller/GameManager.h"
#include "controller/LevelLoaderLink.h"
#include "controller/PlayerLevelMovementLink.h"
#include "controller/SettingKeys.h"
#include "controller/SoundManagerScript.h"
#include "controller/UiWrite.h"

using namespace ui_write;

namespace {

constexpr float kMusicChangeDelay = 1.0f;
constexpr float kSwipeHintSeconds = 4.834f;
constexpr float kColourHintSeconds = 5.0f;

struct BossTitle {
    int level;
    std::string_view title;
};

constexpr std::array<BossTitle, 10> kBossTitles = {{
    {5, "Drilly's Hole"},
    {10, "Tanko Brian"},
    {15, "Owly Totem"},
    {20, "Jack Hammer"},
    {25, "Cactus Hector"},
    {30, "Magic Mike"},
    {35, "Vurovo Roda"},
    {40, "Vuriv"},
    {45, "Zodez Irez"},
    {50, "Revize Rivorivo"},
}};

// The text on child 1 of a boss title image.
void setBossTitle(const GameManager::Object& image, std::string_view title) {
    engine::GameObject* g = image.get();
    engine::Text* text = g && g->childCount() > 1 ? g->child(1).getComponent<engine::Text>() : nullptr;
    if (!text) {
        engine::Log::error("LevelButton_isClickedStuff: the boss title image has no text on its child 1");
        return;
    }
    text->setText(std::string(title));
}

}  // namespace

std::string_view GameManager::BossTitleOf(int level) {
    for (const BossTitle& b : kBossTitles)
        if (b.level == level) return b.title;
    return {};
}

void GameManager::LevelButton_isClickedStuff() {
    const int n = keys::LevelSelect.get();
    auto* loader = SceneLink<LevelLoaderLink>("LevelButton_isClickedStuff", "LevelLevelGeneratorScript");
    if (!loader) return;
    // A level whose file gives no template is not started: the level list stays as it is.
    if (!loader->CanLoadLevel(n)) {
        engine::Log::error("LevelButton_isClickedStuff: level " + std::to_string(n) +
                           " has no template; it is not started");
        return;
    }
    if (SoundManagerScript::MusicOn()) {
        if (SoundManagerScript* sound = SoundManagerScript::instance.get(); sound && sound->currentBGMusic)
            startRoutine(sound->BGMusicFadeOut(0));
        invoke("ChangeLevelMusic", kMusicChangeDelay);
    }
    isGameStarted = true;
    show(levelButtonScrollView, false);
    loader->GenerateLevel();
    levelGame = true;
    if (auto* camera = SceneLink<CameraRigLink>("LevelButton_isClickedStuff", "CameraFollowScript"))
        camera->SetLevelFollowing(true);
    localHighscore = 0;
    show(patternHighscore, false);
    show(snakeHighscore, false);
    show(uiHighscore3DObject, false);
    if (auto* movement = PlayerComponent<PlayerLevelMovementLink>("LevelButton_isClickedStuff", "PlayerLevelMovement"))
        movement->setEnabled(false);
    show(levelGameHolder, true);
    if (const std::string_view boss = BossTitleOf(n); !boss.empty()) {
        show(bossLevelImageMid, true);
        show(bossLevelImageTop, true);
        setBossTitle(bossLevelImageMid, boss);
        setBossTitle(bossLevelImageTop, boss);
        show(newStuffUnlockedHolder, true);
    } else {
        show(currentLevelText, true);
        setText(currentLevelText, "Level " + std::to_string(n));
    }
    setText(timeLeftInLevelText, totalTimeOfLevel > 99 ? "---" : "--");
}

void GameManager::StartLevelButton_isClicked() {
    // Bosses start the round again at every drill cycle; once the round is won or lost that
    // would move the character under the win or lose screen.
    if (HasRunEnded()) return;
    isLevelRoundStarted = true;
    show(startLevelButton, false);
    // A boss level's big banners belong to its intro: the fight is seen without them.
    show(bossLevelImageMid, false);
    show(newStuffUnlockedHolder, false);
    for (const GameColourRow& row : kGameColourTable) show(ColourButton(row.colour), true);
    if (auto* movement = PlayerComponent<PlayerLevelMovementLink>("StartLevelButton_isClicked", "PlayerLevelMovement"))
        movement->setEnabled(true);
    // A Remember stage's cubes are hidden from now on; a correct fill shows each again.
    if (RememberChallengeTrue()) HideRememberCubes();
}

void GameManager::LevelTutLetsGoButton_isClicked() {
    StartLevelButton_isClicked();
    show(levelTutorialHolder, false);
    show(tutorialSwipeImage, true);
    invoke("LevelTutorialStuff", kSwipeHintSeconds);
}

void GameManager::LevelTutorialStuff() {
    show(tutorialSwipeImage, false);
    show(tutorialColorImage, true);
    invoke("LevelTutorialStuffOff", kColourHintSeconds);
}

void GameManager::LevelTutorialStuffOff() { show(tutorialColorImage, false); }
