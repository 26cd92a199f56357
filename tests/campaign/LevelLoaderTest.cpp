// The level loader and the level start on the shipped scene: which template "LevelSelect"
// names, the tutorial's welcome, the colour flags on the buttons, the character it spawns, and
// the level screen up to the round's start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "CampaignScene.h"
#include "campaign/LevelLibrary.h"
#include "campaign/LevelPrefabScript.h"
#include "characters/CharacterTestScene.h"
#include "characters/EditorSlotFile.h"
#include "platform/physics/BoxCollider.h"
#include "platform/storage/TextAssets.h"
#include "platform/ui/Button.h"
#include "player/PlayerInteraction.h"
#include "player/PlayerLevelMovement.h"
#include "player/PlayerMovement.h"
#include "support/TempDir.h"

using namespace campaign_test;

namespace {

// Drives the level loader on the campaign scene in two ways: tests either write settings through
// load() and call GenerateLevel themselves, or go through the buttons with openLevel, tap and
// play. Results are read from the game manager and the loader's own references. Settings have to
// be written before the load or the GenerateLevel call that reads them, and each load() brings a
// new loader and manager, so gm() and loader() are asked for again after it.
class LevelLoader : public CampaignScene {
protected:
    // A level template made here in place of a shipped file: `cubes` red cubes in a row from the
    // start, with the given colour flags.
    engine::GameObject& fakeLevel(const std::string& name, int cubes, std::initializer_list<GameColour> colours,
                                  float time = 30) {
        // The template goes into the asset registry under the name the loader looks up. Tests call
        // this before load(), so they rely on the registry keeping its entries across a scene
        // load.
        engine::AssetRegistry& assets = tw.world().assets();
        engine::GameObject& t = assets.create(name);
        auto& prefab = t.addComponent<LevelPrefabScript>();
        prefab.cubeNumber = cubes;
        prefab.timeForLevel = time;
        prefab.startPositionOfPlayer = {0, 0.35f, 0};
        // ButtonFlagOf returns a pointer to member, so one loop can set the flag of whichever
        // colour is asked for. A colour left out keeps the prefab's default, which the empty list
        // in the colour flags test expects to be off.
        for (GameColour c : colours) prefab.*LevelPrefabScript::ButtonFlagOf(c) = true;
        // Ground to stand on at the start.
        auto& ground = t.addComponent<engine::BoxCollider>();
        // One unit high and centred at y -0.5, the box has its top at y 0, just under the start
        // height of 0.35, and reaches 1.5 to each side of the start.
        ground.setSize({3, 1, 3});
        ground.setCenter({0, -0.5f, 0});
        return t;
    }
};

TEST_F(LevelLoader, LevelSelectNamesTheTutorialTheNumberedLevelsOrLevelOne) {
    // Both ends of the numbered range and the values just outside it: 1 to 50 are padded to three
    // digits, 0 is the tutorial, and anything else falls back to level 1. The smallest int is
    // written as a subtraction because 2147483648 does not fit an int literal.
    const struct {
        int levelSelect;
        const char* name;
    } kCases[] = {{0, "tutorialLevel"}, {1, "level001"},  {2, "level002"},          {50, "level050"},
                  {51, "level001"},     {-1, "level001"}, {2147483647, "level001"}, {-2147483647 - 1, "level001"}};
    for (const auto& c : kCases)
        EXPECT_EQ(LevelLevelGeneratorScript::TemplateNameOf(c.levelSelect), c.name) << c.levelSelect;

    // 51 plays level 1's board.
    load([](engine::Settings& s) { s.setInt("LevelSelect", 51); });
    loader().GenerateLevel();
    // Stops the test here if nothing was loaded, since the next line reads through the reference.
    ASSERT_TRUE(loader().localLevelPrefab);
    EXPECT_EQ(loader().localLevelPrefab->name(), "level001");
    EXPECT_EQ(gm().cubeNumberTillWin, 14);
    EXPECT_FLOAT_EQ(gm().totalTimeOfLevel, 60);
    EXPECT_FALSE(shown("levelTutorialHolder"));
}

TEST_F(LevelLoader, TheTutorialWelcomesThePlayerByNameOrWithoutOne) {
    for (const char* name : {"Ada", ""}) {
        load([name](engine::Settings& s) {
            s.setInt("LevelSelect", 0);
            s.setString("PlayerName", name);
        });
        loader().GenerateLevel();
        EXPECT_EQ(loader().localLevelPrefab->name(), "tutorialLevel");
        EXPECT_TRUE(shown("levelTutorialHolder"));
        // The name is put in as it is, so an empty one leaves its comma standing alone on the
        // second line: "Welcome", ",", "to Cubiloom!".
        EXPECT_EQ(text("tutWelcomeText"), std::string("Welcome\n") + name + ",\nto Cubiloom!");
    }
}

TEST_F(LevelLoader, TheColourFlagsGreyOutTheButtonsALevelDoesNotUse) {
    load([](engine::Settings& s) { s.setInt("LevelSelect", 2); });
    loader().GenerateLevel();
    for (const GameColourRow& row : kGameColourTable) {
        SCOPED_TRACE(std::string(row.name));
        const bool used =
            row.colour == GameColour::Red || row.colour == GameColour::Blue || row.colour == GameColour::Yellow;
        // A colour's state lives in three places that have to agree: the manager's own flag, the
        // button's enabled state and the active state of its image object. A change that updates
        // only one of them fails here.
        EXPECT_EQ(gm().ColourButtonActive(row.colour), used);
        EXPECT_EQ(gm().ColourButton(row.colour)->enabled(), used);
        EXPECT_EQ(gm().ColourButtonImage(row.colour)->gameObject().activeSelf(), used);
    }

    // With no flags at all, every button has to go off, which shows that none is kept on by
    // default.
    fakeLevel("level003", 0, {});
    load([](engine::Settings& s) { s.setInt("LevelSelect", 3); });
    loader().GenerateLevel();
    for (const GameColourRow& row : kGameColourTable) {
        EXPECT_FALSE(gm().ColourButton(row.colour)->enabled()) << row.name;
        EXPECT_FALSE(gm().ColourButtonImage(row.colour)->gameObject().activeSelf()) << row.name;
    }
}

TEST_F(LevelLoader, TheSelectedCharacterStandsAtTheStartWithItsSavedParts) {
    // Editor slot 5 with two saved parts; a shop character gets none.
    ASSERT_TRUE(
        EditorSlotFile::Save(5, characters_test::contentOf({{0, {0.1f, 0.2f, 0.3f}, {0, 0, 0}, {1, 1, 1}, {1, 0, 0}},
                                                            {74, {0.3f, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 1, 0}}})));
    for (const auto& [id, name, parts] : {std::tuple{104, "player104", 2}, std::tuple{3, "player003", 0}}) {
        SCOPED_TRACE(name);
        // The capture is spelled id = id because a structured binding cannot be captured by its
        // plain name before C++20.
        load([id = id](engine::Settings& s) {
            s.setInt("LevelSelect", 1);
            s.setInt("PlayerSelect", id);
        });
        loader().GenerateLevel();
        engine::GameObject* c = loader().localPlayer.get();
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->name(), name);
        EXPECT_TRUE(engine::approx(c->transform().position(), {0, 0.35f, 0}));
        // The same rotation can be written with different Euler angles, above all with a pitch of
        // -90, so the expected one is also turned into a quaternion and read back before the two
        // are compared.
        EXPECT_TRUE(engine::approx(c->transform().eulerAngles(), engine::Quat::euler(-90, 90, 0).eulerAngles(), 1e-3f));
        EXPECT_FALSE(c->getComponent<PlayerMovement>()->enabled()) << "levels hop with the level movement";
        EXPECT_EQ(gm().playerInformation.get(), c);
        // Saved parts are added as direct children, so the template's own children are subtracted
        // first. Player 104 should then have the 2 parts saved in slot 5, and the shop character 3
        // none.
        const int base = tw.world().assets().find(name)->childCount();
        EXPECT_EQ(c->childCount() - base, parts);
    }
}

