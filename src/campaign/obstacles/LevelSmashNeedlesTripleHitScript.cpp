/*
 * Strikes through `SmashNow` and `GoBack`, which schedule each other by name, while `counter`
 * decides how long the board waits between them.
 */
#include "campaign/obstacles/LevelSmashNeedlesTripleHitScript.h"

#include "platform/tween/Tween.h"

const engine::MethodTable<LevelSmashNeedlesTripleHitScript>& LevelSmashNeedlesTripleHitScript::methods() {
    static const engine::MethodTable<LevelSmashNeedlesTripleHitScript> t{
        {"SmashNow", &LevelSmashNeedlesTripleHitScript::SmashNow},
        {"GoBack", &LevelSmashNeedlesTripleHitScript::GoBack},
    };
    return t;
}

void LevelSmashNeedlesTripleHitScript::start() {
    counter = 0;
    invoke("SmashNow", timeBeforeFirstStart);
}

void LevelSmashNeedlesTripleHitScript::SmashNow() {
    engine::Tween::rotate(gameObject(), {90, yRotation, 0}, kTipTime);
    invoke("GoBack", kTipTime);
}

void LevelSmashNeedlesTripleHitScript::GoBack() {
    engine::Tween::rotate(gameObject(), {0, yRotation, 0}, kTipTime);
    // A hit is counted as the board starts back: at 1 and 2 the next follows after `kTipTime`, at
    // 3 the pause is added and the count restarts.
    ++counter;
    if (counter < kHitsPerBurst) {
        invoke("SmashNow", kTipTime);
    } else {
        invoke("SmashNow", pauseBetweenSmash + kTipTime);
        counter = 0;
    }
}
