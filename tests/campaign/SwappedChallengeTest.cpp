// The Swapped challenge in the shipped game scene: both tiers won from the mode menu by the
// solution their path keeps, with the controls reversed; the tiers' colour buttons; the cubes'
// slide and removal; the losses (a wrong colour, a deadly object) and the restart; one payment
// per finish.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CampaignScene.h"
#include "LevelBot.h"
#include "campaign/ChallengeSwappedCubeScript.h"
#include "campaign/ChallengeSwappedGeneratorScript.h"
#include "campaign/LevelLibrary.h"
#include "controller/ChallengeSeries.h"
#include "platform/physics/Collider.h"
#include "platform/storage/TextAssets.h"
#include "player/CameraFollowScript.h"
#include "player/PlayerMovement.h"
#include "support/TempDir.h"

using namespace campaign_test;
using challenge_series::SwappedTier;

namespace {

// Written out from the game's rules, not read from the code's table: the payment and the colour
// buttons of each tier.
int coinsOf(const SwappedTier& t) { return t.middle ? 200 : 100; }
// The names must match the table's button names letter for letter. A misspelt one matches no row,
// so the row it was meant for would be expected hidden and the check on it would fail.
std::vector<std::string> colourButtonsOf(const SwappedTier& t) {
    if (t.middle) return {"violetButton", "greenButton", "tourquoisButton", "yellowButton", "orangeButton"};
    return {"redButton", "greenButton", "blueButton", "yellowButton"};
}

class Swapped : public CampaignScene {
protected:
    // The tiers are told apart by their place in the table: index 0 must stay the easy one and
    // index 1 the middle one, or each test that names a tier would run the other.
    const SwappedTier& easy() { return challenge_series::SwappedTiers()[0]; }
    const SwappedTier& middle() { return challenge_series::SwappedTiers()[1]; }
    const char* button(const SwappedTier& t) {
        return t.middle ? "middleSwappedChallengeButton" : "easySwappedChallengeButton";
    }
    // A returning player at that Swapped progress, the tier's button tapped in the menu.
    void start(const SwappedTier& tier, int progress) {
        // The stored progress decides whether the tap starts anything: 0 opens the easy tier and 1
        // the middle one. Callers that want a run therefore pass tier.middle ? 1 : 0.
        load([progress](engine::Settings& s) { s.setInt("SwappedChallenge", progress); });
        play(std::string("tap playButton\ntap challengeButton\ntap ") + button(tier) + "\n");
    }
    // Looked up anew on each call, because every start() loads the scene again and a character
    // kept from the load before would be gone.
    engine::GameObject& character() { return *gm().playerInformation.get(); }
    PlayerMovement& grid() { return *character().getComponent<PlayerMovement>(); }
    // The path's cube under the character, the nearest in x and z.
    engine::GameObject* cubeUnder(engine::Vec3 at) {
        engine::GameObject* best = nullptr;
        // Both the limit and the best distance so far. A cube whose x and z offsets add up to 0.3
        // or more is never taken, so the result is null when the character stands over no cube.
        float bestD = 0.3f;
        for (ChallengeSwappedCubeScript* c : ChallengeSwappedGeneratorScript::instance->localTestSnakePrefab
                                                 ->getComponentsInChildren<ChallengeSwappedCubeScript>(true)) {
            const engine::Vec3 p = c->gameObject().transform().position();
            const float d = std::fabs(p.x - at.x) + std::fabs(p.z - at.z);
            // The comma keeps both assignments under the one condition. With cubes 0.2 and then
            // 0.1 away, the first lowers the bound to 0.2 and the second replaces it; in the other
            // order the second is passed over.
            if (d < bestD) bestD = d, best = &c->gameObject();
        }
        return best;
    }
    std::vector<levels::SolutionStep> solution(const SwappedTier& tier) {
        std::vector<std::string> problems;
        const auto doc = LevelLibrary::ReadDocument(tier.level, problems);
        // An EXPECT, since an ASSERT cannot be used in a function that returns a value. On a
        // failed read the test is marked failed and goes on with an empty solution.
        EXPECT_TRUE(doc) << ::testing::PrintToString(problems);
        return doc ? doc->solution : std::vector<levels::SolutionStep>{};
    }
};

TEST_F(Swapped, BothTiersAreWonFromTheModeMenuWithTheControlsReversed) {
    for (const SwappedTier& tier : challenge_series::SwappedTiers()) {
        SCOPED_TRACE(tier.starter);
        start(tier, tier.middle ? 1 : 0);
        // Read after the start and compared as a difference, because the second round of the loop
        // may begin with coins already stored.
        const int coins = stored("Coins");
        ASSERT_TRUE(gm().swappedGame);
        EXPECT_TRUE(gm().*tier.flag);
        EXPECT_FALSE(gm().levelGame);
        EXPECT_TRUE(CameraFollowScript::instance->isChallengeSwappedFollowing);
        EXPECT_EQ(text("currentLevelText"), "Swapped \nChallenge");
        EXPECT_TRUE(shown("pauseSnakeButton"));
        // The reversal is off at the start of a run and comes on after a tenth of a second, so 0.2
        // s is enough to be past it before the bot's first key.
        tw.advance(0.2);
        ASSERT_TRUE(grid().isSwappedControllsActive);
        LevelBot bot(tw);
        // The solution keeps the directions of travel, so the bot has to press the opposite key
        // for each hop.
        bot.swapped = true;
        ASSERT_TRUE(bot.Play(solution(tier))) << bot.error;
        ASSERT_TRUE(bot.WaitForWin()) << bot.error;
        EXPECT_TRUE(shown("challengeCompletedHolder"));
        EXPECT_EQ(stored("SwappedChallenge"), tier.middle ? 2 : 1);
        EXPECT_EQ(stored("Coins"), coins + coinsOf(tier));
        EXPECT_EQ(text("challengeCompletedText"), "Congratulations,\nAda!\nYou completed\nthis challenge!\n\n + " +
                                                      std::to_string(coinsOf(tier)) + "       ");
        // Just past the 6 s reload. The finish screen is checked before this, as the reload
        // replaces it.
        tw.advance(6.2);
        EXPECT_TRUE(shown("playButton")) << "the reload after 6 s gives the start page";
    }
}

TEST_F(Swapped, EachTierShowsItsColourButtonsAndStartsOnlyAtItsProgress) {
    // Each tier at each progress from 0 to 2. At 2 both tiers are done and neither starts, so a
    // finished tier cannot be played for its payment again.
    const struct {
        const SwappedTier* tier;
        int progress;
        bool starts;
    } kCases[] = {{&challenge_series::SwappedTiers()[0], 0, true},  {&challenge_series::SwappedTiers()[0], 1, false},
                  {&challenge_series::SwappedTiers()[0], 2, false}, {&challenge_series::SwappedTiers()[1], 0, false},
                  {&challenge_series::SwappedTiers()[1], 1, true},  {&challenge_series::SwappedTiers()[1], 2, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.tier->starter) + " at " + std::to_string(c.progress));
        start(*c.tier, c.progress);
        EXPECT_EQ(gm().swappedGame, c.starts);
        EXPECT_EQ(shown("challengesHolder"), !c.starts);
        // The colour buttons and the generator's instance belong to a started run, so the refused
        // cases end with the menu check.
        if (!c.starts) continue;
        const std::vector<std::string> own = colourButtonsOf(*c.tier);
        for (const GameColourRow& row : kGameColourTable) {
            // Walking the whole table checks both sides: the tier's own colours are shown and all
            // the others are hidden.
            const bool tiers = std::find(own.begin(), own.end(), std::string(row.button)) != own.end();
            EXPECT_EQ(shown(std::string(row.button)), tiers) << row.button;
        }
        EXPECT_FLOAT_EQ(ChallengeSwappedGeneratorScript::instance->moveCubeAwayTime, c.tier->middle ? 2.0f : 3.0f);
    }
}