TEST_F(LevelLoader, ASecondLoadInOneSceneKeepsTheCharacterAndAddsTheCubes) {
    load([](engine::Settings& s) { s.setInt("LevelSelect", 1); });
    loader().GenerateLevel();
    // A handle: a new character could take the old one's address.
    const engine::Ref<engine::GameObject> character(loader().localPlayer.get());
    ASSERT_TRUE(character);
    gm().RedButton_isClicked();
    // Makes sure the colour really is set before the second load; otherwise the 0 expected
    // afterwards could be a value that never changed.
    ASSERT_EQ(PlayerInteraction::instance->playerColor, 1);

    // Only the setting changes and load() is not called, so the second GenerateLevel runs in the
    // same scene with the first level still there.
    tw.settings().setInt("LevelSelect", 2);
    loader().GenerateLevel();
    ASSERT_TRUE(character) << "the same character";
    EXPECT_EQ(loader().localPlayer.get(), character.get());
    EXPECT_EQ(PlayerInteraction::instance->playerColor, 0) << "only its colour is reset";
    // The second level's cubes are added to those still open from the first: 14 and 21 make 35.
    EXPECT_EQ(gm().cubeNumberTillWin, 14 + 21);
    EXPECT_FLOAT_EQ(gm().totalTimeOfLevel, 70);
    // Counts by tag because localPlayer shows one character only; a second one left in the scene
    // would go unnoticed without this.
    EXPECT_EQ(tw.world().findAllWithTag("Player").size(), 1u);
}

