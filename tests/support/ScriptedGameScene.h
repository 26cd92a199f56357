#pragma once
// The game scene of a returning player (terms accepted, a name chosen, the intro seen) in the
// headless driver, played through scripts as the executable's --script runs them: taps and drags
// go through the input layer as the window's mouse does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/script/ScriptRunner.h"
#include "scene/Scenes.h"
#include "support/TestWorld.h"

namespace testing_support {

class ScriptedGameScene : public ::testing::Test {
protected:
    TestWorld tw;
    std::vector<std::string> lines;

    void SetUp() override {
        scene::registerScenes(tw.world());
        tw.world().loadSceneNow(scene::kGameScene);
        tw.step();  // the first start writes the first-run settings
        tw.settings().setInt("PlayerNameCheck", 1);
        tw.settings().setString("PlayerName", "Ada");
        tw.settings().setInt("BeginVideo", 1);
        tw.world().loadSceneNow(scene::kGameScene);
    }
    void TearDown() override { engine::Time::setTimeScale(1.0f); }

    // Runs a script to its end, one frame after another; every command must pass.
    void script(const std::string& text) {
        engine::ScriptRunner runner;
        runner.setOutput([this](const std::string& l) { lines.push_back(l); });
        std::string error;
        ASSERT_TRUE(runner.parse(text, error)) << error;
        for (int frames = 0; frames < 100000; ++frames) {
            runner.beforeFrame(tw.world());
            if (runner.finished()) break;
            tw.step();
        }
        ASSERT_EQ(runner.exitCode(), 0) << ::testing::PrintToString(lines);
    }
};

}  // namespace testing_support
