// The start page and the mode menu: Play (the mode menu, or the intro on the very first Play),
// the more-shops screen, the leaderboards, the news button and the way into the editor's slot
// list. What is shown is the whole menu state; a scene reload puts it back.
#include <string>

#include "controller/CameraRigLink.h"
#include "controller/GameManager.h"
#include "controller/SettingKeys.h"
#include "controller/SoundManagerScript.h"
#include "controller/UiWrite.h"
#include "platform/core/World.h"
#include "platform/services/GameServices.h"
#include "platform/storage/Settings.h"

using namespace ui_write;
using engine::Settings;

void GameManager::ShowStartPage(bool shown) {
    show(gameLogoHolder, shown);
    show(playButton, shown);
    show(moreShopsButton, shown);
    show(highscoreButton, shown);
    show(optionsButton, shown);
}

void GameManager::ShowModeButtons(bool shown) {
    show(patternPlayButton, shown);
    show(snakePlayButton, shown);
    show(levelButton, shown);
    show(challengeButton, shown);
    show(paintButton, shown);
    show(characterEditorButton, shown);
    show(backFromPlayMode, shown);
}

void GameManager::ShowPaintButtons(bool shown) {
    show(paint10_10PlayButton, shown);
    show(paint20_20PlayButton, shown);
    show(paint30_30PlayButton, shown);
    show(paint40_40PlayButton, shown);
    show(paintX_XPlayButton, shown);
    show(paintCBNButton, shown);
}

void GameManager::PlayButton_isClicked() {
    ShowStartPage(false);
    if (keys::BeginVideo.get() == 1) {
        ShowModeButtons(true);
        return;
    }

    // The first Play: the intro, which ends by opening the tutorial (level -1 + 1).
    keys::LevelSelect.set(-1);
    if (SoundManagerScript::MusicOn()) {
        SoundManagerScript* sound = SoundManagerScript::instance.get();
        if (sound && sound->currentBGMusic) startRoutine(sound->BGMusicFadeOut(0));
        invoke("ChangeLevelMusic", 1.0f);
    }
    if (auto* camera = SceneLink<CameraRigLink>("PlayButton_isClicked", "CameraFollowScript")) {
        camera->SetBeginVideoCameraFollow(true);
        camera->TeleportCamToBeginVideoPos();
    }
    show(coinText, false);
    show(patternHighscore, false);
    show(snakeHighscore, false);
    show(uiHighscore3DObject, false);
    show(beginVideoFade, true);

    if (!VideoGenerator) VideoGenerator = Object(gameObject().world()->assets().find("VideoGenerator"));
    engine::GameObject* intro = VideoGenerator.get();
    if (!intro) {
        if (!introMissingLogged_)
            engine::Log::error("PlayButton_isClicked: the intro template 'VideoGenerator' is not registered");
        introMissingLogged_ = true;
        return;
    }
    // At the template's own pose, with no parent; the copy runs the intro by itself.
    gameObject().world()->instantiate(*intro, intro->transform().position(), intro->transform().rotation());
}

void GameManager::NewStuffUnlockedOnStartPageButton_isClicked() {
    PlayButton_isClicked();
    CharacterEditorButton_isClicked();
}

void GameManager::CharacterEditorButton_isClicked() {
    ShowModeButtons(false);
    ShowPaintButtons(false);
    show(characterEditorSlotsHolder, true);
    keys::NewStuffUnlocked.set(0);
    show(newStuffUnlockedOnStartPageButton, false);
}

void GameManager::BackFromEditorHolderButton_isClicked() {
    show(characterEditorSlotsHolder, false);
    ShowModeButtons(true);
    ShowPaintButtons(false);
}

void GameManager::BackFromPlayMode_isClicked() {
    ShowStartPage(true);
    ShowModeButtons(false);
    ShowPaintButtons(false);
}

void GameManager::MoreShopsButton_isClicked() {
    ShowStartPage(false);
    show(moreShopsHolder, true);
}

void GameManager::BackFromMoreShopsButton_isClicked() {
    ShowStartPage(true);
    show(moreShopsHolder, false);
}

void GameManager::HighscoreButton_isClicked() { engine::GameServices::of(*gameObject().world()).showLeaderboards(); }

// Bound so a tap lands somewhere; these screens do not exist in the game.
void GameManager::MissionsButton_isClicked() {}
void GameManager::RewardsButton_isClicked() {}
