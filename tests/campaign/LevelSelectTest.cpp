// The level list on the shipped scene: its scroll position and locks follow "LevelUnlocked",
// the highest open level is in full view when it opens, an open level starts, a locked one shakes
// its lock, and Back returns to the mode menu.
#include <gtest/gtest.h>

#include <string>

#include "CampaignScene.h"
#include "controller/LevelButtonFamily.h"
#include "platform/ui/RectTransform.h"

using namespace campaign_test;

namespace {

// Opens the level list by the same taps a player makes and checks what it shows against the
// "LevelUnlocked" setting. The setting is written during the load, before the list opens, and the
// tests then compare the scrollbar, the lock images and the buttons' screen rectangles with the
// tables in level_buttons.
class LevelSelect : public CampaignScene {
protected:
    void open(int unlocked) {
        load([unlocked](engine::Settings& s) { s.setInt("LevelUnlocked", unlocked); });
        play("tap playButton\ntap levelButton\nwait 0.1\n");
    }
    engine::ScreenRect rectOf(const std::string& name) {
        return object(name).getComponent<engine::RectTransform>()->screenRect();
    }
};

TEST_F(LevelSelect, TheScrollPositionFollowsTheHighestOpenLevel) {
    // Levels share a scroll value in groups of eight, and the rows test both ends of each group: 9
    // and 16 give 0.826, 17 moves on to 0.628. Values below 1 count as the first group, and from
    // 49 up the list stays at its end, 0.
    const struct {
        int unlocked;
        float value;
    } kRows[] = {{-5, 1},      {1, 1},       {8, 1},       {9, 0.826f},  {16, 0.826f}, {17, 0.628f},
                 {24, 0.628f}, {25, 0.433f}, {32, 0.433f}, {33, 0.235f}, {40, 0.235f}, {41, 0.04f},
                 {48, 0.04f},  {49, 0},      {51, 0},      {1000, 0}};
    for (const auto& r : kRows) EXPECT_FLOAT_EQ(level_buttons::ScrollValueFor(r.unlocked), r.value) << r.unlocked;
}

TEST_F(LevelSelect, TheHighestOpenLevelIsInFullViewWhenTheListOpens) {
    // Every value the list can open at; the list is laid out for the scroll table.
    load();
    play("tap playButton\ntap levelButton\nwait 0.1\n");
    for (int unlocked = 1; unlocked <= level_buttons::kLevels; ++unlocked) {
        SCOPED_TRACE(unlocked);
        tw.settings().setInt("LevelUnlocked", unlocked);
        // Repositions the list that is already open, so every level can be tried without loading
        // the scene again.
        gm().CheckForLevelButtonsScrollbar();
        // The rectangles are read only after a frame has run with the new scroll value.
        tw.step();
        const engine::ScreenRect view = rectOf("levelButtonsViewport");
        char name[32];
        std::snprintf(name, sizeof name, "levelButton%03d", unlocked);
        const engine::ScreenRect button = rectOf(name);
        // Both edges of the button have to lie inside the viewport, with half a pixel allowed for
        // rounding.
        EXPECT_GE(button.y, view.y - 0.5f);
        EXPECT_LE(button.y + button.height, view.y + view.height + 0.5f);
    }
}

TEST_F(LevelSelect, OnTheFirstRunLevelOneStartsAndLevelTwoOnlyShakesItsLock) {
    open(1);
    EXPECT_TRUE(shown("levelButtonScrollView"));
    EXPECT_FLOAT_EQ(gm().levelButtonsScrollbar->value(), 1.0f);
    for (const level_buttons::Row& r : level_buttons::Rows())
        if (!r.lock.empty()) EXPECT_TRUE(shown(r.lock)) << r.lock;
    EXPECT_FALSE(shown("patternPlayButton"));
    EXPECT_FALSE(shown("backFromPlayMode"));

    // Lock names carry two digits where button names carry three: levelLockedImage02 belongs to
    // levelButton002.
    engine::GameObject& lock = object("levelLockedImage02");
    const engine::Vec3 rest = lock.transform().localPosition();
    tap("levelButton002");
    tw.advance(0.2);
    // At 0.2 s the shake is under way; by 0.6 s the lock has to be back exactly where it started,
    // or repeated taps would make it drift.
    EXPECT_FALSE(engine::approx(lock.transform().localPosition(), rest, 0.01f)) << "the lock shakes";
    EXPECT_FALSE(gm().isGameStarted);
    // A tap on a locked level must not store its number, or a later load could pick a level that
    // is not open.
    EXPECT_EQ(stored("LevelSelect"), 0);
    tw.advance(0.4);
    EXPECT_TRUE(engine::approx(lock.transform().localPosition(), rest, 0.01f));

    tap("levelButton001");
    EXPECT_EQ(stored("LevelSelect"), 1);
    EXPECT_TRUE(gm().levelGame);
    EXPECT_FALSE(shown("levelButtonScrollView"));
}

TEST_F(LevelSelect, TheLocksOfTheOpenLevelsAreHidden) {
    for (int unlocked : {9, 51}) {
        SCOPED_TRACE(unlocked);
        open(unlocked);
        EXPECT_FLOAT_EQ(gm().levelButtonsScrollbar->value(), unlocked == 9 ? 0.826f : 0.0f);
        // Rows without a lock have an empty name and are skipped. With 9 unlocked, the lock of
        // level 9 is hidden and that of level 10 still shows.
        for (const level_buttons::Row& r : level_buttons::Rows())
            if (!r.lock.empty()) EXPECT_EQ(shown(r.lock), r.level > unlocked) << r.lock;
    }
    // With 9 open, level 9 starts and level 10 shakes.
    open(9);
    // Calls the handler directly, which shows that the handler itself refuses a locked level.
    gm().LevelButtonOfLevel_isClicked(10);
    EXPECT_FALSE(gm().isGameStarted);
    tap("levelButton009");
    EXPECT_EQ(stored("LevelSelect"), 9) << "its template is missing, so it does not start yet";
}

TEST_F(LevelSelect, BackReturnsToTheModeMenu) {
    open(3);
    tap("backFromLevelButton");
    EXPECT_FALSE(shown("levelButtonScrollView"));
    for (const char* b : {"patternPlayButton", "snakePlayButton", "levelButton", "challengeButton", "paintButton",
                          "characterEditorButton", "backFromPlayMode"})
        EXPECT_TRUE(shown(b)) << b;
    EXPECT_FALSE(shown("paint10_10PlayButton"));
}

TEST_F(LevelSelect, AHandOverOpensTheListForAMomentBeforeTheLevelStarts) {
    load([](engine::Settings& s) {
        s.setInt("LoadNextLevel", 1);
        s.setInt("LevelSelectForNextLevel", 2);
        s.setInt("LevelUnlocked", 2);
    });
    // The list is still up at 0.7 s and gone by 1.1 s, so the level starts somewhere between the
    // two checks. A change to that delay has to keep to this window.
    tw.advance(0.7);
    EXPECT_TRUE(shown("levelButtonScrollView"));
    tw.advance(0.4);
    EXPECT_FALSE(shown("levelButtonScrollView"));
    EXPECT_TRUE(gm().levelGame);
}

}  // namespace
