// Which handler each of the controller's buttons runs, in one table, and the binding the scene
// start makes from it. Every load of the scene binds afresh on its new buttons.
#include <memory>
#include <string>

#include "controller/GameManager.h"
#include "platform/core/Log.h"

namespace {

using Row = GameManager::ButtonBinding;

constexpr bool kAfterTexts = true;

Row bind(std::string_view field, GameManager::ButtonRef GameManager::*button, std::string_view handlerName,
         void (GameManager::*handler)(), bool afterTexts = false) {
    return Row{field, button, handlerName, handler, afterTexts};
}

// The button is in the scene, its handler comes with the mode or screen it opens.
Row toCome(std::string_view field, GameManager::ButtonRef GameManager::*button, bool afterTexts = false) {
    return Row{field, button, "", nullptr, afterTexts};
}

}  // namespace

const std::vector<GameManager::ButtonBinding>& GameManager::buttonBindings() {
    static const std::vector<Row> rows = [] {
        // Colour buttons (from the colour table) and the Pattern board's start.
        std::vector<Row> all;
        for (const GameColourRow& c : kGameColourTable)
            all.push_back(bind(c.button, ColourFieldsOf(c.colour).button, c.handler, ColourFieldsOf(c.colour).handler));
        const std::vector<Row> others = {
            bind("startPatternButton", &GameManager::startPatternButton, "StartPatternButton_isClicked", &GameManager::StartPatternButton_isClicked),
            // Mode starts.
            bind("patternPlayButton", &GameManager::patternPlayButton, "PatternPlayButton_isClicked", &GameManager::PatternPlayButton_isClicked),
            bind("snakePlayButton", &GameManager::snakePlayButton, "SnakePlayButton_isClicked", &GameManager::SnakePlayButton_isClicked),
            // Lose screens.
            bind("backToMenuFromPatternLoseButton", &GameManager::backToMenuFromPatternLoseButton, "BackToMenuFromPatternLoseButton_isClicked", &GameManager::BackToMenuFromPatternLoseButton_isClicked),
            bind("continuePatternCoinsButton", &GameManager::continuePatternCoinsButton, "ContinuePatternCoinsButton_isClicked", &GameManager::ContinuePatternCoinsButton_isClicked),
            bind("continuePatternVideoButton", &GameManager::continuePatternVideoButton, "ContinuePatternVideoButton_isClicked", &GameManager::ContinuePatternVideoButton_isClicked),
            bind("backToMenuFromSnakeLoseButton", &GameManager::backToMenuFromSnakeLoseButton, "BackToMenuFromSnakeLoseButton_isClicked", &GameManager::BackToMenuFromSnakeLoseButton_isClicked),
            bind("continueSnakeCoinsButton", &GameManager::continueSnakeCoinsButton, "ContinueSnakeCoinsButton_isClicked", &GameManager::ContinueSnakeCoinsButton_isClicked),
            bind("continueSnakeVideoButton", &GameManager::continueSnakeVideoButton, "ContinueSnakeVideoButton_isClicked", &GameManager::ContinueSnakeVideoButton_isClicked),
            // Pause: the three play screens' pause buttons share one handler.
            bind("pausePatternButton", &GameManager::pausePatternButton, "PauseButton_isClicked", &GameManager::PauseButton_isClicked),
            bind("pauseSnakeButton", &GameManager::pauseSnakeButton, "PauseButton_isClicked", &GameManager::PauseButton_isClicked),
            bind("pauseLevelButton", &GameManager::pauseLevelButton, "PauseButton_isClicked", &GameManager::PauseButton_isClicked),
            bind("playAgainButton", &GameManager::playAgainButton, "PlayAgainButton_isClicked", &GameManager::PlayAgainButton_isClicked),
            bind("backToMenuFromPauseButton", &GameManager::backToMenuFromPauseButton, "BackToMenuFromPauseButton_isClicked", &GameManager::BackToMenuFromPauseButton_isClicked),
            // Start page, terms, name entry, options, links, more shops.
            bind("chooseNameButton", &GameManager::chooseNameButton, "ChooseNameButton_isClicked", &GameManager::ChooseNameButton_isClicked),
            bind("acceptAGBButton", &GameManager::acceptAGBButton, "AcceptAGBButton_isClicked", &GameManager::AcceptAGBButton_isClicked),
            bind("admobPolicyButton", &GameManager::admobPolicyButton, "AdmobPolicyButton_isClicked", &GameManager::AdmobPolicyButton_isClicked),
            bind("corvexPolicyButton", &GameManager::corvexPolicyButton, "CorvexPolicyButton_isClicked", &GameManager::CorvexPolicyButton_isClicked),
            bind("morvanePolicyButton", &GameManager::morvanePolicyButton, "MorvanePolicyButton_isClicked", &GameManager::MorvanePolicyButton_isClicked),
            bind("downloadNewGameOnStartPageButton", &GameManager::downloadNewGameOnStartPageButton, "DownloadNewGameOnStartPageButton_isClicked", &GameManager::DownloadNewGameOnStartPageButton_isClicked),
            bind("playButton", &GameManager::playButton, "PlayButton_isClicked", &GameManager::PlayButton_isClicked),
            bind("moreShopsButton", &GameManager::moreShopsButton, "MoreShopsButton_isClicked", &GameManager::MoreShopsButton_isClicked),
            bind("highscoreButton", &GameManager::highscoreButton, "HighscoreButton_isClicked", &GameManager::HighscoreButton_isClicked),
            bind("soundOnOffButton", &GameManager::soundOnOffButton, "SoundOnOffButton_isClicked", &GameManager::SoundOnOffButton_isClicked),
            bind("musicOnOffButton", &GameManager::musicOnOffButton, "MusicOnOffButton_isClicked", &GameManager::MusicOnOffButton_isClicked),
            bind("optionsButton", &GameManager::optionsButton, "OptionsButton_isClicked", &GameManager::OptionsButton_isClicked),
            bind("backFromOptionsButton", &GameManager::backFromOptionsButton, "BackFromOptionsButton_isClicked", &GameManager::BackFromOptionsButton_isClicked),
            bind("changeNameButton", &GameManager::changeNameButton, "ChangeNameButton_isClicked", &GameManager::ChangeNameButton_isClicked),
            bind("newStuffUnlockedOnStartPageButton", &GameManager::newStuffUnlockedOnStartPageButton, "NewStuffUnlockedOnStartPageButton_isClicked", &GameManager::NewStuffUnlockedOnStartPageButton_isClicked),
            bind("playerShopButton", &GameManager::playerShopButton, "PlayerShopButton_isClicked", &GameManager::PlayerShopButton_isClicked),
            bind("upgradesButton", &GameManager::upgradesButton, "UpgradesButton_isClicked", &GameManager::UpgradesButton_isClicked),
            bind("missionsButton", &GameManager::missionsButton, "MissionsButton_isClicked", &GameManager::MissionsButton_isClicked),
            bind("rewardsButton", &GameManager::rewardsButton, "RewardsButton_isClicked", &GameManager::RewardsButton_isClicked),
            bind("backFromMoreShopsButton", &GameManager::backFromMoreShopsButton, "BackFromMoreShopsButton_isClicked", &GameManager::BackFromMoreShopsButton_isClicked),
            bind("backFromPlayMode", &GameManager::backFromPlayMode, "BackFromPlayMode_isClicked", &GameManager::BackFromPlayMode_isClicked, kAfterTexts),
            bind("characterEditorButton", &GameManager::characterEditorButton, "CharacterEditorButton_isClicked", &GameManager::CharacterEditorButton_isClicked, kAfterTexts),
            // Levels and challenges.
            toCome("levelButton", &GameManager::levelButton),
            toCome("challengeButton", &GameManager::challengeButton),
            toCome("restartEasySwappedChallengeButton", &GameManager::restartEasySwappedChallengeButton),
            toCome("restartMiddleSwappedChallengeButton", &GameManager::restartMiddleSwappedChallengeButton),
            // Paint.
            toCome("paintButton", &GameManager::paintButton),
            toCome("paint10_10PlayButton", &GameManager::paint10_10PlayButton),
            toCome("paint20_20PlayButton", &GameManager::paint20_20PlayButton),
            toCome("paint30_30PlayButton", &GameManager::paint30_30PlayButton),
            toCome("paint40_40PlayButton", &GameManager::paint40_40PlayButton),
            toCome("paintX_XPlayButton", &GameManager::paintX_XPlayButton),
            toCome("paintCBNButton", &GameManager::paintCBNButton),
            // Character editor's slot list.
            toCome("slot01CylinderButton", &GameManager::slot01CylinderButton, kAfterTexts),
            toCome("slot02CylinderButton", &GameManager::slot02CylinderButton, kAfterTexts),
            toCome("slot03CylinderButton", &GameManager::slot03CylinderButton, kAfterTexts),
            toCome("slot04CylinderButton", &GameManager::slot04CylinderButton, kAfterTexts),
            toCome("slot05CylinderButton", &GameManager::slot05CylinderButton, kAfterTexts),
            toCome("slot06CylinderButton", &GameManager::slot06CylinderButton, kAfterTexts),
            toCome("slot07CylinderButton", &GameManager::slot07CylinderButton, kAfterTexts),
            toCome("slot08CylinderButton", &GameManager::slot08CylinderButton, kAfterTexts),
            toCome("slot09CylinderButton", &GameManager::slot09CylinderButton, kAfterTexts),
            toCome("slot10CylinderButton", &GameManager::slot10CylinderButton, kAfterTexts),
            bind("backFromEditorHolderButton", &GameManager::backFromEditorHolderButton, "BackFromEditorHolderButton_isClicked", &GameManager::BackFromEditorHolderButton_isClicked, kAfterTexts),
        };
        all.insert(all.end(), others.begin(), others.end());
        return all;
    }();
    return rows;
}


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
