/*
 * Loads the game scene in a headless world, runs one frame and checks through the GameManager
 * instance which end-of-round objects start inactive.
 */
#include <gtest/gtest.h>

#include "controller/GameManager.h"
#include "scene/Scenes.h"
#include "support/TestWorld.h"

namespace {

TEST(RoundEndScreens, StartHiddenSoTheMenuTakesTheTaps) {
    testing_support::TestWorld tw;
    scene::registerScenes(tw.world());
    tw.loadScene(scene::kGameScene);
    tw.step();
    GameManager* gm = GameManager::instance.get();
    // Fatal on purpose: the lines below dereference gm, so a null instance has to end the test
    // here.
    ASSERT_NE(gm, nullptr);
    const engine::GameObject* hidden[] = {
        gm->patternLoseHolder.get(),
        gm->snakeLoseHolder.get(),
        gm->challengeLoseHolder.get(),
        &gm->restartEasySwappedChallengeButton->gameObject(),
        &gm->restartMiddleSwappedChallengeButton->gameObject(),
        &gm->deathImage->gameObject(),
        gm->newHighscoreHolder.get(),
        gm->confettiParticleSystem.get(),
    };
    // Asks about the whole parent chain, whereas activeSelf below reads a button's own flag, which
    // can be on inside a hidden holder.
    for (const engine::GameObject* g : hidden) EXPECT_FALSE(g->activeInHierarchy()) << g->name();
    // The lose screens' own buttons are shown with them; the controller hides what it cannot offer.
    EXPECT_TRUE(gm->continuePatternCoinsButton->gameObject().activeSelf());
    EXPECT_TRUE(gm->continueSnakeVideoButton->gameObject().activeSelf());
}

}  // namespace
