#pragma once
// The game scene in the headless driver with a character of the player's own components and,
// when asked, a small board: 3 x 3 cube cells with their tops at y = 0 (x -1 to 1, z 0 to 2), a
// plain start ledge in front of the middle column at z = -1 and open edges all round, where a
// hop off the board falls.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "controller/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "player/ColoredCubeScript.h"
#include "player/ColourMaterialSet.h"
#include "player/PlayerInteraction.h"
#include "player/PlayerLevelMovement.h"
#include "player/PlayerMovement.h"
#include "scene/CubeTemplates.h"
#include "scene/Scenes.h"
#include "support/TestWorld.h"

namespace player_test {

// Colour codes of the board's cells, row z = 2 first, x from -1 to 1.
using BoardColours = std::array<std::array<int, 3>, 3>;
inline constexpr BoardColours kBoard = {{
    {3, 2, 8},  // z = 2: blue, green, violet
    {4, 2, 6},  // z = 1: orange, green, yellow
    {5, 1, 7},  // z = 0: pink, red, turquoise
}};

// Height of the character's middle when it stands on a cell (its box is 0.6 high).
inline constexpr float kStandHeight = 0.3f;

class PlayerScene : public ::testing::Test {
protected:
    testing_support::TestWorld tw;
    GameManager* gm = nullptr;

    void SetUp() override {
        scene::registerScenes(tw.world());
        tw.loadScene(scene::kGameScene);
        tw.step();
        gm = GameManager::instance.get();
        ASSERT_NE(gm, nullptr);
    }
    void TearDown() override { engine::Time::setTimeScale(1.0f); }

    engine::World& world() { return tw.world(); }
    engine::AssetRegistry& assets() { return tw.world().assets(); }

    // The character template: tagged "Player", a 0.6 box, both movement components and the
    // colour state with the shared materials; with `body` a rigid body that cannot tip over.
    engine::GameObject& characterTemplate(bool body) {
        const std::string name = body ? "TestCharacterWithBody" : "TestCharacter";
        if (engine::GameObject* t = assets().find(name)) return *t;
        engine::GameObject& t = assets().create(name);
        t.setTag("Player");
        t.addComponent<engine::BoxCollider>().setSize({0.6f, 0.6f, 0.6f});
        if (body) t.addComponent<engine::Rigidbody>().setConstraints(engine::Rigidbody::FreezeRotation);
        const ColourMaterialSet& materials = scene::colourMaterials(assets());
        t.addComponent<engine::MeshRenderer>(engine::PrimitiveType::Cube, materials.startColor);
        t.addComponent<PlayerMovement>();
        t.addComponent<PlayerLevelMovement>();
        materials.ApplyTo(t.addComponent<PlayerInteraction>());
        return t;
    }

    // Spawns the character and lets it start. As the board builders do, the movement its mode
    // does not use is switched off: `PlayerLevelMovement` unless `levelMovement`, else
    // `PlayerMovement`.
    engine::GameObject& spawn(engine::Vec3 at, bool body = false, bool levelMovement = false) {
        engine::GameObject& c = world().instantiate(characterTemplate(body), at, engine::Quat::euler(-90, 90, 0));
        c.getComponent<PlayerMovement>()->setEnabled(!levelMovement);
        c.getComponent<PlayerLevelMovement>()->setEnabled(levelMovement);
        tw.step();
        gm->GetPlayerInformation();
        return c;
    }

    // The board; cells[z][x + 1] are the cell roots.
    std::array<std::array<engine::GameObject*, 3>, 3> cells{};
    engine::GameObject* ledge = nullptr;

    void buildBoard(const BoardColours& colours = kBoard) {
        engine::GameObject& board = world().createObject("TestBoard");
        for (int row = 0; row < 3; ++row) {
            const int z = 2 - row;
            for (int x = -1; x <= 1; ++x) {
                engine::GameObject& cell = world().instantiate(
                    scene::cubeTemplate(assets(), colours[static_cast<size_t>(row)][static_cast<size_t>(x + 1)]),
                    {static_cast<float>(x), -scene::kCubeCellSurface, static_cast<float>(z)}, engine::Quat{}, &board);
                cells[static_cast<size_t>(z)][static_cast<size_t>(x + 1)] = &cell;
            }
        }
        ledge = &world().createObject("Ledge", &board);
        ledge->transform().setPosition({0, -0.5f, -1});
        ledge->addComponent<engine::BoxCollider>().setSize({1, 1, 1});
    }
    engine::GameObject& cube(int x, int z) {
        return scene::cubeOfCell(*cells[static_cast<size_t>(z)][static_cast<size_t>(x + 1)]);
    }
    ColoredCubeScript& cubeScript(int x, int z) { return *cube(x, z).getComponent<ColoredCubeScript>(); }

    // The character on the ledge, settled.
    engine::GameObject& spawnOnLedge() {
        engine::GameObject& c = spawn({0, kStandHeight + 0.02f, -1}, true);
        tw.advance(0.5);
        return c;
    }

    PlayerInteraction& interaction(engine::GameObject& c) { return *c.getComponent<PlayerInteraction>(); }

    // The end call the character made, as it logged it.
    int endsThrough(const std::string& call) const {
        int n = 0;
        for (const std::string& line : tw.log())
            if (line.find("the run ends through " + call + ":") != std::string::npos) ++n;
        return n;
    }
};

}  // namespace player_test
