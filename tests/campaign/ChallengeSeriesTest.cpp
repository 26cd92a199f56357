// The level-type challenge series in the shipped game scene: every stage won from the mode menu
// by the solution its file keeps; the series table (advance, completion with its coins, texts
// and the middle tier opened, the counter kept or reset by a loss); the menu's lock overlays;
// the next and restart buttons through the scene hand-over; the Remember rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "CampaignScene.h"
#include "LevelBot.h"
#include "campaign/LevelLibrary.h"
#include "campaign/LevelPrefabScript.h"
#include "controller/ChallengeSeries.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/RectTransform.h"
#include "player/CameraFollowScript.h"
#include "player/ColoredCubeScript.h"

using namespace campaign_test;
using challenge_series::LevelTier;

namespace {

// "EasyNoFailChallengeButton_isClicked" -> "easyNoFailChallengeButton"
std::string buttonOf(std::string_view handler) {
    // When the suffix is absent, find answers npos and substr keeps the whole name.
    std::string n(handler.substr(0, handler.find("_isClicked")));
    // Shifts one ASCII capital to its small letter, 'E' to 'e'. The name must be non-empty and
    // begin with a capital.
    n[0] = static_cast<char>(n[0] - 'A' + 'a');
    return n;
}

// The series as the game's rules give them, written out here rather than read from the code's
// table, so that a wrong entry there shows: the counter, the stages, the coins the completion
// pays, the counter it opens, whether a loss goes back to stage 1, the title.
struct SeriesFigures {
    // Matched by its text against the tier's counter name in figuresOf, so it has to be spelled
    // exactly as the settings key.
    const char* counter;
    int stages;
    int coins;
    // Null for a middle tier, which opens nothing; the tests check for null before using it as a
    // key.
    const char* opens;
    bool resetOnLoss;
    const char* title;
};
// The order matters: the table test compares these rows with LevelTiers() index by index. The
// blank before some of the line breaks in the titles is part of the compared text, and the two All
// Colors rows differ in it.
constexpr SeriesFigures kSeries[] = {
    {"EasyNoFailChallenge", 3, 200, "MiddleNoFailChallenge", true, "No-Fail \nChallenge"},
    {"MiddleNoFailChallenge", 4, 400, nullptr, true, "No-Fail \nChallenge"},
    {"EasyRememberChallenge", 5, 100, "MiddleRememberChallenge", false, "Remember\nChallenge"},
    {"MiddleRememberChallenge", 5, 200, nullptr, false, "Remember\nChallenge"},
    {"EasyAllColorsChallenge", 4, 100, "MiddleAllColorsChallenge", true, "All Colors\nChallenge"},
    {"MiddleAllColorsChallenge", 4, 200, nullptr, true, "All Colors \nChallenge"},
};

const SeriesFigures& figuresOf(const LevelTier& tier) {
    for (const SeriesFigures& f : kSeries)
        if (tier.counter->name == f.counter) return f;
    // Records a failure without stopping, since a function that answers a reference cannot use
    // ASSERT. The first row is returned only to have something valid to refer to.
    ADD_FAILURE() << "a tier of no series: " << tier.counter->name;
    return kSeries[0];
}

// Holds a pointer into the list LevelTiers() answers, so that list must outlive the test
// parameters. The tests also compare tiers by address, which needs the same elements on every
// call.
struct Stage {
    const LevelTier* tier;
    int stage;
};

// Takes the number of stages from kSeries and not from the tier, so a tier that lacks a stage
// fails a test instead of shortening the list. The rows add up to 3 + 4 + 5 + 5 + 4 + 4 = 25
// stages.
std::vector<Stage> allStages() {
    std::vector<Stage> out;
    for (const LevelTier& t : challenge_series::LevelTiers())
        for (int k = 1; k <= figuresOf(t).stages; ++k) out.push_back({&t, k});
    return out;
}

// Adds the steps the challenge tests share. loadAt comes first, as it writes the counter and
// reloads the scene; openTier then taps from the start page; winRound or a real solution ends the
// round. Cube pointers from stageCubes belong to the loaded scene and must not be used after the
// next load.
class Challenges : public CampaignScene {
protected:
    // A returning player whose counter of `tier` stands at `counter`.
    void loadAt(const LevelTier& tier, int counter) {
        // Only this counter is written. Coins and the other counters keep what earlier loads in
        // the same test left, so tests that loop over tiers compare against values read
        // beforehand.
        load([&](engine::Settings& s) { s.setInt(std::string(tier.counter->name), counter); });
    }
    void openTier(const LevelTier& tier) {
        play("tap playButton\ntap challengeButton\ntap " + buttonOf(tier.starter) + "\n");
    }
    // The stage's cubes: the template's cubes, in the instance the loader made.
    std::vector<engine::GameObject*> stageCubes() {
        std::vector<engine::GameObject*> out;
        for (ColoredCubeScript* c : loader().localLevelPrefab->getComponentsInChildren<ColoredCubeScript>(true))
            out.push_back(&c->gameObject());
        return out;
    }
    // Asks the renderer and not the object's active state: a hidden Remember cube is still in the
    // scene and still carries the character.
    static bool drawn(engine::GameObject* cube) { return cube->getComponent<engine::MeshRenderer>()->enabled(); }
    // A Remember stage is seen from where the scene starts the camera: its cubes fill most of the
    // screen's width, lie between the level bar and the controls at the bottom, and every part of
    // the menus' 3D backdrop is farther from the camera than the board, so none passes over it.
    void ExpectRememberBoardInView(const std::vector<engine::GameObject*>& cubes) {
        const engine::Camera& camera = *object("MainCamera").getComponent<engine::Camera>();
        const float w = static_cast<float>(tw.world().screenWidth());
        const float h = static_cast<float>(tw.world().screenHeight());
        // The limits start inverted, so the first projected corner replaces all four.
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f, farthest = 0;
        for (engine::GameObject* cube : cubes) {
            auto* r = cube->getComponent<engine::MeshRenderer>();
            ASSERT_TRUE(r && r->mesh());
            const engine::Vec3 lo = r->mesh()->boundsMin(), hi = r->mesh()->boundsMax();
            // The three bits of c choose the low or high bound on each axis: c = 5, binary 101,
            // takes hi.x, lo.y and hi.z. All eight corners are needed because perspective can make
            // any of them the outermost on screen.
            for (int c = 0; c < 8; ++c) {
                const engine::Vec3 s = camera.worldToScreenPoint(
                    r->transform().transformPoint({c & 1 ? hi.x : lo.x, c & 2 ? hi.y : lo.y, c & 4 ? hi.z : lo.z}));
                x0 = std::min(x0, s.x), x1 = std::max(x1, s.x), y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
                // The z of a screen point is its depth before the camera; the largest is the far
                // side of the board, used for the backdrop below.
                farthest = std::max(farthest, s.z);
            }
        }
        // On a screen 540 wide the board must span at least 324 pixels and keep 16.2 clear at
        // either side.
        EXPECT_GE((x1 - x0) / w, 0.6f) << "share of the screen's width";
        EXPECT_GE(x0, 0.03f * w);
        EXPECT_LE(x1, 0.97f * w);
        // Screen y grows upwards, so the board's top edge y1 is held against the bar's lower edge,
        // and further down its bottom edge y0 against the top edge of each button.
        const engine::ScreenRect bar = engine::RectTransform::placementOf(object("levelTopBar")).screenBounds();
        EXPECT_LE(y1, bar.y) << "under the level bar";
        for (const char* low : {"startLevelButton", "redButton", "violetButton"}) {
            const engine::ScreenRect b = engine::RectTransform::placementOf(object(low)).screenBounds();
            EXPECT_GE(y0, b.y + b.height) << "above " << low;
        }
        EXPECT_GT(y0, 0.0f);
        EXPECT_LT(y1, h);
        int backdrop = 0;
        for (engine::MeshRenderer* r : object("menuView").getComponentsInChildren<engine::MeshRenderer>(true)) {
            ++backdrop;
            const engine::Vec3 s = camera.worldToScreenPoint(r->transform().position());
            // A part passes when it is behind the camera or more than 1 beyond the farthest
            // corner: with the board reaching 12, depth 13.5 passes and 12.5 fails. The depth
            // measured is that of the part's position, not of its whole mesh.
            EXPECT_TRUE(s.z < 0 || s.z > farthest + 1)
                << r->gameObject().name() << " at depth " << s.z << ", the board's cubes reach " << farthest;
        }
        // Without this, an empty menuView would let the loop pass with nothing checked.
        EXPECT_GT(backdrop, 0) << "the backdrop's parts were looked at";
    }
    // Ends the round as its last landing would (every cube filled) or as a death does.
    void winRound() {
        // Only the count is set: no cube is touched and no time passes, so tests using this look
        // at what follows a win, not at the state of the board.
        gm().cubeNumberTillWin = 0;
        gm().CheckIfLevelDone();
    }
};

// Combines the fixture with one Stage per test, so each stage gets a fresh world and store.
class StageWonByItsSolution : public Challenges, public ::testing::WithParamInterface<Stage> {};

TEST_P(StageWonByItsSolution, FromTheModeMenu) {
    const LevelTier& tier = *GetParam().tier;
    const int k = GetParam().stage;
    const std::string name = tier.StageTemplate(k);
    std::vector<std::string> problems;
    // The solution comes from the same document the stage is built from, so a changed level needs
    // its solution changed with it.
    const auto doc = LevelLibrary::ReadDocument(name, problems);
    ASSERT_TRUE(doc) << ::testing::PrintToString(problems);
    loadAt(tier, k);
    openTier(tier);
    // tier.flag is a pointer to a member of GameManager; .* reads the flag that belongs to this
    // tier.
    ASSERT_TRUE(gm().*tier.flag);
    ASSERT_TRUE(gm().levelGame);
    // The instance is named as the template (its first letter raised) with the engine's suffix.
    EXPECT_NE(loader().localLevelPrefab->name().find(name.substr(1)), std::string::npos)
        << loader().localLevelPrefab->name();
    EXPECT_EQ(text("currentLevelText"), figuresOf(tier).title);
    const std::vector<engine::GameObject*> cubes = stageCubes();
    // The count that decides the win must equal the cubes really on the board. Were it larger,
    // filling every cube would not win; were it smaller, the round would end early.
    ASSERT_EQ(static_cast<int>(cubes.size()), gm().cubeNumberTillWin);
    if (tier.kind == challenge_series::Kind::Remember) {
        SCOPED_TRACE("the board before the start");
        // Has to run before startLevelButton is tapped, while the cubes are still drawn and the
        // camera is where the scene starts it.
        ExpectRememberBoardInView(cubes);
    }
    LevelBot bot(tw);
    ASSERT_TRUE(bot.Tap("startLevelButton")) << bot.error;
    if (tier.kind == challenge_series::Kind::Remember) {
        for (engine::GameObject* cube : cubes) EXPECT_FALSE(drawn(cube)) << "hidden from the round's start";
    }
    ASSERT_TRUE(bot.Play(doc->solution)) << bot.error;
    ASSERT_TRUE(bot.WaitForWin()) << bot.error;
    EXPECT_EQ(gm().cubeNumberTillWin, 0);
    // The counter names the stage to play next, so winning stage k stores k + 1; after the last
    // stage that is one past the tier's end.
    EXPECT_EQ(stored(tier.counter->name.data()), k + 1);
    // levelTimer counts up towards totalTimeOfLevel, so a positive difference is time left over.
    EXPECT_GT(gm().totalTimeOfLevel - gm().levelTimer, 0) << "won within the time";
    // Filled cubes vanish in No-Fail and All-Colors, and reappear in Remember.
    const bool remember = tier.kind == challenge_series::Kind::Remember;
    // The cube pointers taken before the round are still good, as the win has not reloaded the
    // scene yet.
    for (engine::GameObject* cube : cubes) EXPECT_EQ(drawn(cube), remember) << cube->name();
    EXPECT_FALSE(shown("levelWinHolder")) << "a stage is no campaign level";
}

INSTANTIATE_TEST_SUITE_P(Shipped, StageWonByItsSolution, ::testing::ValuesIn(allStages()),
                         [](const ::testing::TestParamInfo<Stage>& p) {
                             return std::string(p.param.tier->stagePrefix) + std::to_string(p.param.stage);
                         });

// ---- the series table ------------------------------------------------------------------------

TEST(ChallengeSeriesTable, TheGameHasExactlyTheSixSeriesInTheDecidersOrder) {
    // An ASSERT, because the loop below indexes LevelTiers() by the size of kSeries.
    ASSERT_EQ(challenge_series::LevelTiers().size(), std::size(kSeries));
    for (size_t i = 0; i < std::size(kSeries); ++i)
        EXPECT_EQ(challenge_series::LevelTiers()[i].counter->name, kSeries[i].counter) << i;
}

// All six tiers run on one store, one after another. Each is won twice, first at stage 1 and then
// at its last stage, so both kinds of win screen are seen for every tier.
TEST_F(Challenges, AWonStageAdvancesItsTierAndTheLastCompletesItWithItsCoinsAndOpensTheMiddleTier) {
    for (const LevelTier& tier : challenge_series::LevelTiers()) {
        SCOPED_TRACE(tier.starter);
        const SeriesFigures& series = figuresOf(tier);
        const std::string key(tier.counter->name);
        // A stage before the last: the win screen with the tier's next button, no payment.
        loadAt(tier, 1);
        // Read anew for each tier, since the completions before it have already paid into the same
        // store; the checks below are relative to this amount.
        const int coins = stored("Coins");
        openTier(tier);
        winRound();
        EXPECT_EQ(stored(key.c_str()), 2);
        EXPECT_TRUE(shown("challengeWinHolder"));
        EXPECT_EQ(text("challengeWinText"), "Congratulations,\nAda!\nYou won!");
        EXPECT_TRUE((gm().*tier.nextButton)->gameObject().activeSelf());
        EXPECT_FALSE(shown("challengeCompletedHolder"));
        EXPECT_EQ(stored("Coins"), coins);
        EXPECT_EQ(stored("LevelUnlocked"), 1) << "no campaign unlock";
        EXPECT_FALSE(shown("ratingGameHolder"));

        // The last stage: the completed screen in place of the win screen, the coins paid.
        loadAt(tier, series.stages);
        // An earlier part of the test may have left the counter at another value. Starting from 0
        // makes the 1 expected below the work of this completion.
        if (series.opens) tw.settings().setInt(series.opens, 0);
        std::vector<int> countersBefore;
        // Taken after the line that sets the opened counter to 0 and before the round, so any
        // later difference comes from the win.
        for (const SeriesFigures& other : kSeries) countersBefore.push_back(stored(other.counter));
        openTier(tier);
        winRound();
        // One past the last stage marks a completed tier: easy No-Fail has 3 stages and ends at 4.
        EXPECT_EQ(stored(key.c_str()), series.stages + 1);
        EXPECT_EQ(stored("Coins"), coins + series.coins);
        EXPECT_EQ(text("coinText"), std::to_string(coins + series.coins));
        EXPECT_FALSE(shown("challengeWinHolder"));
        EXPECT_TRUE(shown("challengeCompletedHolder"));
        EXPECT_EQ(text("challengeCompletedText"), "Congratulations,\nAda!\nYou completed\nthis challenge!\n\n + " +
                                                      std::to_string(series.coins) + "       ");
        EXPECT_TRUE((gm().*tier.nextButton)->gameObject().activeSelf()) << "switched on before the screen went";
        if (series.opens) {
            EXPECT_EQ(stored(series.opens), 1);
        }
        for (const SeriesFigures& other : kSeries) {
            // Leaves out the two counters a completion may change, its own and the one it opens.
            // The index of countersBefore is the row's distance from the start of kSeries.
            if (std::string(other.counter) != key && (!series.opens || std::string(other.counter) != series.opens)) {
                EXPECT_EQ(stored(other.counter), countersBefore[static_cast<size_t>(&other - kSeries)])
                    << other.counter << " untouched";
            }
        }
        // The win reloads to the start page after 6 s; a completed tier no longer starts.
        tw.advance(6.2);
        // 6.2 s is just past the reload, so the menu taps that follow act on the newly loaded
        // scene.
        EXPECT_TRUE(shown("playButton"));
        play("tap playButton\ntap challengeButton\n");
        EXPECT_TRUE((gm().*tier.lockImage)->gameObject().activeSelf());
        tap(buttonOf(tier.starter));
        EXPECT_FALSE(gm().isGameStarted) << "a completed tier does not start";
        EXPECT_EQ(stored(key.c_str()), series.stages + 1);
    }
}

// The restart button's name is derived from the tier's next handler: buttonOf gives a name such as
// "nextEasyAllColorsChallengeButton", and replacing its first four letters gives
// "restartEasyAllColorsChallengeButton".
TEST_F(Challenges, ALostStageResetsNoFailAndAllColorsAndKeepsRemember) {
    for (const LevelTier& tier : challenge_series::LevelTiers()) {
        SCOPED_TRACE(tier.starter);
        // 3 is a stage of every tier, the shortest having three, and differs from 1, so a reset
        // and a kept counter cannot be confused.
        loadAt(tier, 3);
        openTier(tier);
        tap("startLevelButton");
        gm().LevelGameOver();
        EXPECT_EQ(stored(std::string(tier.counter->name).c_str()), figuresOf(tier).resetOnLoss ? 1 : 3);
        EXPECT_TRUE(shown("challengeLoseHolder"));
        EXPECT_TRUE(shown("deathImage"));
        // Exactly one restart button may be on, the lost tier's own. The addresses are compared,
        // which tells the tiers apart without relying on their names.
        for (const LevelTier& other : challenge_series::LevelTiers())
            EXPECT_EQ((gm().*other.restartButton)->gameObject().activeSelf(), &other == &tier) << other.starter;
        EXPECT_FALSE(shown("levelLoseHolder"));
        // The restart button hands the tier over to the next load, which starts it again.
        tap(buttonOf(tier.nextHandler).replace(0, 4, "restart"));
        tw.advance(1.5);
        EXPECT_TRUE(gm().*tier.flag);
        // A key left set would start the tier again at a later load too.
        EXPECT_EQ(stored(std::string(tier.handOverKey->name).c_str()), 0) << "the hand-over key is cleared";
        // The stage number in the instance's name shows which stage was loaded: 001 after a reset,
        // 003 where the counter was kept.
        EXPECT_NE(loader().localLevelPrefab->name().find(figuresOf(tier).resetOnLoss ? "001" : "003"),
                  std::string::npos)
            << loader().localLevelPrefab->name();
    }
}

TEST_F(Challenges, WithNoTapTheLoseScreenReloadsToTheStartPageAfterTenSeconds) {
    const LevelTier& tier = challenge_series::LevelTiers()[1];  // middle No-Fail
    loadAt(tier, 3);
    openTier(tier);
    tap("startLevelButton");
    gm().LevelGameOver();
    EXPECT_TRUE((gm().*tier.restartButton)->gameObject().activeSelf());
    // 9.5 s and then 0.7 s more put the two checks on either side of the ten seconds, so a reload
    // that comes too early fails as well as one that does not come.
    tw.advance(9.5);
    EXPECT_TRUE(shown("challengeLoseHolder"));
    tw.advance(0.7);
    EXPECT_TRUE(shown("playButton"));
    EXPECT_FALSE(gm().isGameStarted);
    // No tap was needed for the reset: the counter went from 3 to 1 by the loss alone.
    EXPECT_EQ(stored("MiddleNoFailChallenge"), 1);
}

TEST_F(Challenges, AStageLostWhileTheTutorialWasTheLastLevelStartedIsTheChallengesLoss) {
    // "LevelSelect" 0 names the tutorial level: only the tutorial itself restarts at once.
    const LevelTier& tier = challenge_series::LevelTiers()[2];  // easy Remember
    // Both keys are written before the load, so the scene already starts with the tutorial as the
    // last level and stage 2 as the tier's counter.
    load([&](engine::Settings& s) {
        s.setInt("LevelSelect", 0);
        s.setInt("EasyRememberChallenge", 2);
    });
    openTier(tier);
    tap("startLevelButton");
    gm().LevelGameOver();
    EXPECT_TRUE(shown("challengeLoseHolder"));
    EXPECT_TRUE(shown("restartEasyRememberChallengeButton"));
    // The loss must not be taken for the tutorial's, which would hand a level over to the next
    // load.
    EXPECT_EQ(stored("LoadNextLevel"), 0) << "no hand-over to the tutorial";
    EXPECT_EQ(stored("EasyRememberChallenge"), 2);
}

TEST_F(Challenges, TheStartersRefuseCountersOutsideTheirTier) {
    // tier is an index into LevelTiers(), in the order of kSeries. The rows sit at the edges of
    // each range: easy No-Fail starts at 0 and 3 but not at 4, while middle No-Fail refuses 0, the
    // value of a tier not yet opened.
    const struct {
        size_t tier;
        int counter;
        bool starts;
    } kCases[] = {
        {0, 1, true},  {0, 3, true},  {0, 4, false}, {0, 0, true},   // easy: at most its last stage
        {1, 0, false}, {1, 1, true},  {1, 4, true},  {1, 5, false},  // middle: 1 to its last stage
        {2, 5, true},  {2, 6, false}, {3, 0, false}, {3, 5, true},
        {4, 4, true},  {4, 5, false}, {5, 0, false}, {5, 4, true},
    };
    for (const auto& c : kCases) {
        const LevelTier& tier = challenge_series::LevelTiers()[c.tier];
        SCOPED_TRACE(std::string(tier.starter) + " at " + std::to_string(c.counter));
        loadAt(tier, c.counter);
        openTier(tier);
        EXPECT_EQ(gm().isGameStarted, c.starts);
        EXPECT_EQ(gm().*tier.flag, c.starts);
        // A refused tap leaves the challenge menu open; a started tier closes it.
        EXPECT_EQ(shown("challengesHolder"), !c.starts);
        // Only a started tier has loaded a stage, so the loader's prefab is looked at in that case
        // alone.
        if (c.starts) {
            EXPECT_EQ(gm().cubeNumberTillWin, loader().LocalPrefab()->cubeNumber);
        }
    }
}

TEST_F(Challenges, TheStagePickersFallBackToStageOneForCountersTheyDoNotList) {
    const LevelTier& tier = challenge_series::LevelTiers()[0];
    // Needs no scene, as the template name follows from the counter alone. 4 is the value of a
    // completed tier, and the negative and largest int values show that nothing outside 1 to 3 is
    // turned into a stage number.
    for (const auto& [counter, stage] :
         {std::pair{3, "003"}, {2, "002"}, {1, "001"}, {0, "001"}, {4, "001"}, {-7, "001"}, {2147483647, "001"}}) {
        EXPECT_EQ(tier.StageTemplate(counter), std::string("easyNoFailChallengeLevel") + stage) << counter;
    }
    // The picker by its name, as the starter calls it.
    load([](engine::Settings& s) { s.setInt("EasyNoFailChallenge", 2); });
    // Goes past the menu and its range check, so this tests the picker by itself: it must read the
    // counter from the store and set the round's cube count and time from the prefab.
    loader().call("GenerateNoFailChallengeEasyLevel");
    EXPECT_NE(loader().localLevelPrefab->name().find("NoFailChallengeLevel002"), std::string::npos)
        << loader().localLevelPrefab->name();
    EXPECT_EQ(gm().cubeNumberTillWin, loader().LocalPrefab()->cubeNumber);
    EXPECT_EQ(gm().totalTimeOfLevel, loader().LocalPrefab()->timeForLevel);
}

TEST_F(Challenges, TheMenuShowsTheOverlaysOfTiersThatCannotBeStarted) {
    // The values are filled in by position, and the columns run Remember, No-Fail, All Colors,
    // Swapped, which is not the order of kSeries. A finished tier holds its stages plus one: 6, 4
    // and 5 for the easy ones. Swapped has one counter for both tiers, where 1 leaves only the
    // middle tier open and 2 neither.
    const struct {
        const char* about;
        int easyRemember, middleRemember, easyNoFail, middleNoFail, easyAll, middleAll, swapped;
        std::vector<std::string> locked;
    } kCases[] = {
        {"first run", 1, 0, 1, 0, 1, 0, 0, {"middleRemember", "middleNoFail", "middleAllColors", "middleSwapped"}},
        {"easy tiers done", 6, 1, 4, 1, 5, 1, 1, {"easyRemember", "easyNoFail", "easyAllColors", "easySwapped"}},
        {"everything done",
         6,
         6,
         4,
         5,
         5,
         5,
         2,
         {"easyRemember", "middleRemember", "easyNoFail", "middleNoFail", "easyAllColors", "middleAllColors",
          "easySwapped", "middleSwapped"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.about);
        load([&](engine::Settings& s) {
            s.setInt("EasyRememberChallenge", c.easyRemember);
            s.setInt("MiddleRememberChallenge", c.middleRemember);
            s.setInt("EasyNoFailChallenge", c.easyNoFail);
            s.setInt("MiddleNoFailChallenge", c.middleNoFail);
            s.setInt("EasyAllColorsChallenge", c.easyAll);
            s.setInt("MiddleAllColorsChallenge", c.middleAll);
            s.setInt("SwappedChallenge", c.swapped);
        });
        play("tap playButton\ntap challengeButton\n");
        EXPECT_FALSE(shown("levelButton")) << "the mode menu is hidden";
        for (const char* kind : {"Remember", "NoFail", "AllColors", "Swapped"})
            for (const char* tier : {"easy", "middle"}) {
                const std::string t = std::string(tier) + kind;
                // All eight overlays are checked in each case, so one that shows without being
                // listed fails as well as a listed one that is missing.
                const bool locked = std::find(c.locked.begin(), c.locked.end(), t) != c.locked.end();
                EXPECT_EQ(shown(t + "ChallengeLockedImage"), locked) << t;
            }
        // Going back has to restore the mode menu that opening the challenges hid.
        tap("backFromChallengesButton");
        EXPECT_FALSE(shown("challengesHolder"));
        EXPECT_TRUE(shown("levelButton"));
    }
}

// The counter goes from 2 to 3 with the first win, so the next button loads stage 003, and to 4
// with the second. 4 is still a stage of this tier, so the middle tier stays closed throughout.
TEST_F(Challenges, NextAfterAWinPlaysTheNextStageAndBackReturnsToTheStartPage) {
    const LevelTier& tier = challenge_series::LevelTiers()[4];  // easy All-Colors
    loadAt(tier, 2);
    openTier(tier);
    winRound();
    EXPECT_EQ(stored("MiddleAllColorsChallenge"), 0) << "a middle tier opens only on completion";
    tap("nextEasyAllColorsChallengeButton");
    tw.advance(1.5);
    EXPECT_TRUE(gm().easyAllColorsGame);
    EXPECT_NE(loader().localLevelPrefab->name().find("003"), std::string::npos);
    winRound();
    tap("backToMenuFromChallengeWinButton");
    // Two frames are enough because the back button does not wait for the timed reload after a
    // win.
    tw.step(2);
    EXPECT_TRUE(shown("playButton"));
    EXPECT_FALSE(gm().isGameStarted);
    EXPECT_EQ(stored("EasyAllColorsChallenge"), 4);
}

// ---- the Remember rule -----------------------------------------------------------------------

TEST_F(Challenges, RememberCubesHideAtTheStartStillCarryAndShowWhenFilled) {
    const LevelTier& tier = challenge_series::LevelTiers()[3];  // middle Remember
    loadAt(tier, 1);
    openTier(tier);
    const std::vector<engine::GameObject*> cubes = stageCubes();
    ASSERT_FALSE(cubes.empty());
    for (engine::GameObject* cube : cubes) EXPECT_TRUE(drawn(cube)) << "in view until the start";
    // The camera must not follow the character here, or the view of the board to be remembered
    // would move.
    EXPECT_FALSE(object("MainCamera").getComponent<CameraFollowScript>()->isLevelFollowing);
    std::vector<std::string> problems;
    const auto doc = LevelLibrary::ReadDocument(tier.StageTemplate(1), problems);
    ASSERT_TRUE(doc);
    LevelBot bot(tw);
    ASSERT_TRUE(bot.Tap("startLevelButton")) << bot.error;
    for (engine::GameObject* cube : cubes) EXPECT_FALSE(drawn(cube));
    // The first steps of the solution: a colour and three hops onto hidden cubes.
    std::vector<levels::SolutionStep> first;
    int hops = 0;
    for (const levels::SolutionStep& s : doc->solution) {
        // Stored before the hop is counted, so the third hop is included, along with every colour
        // choice that comes before it.
        first.push_back(s);
        if (s.kind == levels::SolutionStep::Kind::Hop && ++hops == 3) break;
    }
    ASSERT_TRUE(bot.Play(first)) << bot.error;
    int shownCubes = 0;
    for (engine::GameObject* cube : cubes) {
        // Cubes still hidden are passed over; those drawn must be exactly the touched ones, and
        // the count below makes sure there are three.
        if (!drawn(cube)) continue;
        ++shownCubes;
        EXPECT_TRUE(cube->getComponent<ColoredCubeScript>()->touched);
    }
    EXPECT_EQ(shownCubes, 3) << "each filled cube shows at once, the others stay hidden";
    EXPECT_EQ(gm().cubeNumberTillWin, static_cast<int>(cubes.size()) - 3);
    // A wrong colour on a hidden cube loses the stage; the Remember counter stays.
    PlayerInteraction& player = *PlayerInteraction::instance.get();
    const engine::Vec3 at = player.gameObject().transform().position();
    // Looks for an unfilled cube one cell away. The distances along x and z are added, so a direct
    // neighbour gives 1 and passes the limit of 1.1, while a diagonal one gives 2 and does not. If
    // several fit, the last one found is used.
    engine::GameObject* next = nullptr;
    for (engine::GameObject* cube : cubes)
        if (!cube->getComponent<ColoredCubeScript>()->touched &&
            std::fabs(cube->transform().position().x - at.x) + std::fabs(cube->transform().position().z - at.z) < 1.1f)
            next = cube;
    ASSERT_NE(next, nullptr);
    const int kind = ColoredCubeScript::KindOfTag(next->tag());
    // Picks a colour that is sure to be wrong: for a kind from 1 to 8 this gives the following
    // one, 3 to 4, with 8 going round to 1.
    player.PickColour(static_cast<GameColour>(kind % 8 + 1));
    // The neighbour lies along one axis only, so an x difference above 0.5 means a sideways hop, D
    // for positive and A for negative; otherwise z decides between W and S. The wait lets the hop
    // land.
    const engine::Vec3 d = next->transform().position() - at;
    ASSERT_TRUE(bot.Script(std::string("key ") +
                           (std::fabs(d.x) > 0.5f ? (d.x > 0 ? "D" : "A") : (d.z > 0 ? "W" : "S")) + "\nwait 0.4\n"))
        << bot.error;
    EXPECT_TRUE(player.playerDied);
    EXPECT_TRUE(shown("restartMiddleRememberChallengeButton"));
    // The counter stood at 1 from the start, and a lost Remember stage leaves it there.
    EXPECT_EQ(stored("MiddleRememberChallenge"), 1);
}

}  // namespace
