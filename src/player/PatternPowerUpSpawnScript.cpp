/*
 * Chooses one kind of pick-up at start and gives it a second, separate chance to appear. Each
 * spawn method tests the chance stored under its own name and, on success, places its template at
 * this spawn point and records the result in the one shared holder. A later successful spawn
 * therefore replaces the reference to an earlier one, and `BreakConnectionToParent` acts on the
 * latest only.
 */
#include "player/PatternPowerUpSpawnScript.h"

#include "platform/core/Random.h"
#include "player/PowerUpPlacement.h"

using namespace power_ups;

const engine::MethodTable<PatternPowerUpSpawnScript>& PatternPowerUpSpawnScript::methods() {
    static const engine::MethodTable<PatternPowerUpSpawnScript> t{
        {"NegativBombFunction", &PatternPowerUpSpawnScript::NegativBombFunction},
        {"ColorBombFunction", &PatternPowerUpSpawnScript::ColorBombFunction},
        {"scorePointerFunction", &PatternPowerUpSpawnScript::scorePointerFunction},
        {"ClockFunction", &PatternPowerUpSpawnScript::ClockFunction},
        {"PaintbrushFunction", &PatternPowerUpSpawnScript::PaintbrushFunction},
        {"MagnetFunction", &PatternPowerUpSpawnScript::MagnetFunction},
        {"PatternMultiplierFunction", &PatternPowerUpSpawnScript::PatternMultiplierFunction},
        {"BreakConnectionToParent", &PatternPowerUpSpawnScript::BreakConnectionToParent},
    };
    return t;
}

void PatternPowerUpSpawnScript::start() {
    // The upper bound is exclusive, so the draw is 1 to 7 and 7 falls to the default. The kinds
    // are equally likely here; a kind that then fails its own chance leaves the point empty, as no
    // other is tried.
    switch (engine::Random::range(1, 8)) {
        case 1: NegativBombFunction(); break;
        case 2: ColorBombFunction(); break;
        case 3: scorePointerFunction(); break;
        case 4: ClockFunction(); break;
        case 5: PaintbrushFunction(); break;
        case 6: MagnetFunction(); break;
        default: PatternMultiplierFunction(); break;
    }
}

void PatternPowerUpSpawnScript::NegativBombFunction() {
    if (Percent("NegativBombSpawn")) localObjectHolder = Place(gameObject(), negativBomb, kHeight, "negative bomb");
}

void PatternPowerUpSpawnScript::ColorBombFunction() {
    if (Percent("ColorBombSpawn")) localObjectHolder = Place(gameObject(), colorBomb, kHeight, "colour bomb");
}

void PatternPowerUpSpawnScript::scorePointerFunction() {
    if (Percent("ScorePointerSpawn")) localObjectHolder = Place(gameObject(), scorePointer, kHeight, "score pointer");
}

void PatternPowerUpSpawnScript::ClockFunction() {
    if (Percent("ClockTimeSpawn")) localObjectHolder = Place(gameObject(), clock, kHeight, "clock");
}

void PatternPowerUpSpawnScript::PaintbrushFunction() {
    // This kind and the two below use the one-in-nine test instead of the percent test, and the
    // paintbrush alone has its own placing height.
    if (OneInNine("PaintbrushSpawn"))
        localObjectHolder = Place(gameObject(), paintbrush, kPaintbrushHeight, "paintbrush");
}

void PatternPowerUpSpawnScript::MagnetFunction() {
    if (OneInNine("MagnetSpawn")) localObjectHolder = Place(gameObject(), magnet, kHeight, "magnet");
}

void PatternPowerUpSpawnScript::PatternMultiplierFunction() {
    if (OneInNine("PatternMultiplierSpawn"))
        localObjectHolder = Place(gameObject(), patternMultiplier, kHeight, "pattern multiplier");
}

void PatternPowerUpSpawnScript::BreakConnectionToParent() {
    engine::GameObject* placed = localObjectHolder.get();
    // Does nothing when no pick-up was placed, when it is gone, or when it already has no parent,
    // so repeated calls are harmless.
    if (placed && placed->parent()) placed->setParent(nullptr, true);
}
