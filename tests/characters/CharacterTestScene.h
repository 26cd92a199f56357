#pragma once
// The game scene in the headless driver with the character and part templates registered and a
// camera rig; small stand-in board builders and a stand-in editor; a part that notes who holds
// the character when it is made; helpers that write slot files.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "characters/CharacterSpawner.h"
#include "characters/EditorObjectScript.h"
#include "characters/EditorSlotFile.h"
#include "characters/PlayerEditorSlots.h"
#include "controller/GameManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/Settings.h"
#include "player/CameraFollowScript.h"
#include "scene/CharacterTemplates.h"
#include "scene/PartTemplates.h"
#include "scene/Scenes.h"
#include "support/TestWorld.h"

namespace characters_test {

// What happened, in order, during one spawn.
inline std::vector<std::string>& events() {
    static std::vector<std::string> e;
    return e;
}

inline int partsOf(const engine::GameObject* character) {
    if (!character) return -1;
    int n = 0;
    for (int i = 0; i < character->childCount(); ++i)
        if (character->child(i).getComponent<EditorObjectScript>()) ++n;
    return n;
}

// On a part template: notes, when a copy is made, whether the camera and the controller already
// hold the character.
class PartWitness : public engine::Behaviour<PartWitness> {
public:
    void awake() override {
        const engine::GameObject* c = gameObject().world()->findWithTag("Player");
        const bool rig = CameraFollowScript::instance && CameraFollowScript::instance->player.get() == c;
        const bool controller = GameManager::instance && GameManager::instance->playerInformation.get() == c;
        events().push_back(std::string("part made; ") + (rig ? "camera" : "no camera") + " and " +
                           (controller ? "controller" : "no controller") + " hold " + (c ? c->name() : "nothing"));
    }
};

// A builder that spawns where its caller says; it counts its choices and its id reads.
class StandInBuilder : public engine::Behaviour<StandInBuilder, CharacterSpawner> {
public:
    int getPlayerCalls = 0;
    mutable int idReads = 0;
    engine::GameObject* GetPlayer() override {
        ++getPlayerCalls;
        return CharacterSpawner::GetPlayer();
    }

protected:
    int ReadCharacterId() const override {
        ++idReads;
        return CharacterSpawner::ReadCharacterId();
    }
};

// The Swapped challenge's spawn: its board first, then the character at the template's pose.
class StandInSwappedBuilder : public engine::Behaviour<StandInSwappedBuilder, CharacterSpawner> {
public:
    engine::Ref<engine::GameObject> swappedLevelEasy;
    engine::Ref<engine::GameObject> swappedLevelMiddle;
    engine::Ref<engine::GameObject> board;

    void GenerateSwappedSnake() {
        const bool middle = engine::Settings::GetInt("SwappedChallenge") == 1;
        board = engine::Ref<engine::GameObject>(
            &gameObject().world()->instantiate(*(middle ? swappedLevelMiddle : swappedLevelEasy)));
        events().push_back("board " + board->name());
        SpawnSteps steps;
        steps.switchOffPlayerLevelMovement = true;
        SpawnCharacter(steps);
        events().push_back("done with " + std::to_string(partsOf(localPlayer.get())) + " parts");
    }
};

// A colour-by-number picture: spawns when it wakes, then takes its first `cellCount` children as
// its cells.
class StandInPictureBuilder : public engine::Behaviour<StandInPictureBuilder, CharacterSpawner> {
public:
    static constexpr int cellCount = 4;
    bool isRasterOn = false;
    std::vector<engine::GameObject*> cells;

    void awake() override {
        SpawnSteps steps;
        steps.switchOffPlayerLevelMovement = true;
        steps.ownSetUp = [this](engine::GameObject&) {
            isRasterOn = true;
            events().push_back("raster on");
        };
        SpawnCharacter(steps);
        for (int i = 0; i < std::min(cellCount, gameObject().childCount()); ++i)
            cells.push_back(&gameObject().child(i));
    }
};

class StandInEditor : public engine::Behaviour<StandInEditor, PlayerEditorSlots> {};

// One saved part.
struct SavedPart {
    int code;
    engine::Vec3 position;
    engine::Vec3 rotation;
    engine::Vec3 scale;
    engine::Vec3 colour;
};

inline cubiloom::nrbf::EditorSlotContent contentOf(const std::vector<SavedPart>& parts) {
    cubiloom::nrbf::EditorSlotContent c;
    for (const SavedPart& p : parts) {
        c.typeOfInstantiatedChild.push_back(p.code);
        for (auto [values, v] : {std::pair{&c.savedPositions, p.position}, std::pair{&c.savedRotations, p.rotation},
                                 std::pair{&c.savedScale, p.scale}, std::pair{&c.savedTexture, p.colour}})
            values->insert(values->end(), {v.x, v.y, v.z});
    }
    return c;
}

class CharacterScene : public ::testing::Test {
protected:
    testing_support::TestWorld tw;
    CameraFollowScript* camera = nullptr;

    void SetUp() override {
        events().clear();
        scene::registerScenes(tw.world());
        tw.loadScene(scene::kGameScene);
        tw.step();
        ASSERT_NE(GameManager::instance.get(), nullptr);
        if (!CameraFollowScript::instance) world().createObject("Main Camera").addComponent<CameraFollowScript>();
        camera = CameraFollowScript::instance.get();
        tw.settings().setInt("PlayerSelect", 1);
        engine::Log::clearCapture();
    }

    engine::World& world() { return tw.world(); }
    engine::AssetRegistry& assets() { return tw.world().assets(); }

    // A builder in the scene with every template field set.
    template <class B>
    B& builder(const std::string& name = "Builder") {
        B& b = world().createObject(name).addComponent<B>();
        EXPECT_TRUE(scene::bindSpawnerTemplates(b, assets()).empty());
        return b;
    }

    void select(int id) { tw.settings().setInt("PlayerSelect", id); }

    int linesSaying(const std::string& text) const {
        return static_cast<int>(std::count(tw.log().begin(), tw.log().end(), text));
    }
    int noLoadLines() const { return linesSaying(EditorSlotFile::kNoLoadLine); }

    engine::GameObject& templateNamed(std::string_view name) {
        scene::registerCharacterTemplates(assets());
        scene::registerPartTemplates(assets());
        return *assets().find(name);
    }

    // A part template of `code` that carries a `PartWitness`.
    engine::GameObject& witnessPart(int code) {
        engine::GameObject& t = assets().create("Witness" + std::to_string(code));
        t.addComponent<engine::MeshRenderer>();
        t.addComponent<EditorObjectScript>().editorType = code;
        t.addComponent<engine::BoxCollider>();
        t.addComponent<PartWitness>();
        return t;
    }
};

}  // namespace characters_test
