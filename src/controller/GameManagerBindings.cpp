// Which handler each of the controller's buttons runs, in one table, and the binding the scene
// start makes from it. Every load of the scene binds afresh on its new buttons.
#include <memory>
#include <string>

#include "controller/ChallengeSeries.h"
#include "controller/GameManager.h"
#include "controller/LevelButtonFamily.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace {

using Row = GameManager::ButtonBinding;

// Passed as the last argument of `bind` and `onMenu`, so a table row reads as a word and not as a
// bare `true`. A row carrying it is skipped by `BindButtons(false)` and bound by
// `BindButtons(true)`.
constexpr bool kAfterTexts = true;

// Makes a row for a handler that is a method of the controller itself. The handler is a typed
// member pointer, so a misspelt method fails to compile, while `field` and `handlerName` are plain
// text that the compiler can't check against it. On a click `BindButtons` runs the pointer and
// never looks the name up, so changing the name alone doesn't change what the button does.
Row bind(std::string_view field, GameManager::ButtonRef GameManager::*button, std::string_view handlerName,
         void (GameManager::*handler)(), bool afterTexts = false) {
    Row r;
    r.field = field;
    r.button = button;
    r.handlerName = handlerName;
    r.handler = handler;
    r.afterTexts = afterTexts;
    return r;
}

// The handler is a named method of a menu's component (menus/).
Row onMenu(Menu menu, std::string_view field, GameManager::ButtonRef GameManager::*button, std::string_view handlerName,
           bool afterTexts = false) {
    // `handler` is left unset here: the method belongs to another component, which is found
    // through `menu` when the button is bound. The name is therefore what decides which method
    // runs, and a typo in it shows up only on a click.
    Row r;
    r.field = field;
    r.button = button;
    r.handlerName = handlerName;
    r.afterTexts = afterTexts;
    // Setting `menu` is what marks the row as a menu's. `BindButtons` tests it before the other
    // kinds, so it would win even if a handler were set too.
    r.menu = menu;
    return r;
}

// A level button: the family's member of that level, with its row of `generatedMethods()`.
Row levelButtonRow(const level_buttons::Row& level) {
    // The level buttons have no member pointer each. The row keeps one shared accessor,
    // `LevelButtonMember`, and the level's own value in `member`, and the button is worked out
    // from the two when it is bound. `button` stays unset.
    Row r;
    r.field = level.button;
    r.handlerName = level.handler;
    r.buttonOf = &GameManager::LevelButtonMember;
    r.member = level.level;
    return r;
}

// A challenge tier's button: its handler is the row of `generatedMethods()` of that name.
Row tierRow(std::string_view field, GameManager::ButtonRef GameManager::*button, std::string_view handlerName) {
    // Unlike a level row, a tier row has a real member pointer for its button. Only the handler is
    // found by name.
    Row r;
    r.field = field;
    r.button = button;
    r.handlerName = handlerName;
    // Without this mark the row would have neither a menu nor a member pointer to tell
    // `BindButtons` how to run it.
    r.generated = true;
    return r;
}

// "EasyNoFailChallengeButton_isClicked" -> "easyNoFailChallengeButton"; "Next..." -> "next...".
std::string fieldOfHandler(std::string_view handler) {
    // Cuts at the suffix: in "EasyNoFailChallengeButton_isClicked" it is found at 25, so the first
    // 25 characters stay. A name without the suffix is kept whole, since `find` then gives `npos`
    // and `substr` stops at the end.
    std::string n(handler.substr(0, handler.find("_isClicked")));
    // Shifts one ASCII capital to lower case: 'E' is 69, and 69 - 65 + 97 = 101 is 'e'. The name
    // has to begin with a capital from A to Z, because another first character would be shifted
    // just the same and give a wrong field name.
    n[0] = static_cast<char>(n[0] - 'A' + 'a');
    return n;
}

}  // namespace

