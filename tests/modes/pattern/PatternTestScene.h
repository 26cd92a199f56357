#pragma once
// The game scene in the headless driver with its Pattern sequence, the 61 boards and their level
// texts from content/, and a few ways to read a board.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controller/GameManager.h"
#include "modes/pattern/LevelEndlessGeneratorScript.h"
#include "modes/pattern/grids/PatternGrids.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "scene/PatternBoards.h"
#include "scene/Scenes.h"
#include "support/TestWorld.h"

namespace pattern_test {

class PatternScene : public ::testing::Test {
protected:
    testing_support::TestWorld tw;
    GameManager* gm = nullptr;
    LevelEndlessGeneratorScript* sequence = nullptr;

    void SetUp() override {
        scene::registerScenes(tw.world());
        tw.loadScene(scene::kGameScene);
        sequence = tw.world().findComponent<LevelEndlessGeneratorScript>(true);
        if (!sequence) sequence = &scene::buildPatternSequence(tw.world());
        sequence->BindTemplatesNow();
        BeforeFirstFrame();
        tw.step();
        gm = GameManager::instance.get();
        ASSERT_NE(gm, nullptr);
        ASSERT_EQ(LevelEndlessGeneratorScript::instance.get(), sequence);
    }
    void TearDown() override {
        engine::Time::setTimeScale(1.0f);
        engine::Random::setSource(nullptr);
    }

    // Runs after the scene has woken (and written the first-run settings), before it starts.
    virtual void BeforeFirstFrame() {}

    engine::World& world() { return tw.world(); }

    // Every level text of the template `name` becomes `text`.
    void SetTexts(const std::string& name, const std::string& text) {
        engine::GameObject* tmpl = world().assets().find(name);
        ASSERT_NE(tmpl, nullptr) << name;
        PatternGridScript* grid = nullptr;
        for (const auto& c : tmpl->components())
            if ((grid = dynamic_cast<PatternGridScript*>(c.get()))) break;
        ASSERT_NE(grid, nullptr) << name;
        for (int k = 1; k <= 10; ++k) grid->TextOfDraw(k) = std::make_shared<const std::string>(text);
    }

    // The builder on a board, whatever its size.
    static PatternGridScript* Grid(engine::GameObject* board) {
        if (!board) return nullptr;
        for (const auto& c : board->components())
            if (auto* g = dynamic_cast<PatternGridScript*>(c.get())) return g;
        return nullptr;
    }

    // The boards in the scene: objects carrying a grid builder.
    int BoardsAlive() {
        int n = 0;
        for (const auto& r : tw.world().roots())
            if (!r->destroyRequested() && Grid(r.get())) ++n;
        return n;
    }

    engine::GameObject* Character() const { return sequence->localPlayer.get(); }

    double Now() { return tw.world().clock().gameTime; }
};

}  // namespace pattern_test