TEST_F(Swapped, AKeyInTheFirstTenthHopsTheNormalWayAndAfterItTheOppositeWay) {
    load();
    play("tap playButton\ntap challengeButton\n");
    // W hops forwards when it comes in the frame after the start (onto green, the path's start).
    play("tap easySwappedChallengeButton\ntap greenButton\nkey W\n");
    engine::Transform& t = character().transform();
    // The path starts at the origin and one hop is one unit in z, so the two hops of this test
    // should end at z 1 and z 2.
    const engine::Vec3 from{0, 0, 0};
    EXPECT_FALSE(grid().isSwappedControllsActive);
    tw.advance(0.3);
    EXPECT_NEAR(t.position().z, from.z + 1, 0.1f);
    EXPECT_TRUE(grid().isSwappedControllsActive);
    // Now S hops forwards.
    tw.world().input().keyDown(engine::Key::S);
    // Down and up come before the next step, so the press has to be picked up as a single hop in
    // the frame that follows.
    tw.world().input().keyUp(engine::Key::S);
    tw.advance(0.3);
    EXPECT_NEAR(t.position().z, from.z + 2, 0.1f);
}

TEST_F(Swapped, ATouchedCubeSlidesAfterItsTiersDelayAndIsGoneSixSecondsAfterTheTouch) {
    for (const SwappedTier& tier : challenge_series::SwappedTiers()) {
        SCOPED_TRACE(tier.starter);
        start(tier, tier.middle ? 1 : 0);
        tw.advance(0.2);
        // Two hops forwards: the first cube is the one the character leaves.
        character().getComponent<PlayerInteraction>()->PickColour(GameColour::Green);
        gm().isPaintbrushActiavted = true;  // any colour fills: only the slide is watched here
        gm().localPaintbrushCounter = 100;
        tw.world().input().keyDown(engine::Key::S);
        tw.world().input().keyUp(engine::Key::S);
        tw.advance(0.3);
        // Looked up after the hop has landed, by where the character stands now, which makes it
        // the cube just touched.
        engine::GameObject* cube = cubeUnder(character().transform().position());
        ASSERT_NE(cube, nullptr);
        auto* script = cube->getComponent<ChallengeSwappedCubeScript>();
        EXPECT_TRUE(script->touched);
        const float z = cube->transform().position().z;
        // The raw pointer dangles once the cube is destroyed. The Ref turns false instead, which
        // is what the last two checks read.
        const engine::Ref<engine::GameObject> handle(cube);
        const float delay = tier.middle ? 2.0f : 3.0f;
        // The hop has used 0.3 s, so this stops 0.1 s short of the delay counted from the key
        // press: 1.6 s more gives 1.9 s for the middle tier, and 2.6 s gives 2.9 s for the easy
        // one. The touch comes after the press, so the slide cannot be due yet.
        tw.advance(delay - 0.3 - 0.1);
        EXPECT_FLOAT_EQ(cube->transform().position().z, z) << "still in place just before the slide";
        tw.advance(1.1);
        EXPECT_LT(cube->transform().position().z, z - 1) << "sliding";
        EXPECT_TRUE(character().getComponent<PlayerInteraction>()->playerDied) << "the ground slid away";
        // Brings both tiers to 6.0 s after the key press: 0.3 + 1.6 + 1.1 + 3.0 for the middle
        // one, 0.3 + 2.6 + 1.1 + 2.0 for the easy one. The touch came a little after the press, so
        // the cube still has a moment left.
        tw.advance(6.0 - delay - 0.7 - 0.3);
        EXPECT_TRUE(handle) << "still there just before 6 s";
        tw.advance(0.3);
        EXPECT_FALSE(handle) << "gone 6 s after the touch";
    }
}