// The table is built on the first call and kept for the life of the program. That works across
// scene loads because rows hold member pointers and names, never a button or a controller:
// `BindButtons` applies them to whichever controller it runs on. Callers get a reference to the
// one shared list, in the order in which the buttons are bound.
const std::vector<GameManager::ButtonBinding>& GameManager::buttonBindings() {
    static const std::vector<Row> rows = [] {
        // Colour buttons (from the colour table) and the Pattern board's start.
        std::vector<Row> all;
        // The colour rows come from the same table that the board code loops over, so a colour
        // added there gets its binding without a line here. The button and the handler are both
        // taken from `ColourFieldsOf`, which keeps them a matching pair.
        for (const GameColourRow& c : kGameColourTable)
            all.push_back(bind(c.button, ColourFieldsOf(c.colour).button, c.handler, ColourFieldsOf(c.colour).handler));
        // A handler may serve several buttons, as `PauseButton_isClicked` does, and the challenge
        // lose screen's menu button runs the win screen's handler. Such a handler isn't told which
        // button was pressed, so it has to do the right thing for all of them.
        const std::vector<Row> others = {
            bind("startPatternButton", &GameManager::startPatternButton, "StartPatternButton_isClicked",
                 &GameManager::StartPatternButton_isClicked),
            // Mode starts.
            bind("patternPlayButton", &GameManager::patternPlayButton, "PatternPlayButton_isClicked",
                 &GameManager::PatternPlayButton_isClicked),
            bind("snakePlayButton", &GameManager::snakePlayButton, "SnakePlayButton_isClicked",
                 &GameManager::SnakePlayButton_isClicked),
            // Lose screens.
            bind("backToMenuFromPatternLoseButton", &GameManager::backToMenuFromPatternLoseButton,
                 "BackToMenuFromPatternLoseButton_isClicked", &GameManager::BackToMenuFromPatternLoseButton_isClicked),
            bind("continuePatternCoinsButton", &GameManager::continuePatternCoinsButton,
                 "ContinuePatternCoinsButton_isClicked", &GameManager::ContinuePatternCoinsButton_isClicked),
            bind("continuePatternVideoButton", &GameManager::continuePatternVideoButton,
                 "ContinuePatternVideoButton_isClicked", &GameManager::ContinuePatternVideoButton_isClicked),
            bind("backToMenuFromSnakeLoseButton", &GameManager::backToMenuFromSnakeLoseButton,
                 "BackToMenuFromSnakeLoseButton_isClicked", &GameManager::BackToMenuFromSnakeLoseButton_isClicked),
            bind("continueSnakeCoinsButton", &GameManager::continueSnakeCoinsButton,
                 "ContinueSnakeCoinsButton_isClicked", &GameManager::ContinueSnakeCoinsButton_isClicked),
            bind("continueSnakeVideoButton", &GameManager::continueSnakeVideoButton,
                 "ContinueSnakeVideoButton_isClicked", &GameManager::ContinueSnakeVideoButton_isClicked),
            // Pause: the three play screens' pause buttons share one handler.
            bind("pausePatternButton", &GameManager::pausePatternButton, "PauseButton_isClicked",
                 &GameManager::PauseButton_isClicked),
            bind("pauseSnakeButton", &GameManager::pauseSnakeButton, "PauseButton_isClicked",
                 &GameManager::PauseButton_isClicked),
            bind("pauseLevelButton", &GameManager::pauseLevelButton, "PauseButton_isClicked",
                 &GameManager::PauseButton_isClicked),
            bind("playAgainButton", &GameManager::playAgainButton, "PlayAgainButton_isClicked",
                 &GameManager::PlayAgainButton_isClicked),
            bind("backToMenuFromPauseButton", &GameManager::backToMenuFromPauseButton,
                 "BackToMenuFromPauseButton_isClicked", &GameManager::BackToMenuFromPauseButton_isClicked),
            // Start page, terms, name entry, options, links, more shops.
            onMenu(Menu::Options, "chooseNameButton", &GameManager::chooseNameButton, "ChooseNameButton_isClicked"),
            onMenu(Menu::Options, "acceptAGBButton", &GameManager::acceptAGBButton, "AcceptAGBButton_isClicked"),
            onMenu(Menu::Options, "admobPolicyButton", &GameManager::admobPolicyButton, "AdmobPolicyButton_isClicked"),
            onMenu(Menu::Options, "corvexPolicyButton", &GameManager::corvexPolicyButton,
                   "CorvexPolicyButton_isClicked"),
            onMenu(Menu::Options, "morvanePolicyButton", &GameManager::morvanePolicyButton,
                   "MorvanePolicyButton_isClicked"),
            onMenu(Menu::Options, "downloadNewGameOnStartPageButton", &GameManager::downloadNewGameOnStartPageButton,
                   "DownloadNewGameOnStartPageButton_isClicked"),
            onMenu(Menu::StartPage, "playButton", &GameManager::playButton, "PlayButton_isClicked"),
            onMenu(Menu::StartPage, "moreShopsButton", &GameManager::moreShopsButton, "MoreShopsButton_isClicked"),
            onMenu(Menu::StartPage, "highscoreButton", &GameManager::highscoreButton, "HighscoreButton_isClicked"),
            onMenu(Menu::Options, "soundOnOffButton", &GameManager::soundOnOffButton, "SoundOnOffButton_isClicked"),
            onMenu(Menu::Options, "musicOnOffButton", &GameManager::musicOnOffButton, "MusicOnOffButton_isClicked"),
            onMenu(Menu::Options, "optionsButton", &GameManager::optionsButton, "OptionsButton_isClicked"),
            onMenu(Menu::Options, "backFromOptionsButton", &GameManager::backFromOptionsButton,
                   "BackFromOptionsButton_isClicked"),
            onMenu(Menu::Options, "changeNameButton", &GameManager::changeNameButton, "ChangeNameButton_isClicked"),
            onMenu(Menu::StartPage, "newStuffUnlockedOnStartPageButton",
                   &GameManager::newStuffUnlockedOnStartPageButton, "NewStuffUnlockedOnStartPageButton_isClicked"),
            onMenu(Menu::CharacterShop, "playerShopButton", &GameManager::playerShopButton,
                   "PlayerShopButton_isClicked"),
            onMenu(Menu::UpgradesShop, "upgradesButton", &GameManager::upgradesButton, "UpgradesButton_isClicked"),
            onMenu(Menu::StartPage, "missionsButton", &GameManager::missionsButton, "MissionsButton_isClicked"),
            onMenu(Menu::StartPage, "rewardsButton", &GameManager::rewardsButton, "RewardsButton_isClicked"),
            onMenu(Menu::StartPage, "backFromMoreShopsButton", &GameManager::backFromMoreShopsButton,
                   "BackFromMoreShopsButton_isClicked"),
            onMenu(Menu::StartPage, "backFromPlayMode", &GameManager::backFromPlayMode, "BackFromPlayMode_isClicked",
                   kAfterTexts),
            onMenu(Menu::StartPage, "characterEditorButton", &GameManager::characterEditorButton,
                   "CharacterEditorButton_isClicked", kAfterTexts),
            // Levels and challenges.
            bind("levelButton", &GameManager::levelButton, "LevelButton_isClicked",
                 &GameManager::LevelButton_isClicked),
            bind("challengeButton", &GameManager::challengeButton, "ChallengeButton_isClicked",
                 &GameManager::ChallengeButton_isClicked),
            bind("backFromChallengesButton", &GameManager::backFromChallengesButton,
                 "BackFromChallengesButton_isClicked", &GameManager::BackFromChallengesButton_isClicked),
            bind("backToMenuFromChallengeWinButton", &GameManager::backToMenuFromChallengeWinButton,
                 "BackToMenuFromChallengeWinButton_isClicked",
                 &GameManager::BackToMenuFromChallengeWinButton_isClicked),
            bind("backToMenuFromChallengeLoseButton", &GameManager::backToMenuFromChallengeLoseButton,
                 "BackToMenuFromChallengeWinButton_isClicked",
                 &GameManager::BackToMenuFromChallengeWinButton_isClicked),
            bind("backToMenuFromChallengeCompletedButton", &GameManager::backToMenuFromChallengeCompletedButton,
                 "BackToMenuFromChallengeCompletedButton_isClicked",
                 &GameManager::BackToMenuFromChallengeCompletedButton_isClicked),
            // Paint.
            onMenu(Menu::Paint, "paintButton", &GameManager::paintButton, "PaintButton_isClicked"),
            onMenu(Menu::Paint, "paint10_10PlayButton", &GameManager::paint10_10PlayButton,
                   "Paint10_10PlayButton_isClicked"),
            onMenu(Menu::Paint, "paint20_20PlayButton", &GameManager::paint20_20PlayButton,
                   "Paint20_20PlayButton_isClicked"),
            onMenu(Menu::Paint, "paint30_30PlayButton", &GameManager::paint30_30PlayButton,
                   "Paint30_30PlayButton_isClicked"),
            onMenu(Menu::Paint, "paint40_40PlayButton", &GameManager::paint40_40PlayButton,
                   "Paint40_40PlayButton_isClicked"),
            onMenu(Menu::Paint, "paintX_XPlayButton", &GameManager::paintX_XPlayButton, "PaintX_XPlayButton_isClicked"),
            onMenu(Menu::Paint, "paintCBNButton", &GameManager::paintCBNButton, "PaintCBNButton_isClicked"),
            // Character editor's slot list.
            onMenu(Menu::CharacterEditor, "slot01CylinderButton", &GameManager::slot01CylinderButton,
                   "Slot01CylinderButton_isClicked", kAfterTexts),
            onMenu(Menu::CharacterEditor, "slot02CylinderButton", &GameManager::slot02CylinderButton,
                   "Slot02CylinderButton_isClicked", kAfterTexts),
            onMenu(Menu::CharacterEditor, "slot03CylinderButton", &GameManager::slot03CylinderButton,
                   "Slot03CylinderButton_isClicked", kAfterTexts),
            onMenu(Menu::CharacterEditor, "slot04CylinderButton", &GameManager::slot04CylinderButton,
                   "Slot04CylinderButton_isClicked", kAfterTexts),
            onMenu(Menu::CharacterEditor, "slot05CylinderButton", &GameManager::slot05CylinderButton,
                   "Slot05CylinderButton_isClicked", kAfterTexts),
            onMenu(Menu::CharacterEditor, "slot06CylinderButton", &GameManager::slot06CylinderButton,
                   "Slot06CylinderButton_isClicked", kAfterTexts),
            onMenu(Menu::CharacterEditor, "slot07CylinderButton", &GameManager::slot07CylinderButton,
                   "Slot07CylinderButton_isClicked", kAfterTexts),
            onMenu(Menu::CharacterEditor, "slot08CylinderButton", &GameManager::slot08CylinderButton,
                   "Slot08CylinderButton_isClicked", kAfterTexts),
            onMenu(Menu::CharacterEditor, "slot09CylinderButton", &GameManager::slot09CylinderButton,
                   "Slot09CylinderButton_isClicked", kAfterTexts),
            onMenu(Menu::CharacterEditor, "slot10CylinderButton", &GameManager::slot10CylinderButton,
                   "Slot10CylinderButton_isClicked", kAfterTexts),
            onMenu(Menu::StartPage, "backFromEditorHolderButton", &GameManager::backFromEditorHolderButton,
                   "BackFromEditorHolderButton_isClicked", kAfterTexts),
        };
        all.insert(all.end(), others.begin(), others.end());
        // Campaign levels: the level screen, the tutorial, the win and lose screens, the list.
        const std::vector<Row> levels = {
            bind("startLevelButton", &GameManager::startLevelButton, "StartLevelButton_isClicked",
                 &GameManager::StartLevelButton_isClicked),
            bind("levelTutLetsGoButton", &GameManager::levelTutLetsGoButton, "LevelTutLetsGoButton_isClicked",
                 &GameManager::LevelTutLetsGoButton_isClicked),
            bind("nextLevelButton", &GameManager::nextLevelButton, "NextLevelButton_isClicked",
                 &GameManager::NextLevelButton_isClicked),
            bind("backToMenuFromLevelWinButton", &GameManager::backToMenuFromLevelWinButton,
                 "BackToMenuFromLevelWinButton_isClicked", &GameManager::BackToMenuFromLevelWinButton_isClicked),
            bind("backToMenuFromLevelLoseButton", &GameManager::backToMenuFromLevelLoseButton,
                 "BackToMenuFromLevelWinButton_isClicked", &GameManager::BackToMenuFromLevelWinButton_isClicked),
            bind("restartLevelButton", &GameManager::restartLevelButton, "RestartLevelButton_isClicked",
                 &GameManager::RestartLevelButton_isClicked),
            bind("skipLevelButton", &GameManager::skipLevelButton, "SkipLevelButton_isClicked",
                 &GameManager::SkipLevelButton_isClicked),
            bind("ratingGameButton", &GameManager::ratingGameButton, "RatingGameButton_isClicked",
                 &GameManager::RatingGameButton_isClicked),
            bind("backFromLevelButton", &GameManager::backFromLevelButton, "BackFromLevelButton_isClicked",
                 &GameManager::BackFromLevelButton_isClicked, kAfterTexts),
        };
        all.insert(all.end(), levels.begin(), levels.end());
        // One row for each entry of the level family, so the list of level buttons is kept in that
        // family alone.
        for (const level_buttons::Row& level : level_buttons::Rows()) all.push_back(levelButtonRow(level));
        // The challenge tiers: start, next and restart (a level-type tier's restart runs its next).
        for (const challenge_series::LevelTier& t : challenge_series::LevelTiers()) {
            // The field name is derived from the handler's name, and serves to name the button in
            // log messages. The button itself comes from the tier's member pointer.
            all.push_back(tierRow(fieldOfHandler(t.starter), t.startButton, t.starter));
            all.push_back(tierRow(fieldOfHandler(t.nextHandler), t.nextButton, t.nextHandler));
            // `substr(4)` drops the leading "next", so "NextHardButton_isClicked" becomes
            // "nextHardButton", then "HardButton", then "restartHardButton". This relies on the
            // handler's name starting with "Next". The handler passed is again `nextHandler`, so
            // next and restart run the same code.
            all.push_back(tierRow("restart" + fieldOfHandler(t.nextHandler).substr(4), t.restartButton, t.nextHandler));
        }
        // These tiers give two rows and not three: they have a restart handler of their own, and
        // no next button is bound for them.
        for (const challenge_series::SwappedTier& t : challenge_series::SwappedTiers()) {
            all.push_back(tierRow(fieldOfHandler(t.starter), t.startButton, t.starter));
            all.push_back(tierRow(fieldOfHandler(t.restartHandler), t.restartButton, t.restartHandler));
        }
        return all;
    }();
    return rows;
}