TEST_F(LevelLoader, TheLoaderOfEachLoadIsTheInstance) {
    // A handle: a new loader may take the old one's address.
    const engine::Ref<LevelLevelGeneratorScript> first(&loader());
    load();
    ASSERT_NE(LevelLevelGeneratorScript::instance.get(), nullptr) << "the old one went with its load";
    EXPECT_NE(LevelLevelGeneratorScript::instance.get(), first.get());
    // Looking the object up by name ties the instance to the scene loaded now, not merely to some
    // loader other than the first.
    EXPECT_EQ(&LevelLevelGeneratorScript::instance->gameObject(), tw.world().find("LevelLevelGenerator"));
}

TEST_F(LevelLoader, TheLevelStartsStillUntilStartIsTapped) {
    load([](engine::Settings& s) { s.setInt("LevelUnlocked", 3); });
    openLevel(3);
    EXPECT_TRUE(gm().levelGame);
    EXPECT_TRUE(gm().isGameStarted);
    EXPECT_FALSE(shown("levelButtonScrollView"));
    EXPECT_TRUE(shown("levelGameHolder"));
    EXPECT_EQ(text("currentLevelText"), "Level 3");
    EXPECT_FALSE(shown("bossLevelImageTop"));
    // The placeholder is as wide as the budget's digits: two dashes for 50 s here, three for the
    // 100 s level further down.
    EXPECT_EQ(text("timeLeftInLevelText"), "--") << "a budget of 50 s";
    for (const GameColourRow& row : kGameColourTable) EXPECT_FALSE(shown(std::string(row.button))) << row.name;

    engine::GameObject& character = *loader().localPlayer.get();
    // A copy, so it still holds the starting place after the character has moved; both the check
    // for no hop and the one for the hop measure from it.
    const engine::Vec3 at = character.transform().position();
    play("key D\nwait 0.5\n");
    EXPECT_TRUE(engine::approx(character.transform().position(), at, 0.05f)) << "no hop before the start";
    EXPECT_EQ(gm().levelTimer, 0.0f);

    tap("startLevelButton");
    EXPECT_FALSE(shown("startLevelButton"));
    for (const GameColourRow& row : kGameColourTable) EXPECT_TRUE(shown(std::string(row.button))) << row.name;
    // The colour is chosen before the key, as the cube to the right is green. One hop covers one
    // cell, so x grows by 1.
    play("tap greenButton\nkey D\nwait 0.5\n");
    EXPECT_NEAR(character.transform().position().x, at.x + 1, 0.05f) << "a hop onto the green cube on the right";
    EXPECT_EQ(gm().cubeNumberTillWin, 21);
    // The timer was still 0 after the earlier half second, so it counts from the tap on start and
    // not from the opening of the level.
    EXPECT_GT(gm().levelTimer, 0.4f);
    EXPECT_NE(text("timeLeftInLevelText"), "--");
}

TEST_F(LevelLoader, ALongLevelShowsThreeDashesAndABossLevelItsTitle) {
    fakeLevel("level010", 1, {GameColour::Red}, 100);
    load([](engine::Settings& s) { s.setInt("LevelUnlocked", 10); });
    // Levels 9 and 10 sit lower in the list, beyond the first rows: scrolled there on opening.
    openLevel(10);
    EXPECT_TRUE(gm().levelGame);
    EXPECT_TRUE(shown("bossLevelImageTop"));
    EXPECT_TRUE(shown("bossLevelImageMid"));
    EXPECT_TRUE(shown("newStuffUnlockedHolder"));
    EXPECT_EQ(text("bossLevelImageTopText"), "Tanko Brian");
    EXPECT_EQ(text("bossLevelImageMidText"), "Tanko Brian");
    EXPECT_FALSE(shown("currentLevelText"));
    EXPECT_EQ(text("timeLeftInLevelText"), "---");
}

