#pragma once
// The Swapped challenge's set-up: a Swapped starter instances the template that holds it, whose
// wake registers it and sets how soon a touched cube slides away; `GenerateSwappedSnake` then
// loads the tier's path and spawns the character where the character template stands. The two
// paths are level files (`swappedLevelEasy`, `swappedLevelMiddle`) of the level library.
#include <functional>
#include <string>

#include "characters/CharacterSpawner.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

class ChallengeSwappedGeneratorScript
    : public engine::Behaviour<ChallengeSwappedGeneratorScript, CharacterSpawnerOn<engine::Component>> {
public:
    using Object = engine::Ref<engine::GameObject>;

    static const engine::MethodTable<ChallengeSwappedGeneratorScript>& methods();
    // A generator destroyed with the previous load reads as none, so each load's registers.
    static engine::Singleton<ChallengeSwappedGeneratorScript> instance;

    static constexpr std::string_view kEasyLevel = "swappedLevelEasy";
    static constexpr std::string_view kMiddleLevel = "swappedLevelMiddle";
    static constexpr float kEasySlideDelay = 3.0f;
    static constexpr float kMiddleSlideDelay = 2.0f;

    Object swappedLevelEasy;
    Object swappedLevelMiddle;
    Object localTestSnakePrefab;
    float moveCubeAwayTime = kEasySlideDelay;

    // Registers the templates the run needs (cubes, characters, parts, the two paths) and sets
    // the fields; set by the scene, run once before the first path is loaded.
    std::function<void(ChallengeSwappedGeneratorScript&)> templateBinder;

    void awake() override;
    // Whether the tier's path gives a template (a damaged file gives none); binds the templates
    // first.
    bool HasPath();
    void GenerateSwappedSnake();
};