// Searches the whole scene from its roots, since a menu's component need not sit below the
// controller. The first match wins, so a second component with the same `menu()` would never be
// used. Gives null when there is none, which the caller must check. Nothing is remembered between
// calls: `BindButtons` repeats the search for each menu row it binds.
MenuLink* GameManager::MenuOf(Menu menu) const {
    for (const auto& root : gameObject().world()->roots())
        for (MenuLink* link : root->getComponentsInChildren<MenuLink>())
            if (link->menu() == menu) return link;
    return nullptr;
}

// Each call binds one part of the table, the rows whose `afterTexts` equals the argument, so it
// takes one call with false and one with true to bind them all. No listener is removed here, so a
// second call with the same value on the same buttons would add the handlers again.
void GameManager::BindButtons(bool afterTexts) {
    // The listeners capture this reference and not a bare `this`. They run long after this method
    // has returned, and each asks `get()` again at the click and does nothing when it gives null.
    const engine::Ref<GameManager> self(this);
    for (const ButtonBinding& row : buttonBindings()) {
        if (row.afterTexts != afterTexts) continue;
        // Resolved against this controller at bind time, which is how one shared table reaches the
        // buttons of the current scene.
        engine::Button* button = row.Button(*this).get();
        if (!button) {
            // A missing button costs only its own row: it is logged by field name and the loop
            // goes on, so the remaining buttons still work.
            engine::Log::error("button bindings: the scene has no button '" + std::string(row.field) + "'");
            continue;
        }
        // Asks whether a menu was set at all, not which one, so a menu whose enum value is 0
        // counts too. The kinds are tried in order: menu, member pointer, generated name, and last
        // the placeholder. Each branch ends in `continue`, so a button gets one listener from its
        // row.
        if (row.menu) {
            // By name, so an unknown one is logged as any delayed call of a missing method is.
            const engine::Ref<MenuLink> menu(MenuOf(*row.menu));
            // Checked while binding, so a menu absent from the scene is reported at the start,
            // once for each of its buttons, and not at the first tap.
            if (!menu) {
                engine::Log::error("button bindings: the scene has no menu component for '" + std::string(row.field) +
                                   "'");
                continue;
            }
            // The name is copied into a string that the listener owns. The menu is held by
            // reference and checked again at each click, as it may be gone by then.
            button->onClick().addListener([menu, name = std::string(row.handlerName)] {
                if (MenuLink* m = menu.get()) m->call(name);
            });
            continue;
        }
        if (row.handler) {
            // Only the member pointer is captured, so the click calls the method directly and
            // can't fail on a name.
            button->onClick().addListener([self, handler = row.handler] {
                if (GameManager* gm = self.get()) (gm->*handler)();
            });
            continue;
        }
        if (row.byGeneratedName()) {
            // The name is looked up by `call` at each click, so an unknown name isn't noticed
            // while binding.
            button->onClick().addListener([self, name = row.handlerName] {
                if (GameManager* gm = self.get()) gm->call(name);
            });
            continue;
        }
        // Reached by a row with no menu, no member pointer and no generated name. The flag is on
        // the heap because a lambda that isn't `mutable` can't change its own captures, and
        // because copies of the listener then share one flag. Each button has its own.
        auto logged = std::make_shared<bool>(false);
        button->onClick().addListener([logged, field = std::string(row.field)] {
            // Only the first tap on a button is logged, so repeated taps don't fill the log. A
            // fresh binding starts with a new flag and logs once more.
            if (*logged) return;
            *logged = true;
            engine::Log::info("'" + field + "' does nothing yet: its handler is not built");
        });
    }
}
