/*
 * Rolls once at start for a coin and keeps what was placed; calling the coin method by name skips
 * the roll.
 */
#include "player/LevelPowerUpSpawnScript.h"

#include "platform/core/Random.h"
#include "player/PowerUpPlacement.h"

const engine::MethodTable<LevelPowerUpSpawnScript>& LevelPowerUpSpawnScript::methods() {
    static const engine::MethodTable<LevelPowerUpSpawnScript> t{
        {"CoinFunction", &LevelPowerUpSpawnScript::CoinFunction},
    };
    return t;
}

void LevelPowerUpSpawnScript::start() {
    // The upper bound is exclusive: the draw is 1 to 14, and 1 or 2 places a coin.
    if (engine::Random::range(1, 15) <= 2) CoinFunction();
}

void LevelPowerUpSpawnScript::CoinFunction() {
    localObjectHolder = power_ups::Place(gameObject(), coin, power_ups::kHeight, "coin");
}
