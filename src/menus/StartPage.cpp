/*
 * Drives the start page and the mode menu by switching groups of the controller's widgets on and
 * off. Play leads to the mode buttons, or to the intro while BeginVideo is not 1. The editor's
 * slot list opens from the mode menu and returns to it, while the mode menu and the shops return
 * to the start page. Handlers that need the controller leave everything unchanged when the scene
 * has none.
 */
#include "menus/StartPage.h"

#include <string>

#include "controller/CameraRigLink.h"
#include "controller/GameManager.h"
#include "controller/SettingKeys.h"
#include "controller/SoundManagerScript.h"
#include "controller/UiWrite.h"
#include "menus/MenuController.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/GameServices.h"
#include "platform/storage/Settings.h"

using namespace ui_write;

const engine::MethodTable<StartPage>& StartPage::methods() {
    static const engine::MethodTable<StartPage> t{
        {"PlayButton_isClicked", &StartPage::PlayButton_isClicked},
        {"MoreShopsButton_isClicked", &StartPage::MoreShopsButton_isClicked},
        {"BackFromMoreShopsButton_isClicked", &StartPage::BackFromMoreShopsButton_isClicked},
        {"MissionsButton_isClicked", &StartPage::MissionsButton_isClicked},
        {"RewardsButton_isClicked", &StartPage::RewardsButton_isClicked},
        {"HighscoreButton_isClicked", &StartPage::HighscoreButton_isClicked},
        {"NewStuffUnlockedOnStartPageButton_isClicked", &StartPage::NewStuffUnlockedOnStartPageButton_isClicked},
        {"CharacterEditorButton_isClicked", &StartPage::CharacterEditorButton_isClicked},
        {"BackFromEditorHolderButton_isClicked", &StartPage::BackFromEditorHolderButton_isClicked},
        {"BackFromPlayMode_isClicked", &StartPage::BackFromPlayMode_isClicked},
    };
    return t;
}

// The mode menu counts as one unit, back button included, so a handler cannot leave half of it on
// screen. A new mode button belongs in this list, or it would stay visible behind the editor's
// slot list.
void StartPage::ShowModeButtons(GameManager& gm, bool shown) {
    show(gm.patternPlayButton, shown);
    show(gm.snakePlayButton, shown);
    show(gm.levelButton, shown);
    show(gm.challengeButton, shown);
    show(gm.paintButton, shown);
    show(gm.characterEditorButton, shown);
    show(gm.backFromPlayMode, shown);
}

// This class calls it only with false: leaving the mode menu, or returning to it from the editor,
// clears any paint buttons that are still up.
void StartPage::ShowPaintButtons(GameManager& gm, bool shown) {
    show(gm.paint10_10PlayButton, shown);
    show(gm.paint20_20PlayButton, shown);
    show(gm.paint30_30PlayButton, shown);
    show(gm.paint40_40PlayButton, shown);
    show(gm.paintX_XPlayButton, shown);
    show(gm.paintCBNButton, shown);
}

