/*
 * Instances the path template of the stored Swapped tier and spawns the character for it. A stored
 * 1 picks the middle path and its shorter slide delay; any other value falls to the easy ones.
 * Templates are bound on the first `HasPath` call, direct or through `GenerateSwappedSnake`.
 */
#include "campaign/ChallengeSwappedGeneratorScript.h"

#include "controller/SettingKeys.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

engine::Singleton<ChallengeSwappedGeneratorScript> ChallengeSwappedGeneratorScript::instance;

const engine::MethodTable<ChallengeSwappedGeneratorScript>& ChallengeSwappedGeneratorScript::methods() {
    static const engine::MethodTable<ChallengeSwappedGeneratorScript> t{
        {"GenerateSwappedSnake", &ChallengeSwappedGeneratorScript::GenerateSwappedSnake},
    };
    return t;
}

void ChallengeSwappedGeneratorScript::awake() {
    instance.claim(this);
    moveCubeAwayTime = keys::SwappedChallenge.get() == 1 ? kMiddleSlideDelay : kEasySlideDelay;
}

bool ChallengeSwappedGeneratorScript::HasPath() {
    if (templateBinder) {
        // Emptied before the call, so a binder runs once even if it calls `HasPath` itself; a
        // moved-from std::function is not guaranteed to be empty.
        auto binder = std::move(templateBinder);
        templateBinder = nullptr;
        binder(*this);
    }
    return (keys::SwappedChallenge.get() == 1 ? swappedLevelMiddle : swappedLevelEasy).get() != nullptr;
}

void ChallengeSwappedGeneratorScript::GenerateSwappedSnake() {
    // Called for its binding alone; the null check below handles a missing path.
    HasPath();
    const bool middle = keys::SwappedChallenge.get() == 1;
    engine::GameObject* path = (middle ? swappedLevelMiddle : swappedLevelEasy).get();
    if (!path) {
        engine::Log::error("GenerateSwappedSnake: no template '" + std::string(middle ? kMiddleLevel : kEasyLevel) +
                           "'");
        return;
    }
    localTestSnakePrefab = Object(&gameObject().world()->instantiate(*path));
    // The character stands where its template stands, at the path's start; the run moves it with
    // the grid movement.
    SpawnSteps steps;
    steps.switchOffPlayerLevelMovement = true;
    // A failed spawn is only logged, and the path instanced above stays.
    if (!SpawnCharacter(steps)) engine::Log::error("GenerateSwappedSnake: no character for the run");
}
