// The menus as the game scene builds them, before its start runs: what is shown, and that the
// terms lie over the name entry and the overlays over everything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/GameManager.h"
#include "scene/Scenes.h"
#include "support/TestWorld.h"

namespace {

// Searches depth first with an explicit stack and never looks at the active state, so hidden
// objects are found too. The last root or child pushed is visited first: with roots A and B, B's
// whole subtree is searched before A. That order decides which object is returned when a name
// occurs twice. Returns null when nothing matches.
engine::GameObject* findAny(engine::World& w, const std::string& name) {
    std::vector<engine::GameObject*> todo;
    for (const auto& r : w.roots()) todo.push_back(r.get());
    while (!todo.empty()) {
        engine::GameObject* g = todo.back();
        todo.pop_back();
        if (g->name() == name) return g;
        for (int i = 0; i < g->childCount(); ++i) todo.push_back(&g->child(i));
    }
    return nullptr;
}

TEST(MenuScreens, StartPageAndScoresAreUpAndEveryOtherMenuIsHidden) {
    testing_support::TestWorld tw;
    scene::registerScenes(tw.world());
    tw.loadScene(scene::kGameScene);
    // A missing object also yields false, which would satisfy the hidden list below, so the
    // failure is recorded here to keep a misspelt or removed name from passing. An object that is
    // itself active still counts as hidden when an ancestor is inactive.
    auto shown = [&](const char* name) {
        engine::GameObject* g = findAny(tw.world(), name);
        if (!g) ADD_FAILURE() << "no " << name;
        return g && g->activeInHierarchy();
    };
    for (const char* up : {"gameLogoHolder", "playButton", "moreShopsButton", "highscoreButton", "optionsButton",
                           "coinText", "patternHighscore", "snakeHighscore", "uiHighscore3DObject"})
        EXPECT_TRUE(shown(up)) << up;
    for (const char* hidden : {"patternPlayButton",
                               "snakePlayButton",
                               "levelButton",
                               "challengeButton",
                               "paintButton",
                               "characterEditorButton",
                               "backFromPlayMode",
                               "paint10_10PlayButton",
                               "paint20_20PlayButton",
                               "paint30_30PlayButton",
                               "paint40_40PlayButton",
                               "paintX_XPlayButton",
                               "paintCBNButton",
                               "moreShopsHolder",
                               "characterEditorSlotsHolder",
                               "newStuffUnlockedOnStartPageButton",
                               "downloadNewGameOnStartPageButton",
                               "beginVideoFade",
                               "loadNextLevelHolder",
                               "agbHolder",
                               "chooseNameHolder",
                               "nameTooLongText",
                               "optionsHolder"})
        EXPECT_FALSE(shown(hidden)) << hidden;

    // Later siblings are drawn over earlier ones.
    engine::GameObject* canvas = findAny(tw.world(), "GameCanvas");
    ASSERT_NE(canvas, nullptr);
    // An index counts among the children of one parent, so these comparisons mean something only
    // while the named objects are siblings. Each name must exist, because the result is used
    // directly.
    auto order = [&](const char* name) { return findAny(tw.world(), name)->siblingIndex(); };
    EXPECT_GT(order("agbHolder"), order("chooseNameHolder"));
    EXPECT_GT(order("chooseNameHolder"), order("patternLoseHolder"));
    // The intro's two fades cover everything, the closing one on top.
    EXPECT_EQ(order("beginVideoFade"), canvas->childCount() - 2);
    // With 40 children on the canvas, the two fades must sit at 38 and 39.
    EXPECT_EQ(order("beginVideoFadeOut"), canvas->childCount() - 1);
    // Completes a chain from back to front: patternLoseHolder, chooseNameHolder, agbHolder,
    // loadNextLevelHolder, then the two fades.
    EXPECT_GT(order("loadNextLevelHolder"), order("agbHolder"));
}

}  // namespace