TEST_F(Swapped, ASecondContactWithATouchedCubeSchedulesNothingNew) {
    start(easy(), 0);
    engine::GameObject* cube = nullptr;
    for (ChallengeSwappedCubeScript* c : ChallengeSwappedGeneratorScript::instance->localTestSnakePrefab
                                             ->getComponentsInChildren<ChallengeSwappedCubeScript>(true)) {
        cube = &c->gameObject();
        break;
    }
    ASSERT_NE(cube, nullptr);
    auto* script = cube->getComponent<ChallengeSwappedCubeScript>();
    engine::Collider* player = character().getComponent<engine::Collider>();
    ASSERT_NE(player, nullptr);
    // Called directly, so that the touch falls at a known moment and the character need not hop
    // onto the cube.
    script->onTriggerEnter(*player);
    const float z = cube->transform().position().z;
    tw.advance(1.5);
    script->onTriggerEnter(*player);  // 1.5 s later: a new schedule would slide it at 4.5 s
    // Now 3.1 s after the first touch: its slide has just begun, while one counted from the second
    // touch would wait until 4.5 s.
    tw.advance(1.6);
    EXPECT_LT(cube->transform().position().z, z) << "the first touch's slide at 3 s";
    const engine::Ref<engine::GameObject> handle(cube);
    // Now 6.1 s after the first touch. A removal counted from the second touch would come at 7.5 s
    // and leave the handle true here.
    tw.advance(3.0);
    EXPECT_FALSE(handle) << "gone 6 s after the first touch";
}

