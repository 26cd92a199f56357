/*
 * Loads the game scene in a new test world for each test, then inspects a controller through its
 * static instance. Registration has to precede loading. One test walks the manager's own table of
 * scene fields, so a field added there is covered without an edit here. The other goes through the
 * sound manager's sources, making each track current before it examines the clip.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/GameManager.h"
#include "controller/SoundManagerScript.h"
#include "scene/Scenes.h"
#include "support/TestWorld.h"

using testing_support::TestWorld;

namespace {

TEST(GameScene, EveryControllerFieldResolvesToItsObject) {
    TestWorld tw;
    scene::registerScenes(tw.world());
    tw.loadScene(scene::kGameScene);
    GameManager* gm = GameManager::instance.get();
    ASSERT_NE(gm, nullptr);
    // Names are gathered rather than asserted one by one, so a single run reports every unresolved
    // field.
    std::vector<std::string> missing;
    for (const GameManager::SceneField& f : GameManager::sceneFields())
        if (!gm->sceneFieldResolved(f)) missing.emplace_back(f.name);
    EXPECT_TRUE(missing.empty()) << "unresolved: " << testing::PrintToString(missing);
    EXPECT_FALSE(tw.logged("game scene: no object"));

    // The field and its object carry the same name.
    EXPECT_EQ(gm->redPatternButtonImage->gameObject().name(), "redPatternButtonImage");
    EXPECT_EQ(gm->pauseAllGamesHolder->name(), "pauseAllGamesHolder");
}

TEST(GameScene, SoundManagerHasElevenLoopingTracksAndTenShortEffects) {
    TestWorld tw;
    scene::registerScenes(tw.world());
    tw.loadScene(scene::kGameScene);
    SoundManagerScript* sm = SoundManagerScript::instance.get();
    ASSERT_NE(sm, nullptr);
    // Has to stand before the loop below, whose SetCurrentMusic calls change the current track.
    EXPECT_FALSE(sm->currentBGMusic) << "no music is current before a caller makes one current";

    const SoundManagerScript::Source* music[] = {
        &sm->menuMusic,    &sm->levelMusic01,    &sm->levelMusic02,    &sm->levelMusic03,
        &sm->levelMusic04, &sm->levelMusic05,    &sm->bossMusic01,     &sm->bossMusic02,
        &sm->paintMusic,   &sm->charEditorMusic, &sm->videoBeginMusic,
    };
    const SoundManagerScript::Source* effects[] = {
        &sm->gameOverSound,
        &sm->levelWinSound,
        &sm->powerUpSound,
        &sm->coinPickup,
        &sm->colorCubePickup,
        &sm->videoBeginBossAppear,
        &sm->videoBeginBossScream,
        &sm->bossLandingCamShakeSound,
        &sm->bossLandingSuperCamShakeSound,
        &sm->newHighscoreSound,
    };
    // Holds effect clips only; the tracks are not compared with each other here.
    std::vector<const engine::AudioClip*> clips;
    for (const auto* m : music) {
        ASSERT_TRUE(*m);
        sm->SetCurrentMusic(*m);  // a track gets its clip when first made current
        ASSERT_TRUE((*m)->clip());
        const engine::AudioClip& clip = *(*m)->clip();
        EXPECT_TRUE((*m)->loop()) << clip.name();
        EXPECT_GE(clip.length(), 45.0) << clip.name();
        EXPECT_TRUE(clip.stream()) << clip.name() << ": played by FluidSynth, made while it sounds";
    }
    // Unlike the tracks, an effect must have its clip straight after loading, with no call to
    // prepare it.
    for (const auto* e : effects) {
        ASSERT_TRUE(*e);
        ASSERT_TRUE((*e)->clip());
        const engine::AudioClip& clip = *(*e)->clip();
        EXPECT_FALSE((*e)->loop()) << clip.name();
        EXPECT_GT(clip.length(), 0.05) << clip.name();
        EXPECT_LT(clip.length(), 2.5) << clip.name();
        // A silent clip of acceptable length would pass the two checks above but fails here.
        EXPECT_GT(clip.peak(), 0.1f) << clip.name();
        clips.push_back(&clip);
    }
    // Compares each pair once: ten effects give 45 comparisons, so two effects sharing the same
    // samples are caught.
    for (size_t i = 0; i < clips.size(); ++i)
        for (size_t j = i + 1; j < clips.size(); ++j)
            EXPECT_NE(clips[i]->samples(), clips[j]->samples()) << clips[i]->name() << " vs " << clips[j]->name();
}

}  // namespace