// The start page is hidden in both cases; BeginVideo then decides between the mode buttons and the
// intro.
void StartPage::PlayButton_isClicked() {
    GameManager* gm = MenuController("PlayButton_isClicked");
    if (!gm) return;
    gm->ShowStartPage(false);
    if (keys::BeginVideo.get() == 1) {
        ShowModeButtons(*gm, true);
        return;
    }

    // The first Play: the intro, which ends by opening the tutorial (level -1 + 1).
    keys::LevelSelect.set(-1);
    if (SoundManagerScript::MusicOn()) {
        SoundManagerScript* sound = SoundManagerScript::instance.get();
        // The fade runs as a routine of the controller and needs a current track. The change to
        // the level music is scheduled 1 s later whether or not there was something to fade.
        if (sound && sound->currentBGMusic) gm->startRoutine(sound->BGMusicFadeOut(0));
        gm->invoke("ChangeLevelMusic", 1.0f);
    }
    engine::World& world = *gameObject().world();
    // Without a camera the error is logged and the intro still goes ahead.
    if (auto* camera = world.findComponent<CameraRigLink>()) {
        camera->SetBeginVideoCameraFollow(true);
        camera->TeleportCamToBeginVideoPos();
    } else {
        engine::Log::error("PlayButton_isClicked: the scene has no CameraFollowScript");
    }
    // The coin and highscore displays are taken off the screen for the intro, and its fade is put
    // on.
    show(gm->coinText, false);
    show(gm->patternHighscore, false);
    show(gm->snakeHighscore, false);
    show(gm->uiHighscore3DObject, false);
    show(gm->beginVideoFade, true);

    // A template set on the controller wins. Otherwise it is looked up by name among the assets
    // and kept on the controller, so a later call finds it there.
    if (!gm->VideoGenerator) gm->VideoGenerator = GameManager::Object(world.assets().find("VideoGenerator"));
    engine::GameObject* intro = gm->VideoGenerator.get();
    if (!intro) {
        // The flag limits this message to one per component, however often Play is tapped.
        if (!introMissingLogged_)
            engine::Log::error("PlayButton_isClicked: the intro template 'VideoGenerator' is not registered");
        introMissingLogged_ = true;
        return;
    }
    // At the template's own pose, with no parent; the copy runs the intro by itself.
    world.instantiate(*intro, intro->transform().position(), intro->transform().rotation());
}

// Does what two taps would do. With BeginVideo at 1, Play hides the start page and shows the mode
// buttons, and the editor handler then replaces them with the slot list. In the reverse order the
// mode buttons would end up on screen together with the list.
void StartPage::NewStuffUnlockedOnStartPageButton_isClicked() {
    PlayButton_isClicked();
    CharacterEditorButton_isClicked();
}

void StartPage::CharacterEditorButton_isClicked() {
    GameManager* gm = MenuController("CharacterEditorButton_isClicked");
    if (!gm) return;
    ShowModeButtons(*gm, false);
    ShowPaintButtons(*gm, false);
    show(gm->characterEditorSlotsHolder, true);
    // Opening the editor counts as having seen the news, by whichever button it was reached: the
    // stored mark is cleared and the news button goes at once.
    keys::NewStuffUnlocked.set(0);
    show(gm->newStuffUnlockedOnStartPageButton, false);
}

// Goes back one level, to the mode menu; the start page stays hidden until
// BackFromPlayMode_isClicked.
void StartPage::BackFromEditorHolderButton_isClicked() {
    GameManager* gm = MenuController("BackFromEditorHolderButton_isClicked");
    if (!gm) return;
    show(gm->characterEditorSlotsHolder, false);
    ShowModeButtons(*gm, true);
    ShowPaintButtons(*gm, false);
}

void StartPage::BackFromPlayMode_isClicked() {
    GameManager* gm = MenuController("BackFromPlayMode_isClicked");
    if (!gm) return;
    gm->ShowStartPage(true);
    ShowModeButtons(*gm, false);
    ShowPaintButtons(*gm, false);
}

void StartPage::MoreShopsButton_isClicked() {
    GameManager* gm = MenuController("MoreShopsButton_isClicked");
    if (!gm) return;
    gm->ShowStartPage(false);
    show(gm->moreShopsHolder, true);
}

// Undoes MoreShopsButton_isClicked: the same two widgets, each switched the other way.
void StartPage::BackFromMoreShopsButton_isClicked() {
    GameManager* gm = MenuController("BackFromMoreShopsButton_isClicked");
    if (!gm) return;
    gm->ShowStartPage(true);
    show(gm->moreShopsHolder, false);
}

// Needs no controller, since the leaderboards are reached through the world's game services and no
// widget changes.
void StartPage::HighscoreButton_isClicked() { engine::GameServices::of(*gameObject().world()).showLeaderboards(); }

// Bound so a tap lands somewhere; these screens do not exist in the game.
void StartPage::MissionsButton_isClicked() {}
void StartPage::RewardsButton_isClicked() {}
