#pragma once
// The level loader: instances the template of the campaign level that "LevelSelect" names,
// writes the level's round data into the controller, spawns the selected character at the
// level's start and greys out the colour buttons the level does not use. The level start calls
// it once per scene load. Its templates are the level files (`tutorialLevel`, `level001` ...
// `level050`), built from content/levels/ by the level library when a level is first played.
// The six stage pickers of the challenge tiers (`GenerateNoFailChallengeEasyLevel` ..., rows of
// `generatedMethods()` from the series table) load the stage that the tier's counter names the
// same way, from the stage files (`easyNoFailChallengeLevel001` ...).
//
// The character comes from the character spawner every builder carries (its 114 template
// fields, `localPlayer`, the choice by the stored id and the saved-character loaders).
#include <functional>
#include <string>

#include "characters/CharacterSpawner.h"
#include "controller/LevelLoaderLink.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

class LevelPrefabScript;

class LevelLevelGeneratorScript
    : public engine::Behaviour<LevelLevelGeneratorScript, CharacterSpawnerOn<LevelLoaderLink>> {
public:
    using Object = engine::Ref<engine::GameObject>;

    static const engine::MethodTable<LevelLevelGeneratorScript>& methods();
    static const engine::GeneratedMethods<LevelLevelGeneratorScript>& generatedMethods();
    static engine::Singleton<LevelLevelGeneratorScript> instance;

    static constexpr int kLastLevel = 50;
    static constexpr std::string_view kTutorialLevel = "tutorialLevel";
    // The template of "LevelSelect" n: `tutorialLevel` for 0, `level002` ... `level050` for 2 to
    // 50, `level001` for 1 and every other value.
    static std::string TemplateNameOf(int levelSelect);

    // ---- run-time state ------------------------------------------------------------------------
    Object localLevelPrefab;
    bool playerInstantiated = false;

    // Registers the templates the loader needs (cubes, characters and parts) and sets the
    // spawner's fields, on the first load of a scene that plays a level; set by the scene.
    std::function<void(LevelLevelGeneratorScript&)> templateBinder;
    void BindTemplatesNow();

    void awake() override;

    // ---- the controller's calls (LevelLoaderLink) ----------------------------------------------
    void GenerateLevel() override;
    bool CanLoadLevel(int levelSelect) override;
    void GenerateStage(const challenge_series::LevelTier& tier) override;
    bool CanLoadStage(const challenge_series::LevelTier& tier) override;
    engine::GameObject* LoadedLevel() const override { return localLevelPrefab.get(); }
    void GetColorButtons();

    // The level template of "LevelSelect" n, built on first need; none when its file is faulty.
    engine::GameObject* LevelTemplate(int levelSelect);
    // Any template of the level library by name (a stage, a Swapped path), built on first need.
    engine::GameObject* NamedTemplate(const std::string& name);
    // The round data of the level in this scene (none before the first load).
    LevelPrefabScript* LocalPrefab() const;

private:
    void SpawnOrReset(engine::GameObject* atTemplateOf);
    // Instances the template and hands its round data to the controller; false when there is no
    // controller.
    bool InstanceRound(engine::GameObject& level, const char* caller);
};
