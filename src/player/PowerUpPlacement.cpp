/*
 * Draws a power-up's chance against a stored setting and puts a copy of a template above a spawn
 * point. The chance rules and Place are independent: the caller tests first, then places.
 */
#include "player/PowerUpPlacement.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/storage/Settings.h"

namespace power_ups {

// A stored 4 wins one draw in nine, as does any value from 1 to 9; 0 or 10 never wins.
bool OneInNine(std::string_view key) { return engine::Random::range(1, 10) == engine::Settings::GetInt(key); }

// A stored 25 wins 25 draws in 99; 0 never wins, and 99 or more always does.
bool Percent(std::string_view key) { return engine::Random::range(1, 100) <= engine::Settings::GetInt(key); }

engine::Ref<engine::GameObject> Place(engine::GameObject& spawnPoint, const engine::Ref<engine::GameObject>& pickUp,
                                      float height, std::string_view what) {
    const engine::GameObject* source = pickUp.get();
    engine::World* world = spawnPoint.world();
    if (!source || !world) {
        engine::Log::once("spawn point without " + std::string(what),
                          "power-up spawn point: no " + std::string(what) + " template is set; nothing is placed");
        return {};
    }
    const engine::Vec3 at = spawnPoint.transform().position() + engine::Vec3{0, height, 0};
    engine::GameObject& placed = world->instantiate(*source, at, source->transform().rotation(), &spawnPoint);
    return engine::Ref<engine::GameObject>(&placed);
}

}  // namespace power_ups
