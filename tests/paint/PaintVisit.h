#pragma once
// A returning player's game scene, opened onto a fixed canvas with real taps: Play, Paint, the
// canvas's entry button. Helpers read the visit's objects and the builder, hop the character
// with its keys and tap the paint screen's buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/GameManager.h"
#include "paint/LevelPaintFixedGenerator.h"
#include "paint/PaintScreens.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "player/PaintCellLink.h"
#include "support/ScriptedGameScene.h"

namespace paint_test {

class PaintVisit : public testing_support::ScriptedGameScene {
protected:
    double enteredAt = 0;

    // From the start page to the canvas of that side, entered, and its first frame run.
    void enter(int side) {
        const std::string n = std::to_string(side);
        script("wait 0.1\ntap playButton\ntap paintButton\ntap paint" + n + "_" + n + "PlayButton\nwait 0.1\n");
        ASSERT_NE(builder(side), nullptr) << "the entry makes the builder";
        enteredAt = engine::Time::time();
    }
    // Until the character stands still on the start surface.
    void settle() { script("wait 1\n"); }

    GameManager& gm() { return *GameManager::instance.get(); }
    PaintScreens& screens() { return *tw.world().findComponent<PaintScreens>(); }
    LevelPaintFixedGenerator* builder(int side) { return LevelPaintFixedGenerator::InstanceOf(side); }
    engine::GameObject& character() { return *gm().playerInformation.get(); }

    engine::GameObject& cell(int side, int x, int z) {
        return *builder(side)->cubes.at(static_cast<size_t>((z - 1) * side + x)).get();
    }
    engine::Color colourOf(engine::GameObject& c) { return c.getComponent<engine::SpriteRenderer>()->color(); }
    bool touched(engine::GameObject& c) { return c.getComponent<PaintCellLink>()->touched; }

    engine::GameObject& object(const std::string& name) {
        engine::GameObject* g = findAny(name);
        if (!g) ADD_FAILURE() << "no object " << name;
        return *g;
    }
    bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
    void tap(const std::string& name) { script("tap " + name + "\n"); }
    // One hop by its key, and the time to land.
    void hop(char key) { script(std::string("key ") + key + "\nwait 0.4\n"); }

private:
    engine::GameObject* findAny(const std::string& name) {
        std::vector<engine::GameObject*> todo;
        for (const auto& r : tw.world().roots()) todo.push_back(r.get());
        while (!todo.empty()) {
            engine::GameObject* g = todo.back();
            todo.pop_back();
            if (g->name() == name) return g;
            for (int i = 0; i < g->childCount(); ++i) todo.push_back(&g->child(i));
        }
        return nullptr;
    }
};

}  // namespace paint_test
