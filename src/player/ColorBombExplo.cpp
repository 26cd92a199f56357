/*
 * Lives just long enough for its trigger to meet the cubes around it, then destroys itself through
 * the call `start` schedules. Each cube that enters is recoloured, marked as touched and passed to
 * `CountFilledCube`, which updates the running mode through the game manager.
 */
#include "player/ColorBombExplo.h"

#include "controller/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "player/CampaignControllerLink.h"
#include "player/ColoredCubeScript.h"
#include "player/LinkLookup.h"
#include "player/SnakeCubeLink.h"

const engine::MethodTable<ColorBombExplo>& ColorBombExplo::methods() {
    static const engine::MethodTable<ColorBombExplo> t{
        {"DestroyYourself", &ColorBombExplo::DestroyYourself},
    };
    return t;
}

void ColorBombExplo::start() { invoke("DestroyYourself", kLifetime); }

void ColorBombExplo::DestroyYourself() { engine::destroy(gameObject()); }

void ColorBombExplo::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& cube = other.gameObject();
    const int kind = ColoredCubeScript::KindOfTag(cube.tag());
    if (kind == 0) return;
    auto* script = cube.getComponent<ColoredCubeScript>();
    // A cube that is already filled must not count again: a second entry would take
    // `cubeNumberTillWin` from 5 to 3 for one cube.
    if (!script || script->touched) return;
    if (auto* renderer = cube.getComponent<engine::MeshRenderer>())
        if (MaterialRef filled = FilledMaterial(kind)) renderer->setMaterial(filled);
    // Set even when no filled material was found, so the cube still counts, and before the
    // counting, so the deciders called there find it already marked.
    script->touched = true;
    CountFilledCube(cube, *script);
}

void ColorBombExplo::CountFilledCube(engine::GameObject& cube, ColoredCubeScript& script) {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    // Pick-ups hung on the cube stay where they are while it sinks or vanishes.
    auto detachChildren = [&cube] {
        while (cube.childCount() > 0) cube.child(0).setParent(nullptr, true);
    };
    engine::World* world = gameObject().world();
    // The first mode flag that is set decides, and the others are skipped. In the endless and
    // level modes the count drops before the decider is called, so the last cube is included in
    // its check.
    if (gm->endlessGame) {
        detachChildren();
        script.MoveDown();
        gm->cubeNumberTillWin -= 1;
        gm->CheckIfEndlessLevelDone();
    } else if (gm->snakeGame) {
        if (auto* snake = player_links::Find<SnakeCubeLink>(nullptr, world))
            snake->GenerateCube();
        else
            engine::Log::once("colour blast/snake", "ColorBombExplo: no Snake builder in the scene for the next cube");
        gm->IncreaseSnakeHighscore();
        script.MoveDown();
    } else if (gm->levelGame) {
        detachChildren();
        script.MoveDown();
        gm->cubeNumberTillWin -= 1;
        if (auto* campaign = player_links::Find<CampaignControllerLink>(nullptr, world))
            campaign->CheckIfLevelDone();
        else
            engine::Log::once("colour blast/level", "ColorBombExplo: no level decider in the scene");
    }
    // Any other mode (the Swapped challenge, paint): recoloured and marked, nothing counted.
}