TEST_F(Swapped, AWrongColourShowsTheTiersRestartButtonWhichStartsTheSameTierAgain) {
    for (const SwappedTier& tier : challenge_series::SwappedTiers()) {
        SCOPED_TRACE(tier.starter);
        start(tier, tier.middle ? 1 : 0);
        tw.advance(0.2);
        // No colour picked: the first cube is a wrong colour.
        tw.world().input().keyDown(engine::Key::S);
        tw.world().input().keyUp(engine::Key::S);
        tw.advance(0.5);
        EXPECT_TRUE(shown("challengeLoseHolder"));
        EXPECT_TRUE((gm().*tier.restartButton)->gameObject().activeSelf());
        // The other tier's button must be off as well, or a lost easy run could offer a restart of
        // the middle tier.
        EXPECT_FALSE((gm().*(tier.middle ? easy() : middle()).restartButton)->gameObject().activeSelf());
        EXPECT_EQ(stored("SwappedChallenge"), tier.middle ? 1 : 0) << "a loss keeps the progress";
        tap(tier.middle ? "restartMiddleSwappedChallengeButton" : "restartEasySwappedChallengeButton");
        tw.advance(1.5);
        EXPECT_TRUE(gm().swappedGame);
        EXPECT_TRUE(gm().*tier.flag);
        EXPECT_EQ(stored("ContinueSwapped"), 0);
    }
}

TEST_F(Swapped, ADeadlyObjectReloadsAfterFourSecondsWithNoLoseScreen) {
    start(middle(), 1);
    gm().LevelGameOver();  // what a "Death" contact calls
    EXPECT_TRUE(shown("deathImage"));
    // The checks at 3.8 s and 4.2 s stand on either side of the 4 s reload.
    tw.advance(3.8);
    EXPECT_FALSE(shown("challengeLoseHolder"));
    EXPECT_TRUE(gm().swappedGame) << "not reloaded yet";
    tw.advance(0.4);
    EXPECT_FALSE(gm().swappedGame);
    EXPECT_TRUE(shown("playButton"));
    EXPECT_EQ(stored("SwappedChallenge"), 1);
}

