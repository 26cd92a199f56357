// The level list of the mode menu: opened scrolled to the highest open level with the locks of
// the open levels hidden; an open level's button starts it, a locked one shakes its lock.
#include <string>

#include "controller/ChallengeSeries.h"
#include "controller/GameManager.h"
#include "controller/LevelButtonFamily.h"
#include "controller/SettingKeys.h"
#include "controller/UiWrite.h"
#include "platform/tween/Tween.h"

using namespace ui_write;

void GameManager::LevelButton_isClicked() {
    show(levelButtonScrollView, true);
    CheckForLevelButtonsScrollbar();
    HideModeMenu();
}

void GameManager::CheckForLevelButtonsScrollbar() {
    const int unlocked = keys::LevelUnlocked.get();
    if (engine::Scrollbar* bar = levelButtonsScrollbar.get()) bar->setValue(level_buttons::ScrollValueFor(unlocked));
    // Locks are only ever hidden here; those of locked levels stay as the scene shows them.
    for (int n = 2; n <= level_buttons::kLevels; ++n)
        if (unlocked >= n) show(LevelLockOf(n), false);
}

void GameManager::BackFromLevelButton_isClicked() {
    show(levelButtonScrollView, false);
    for (ButtonRef GameManager::*b :
         {&GameManager::patternPlayButton, &GameManager::snakePlayButton, &GameManager::levelButton,
          &GameManager::challengeButton, &GameManager::paintButton, &GameManager::characterEditorButton,
          &GameManager::backFromPlayMode})
        show(this->*b, true);
    for (ButtonRef GameManager::*b :
         {&GameManager::paint10_10PlayButton, &GameManager::paint20_20PlayButton, &GameManager::paint30_30PlayButton,
          &GameManager::paint40_40PlayButton, &GameManager::paintX_XPlayButton, &GameManager::paintCBNButton})
        show(this->*b, false);
}

const engine::GeneratedMethods<GameManager>& GameManager::generatedMethods() {
    // The 50 level buttons of the level list, and the challenge tiers' starters, next and
    // restart handlers.
    static const engine::GeneratedMethods<GameManager> rows = [] {
        engine::GeneratedMethods<GameManager> r;
        for (const level_buttons::Row& level : level_buttons::Rows())
            r.push_back({level.handler, [n = level.level](GameManager& gm) { gm.LevelButtonOfLevel_isClicked(n); }});
        for (const challenge_series::LevelTier& t : challenge_series::LevelTiers()) {
            r.push_back({std::string(t.starter), [&t](GameManager& gm) { gm.StartChallengeTier(t); }});
            r.push_back({std::string(t.nextHandler), [&t](GameManager& gm) { gm.NextChallengeTier(t); }});
        }
        for (const challenge_series::SwappedTier& t : challenge_series::SwappedTiers()) {
            r.push_back({std::string(t.starter), [&t](GameManager& gm) { gm.StartSwappedTier(t); }});
            r.push_back({std::string(t.restartHandler), [&t](GameManager& gm) { gm.RestartSwappedTier(t); }});
        }
        return r;
    }();
    return rows;
}

void GameManager::LevelButtonOfLevel_isClicked(int level) {
    if (level < 1 || level > level_buttons::kLevels) {
        engine::Log::error("level button " + std::to_string(level) + ": no such level");
        return;
    }
    if (level == 1 || keys::LevelUnlocked.get() > level - 1) {
        keys::LevelSelect.set(level);
        LevelButton_isClickedStuff();
        return;
    }
    if (engine::Image* lock = LevelLockOf(level).get())
        engine::Tween::shakePosition(lock->gameObject(), 0.5f, 10, 10, 90, false, false);
}
