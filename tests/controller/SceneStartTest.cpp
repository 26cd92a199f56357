// The game scene's start: the hand-over from the previous load, the plain start, the first-run
// screens, the background, and the start page's texts, slot labels, switch images and tiles.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "SceneStartFixture.h"
#include "platform/core/Random.h"

using namespace controller_test;

namespace {

// The hand-over test checks each name in this list, so a method left out of a row's `scheduled`
// set is asserted not to be pending. A name used in `scheduled` but absent here would never be
// looked at, so add new replayed taps in both places.
const char* const kReplayed[] = {
    "PlayButton_isClicked",
    "LevelButton_isClicked",
    "LevelButton_isClickedStuff",
    "LoadNextLevelAnimation",
    "ChallengeButton_isClicked",
    "PatternPlayButton_isClicked",
    "SnakePlayButton_isClicked",
    "EasyNoFailChallengeButton_isClicked",
    "MiddleNoFailChallengeButton_isClicked",
    "EasyAllColorsChallengeButton_isClicked",
    "MiddleAllColorsChallengeButton_isClicked",
    "EasyRememberChallengeButton_isClicked",
    "MiddleRememberChallengeButton_isClicked",
    "EasySwappedChallengeButton_isClicked",
    "MiddleSwappedChallengeButton_isClicked",
};

// These are expected to appear together when the replayed Play tap fires and to disappear together
// when a mode is picked.
const char* const kModeButtons[] = {"patternPlayButton", "snakePlayButton",       "levelButton",     "challengeButton",
                                    "paintButton",       "characterEditorButton", "backFromPlayMode"};

using KeyValues = std::vector<std::pair<const char*, int>>;

// One start of the scene: the keys put in the store beforehand, and what the store, the pending
// calls, the score and the music must be right after the load, before time advances.
struct HandOverCase {
    const char* name;
    KeyValues stored;  // what the previous load left
    // Compared key by key, so only the keys listed are checked. A row therefore also lists
    // lower-ranking keys that must survive.
    KeyValues after;   // the store after the start
    // The exact set of pending calls. An empty set stands for a plain start, and the test then
    // also expects the overlay to be hidden.
    std::set<std::string> scheduled;
    // Only the Pattern and Snake rows get the saved score back. The others expect 0 even when a
    // score was stored, as in the no-fail row that stores 4.
    int localHighscore;
    bool menuMusic;
};

// The rows pin the order of precedence: next level, then Pattern, Snake, no-fail, and so on. In
// the first row LoadNextLevel wins, so level 12 is copied to LevelSelect while ContinuePattern
// stays 1 for a later start; the saved score 9 is still reset to 0. For the challenges, 1 replays
// the easy button and 2 the middle one. A 3 matches neither, keeps its value and lets the search
// go on to the next key.
const HandOverCase kHandOvers[] = {
    {"LevelBeforeEverythingElse",
     {{"LoadNextLevel", 1}, {"LevelSelectForNextLevel", 12}, {"ContinuePattern", 1}, {"SaveContinueScore", 9}},
     {{"LoadNextLevel", 0}, {"LevelSelect", 12}, {"ContinuePattern", 1}, {"SaveContinueScore", 0}},
     {"PlayButton_isClicked", "LevelButton_isClicked", "LevelButton_isClickedStuff", "LoadNextLevelAnimation"},
     0,
     false},
    {"ContinuedPattern",
     {{"ContinuePattern", 1}, {"SaveContinueScore", 7}, {"ContinueSnake", 1}},
     {{"ContinuePattern", 0}, {"SaveContinueScore", 0}, {"ContinueSnake", 1}},
     {"PlayButton_isClicked", "PatternPlayButton_isClicked", "LoadNextLevelAnimation"},
     7,
     true},
    {"ContinuedSnake",
     {{"ContinueSnake", 1}, {"SaveContinueScore", 5}, {"ContinueNoFail", 1}},
     {{"ContinueSnake", 0}, {"SaveContinueScore", 0}, {"ContinueNoFail", 1}},
     {"PlayButton_isClicked", "SnakePlayButton_isClicked", "LoadNextLevelAnimation"},
     5,
     true},
    {"MiddleNoFailBeforeRemember",
     {{"ContinueNoFail", 2}, {"ContinueRemember", 1}, {"SaveContinueScore", 4}},
     {{"ContinueNoFail", 0}, {"ContinueRemember", 1}, {"SaveContinueScore", 0}},
     {"PlayButton_isClicked", "ChallengeButton_isClicked", "MiddleNoFailChallengeButton_isClicked",
      "LoadNextLevelAnimation"},
     0,
     true},
    {"EasySwapped",
     {{"ContinueSwapped", 1}},
     {{"ContinueSwapped", 0}},
     {"PlayButton_isClicked", "ChallengeButton_isClicked", "EasySwappedChallengeButton_isClicked",
      "LoadNextLevelAnimation"},
     0,
     true},
    {"UnknownTierIsLeftForAllColors",
     {{"ContinueNoFail", 3}, {"ContinueAllColors", 1}},
     {{"ContinueNoFail", 3}, {"ContinueAllColors", 0}},
     {"PlayButton_isClicked", "ChallengeButton_isClicked", "EasyAllColorsChallengeButton_isClicked",
      "LoadNextLevelAnimation"},
     0,
     true},
    {"UnknownTierAloneIsAPlainStart",
     {{"ContinueNoFail", 3}, {"SaveContinueScore", 6}},
     {{"ContinueNoFail", 3}, {"SaveContinueScore", 0}},
     {},
     0,
     true},
};

class HandOver : public SceneStart, public ::testing::WithParamInterface<HandOverCase> {};

// BeginVideo is set before the row's keys, so a row could override it. No time is advanced here:
// the replayed taps are checked as pending calls, not by their effects.
TEST_P(HandOver, ActsOnTheFirstKeyThatMatchesAndClearsOnlyIt) {
    const HandOverCase& c = GetParam();
    loadReturning([&](engine::Settings& s) {
        s.setInt("BeginVideo", 1);
        for (const auto& [key, value] : c.stored) s.setInt(key, value);
    });
    for (const auto& [key, value] : c.after) EXPECT_EQ(stored(key), value) << key;
    // Play is the start page's; the other replayed taps are the controller's.
    for (const char* method : kReplayed) {
        // The string_view makes this a comparison of characters instead of pointers. The cast
        // gives both branches the common base type, so that one reference can bind to either
        // component.
        const engine::Component& on = std::string_view(method) == "PlayButton_isClicked"
                                          ? static_cast<const engine::Component&>(*startPage)
                                          : *gm;
        // A set holds a name at most once, so the count is 0 or 1 and the check works in both
        // directions: listed calls must be pending, and unlisted ones must not be.
        EXPECT_EQ(on.isInvoking(method), c.scheduled.count(method) == 1) << method;
    }
    EXPECT_EQ(gm->localHighscore, c.localHighscore);
    EXPECT_EQ(shownSelf("loadNextLevelHolder"), !c.scheduled.empty());

    SoundManagerScript* sound = SoundManagerScript::instance.get();
    ASSERT_NE(sound, nullptr);
    // The null check comes first because two unset tracks would otherwise compare equal, and
    // isPlaying would be called through nothing.
    const bool menuMusic =
        sound->currentBGMusic && sound->currentBGMusic == sound->menuMusic && sound->currentBGMusic->isPlaying();
    EXPECT_EQ(menuMusic, c.menuMusic);
}

INSTANTIATE_TEST_SUITE_P(Keys, HandOver, ::testing::ValuesIn(kHandOvers),
                         [](const auto& info) { return std::string(info.param.name); });

// Follows the replay through time, where the hand-over table only sees it scheduled. The advances
// add up: the checks stand at 0, 0.4, 0.6 and 0.8 s after the load.
TEST_F(SceneStart, ContinuedPatternRunComesBackByItselfWithItsScore) {
    loadReturning([](engine::Settings& s) {
        s.setInt("BeginVideo", 1);
        s.setInt("ContinuePattern", 1);
        s.setInt("SaveContinueScore", 7);
    });
    EXPECT_TRUE(shown("loadNextLevelHolder"));
    EXPECT_TRUE(shown("playButton"));
    EXPECT_FALSE(shown("patternPlayButton"));

    tw.advance(0.4);  // the mode menu tap
    EXPECT_FALSE(shown("playButton"));
    for (const char* b : kModeButtons) EXPECT_TRUE(shown(b)) << b;
    // Opening the mode menu must not start a run yet; the sequence is generated by the Pattern tap
    // that follows.
    EXPECT_EQ(fakes.sequence->generated, 0);

    tw.advance(0.2);  // 0.6 s: the Pattern tap, and the overlay starts leaving
    EXPECT_EQ(fakes.sequence->generated, 1);
    EXPECT_TRUE(gm->endlessGame);
    for (const char* b : kModeButtons) EXPECT_FALSE(shown(b)) << b;
    EXPECT_TRUE(shown("patternHighscoreBig"));
    EXPECT_EQ(text("patternHighscoreBig"), "7");
    EXPECT_EQ(gm->localHighscore, 7);
    EXPECT_TRUE(shown("loadNextLevelHolder"));

    // Now at 0.8 s. An overlay that starts leaving by 0.6 s is gone by 0.76 s, so this check has a
    // little room while the one before it still sees the overlay.
    tw.advance(0.2);
    EXPECT_FALSE(shown("loadNextLevelHolder")) << "hidden 0.16 s after its animation starts";
}

// The restored score is limited to 0 through 1000000000: -5 becomes 0, the largest int becomes
// 1000000000, and 41 is kept. Both the field and the label are checked, so they can't drift apart.
TEST_F(SceneStart, ASavedScoreOutOfRangeIsKeptInRange) {
    for (const auto& [saved, restored] : {std::pair{-5, 0}, std::pair{2147483647, 1000000000}, std::pair{41, 41}}) {
        // The init capture gives the lambda its own copy of the structured binding's value.
        loadReturning([v = saved](engine::Settings& s) {
            s.setInt("BeginVideo", 1);
            s.setInt("ContinueSnake", 1);
            s.setInt("SaveContinueScore", v);
        });
        EXPECT_EQ(gm->localHighscore, restored) << saved;
        EXPECT_EQ(text("snakeHighscoreBig"), std::to_string(restored)) << saved;
    }
}

// The level path replays more taps than the mode paths, so its overlay leaves later. With a start
// at 1.0 s and 0.16 s of animation it is hidden at about 1.16 s, which lies between the checks at
// 1.1 and 1.2 s.
TEST_F(SceneStart, LevelResumptionLeavesTheOverlayAtOneSecond) {
    loadReturning([](engine::Settings& s) {
        s.setInt("BeginVideo", 1);
        s.setInt("LoadNextLevel", 1);
    });
    tw.advance(1.1);
    EXPECT_TRUE(shown("loadNextLevelHolder"));
    tw.advance(0.1);
    EXPECT_FALSE(shown("loadNextLevelHolder"));
}

// The three loads share one store, so their order matters. The first raises the counter from 0 to
// 1 without showing the button, the second finds 1 and shows it without counting further, and the
// third finds the promotion followed and hides it.
TEST_F(SceneStart, CrossPromotionShowsFromTheSecondPlainStartUntilFollowed) {
    load();  // the first start of a fresh install
    EXPECT_EQ(stored("DownloadNewGame01Counter"), 1);
    EXPECT_FALSE(shownSelf("downloadNewGameOnStartPageButton"));
    EXPECT_FALSE(shownSelf("newStuffUnlockedOnStartPageButton"));

    load();
    EXPECT_EQ(stored("DownloadNewGame01Counter"), 1);
    EXPECT_TRUE(shownSelf("downloadNewGameOnStartPageButton"));

    tw.settings().setInt("DownloadNewGame01", 1);
    load();
    EXPECT_FALSE(shownSelf("downloadNewGameOnStartPageButton"));
}

// The counter is set to 0 because a plain start would raise it to 1; finding 0 afterwards proves
// that the news branch skipped the counting as well as the button.
TEST_F(SceneStart, NewsTakesThePlaceOfTheCrossPromotionAndLeavesTheCounter) {
    loadAfter([](engine::Settings& s) {
        s.setInt("NewStuffUnlocked", 1);
        s.setInt("DownloadNewGame01Counter", 0);
    });
    EXPECT_TRUE(shownSelf("newStuffUnlockedOnStartPageButton"));
    EXPECT_FALSE(shownSelf("downloadNewGameOnStartPageButton"));
    EXPECT_EQ(stored("DownloadNewGame01Counter"), 0);
}

// Only values below 1 are corrected: 0 and -4 both become 1, while a player's progress of 7 is
// left as it is.
TEST_F(SceneStart, LevelUnlockedIsRaisedToOne) {
    for (const auto& [found, after] : {std::pair{0, 1}, std::pair{-4, 1}, std::pair{7, 7}}) {
        loadAfter([v = found](engine::Settings& s) { s.setInt("LevelUnlocked", v); });
        EXPECT_EQ(stored("LevelUnlocked"), after) << "found " << found;
    }
}

TEST_F(SceneStart, ANewPlayerSeesTheTermsOverTheNameEntryInsteadOfTheStartPage) {
    load();
    EXPECT_TRUE(shown("agbHolder"));
    EXPECT_TRUE(shown("chooseNameHolder"));
    // Siblings are drawn in index order, so the higher index puts the terms on top of the name
    // entry while both are shown.
    EXPECT_GT(object("agbHolder").siblingIndex(), object("chooseNameHolder").siblingIndex()) << "drawn over it";
    for (const char* w : {"gameLogoHolder", "playButton", "moreShopsButton", "highscoreButton", "optionsButton"})
        EXPECT_FALSE(shown(w)) << w;

    // The same widgets are checked the other way round, so a misspelt or permanently hidden one
    // can't pass both halves.
    loadReturning();
    EXPECT_FALSE(shown("agbHolder"));
    EXPECT_FALSE(shown("chooseNameHolder"));
    for (const char* w : {"gameLogoHolder", "playButton", "moreShopsButton", "highscoreButton", "optionsButton"})
        EXPECT_TRUE(shown(w)) << w;
}

// 350 coins and a best score of 0 come from the first-run defaults; the second load shows that the
// labels follow the store and are not fixed texts.
TEST_F(SceneStart, StartPageShowsTheStoredCoinsAndBestScores) {
    load();
    EXPECT_EQ(text("coinText"), "350");
    EXPECT_EQ(text("patternHighscore"), "0");
    loadReturning([](engine::Settings& s) {
        s.setInt("Coins", 1234);
        s.setInt("PatternHighscore", 41);
        s.setInt("SnakeHighscore", 77);
    });
    EXPECT_EQ(text("coinText"), "1234");
    EXPECT_EQ(text("patternHighscore"), "41");
    EXPECT_EQ(text("snakeHighscore"), "77");
}

// A slot still holding its own first-run name counts as unnamed and shows its body's label. Slot
// 10 starts as "Player 10", so "Player 1" there is a chosen name and is shown. Slot 4 is not
// touched and keeps its label across the second load.
TEST_F(SceneStart, EditorSlotsShowTheirBodyUntilTheCharacterIsNamed) {
    load();
    EXPECT_EQ(text("editorSlot1Text"), "Cylinder");
    EXPECT_EQ(text("editorSlot4Text"), "Ico\nSphere");
    EXPECT_EQ(text("editorSlot6Text"), "'Object'");
    EXPECT_EQ(text("editorSlot10Text"), "Special\nRing");

    loadAfter([](engine::Settings& s) {
        s.setString("EditorSlot1Name", "Robo %s {0}");
        s.setString("EditorSlot2Name", "");
        s.setString("EditorSlot10Name", "Player 1");
    });
    EXPECT_EQ(text("editorSlot1Text"), "Robo %s {0}") << "shown as it is stored";
    EXPECT_EQ(text("editorSlot2Text"), "");
    EXPECT_EQ(text("editorSlot10Text"), "Player 1") << "another slot's default is a name here";
    EXPECT_EQ(text("editorSlot4Text"), "Ico\nSphere");
}

// Only the value 1 means on. The row with music 3 checks that another non-zero number shows the
// off image, and that exactly one image of each pair is active.
TEST_F(SceneStart, SwitchImagesFollowTheStoredSettings) {
    struct Row {
        int music, sound;
    };
    for (const Row r : {Row{1, 0}, Row{0, 1}, Row{3, 1}}) {
        loadAfter([r](engine::Settings& s) {
            s.setInt("Music", r.music);
            s.setInt("Sound", r.sound);
        });
        EXPECT_EQ(shownSelf("musicOnImage"), r.music == 1) << r.music;
        EXPECT_EQ(shownSelf("musicOffImage"), r.music != 1) << r.music;
        EXPECT_EQ(shownSelf("soundOnImage"), r.sound == 1) << r.sound;
        EXPECT_EQ(shownSelf("soundOffImage"), r.sound != 1) << r.sound;
    }
}

// Every draw of the engine gives `k`, so a draw over 1 to n gives k % n + 1.
struct FixedDraws {
    // The scripted source ignores the requested range and returns the same number each time. The
    // scene draws during its start, so the object has to be created before load() and stay alive
    // through it.
    explicit FixedDraws(uint32_t k) {
        engine::Random::setSource(std::make_unique<engine::ScriptedRandom>([k](uint64_t) { return k; }));
    }
    // The source is shared by the whole engine, so the script is taken out at the end of the scope
    // and does not reach later tests.
    ~FixedDraws() { engine::Random::setSource(nullptr); }
};

// Rounds red, green and blue to four decimals so that colours can be compared with ==, despite
// small float differences: 235/255 becomes 0.9216. Alpha is passed through and must match exactly.
engine::Color near3(engine::Color c) {
    return {std::round(c.r * 1e4f) / 1e4f, std::round(c.g * 1e4f) / 1e4f, std::round(c.b * 1e4f) / 1e4f, c.a};
}

// k runs from 0 to 9, so seen[k] holds the colour of draw k + 1. Three entries are compared with
// fixed colours, and the loop over pairs then proves that all ten differ.
TEST_F(SceneStart, BackgroundIsOneOfTenColoursByTheDraw) {
    load();
    std::vector<engine::Color> seen;
    for (uint32_t k = 0; k < 10; ++k) {
        FixedDraws draws(k);
        load();
        seen.push_back(gm->MainCamera->getComponent<engine::Camera>()->clearColor());
    }
    EXPECT_EQ(near3(seen[0]), near3({0.8117f, 0.545f, 0.6934f, 1})) << "draw 1";
    EXPECT_EQ(near3(seen[3]), near3({0.545f, 0.6102f, 0.8117f, 1})) << "draw 4";
    EXPECT_EQ(near3(seen[9]), near3({0.8113f, 0.5434f, 0.5434f, 1})) << "draw 10";
    for (size_t i = 0; i < seen.size(); ++i)
        for (size_t j = i + 1; j < seen.size(); ++j)
            EXPECT_FALSE(near3(seen[i]) == near3(seen[j])) << "draws " << i + 1 << " and " << j + 1;
}

TEST_F(SceneStart, ShopTilesTakeOneOfFourColourings) {
    load();
    // Looks the tiles up afresh on each call, because load() rebuilds the scene. It must therefore
    // be called after the load whose colours are wanted.
    auto tiles = [&] {
        std::vector<engine::Color> c;
        for (const char* t :
             {"moreShopsColorImage1", "moreShopsColorImage2", "moreShopsColorImage3", "moreShopsColorImage4"})
            c.push_back(near3(object(t).getComponent<engine::Image>()->color()));
        return c;
    };
    {
        // With four choices, 0 gives 0 % 4 + 1 = 1, the first colouring, and the 3 further down
        // gives the fourth. The separate blocks end one script before the next begins.
        FixedDraws draws(0);
        load();
        const std::vector<engine::Color> want = {
            {1, 0, 0, 1}, {0, 1, 0, 1}, near3({1, 235 / 255.0f, 4 / 255.0f, 1}), {0, 0, 1, 1}};
        EXPECT_EQ(tiles(), want);
    }
    {
        FixedDraws draws(3);
        load();
        const std::vector<engine::Color> want = {near3({1, 0.3679245f, 0.8370939f, 1}),
                                                 near3({0.2169811f, 0.4344863f, 1, 1}), near3({0.8699552f, 1, 0, 1}),
                                                 near3({0.4528302f, 1, 0.4808332f, 1})};
        EXPECT_EQ(tiles(), want);
    }
}

}  // namespace
