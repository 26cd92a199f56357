/*
 * Checks how a coloured cube shows being filled and emptied in the different modes, when it makes
 * a sound, and how cell templates, tags and materials agree on colours 1 to 8. The fixture builds
 * the board before each test, and the tests then call MoveDown and MoveBack directly, without a
 * character landing. The mode is read from flags on the shared game manager, so a test clears the
 * old flags before it sets another.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PlayerTestScene.h"
#include "controller/SoundManagerScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/storage/Settings.h"

using namespace player_test;

namespace {

class CubeReactions : public PlayerScene {
protected:
    void SetUp() override {
        PlayerScene::SetUp();
        buildBoard();
    }
    float height(int x, int z) { return cube(x, z).transform().localPosition().y; }
    bool visible(int x, int z) { return cube(x, z).getComponent<engine::MeshRenderer>()->enabled(); }
    engine::AudioSource& cubeSound() { return *SoundManagerScript::instance->colorCubePickup; }
};

TEST_F(CubeReactions, FillingAndEmptyingShowByMode) {
    // Pattern: sinks to -0.8 whatever its height, rises to 0.1.
    gm->endlessGame = true;
    // An odd starting height shows that the cube sinks to a fixed height. A relative drop of 0.9,
    // as from 0.1 to -0.8, would end at -0.53 here.
    cube(0, 0).transform().setLocalPosition({0, 0.37f, 0});
    cubeScript(0, 0).MoveDown();
    tw.step(2);
    EXPECT_NEAR(height(0, 0), -0.8f, 1e-4f);
    cubeScript(0, 0).MoveBack();
    tw.step(2);
    EXPECT_NEAR(height(0, 0), 0.1f, 1e-4f);
    EXPECT_TRUE(visible(0, 0));

    // Hiding modes: vanish and come back, colliders kept, height unchanged.
    for (bool GameManager::*flag : {&GameManager::levelGame, &GameManager::snakeGame, &GameManager::swappedGame}) {
        gm->endlessGame = gm->levelGame = gm->snakeGame = gm->swappedGame = false;
        gm->*flag = true;
        cubeScript(1, 1).MoveDown();
        tw.step(2);
        EXPECT_FALSE(visible(1, 1));
        // The collider stays on, so a hidden cube can still be touched.
        EXPECT_TRUE(cube(1, 1).getComponent<engine::BoxCollider>()->enabled());
        EXPECT_NEAR(height(1, 1), 0.1f, 1e-4f);
        cubeScript(1, 1).MoveBack();
        EXPECT_TRUE(visible(1, 1));
    }

    // Remember: a hidden cube shows itself when filled.
    gm->snakeGame = gm->swappedGame = false;
    gm->levelGame = gm->middleRememberGame = true;
    // The start is reversed here: levelGame alone hides a cube on MoveDown, but together with
    // middleRememberGame it has to show one.
    cube(-1, 2).getComponent<engine::MeshRenderer>()->setEnabled(false);
    cubeScript(-1, 2).MoveDown();
    tw.step(2);
    EXPECT_TRUE(visible(-1, 2));
    EXPECT_NEAR(height(-1, 2), 0.1f, 1e-4f);
}

TEST_F(CubeReactions, OnlyFillingPlaysTheCubeSoundAndOnlyWithSoundOn) {
    gm->endlessGame = true;
    engine::Settings::SetInt("Sound", 0);
    // The silent calls come first, since a sound once started could still be playing when the next
    // check is made.
    cubeScript(0, 0).MoveDown();
    EXPECT_FALSE(cubeSound().isPlaying());
    cubeScript(0, 0).MoveBack();
    EXPECT_FALSE(cubeSound().isPlaying());

    engine::Settings::SetInt("Sound", 1);
    cubeScript(0, 1).MoveBack();
    EXPECT_FALSE(cubeSound().isPlaying()) << "emptying is silent";
    cubeScript(0, 1).MoveDown();
    EXPECT_TRUE(cubeSound().isPlaying());
}

TEST_F(CubeReactions, EveryColourHasItsCellTemplate) {
    const ColourMaterialSet& materials = scene::colourMaterials(assets());
    engine::GameObject& c = spawn({5, 5, 5});
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        engine::GameObject& cell = scene::cubeTemplate(assets(), k);
        engine::GameObject& tagged = scene::cubeOfCell(cell);
        EXPECT_EQ(ColoredCubeScript::KindOfTag(tagged.tag()), k);
        EXPECT_EQ(cell.tag(), "Untagged") << "one object per cube carries the tag";
        EXPECT_NE(tagged.getComponent<ColoredCubeScript>(), nullptr);
        // The tagged cube is the trigger, while the cell around it keeps a solid collider.
        EXPECT_TRUE(tagged.getComponent<engine::BoxCollider>()->isTrigger());
        EXPECT_FALSE(cell.getComponent<engine::BoxCollider>()->isTrigger());
        EXPECT_EQ(tagged.getComponent<engine::MeshRenderer>()->sharedMaterial(), materials.Unfilled(k));
        EXPECT_EQ(interaction(c).FilledMaterial(k), materials.Filled(k));
        EXPECT_NE(materials.Filled(k)->color(), materials.Unfilled(k)->color());
    }
    // The address is kept because a second registration must leave the same object in place, not
    // an equal copy.
    engine::GameObject* red = &scene::cubeTemplate(assets(), 1);
    scene::registerCubeTemplates(assets());
    EXPECT_EQ(&scene::cubeTemplate(assets(), 1), red) << "registering again keeps the templates";
    // 0 means no colour, as real kinds start at 1.
    EXPECT_EQ(ColoredCubeScript::KindOfTag("Player"), 0);
}

}  // namespace
