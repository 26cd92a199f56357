#pragma once
// The game scene as it ships (the real level loader, character, camera rig and sound), on the
// store of a returning player (terms accepted, a name chosen, the intro seen), in the headless
// driver. Taps and keys go through the input layer, as a player's would.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "campaign/LevelLevelGeneratorScript.h"
#include "controller/GameManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/script/ScriptRunner.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "scene/Scenes.h"
#include "support/TestWorld.h"

namespace campaign_test {

// Any scene object by name, hidden ones included.
inline engine::GameObject* findAny(engine::World& w, const std::string& name) {
    std::vector<engine::GameObject*> todo;
    for (const auto& r : w.roots()) todo.push_back(r.get());
    while (!todo.empty()) {
        engine::GameObject* g = todo.back();
        todo.pop_back();
        if (g->name() == name) return g;
        for (int i = 0; i < g->childCount(); ++i) todo.push_back(&g->child(i));
    }
    return nullptr;
}

class CampaignScene : public ::testing::Test {
protected:
    testing_support::TestWorld tw;

    void SetUp() override {
        scene::registerScenes(tw.world());
        tw.world().loadSceneNow(scene::kGameScene);
        tw.step();  // the first start writes the first-run settings
        tw.settings().setInt("PlayerNameCheck", 1);
        tw.settings().setString("PlayerName", "Ada");
        tw.settings().setInt("BeginVideo", 1);
    }
    void TearDown() override { engine::Time::setTimeScale(1.0f); }

    // A fresh load of the game scene after `prepare` wrote the store, and its first frame.
    void load(const std::function<void(engine::Settings&)>& prepare = {}) {
        if (prepare) prepare(tw.settings());
        tw.world().loadSceneNow(scene::kGameScene);
        tw.step();
    }
    GameManager& gm() { return *GameManager::instance.get(); }
    LevelLevelGeneratorScript& loader() { return *LevelLevelGeneratorScript::instance.get(); }

    engine::GameObject& object(const std::string& name) {
        engine::GameObject* g = findAny(tw.world(), name);
        if (!g) ADD_FAILURE() << "no object " << name;
        return *g;
    }
    bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
    std::string text(const std::string& name) { return object(name).getComponent<engine::Text>()->text(); }
    int stored(const char* key) { return tw.settings().getInt(key); }

    // Script lines run to their end through the input layer; every command must pass.
    void play(const std::string& lines) {
        engine::ScriptRunner runner;
        std::vector<std::string> out;
        runner.setOutput([&out](const std::string& l) { out.push_back(l); });
        std::string error;
        ASSERT_TRUE(runner.parse(lines, error)) << error;
        for (int frames = 0; frames < 100000; ++frames) {
            runner.beforeFrame(tw.world());
            if (runner.finished()) break;
            tw.step();
        }
        ASSERT_EQ(runner.exitCode(), 0) << ::testing::PrintToString(out);
    }
    void tap(const std::string& control) { play("tap " + control + "\n"); }

    // Play, the level list and the button of level n, as a player taps them.
    void openLevel(int n) {
        char button[32];
        std::snprintf(button, sizeof button, "levelButton%03d", n);
        play(std::string("tap playButton\ntap levelButton\ntap ") + button + "\n");
    }
};

}  // namespace campaign_test
