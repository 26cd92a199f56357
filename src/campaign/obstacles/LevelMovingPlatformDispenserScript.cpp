#include "campaign/obstacles/LevelMovingPlatformDispenserScript.h"

#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "platform/core/World.h"
#include "platform/tween/Tween.h"
#include "player/PlayerInteraction.h"

namespace {

// Removes the platform once its trip is over. Whoever rides it is set down first, keeping its
// place in the world, so that it falls and the fall rule decides the round.
engine::Routine RemoveOnArrival(engine::Ref<engine::GameObject> platform, float after) {
    co_await engine::wait(after);
    engine::GameObject* p = platform.get();
    if (!p || !p->world()) co_return;
    for (PlayerInteraction* rider : p->getComponentsInChildren<PlayerInteraction>(true))
        rider->gameObject().setParent(nullptr, true);
    p->world()->destroy(*p);
}

}  // namespace

const engine::MethodTable<LevelMovingPlatformDispenserScript>& LevelMovingPlatformDispenserScript::methods() {
    static const engine::MethodTable<LevelMovingPlatformDispenserScript> t{
        {"CreatePlatform", &LevelMovingPlatformDispenserScript::CreatePlatform},
    };
    return t;
}

void LevelMovingPlatformDispenserScript::start() { CreatePlatform(); }

void LevelMovingPlatformDispenserScript::CreatePlatform() {
    engine::GameObject* source = movingPlatform.get();
    engine::World* world = gameObject().world();
    if (source && world) {
        engine::GameObject& platform = world->instantiate(*source, transform().position(), engine::Quat{});
        engine::Tween::move(platform, endPosOfPlatform, speedTimeTillArrival);
        startRoutine(RemoveOnArrival(engine::Ref<engine::GameObject>(&platform), speedTimeTillArrival));
    } else if (!source) {
        engine::Log::once("dispenser without platform", "LevelMovingPlatformDispenserScript: no platform to send out");
    }
    // Without a gap between platforms the chain would never let the frame end.
    if (frequencyOfInstantiation > 0) invoke("CreatePlatform", frequencyOfInstantiation);
}

std::string LevelMovingPlatformDispenserScript::Problem(const LevelMovingPlatformDispenserScript& d) {
    if (!d.movingPlatform.get()) return "movingPlatform names no template";
    if (d.frequencyOfInstantiation <= 0) return "frequencyOfInstantiation must be above 0";
    if (d.speedTimeTillArrival < 0) return "speedTimeTillArrival must not be below 0";
    return {};
}
