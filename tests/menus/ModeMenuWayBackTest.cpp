// No button of the mode menu strands the player: each one either opens a screen with a way back
// or, while its mode is not built, leaves the menu as it was. Played with real taps on the scene
// as it ships.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/ScriptedGameScene.h"

namespace {

const char* const kModeButtons[] = {"patternPlayButton", "snakePlayButton",       "levelButton",     "challengeButton",
                                    "paintButton",       "characterEditorButton", "backFromPlayMode"};

struct WayBack {
    const char* button;
    const char* back;    // the taps that lead back, as script lines
    const char* backAt;  // what is shown at the end: "mode menu" or "start page"
};

const WayBack kWaysBack[] = {
    {"patternPlayButton",
     "wait-active pausePatternButton true 5\ntap pausePatternButton\nwait 0.3\ntap backToMenuFromPauseButton\n"
     "wait 0.2\n",
     "start page"},
    {"snakePlayButton",
     "wait-active pauseSnakeButton true 5\ntap pauseSnakeButton\nwait 0.3\ntap backToMenuFromPauseButton\n"
     "wait 0.2\n",
     "start page"},
    {"levelButton", "expect-active levelButtonScrollView true\ntap backFromLevelButton\n", "mode menu"},
    {"challengeButton", "expect-active challengesHolder true\ntap backFromChallengesButton\n", "mode menu"},
    {"paintButton", "", "mode menu"},
    {"characterEditorButton", "expect-active characterEditorSlotsHolder true\ntap backFromEditorHolderButton\n",
     "mode menu"},
    {"backFromPlayMode", "", "start page"},
};

class ModeMenu : public testing_support::ScriptedGameScene {};

TEST_F(ModeMenu, EveryButtonLeavesAWayBack) {
    for (const WayBack& w : kWaysBack) {
        SCOPED_TRACE(w.button);
        tw.world().loadSceneNow(scene::kGameScene);
        std::string text = std::string("wait 0.2\ntap playButton\ntap ") + w.button + "\nwait 0.2\n" + w.back;
        const bool menu = std::string(w.backAt) == "mode menu";
        for (const char* b : kModeButtons) text += std::string("expect-active ") + b + (menu ? " true\n" : " false\n");
        text += std::string("expect-active playButton ") + (menu ? "false\n" : "true\n");
        text += "expect-active characterEditorSlotsHolder false\nexpect-active patternEndlessHolder false\n";
        text += "expect-active levelButtonScrollView false\nexpect-active challengesHolder false\n";
        script(text);
    }
}

}  // namespace
