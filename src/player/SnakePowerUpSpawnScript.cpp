/*
 * On start one draw selects a function, which makes its own chance test if it has one and then
 * stores what Place returns in localObjectHolder. The functions are also listed by name in
 * methods(), and a call that way skips the first draw.
 */
#include "player/SnakePowerUpSpawnScript.h"

#include "platform/core/Random.h"
#include "player/PowerUpPlacement.h"

using namespace power_ups;

const engine::MethodTable<SnakePowerUpSpawnScript>& SnakePowerUpSpawnScript::methods() {
    static const engine::MethodTable<SnakePowerUpSpawnScript> t{
        {"PaintbrushFunction", &SnakePowerUpSpawnScript::PaintbrushFunction},
        {"ColorBombFunction", &SnakePowerUpSpawnScript::ColorBombFunction},
        {"ScorePointerFunction", &SnakePowerUpSpawnScript::ScorePointerFunction},
        {"SnakeMultiplierFunction", &SnakePowerUpSpawnScript::SnakeMultiplierFunction},
        {"CoinSpawnFunction", &SnakePowerUpSpawnScript::CoinSpawnFunction},
    };
    return t;
}

void SnakePowerUpSpawnScript::start() {
    // Draws 1 to 7; 5, 6 and 7 fall to the default. A coin therefore comes up in 3/7 x 1/5 = 3/35
    // of starts, about 8.6 percent.
    switch (engine::Random::range(1, 8)) {
        case 1: PaintbrushFunction(); break;
        case 2: ColorBombFunction(); break;
        case 3: ScorePointerFunction(); break;
        case 4: SnakeMultiplierFunction(); break;
        default:
            if (engine::Random::range(1, 6) == 1) CoinSpawnFunction();
            break;
    }
}

// A failed chance test leaves localObjectHolder as it was, while a second successful call would
// place another pick-up and replace the reference to the first.
void SnakePowerUpSpawnScript::PaintbrushFunction() {
    if (OneInNine("PaintbrushSpawn"))
        localObjectHolder = Place(gameObject(), paintbrush, kPaintbrushHeight, "paintbrush");
}

void SnakePowerUpSpawnScript::ColorBombFunction() {
    if (Percent("ColorBombSpawn")) localObjectHolder = Place(gameObject(), colorBomb, kHeight, "colour bomb");
}

void SnakePowerUpSpawnScript::ScorePointerFunction() {
    if (Percent("ScorePointerSpawn")) localObjectHolder = Place(gameObject(), scorePointer, kHeight, "score pointer");
}

void SnakePowerUpSpawnScript::SnakeMultiplierFunction() {
    if (OneInNine("SnakeMultiplierSpawn"))
        localObjectHolder = Place(gameObject(), snakeMultiplier, kHeight, "snake multiplier");
}

void SnakePowerUpSpawnScript::CoinSpawnFunction() { localObjectHolder = Place(gameObject(), coin, kHeight, "coin"); }
