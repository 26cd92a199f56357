#pragma once
// The game scene in the headless driver with its Snake generator, for a returning player (intro
// seen, name chosen, coins to continue with), and ways to read the path it lays.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "SnakeBot.h"
#include "controller/GameManager.h"
#include "controller/SnakeScenarios.h"
#include "modes/snake/LevelSnakeGeneratorScript.h"
#include "modes/snake/SnakeCubeScripts.h"
#include "modes/snake/SzenarioChangeGroundScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "player/SnakePowerUpSpawnScript.h"
#include "scene/Scenes.h"
#include "support/TestWorld.h"

namespace snake_test {

// Runs `call` with the draws scripted: `first` in order, then `rest` for every further draw; each
// value is the draw's offset from the low end of its range (0 gives the low end). Afterwards the
// draws are seeded again, so the rest of the scene draws as usual.
template <class F>
void WithDraws(std::vector<uint32_t> first, F&& call, uint32_t rest = 0) {
    engine::Random::setSource(std::make_unique<engine::ScriptedRandom>(
        [first = std::move(first), rest](uint64_t i) { return i < first.size() ? first[i] : rest; }));
    call();
    engine::Random::seed(2024);
}

class SnakeScene : public ::testing::Test {
protected:
    testing_support::TestWorld tw;

    void SetUp() override {
        scene::registerScenes(tw.world());
        tw.loadScene(scene::kGameScene);
        tw.step();  // the first start writes the first-run settings
        tw.settings().setInt("BeginVideo", 1);
        tw.settings().setInt("PlayerNameCheck", 1);
        tw.settings().setString("PlayerName", "Bot");
        tw.settings().setInt("Coins", 100);
        tw.settings().setInt("PlayerSelect", 1);
        BeforeLoad();
        tw.world().loadSceneNow(scene::kGameScene);
        tw.step();
        ASSERT_NE(GameManager::instance.get(), nullptr);
        ASSERT_NE(LevelSnakeGeneratorScript::instance.get(), nullptr);
    }
    void TearDown() override {
        engine::Time::setTimeScale(1.0f);
        engine::Random::setSource(nullptr);
    }

    // Runs before the returning player's scene loads.
    virtual void BeforeLoad() {}

    engine::World& world() { return tw.world(); }
    GameManager& gm() { return *GameManager::instance.get(); }
    LevelSnakeGeneratorScript& generator() { return *LevelSnakeGeneratorScript::instance.get(); }
    engine::GameObject* character() { return generator().localPlayer.get(); }

    // The path cubes in the scene, in the order they were laid.
    std::vector<engine::GameObject*> PathCubes() {
        std::vector<engine::GameObject*> out;
        for (const auto& r : world().roots())
            if (!r->destroyRequested() && r->getComponent<SnakeCubeScripts>()) out.push_back(r.get());
        return out;
    }
    std::vector<engine::GameObject*> Grounds() {
        std::vector<engine::GameObject*> out;
        for (const auto& r : world().roots())
            if (!r->destroyRequested() && r->getComponent<SzenarioChangeGroundScript>()) out.push_back(r.get());
        return out;
    }
    // Switches off the spawn points of the path cube templates, so no pick-up lies on the path.
    void QuietSpawnPoints() {
        generator().BindTemplatesNow();
        for (const GameColourRow& row : kGameColourTable)
            if (engine::GameObject* t = (generator().*LevelSnakeGeneratorScript::PathCubeField(row.colour)).get())
                for (SnakePowerUpSpawnScript* s : t->getComponentsInChildren<SnakePowerUpSpawnScript>(true))
                    s->setEnabled(false);
    }

    // The colour codes of the colour buttons shown.
    std::set<int> ShownColours() {
        std::set<int> out;
        for (const GameColourRow& row : kGameColourTable) {
            engine::GameObject* b = tw.find(std::string(row.button));
            if (b && b->activeInHierarchy()) out.insert(code(row.colour));
        }
        return out;
    }
    static std::set<int> ColoursOf(int scenario) {
        std::set<int> out;
        for (GameColour c : snakeScenario(scenario).list()) out.insert(code(c));
        return out;
    }

    double Now() { return tw.world().clock().gameTime; }
};

}  // namespace snake_test