TEST_F(Swapped, ASecondFinishContactPaysNothingAndCannotCompleteTheMiddleTier) {
    start(easy(), 0);
    const int coins = stored("Coins");
    gm().SwappedChallengeFinished();
    // The first finish has moved the progress from 0 to 1, which is the value the middle tier
    // starts from. If this call counted too, it could take the progress to 2 without that tier
    // being played.
    gm().SwappedChallengeFinished();
    EXPECT_EQ(stored("SwappedChallenge"), 1);
    EXPECT_EQ(stored("Coins"), coins + 100);
    EXPECT_TRUE(tw.logged("SwappedChallengeFinished: the run has already ended"));
    // A finish after the run was lost pays nothing either.
    start(middle(), 1);
    gm().LevelGameOver();
    gm().SwappedChallengeFinished();
    EXPECT_EQ(stored("SwappedChallenge"), 1);
    // Still the one payment of the easy run, since coins was read before it and stored coins
    // outlast the load in between.
    EXPECT_EQ(stored("Coins"), coins + 100);
}

TEST_F(Swapped, EachLoadsGeneratorIsTheInstanceThoughTheOneBeforeWasDestroyedWithItsLoad) {
    start(easy(), 0);
    // Holds the first generator without keeping it alive, so it shows whether the next load
    // destroyed it.
    const engine::Ref<ChallengeSwappedGeneratorScript> first(ChallengeSwappedGeneratorScript::instance.get());
    ASSERT_TRUE(first);
    start(middle(), 1);
    EXPECT_FALSE(first) << "destroyed with the first load";
    ASSERT_TRUE(ChallengeSwappedGeneratorScript::instance);
    EXPECT_FLOAT_EQ(ChallengeSwappedGeneratorScript::instance->moveCubeAwayTime, 2.0f);
    // Searched without its first letter, so that the name matches whether it begins with a capital
    // or a small s.
    EXPECT_NE(ChallengeSwappedGeneratorScript::instance->localTestSnakePrefab->name().find("wappedLevelMiddle"),
              std::string::npos);
}

TEST_F(Swapped, ADamagedPathFileIsNotStartedAndTheChallengeMenuStays) {
    load();
    play("tap playButton\ntap challengeButton\n");
    {
        const std::string root = testing_support::uniqueTempDir("cubiloom-levels");
        std::filesystem::create_directories(root + "/levels");
        // The JSON breaks off inside a key, so it cannot be parsed. The unnamed stream closes at
        // the end of this statement, so the text is on disk before the template is asked for.
        std::ofstream(root + "/levels/swappedLevelEasy.json") << R"({"root": {"name": "SwappedLevelEasy", "compo)";
        const std::string before = engine::TextAssets::root();
        // The template already held has to go first, or the lookup below could be answered without
        // reading the damaged file.
        tw.world().assets().remove("swappedLevelEasy");
        engine::TextAssets::setRoot(root);
        EXPECT_EQ(LevelLibrary::Of(tw.world().assets()).Template("swappedLevelEasy"), nullptr);
        // Put back before the menu is used. The tap below thus runs with the good root, and the
        // test counts on the failed lookup being remembered.
        engine::TextAssets::setRoot(before);
        std::filesystem::remove_all(root);
    }
    play("tap easySwappedChallengeButton\nframes 3\n");
    EXPECT_TRUE(shown("challengesHolder")) << "the menu stays";
    EXPECT_TRUE(shown("easySwappedChallengeButton"));
    EXPECT_FALSE(gm().swappedGame);
    EXPECT_FALSE(gm().isGameStarted);
    EXPECT_FALSE(ChallengeSwappedGeneratorScript::instance) << "no run is left behind";
    EXPECT_FALSE(shown("pauseSnakeButton"));
    EXPECT_TRUE(tw.logged("the path 'swappedLevelEasy' has no template; it is not started"));
    // Progress 1 on a fresh load opens the middle tier, which shows that one damaged path does not
    // block the other.
    load([](engine::Settings& s) { s.setInt("SwappedChallenge", 1); });
    play("tap playButton\ntap challengeButton\ntap middleSwappedChallengeButton\n");
    EXPECT_TRUE(gm().swappedGame) << "the other path still starts";
}

}  // namespace
