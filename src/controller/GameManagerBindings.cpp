// Which handler each of the controller's buttons runs, in one table, and the binding the scene
// start makes from it. Every load of the scene binds afresh on its new buttons.
#include <memory>
#include <string>

#include "controller/GameManager.h"
#include "platform/core/Log.h"

namespace {

using Row = GameManager::ButtonBinding;

#define BIND(f, h) Row{#f, &GameManager::f, #h, &GameManager::h, false}
#define BIND_AFTER_TEXTS(f, h) Row{#f, &GameManager::f, #h, &GameManager::h, true}
// The button is in the scene, its handler comes with the mode or screen it opens.
#define TO_COME(f) Row{#f, &GameManager::f, "", nullptr, false}
#define TO_COME_AFTER_TEXTS(f) Row{#f, &GameManager::f, "", nullptr, true}

}  // namespace

const std::vector<GameManager::ButtonBinding>& GameManager::buttonBindings() {
    static const std::vector<Row> rows = {
        // Colour buttons and the Pattern board's start.
        BIND(redButton, RedButton_isClicked),
        BIND(greenButton, GreenButton_isClicked),
        BIND(blueButton, BlueButton_isClicked),
        BIND(orangeButton, OrangeButton_isClicked),
        BIND(pinkButton, PinkButton_isClicked),
        BIND(yellowButton, YellowButton_isClicked),
        BIND(tourquoisButton, TourquoisButton_isClicked),
        BIND(violetButton, VioletButton_isClicked),
        BIND(startPatternButton, StartPatternButton_isClicked),
        // Mode starts.
        BIND(patternPlayButton, PatternPlayButton_isClicked),
        BIND(snakePlayButton, SnakePlayButton_isClicked),
        // Lose screens.
        BIND(backToMenuFromPatternLoseButton, BackToMenuFromPatternLoseButton_isClicked),
        BIND(continuePatternCoinsButton, ContinuePatternCoinsButton_isClicked),
        BIND(continuePatternVideoButton, ContinuePatternVideoButton_isClicked),
        BIND(backToMenuFromSnakeLoseButton, BackToMenuFromSnakeLoseButton_isClicked),
        BIND(continueSnakeCoinsButton, ContinueSnakeCoinsButton_isClicked),
        BIND(continueSnakeVideoButton, ContinueSnakeVideoButton_isClicked),
        // Pause: the three play screens' pause buttons share one handler.
        BIND(pausePatternButton, PauseButton_isClicked),
        BIND(pauseSnakeButton, PauseButton_isClicked),
        BIND(pauseLevelButton, PauseButton_isClicked),
        BIND(playAgainButton, PlayAgainButton_isClicked),
        BIND(backToMenuFromPauseButton, BackToMenuFromPauseButton_isClicked),
        // Start page, terms, name entry, options, links, more shops.
        BIND(chooseNameButton, ChooseNameButton_isClicked),
        BIND(acceptAGBButton, AcceptAGBButton_isClicked),
        BIND(admobPolicyButton, AdmobPolicyButton_isClicked),
        BIND(corvexPolicyButton, CorvexPolicyButton_isClicked),
        BIND(morvanePolicyButton, MorvanePolicyButton_isClicked),
        BIND(downloadNewGameOnStartPageButton, DownloadNewGameOnStartPageButton_isClicked),
        BIND(playButton, PlayButton_isClicked),
        BIND(moreShopsButton, MoreShopsButton_isClicked),
        BIND(highscoreButton, HighscoreButton_isClicked),
        BIND(soundOnOffButton, SoundOnOffButton_isClicked),
        BIND(musicOnOffButton, MusicOnOffButton_isClicked),
        BIND(optionsButton, OptionsButton_isClicked),
        BIND(backFromOptionsButton, BackFromOptionsButton_isClicked),
        BIND(changeNameButton, ChangeNameButton_isClicked),
        BIND(newStuffUnlockedOnStartPageButton, NewStuffUnlockedOnStartPageButton_isClicked),
        BIND(playerShopButton, PlayerShopButton_isClicked),
        BIND(upgradesButton, UpgradesButton_isClicked),
        BIND(missionsButton, MissionsButton_isClicked),
        BIND(rewardsButton, RewardsButton_isClicked),
        BIND(backFromMoreShopsButton, BackFromMoreShopsButton_isClicked),
        BIND_AFTER_TEXTS(backFromPlayMode, BackFromPlayMode_isClicked),
        BIND_AFTER_TEXTS(characterEditorButton, CharacterEditorButton_isClicked),
        // Levels and challenges.
        TO_COME(levelButton),
        TO_COME(challengeButton),
        TO_COME(restartEasySwappedChallengeButton),
        TO_COME(restartMiddleSwappedChallengeButton),
        // Paint.
        TO_COME(paintButton),
        TO_COME(paint10_10PlayButton),
        TO_COME(paint20_20PlayButton),
        TO_COME(paint30_30PlayButton),
        TO_COME(paint40_40PlayButton),
        TO_COME(paintX_XPlayButton),
        TO_COME(paintCBNButton),
        // Character editor's slot list.
        TO_COME_AFTER_TEXTS(slot01CylinderButton),
        TO_COME_AFTER_TEXTS(slot02CylinderButton),
        TO_COME_AFTER_TEXTS(slot03CylinderButton),
        TO_COME_AFTER_TEXTS(slot04CylinderButton),
        TO_COME_AFTER_TEXTS(slot05CylinderButton),
        TO_COME_AFTER_TEXTS(slot06CylinderButton),
        TO_COME_AFTER_TEXTS(slot07CylinderButton),
        TO_COME_AFTER_TEXTS(slot08CylinderButton),
        TO_COME_AFTER_TEXTS(slot09CylinderButton),
        TO_COME_AFTER_TEXTS(slot10CylinderButton),
        TO_COME_AFTER_TEXTS(backFromEditorHolderButton),
    };
    return rows;
}

#undef BIND
#undef BIND_AFTER_TEXTS
#undef TO_COME
#undef TO_COME_AFTER_TEXTS

void GameManager::BindButtons(bool afterTexts) {
    const engine::Ref<GameManager> self(this);
    for (const ButtonBinding& row : buttonBindings()) {
        if (row.afterTexts != afterTexts) continue;
        engine::Button* button = (this->*row.button).get();
        if (!button) {
            engine::Log::error("button bindings: the scene has no button '" + std::string(row.field) + "'");
            continue;
        }
        if (row.handler) {
            button->onClick().addListener([self, handler = row.handler] {
                if (GameManager* gm = self.get()) (gm->*handler)();
            });
            continue;
        }
        auto logged = std::make_shared<bool>(false);
        button->onClick().addListener([logged, field = std::string(row.field)] {
            if (*logged) return;
            *logged = true;
            engine::Log::info("'" + field + "' does nothing yet: its handler is not built");
        });
    }
}
