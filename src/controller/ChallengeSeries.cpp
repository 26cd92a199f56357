/*
 * Holds the challenge tiers as tables, so that code for a picker button or a running game can work
 * from a row instead of branching per challenge. The rows refer to GameManager's flags, buttons
 * and images through pointers to members, which are applied to a given GameManager only on use, as
 * RunningTier does. TierOfPicker and RunningTier search the same table, one by button name and the
 * other by game flag. The text functions at the end are independent of the tables.
 */
#include "controller/ChallengeSeries.h"

#include "controller/GameManager.h"

namespace challenge_series {

namespace {

using G = GameManager;

}  // namespace

// Rows are filled by position, so a new field in LevelTier has to be given in the same place in
// each row. Each easy row names the counter key of the middle row of its kind, and the middle rows
// have nullptr there. The table is built on the first call and lives until the program ends, so
// pointers to its rows can be kept.
const std::array<LevelTier, kLevelTiers>& LevelTiers() {
    static const std::array<LevelTier, kLevelTiers> rows = {{
        {Kind::NoFail, false, &keys::EasyNoFailChallenge, 3, 200, &keys::MiddleNoFailChallenge, true,
         &G::easyNoFailGame, "EasyNoFailChallengeButton_isClicked", &G::easyNoFailChallengeButton,
         &G::easyNoFailChallengeLockedImage, &G::nextEasyNoFailChallengeButton,
         "NextEasyNoFailChallengeButton_isClicked", &G::restartEasyNoFailChallengeButton, &keys::ContinueNoFail,
         "GenerateNoFailChallengeEasyLevel", "easyNoFailChallengeLevel", "No-Fail \nChallenge", true},
        {Kind::NoFail, true, &keys::MiddleNoFailChallenge, 4, 400, nullptr, true, &G::middleNoFailGame,
         "MiddleNoFailChallengeButton_isClicked", &G::middleNoFailChallengeButton, &G::middleNoFailChallengeLockedImage,
         &G::nextMiddleNoFailChallengeButton, "NextMiddleNoFailChallengeButton_isClicked",
         &G::restartMiddleNoFailChallengeButton, &keys::ContinueNoFail, "GenerateNoFailChallengeMiddleLevel",
         "middleNoFailChallengeLevel", "No-Fail \nChallenge", true},
        {Kind::Remember, false, &keys::EasyRememberChallenge, 5, 100, &keys::MiddleRememberChallenge, false,
         &G::easyRememberGame, "EasyRememberChallengeButton_isClicked", &G::easyRememberChallengeButton,
         &G::easyRememberChallengeLockedImage, &G::nextEasyRememberChallengeButton,
         "NextEasyRememberChallengeButton_isClicked", &G::restartEasyRememberChallengeButton, &keys::ContinueRemember,
         "GenerateRememberChallengeEasyLevel", "easyRememberChallengeLevel", "Remember\nChallenge", false},
        {Kind::Remember, true, &keys::MiddleRememberChallenge, 5, 200, nullptr, false, &G::middleRememberGame,
         "MiddleRememberChallengeButton_isClicked", &G::middleRememberChallengeButton,
         &G::middleRememberChallengeLockedImage, &G::nextMiddleRememberChallengeButton,
         "NextMiddleRememberChallengeButton_isClicked", &G::restartMiddleRememberChallengeButton,
         &keys::ContinueRemember, "GenerateRememberChallengeMiddleLevel", "middleRememberChallengeLevel",
         "Remember\nChallenge", false},
        {Kind::AllColors, false, &keys::EasyAllColorsChallenge, 4, 100, &keys::MiddleAllColorsChallenge, true,
         &G::easyAllColorsGame, "EasyAllColorsChallengeButton_isClicked", &G::easyAllColorsChallengeButton,
         &G::easyAllColorsChallengeLockedImage, &G::nextEasyAllColorsChallengeButton,
         "NextEasyAllColorsChallengeButton_isClicked", &G::restartEasyAllColorsChallengeButton,
         &keys::ContinueAllColors, "GenerateEasyAllColorsChallengeLevel", "easyAllColorsChallenge",
         "All Colors\nChallenge", true},
        {Kind::AllColors, true, &keys::MiddleAllColorsChallenge, 4, 200, nullptr, true, &G::middleAllColorsGame,
         "MiddleAllColorsChallengeButton_isClicked", &G::middleAllColorsChallengeButton,
         &G::middleAllColorsChallengeLockedImage, &G::nextMiddleAllColorsChallengeButton,
         "NextMiddleAllColorsChallengeButton_isClicked", &G::restartMiddleAllColorsChallengeButton,
         &keys::ContinueAllColors, "GenerateMiddleAllColorsChallengeLevel", "middleAllColorsChallenge",
         "All Colors \nChallenge", true},
    }};
    return rows;
}

// The number closing each row equals the count of colours listed before it, 4 and then 5; change
// the two together. These tiers are not in LevelTiers(), so the two searches below don't find
// them.
const std::array<SwappedTier, 2>& SwappedTiers() {
    static const std::array<SwappedTier, 2> rows = {{
        {false,
         100,
         &G::easySwappedGame,
         "EasySwappedChallengeButton_isClicked",
         &G::easySwappedChallengeButton,
         &G::easySwappedChallengeLockedImage,
         "RestartEasySwappedChallengeButton_isClicked",
         &G::restartEasySwappedChallengeButton,
         "swappedLevelEasy",
         {GameColour::Red, GameColour::Green, GameColour::Blue, GameColour::Yellow},
         4},
        {true,
         200,
         &G::middleSwappedGame,
         "MiddleSwappedChallengeButton_isClicked",
         &G::middleSwappedChallengeButton,
         &G::middleSwappedChallengeLockedImage,
         "RestartMiddleSwappedChallengeButton_isClicked",
         &G::restartMiddleSwappedChallengeButton,
         "swappedLevelMiddle",
         {GameColour::Violet, GameColour::Green, GameColour::Tourquois, GameColour::Yellow, GameColour::Orange},
         5},
    }};
    return rows;
}

std::string LevelTier::StageTemplate(int counterValue) const {
    // Only 2 up to `stages` selects a stage directly; anything else, including 0, a negative value
    // or one past the last stage, gives stage 1. With 4 stages, a counter of 3 ends the name in
    // "003" and a counter of 5 in "001".
    const int stage = counterValue >= 2 && counterValue <= stages ? counterValue : 1;
    // The two zeros are fixed text, not padding: a stage 10 would end in "0010".
    return std::string(stagePrefix) + "00" + std::to_string(stage);
}

// Needs the exact name and returns null when no row has it, so the caller has to test the result.
const LevelTier* TierOfPicker(std::string_view picker) {
    for (const LevelTier& t : LevelTiers())
        if (t.picker == picker) return &t;
    return nullptr;
}

const LevelTier* RunningTier(const GameManager& gm) {
    // If several flags were set, the row that comes first in the table would win. Null means that
    // none of these six games is running.
    for (const LevelTier& t : LevelTiers())
        if (gm.*t.flag) return &t;
    return nullptr;
}

std::string WonText(const std::string& playerName) { return "Congratulations,\n" + playerName + "!\nYou won!"; }

// Only builds the text and pays nothing out. For 200 coins the last line reads "+ 200", and the
// spaces behind it are part of the string.
std::string CompletedText(const std::string& playerName, int coins) {
    return "Congratulations,\n" + playerName + "!\nYou completed\nthis challenge!\n\n + " + std::to_string(coins) +
           "       ";
}

}  // namespace challenge_series
