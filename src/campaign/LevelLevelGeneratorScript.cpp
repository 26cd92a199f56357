/*
 * Turns the selected level number, or a challenge tier's counter, into a template name, instances
 * that template into the world and passes its round data to the GameManager. GenerateLevel and
 * GenerateStage share one order: InstanceRound goes first because it stores localLevelPrefab,
 * which the character spawn, the cube count and the colour buttons then read through LocalPrefab.
 * Template lookups go through NamedTemplate, which runs a pending binder before it asks the
 * library.
 */
#include "campaign/LevelLevelGeneratorScript.h"

#include <climits>
#include <cstdint>
#include <string>

#include "campaign/LevelLibrary.h"
#include "campaign/LevelPrefabScript.h"
#include "campaign/SaturatingInt.h"
#include "campaign/WorldFloorScript.h"
#include "controller/ChallengeSeries.h"
#include "controller/GameManager.h"
#include "controller/PlayerInteractionLink.h"
#include "controller/SettingKeys.h"
#include "controller/UiWrite.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

engine::Singleton<LevelLevelGeneratorScript> LevelLevelGeneratorScript::instance;

namespace {

// The character stands as the character templates are modelled to stand.
const engine::Quat kSpawnRotation = engine::Quat::euler(-90, 90, 0);

}  // namespace

const engine::MethodTable<LevelLevelGeneratorScript>& LevelLevelGeneratorScript::methods() {
    static const engine::MethodTable<LevelLevelGeneratorScript> t{
        {"GenerateLevel", &LevelLevelGeneratorScript::GenerateLevel},
        {"GetColorButtons", &LevelLevelGeneratorScript::GetColorButtons},
    };
    return t;
}

const engine::GeneratedMethods<LevelLevelGeneratorScript>& LevelLevelGeneratorScript::generatedMethods() {
    static const engine::GeneratedMethods<LevelLevelGeneratorScript> rows = [] {
        engine::GeneratedMethods<LevelLevelGeneratorScript> r;
        // The lambda keeps a reference to the tier, so LevelTiers() must hand out rows that
        // outlive this static table.
        for (const challenge_series::LevelTier& t : challenge_series::LevelTiers())
            r.push_back({std::string(t.picker), [&t](LevelLevelGeneratorScript& l) { l.GenerateStage(t); }});
        return r;
    }();
    return rows;
}

// 0 gives the tutorial and 7 gives "level007"; a negative number or one above kLastLevel falls
// back to "level001". The padding subtracts from 3 in unsigned arithmetic, so kLastLevel must stay
// at three digits or fewer: a fourth would wrap to a huge count.
std::string LevelLevelGeneratorScript::TemplateNameOf(int levelSelect) {
    if (levelSelect == 0) return std::string(kTutorialLevel);
    const int n = levelSelect >= 2 && levelSelect <= kLastLevel ? levelSelect : 1;
    std::string digits = std::to_string(n);
    return "level" + std::string(3 - digits.size(), '0') + digits;
}

void LevelLevelGeneratorScript::awake() {
    // A loader destroyed with the previous load reads as none, so this one registers.
    instance.claim(this);
}

void LevelLevelGeneratorScript::BindTemplatesNow() {
    if (!templateBinder) return;
    // The member is emptied before the binder runs, so a template lookup made from inside the
    // binder returns at the check above instead of running it again.
    auto binder = std::move(templateBinder);
    templateBinder = nullptr;
    binder(*this);
}

engine::GameObject* LevelLevelGeneratorScript::LevelTemplate(int levelSelect) {
    return NamedTemplate(TemplateNameOf(levelSelect));
}

engine::GameObject* LevelLevelGeneratorScript::NamedTemplate(const std::string& name) {
    if (!hasOwner() || !gameObject().world()) return nullptr;
    BindTemplatesNow();
    return LevelLibrary::Of(gameObject().world()->assets()).Template(name);
}

// Builds the name just as GenerateStage does, so both ask for the same template. Asking can also
// run the pending binder.
bool LevelLevelGeneratorScript::CanLoadStage(const challenge_series::LevelTier& tier) {
    return NamedTemplate(tier.StageTemplate(tier.counter->get())) != nullptr;
}