TEST_F(LevelLoader, TheLevelMusicChangesOneSecondAfterTheStartOnlyWithMusicOn) {
    for (int music : {1, 0}) {
        SCOPED_TRACE(music);
        load([music](engine::Settings& s) { s.setInt("Music", music); });
        openLevel(1);
        // Looks at the pending call instead of waiting for the music, so the check has to come
        // before the second is over and the call has run.
        EXPECT_EQ(gm().isInvoking("ChangeLevelMusic"), music == 1);
    }
}

TEST_F(LevelLoader, TheTutorialsButtonStartsTheRoundAndItsHintsFollowEachOther) {
    load([](engine::Settings& s) {
        s.setInt("LoadNextLevel", 1);
        s.setInt("LevelSelectForNextLevel", 0);
    });
    // Nothing is tapped: the two settings make the new scene open the level by itself. The wait
    // has to outlast the short time the level list is shown first.
    tw.advance(1.2);
    ASSERT_TRUE(shown("levelTutorialHolder"));
    EXPECT_EQ(text("currentLevelText"), "Level 0");
    EXPECT_EQ(text("timeLeftInLevelText"), "---");
    tap("levelTutLetsGoButton");
    const double tapped = engine::Time::time();
    EXPECT_TRUE(gm().isLevelRoundStarted);
    EXPECT_FALSE(shown("levelTutorialHolder"));
    EXPECT_FALSE(shown("startLevelButton"));
    EXPECT_TRUE(shown("tutorialSwipeImage"));
    // The swipe hint for 4.834 s from the tap (its release, the frame before or this one), then
    // the colour hint for 5 s: each goes on the first frame at or after its time.
    auto goneAt = [&](const char* image) {
        while (shown(image) && engine::Time::time() < tapped + 20) tw.step();
        // A hint that never goes ends the loop 20 s after the tap, so the time bounds below fail
        // and the test does not hang.
        return engine::Time::time();
    };
    const double swipeGone = goneAt("tutorialSwipeImage");
    EXPECT_TRUE(shown("tutorialColorImage"));
    EXPECT_GE(swipeGone - tapped, 4.834 - testing_support::TestWorld::kFrame);
    EXPECT_LE(swipeGone - tapped, 4.834 + testing_support::TestWorld::kFrame);
    const double colourGone = goneAt("tutorialColorImage");
    // Both times are read at the end of a frame, so no frame is allowed below 5 s as it is for the
    // swipe hint; the 1e-6 only takes up rounding.
    EXPECT_GE(colourGone - swipeGone, 5.0 - 1e-6);
    EXPECT_LE(colourGone - swipeGone, 5.0 + testing_support::TestWorld::kFrame + 1e-6);
}

TEST_F(LevelLoader, ALevelWithoutATemplateLeavesTheListAsItIs) {
    load([](engine::Settings& s) { s.setInt("LevelUnlocked", 51); });
    play("tap playButton\ntap levelButton\nwait 0.2\n");
    // Every level has its file: level 50's is read from a faulty copy, so that it gives none.
    {
        const std::string root = testing_support::uniqueTempDir("cubiloom-levels");
        std::filesystem::create_directories(root + "/levels");
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the library reads it.
        std::ofstream(root + "/levels/level050.json")
            << R"({"root": {"name": "Level050", "components": [{"type": "Nothing"}]}})";
        const std::string before = engine::TextAssets::root();
        // Takes out a template that may already be registered, so that the library has to go to
        // the file.
        tw.world().assets().remove("level050");
        engine::TextAssets::setRoot(root);
        EXPECT_EQ(LevelLibrary::Of(tw.world().assets()).Template("level050"), nullptr);
        // The root is shared by the whole process and has to be put back before anything else
        // reads an asset. Level 50 must still count as having no template afterwards, so the test
        // relies on the failed read being remembered.
        engine::TextAssets::setRoot(before);
        std::filesystem::remove_all(root);
    }
    gm().LevelButtonOfLevel_isClicked(50);
    EXPECT_TRUE(shown("levelButtonScrollView"));
    EXPECT_FALSE(gm().isGameStarted);
    EXPECT_FALSE(gm().levelGame);
    EXPECT_TRUE(tw.logged("LevelButton_isClickedStuff: level 50 has no template; it is not started"));
    gm().LevelButtonOfLevel_isClicked(1);
    EXPECT_TRUE(gm().levelGame) << "the other levels still start";
}

}  // namespace