void LevelLevelGeneratorScript::GenerateStage(const challenge_series::LevelTier& tier) {
    const std::string name = tier.StageTemplate(tier.counter->get());
    engine::GameObject* stage = NamedTemplate(name);
    if (!stage) {
        engine::Log::error(std::string(tier.picker) + ": no stage template '" + name + "'");
        return;
    }
    // False means there is no GameManager, which is why gm is used unchecked below.
    if (!InstanceRound(*stage, "GenerateStage")) return;
    // Each stage is played in a fresh scene load, so its character is always spawned here.
    SpawnOrReset(stage);
    GameManager* gm = GameManager::instance.get();
    const LevelPrefabScript* prefab = LocalPrefab();
    // Added to the running total, not assigned: 3 already there and 12 in this stage make 15.
    gm->cubeNumberTillWin = campaign::SaturatingAdd(gm->cubeNumberTillWin, prefab ? prefab->cubeNumber : 0);
    GetColorButtons();
}

// Returns false only without a GameManager. A level without a LevelPrefabScript is logged but
// still goes ahead, with a time of 0 and its floor measured from height 0.
bool LevelLevelGeneratorScript::InstanceRound(engine::GameObject& level, const char* caller) {
    localLevelPrefab = Object(&gameObject().world()->instantiate(level));
    GameManager* gm = GameManager::instance.get();
    if (!gm) {
        engine::Log::error(std::string(caller) + ": the scene has no GameManager");
        return false;
    }
    LevelPrefabScript* prefab = LocalPrefab();
    if (!prefab) engine::Log::error(std::string(caller) + ": '" + level.name() + "' carries no LevelPrefabScript");
    gm->totalTimeOfLevel = prefab ? prefab->timeForLevel : 0.0f;
    // Carried or slid off the level, the character still loses.
    localLevelPrefab->addComponent<WorldFloorScript>().Measure(prefab ? prefab->startPositionOfPlayer.y : 0.0f);
    return true;
}

bool LevelLevelGeneratorScript::CanLoadLevel(int levelSelect) { return LevelTemplate(levelSelect) != nullptr; }

// Searched afresh on each call, and null when there is no level or it has no such script; callers
// put zeros in its place.
LevelPrefabScript* LevelLevelGeneratorScript::LocalPrefab() const {
    engine::GameObject* level = localLevelPrefab.get();
    return level ? level->getComponentInChildren<LevelPrefabScript>(true) : nullptr;
}

void LevelLevelGeneratorScript::GenerateLevel() {
    using namespace ui_write;
    const int n = keys::LevelSelect.get();
    engine::GameObject* level = LevelTemplate(n);
    if (!level) {
        engine::Log::error("GenerateLevel: no template for level " + std::to_string(n) + " ('" + TemplateNameOf(n) +
                           "')");
        return;
    }
    if (!InstanceRound(*level, "GenerateLevel")) return;
    GameManager* gm = GameManager::instance.get();
    // Tests the raw selection, so an out-of-range number that fell back to "level001" does not
    // bring up the tutorial panel.
    if (n == 0) {
        show(gm->levelTutorialHolder, true);
        setText(gm->tutWelcomeText, "Welcome\n" + keys::PlayerName.get() + ",\nto Cubiloom!");
    }
    LevelPrefabScript* prefab = LocalPrefab();
    SpawnOrReset(level);
    gm->cubeNumberTillWin = campaign::SaturatingAdd(gm->cubeNumberTillWin, prefab ? prefab->cubeNumber : 0);
    GetColorButtons();
}

// The template only supplies the name for the error message; the start position comes from the
// instanced copy. Once a character has been spawned, a further call resets its colour and does not
// move it.
void LevelLevelGeneratorScript::SpawnOrReset(engine::GameObject* levelTemplate) {
    if (playerInstantiated) {
        engine::GameObject* character = localPlayer.get();
        if (auto* interaction = character ? character->getComponent<PlayerInteractionLink>() : nullptr)
            interaction->SetToStartColor();
        return;
    }
    LevelPrefabScript* prefab = LocalPrefab();
    SpawnSteps steps;
    steps.position = prefab ? prefab->startPositionOfPlayer : engine::Vec3{};
    steps.rotation = kSpawnRotation;
    // Campaign levels move the character with its level movement.
    steps.switchOffPlayerMovement = true;
    // Raised from the set-up callback, so a spawn that never reaches it leaves the flag down and
    // the next call tries again.
    steps.ownSetUp = [this](engine::GameObject&) { playerInstantiated = true; };
    if (!SpawnCharacter(steps)) engine::Log::error("GenerateLevel: no character for '" + levelTemplate->name() + "'");
}

void LevelLevelGeneratorScript::GetColorButtons() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    const LevelPrefabScript* prefab = LocalPrefab();
    // Every row is written, true or false, so no colour stays on from an earlier level; without a
    // prefab all are switched off.
    for (const GameColourRow& row : kGameColourTable)
        gm->ColourButtonActive(row.colour) = prefab && prefab->UsesColour(row.colour);
    gm->SetPatternButtonsToGrey();
}
