/*
 * Keeps the board striking by two methods that schedule each other by name, so `start` needs to
 * set off only the first strike.
 */
#include "campaign/obstacles/LevelSmashNeedlesScript.h"

#include "platform/tween/Tween.h"

const engine::MethodTable<LevelSmashNeedlesScript>& LevelSmashNeedlesScript::methods() {
    static const engine::MethodTable<LevelSmashNeedlesScript> t{
        {"SmashNow", &LevelSmashNeedlesScript::SmashNow},
        {"GoBack", &LevelSmashNeedlesScript::GoBack},
    };
    return t;
}

void LevelSmashNeedlesScript::start() { invoke("SmashNow", timeBeforeFirstStart); }

void LevelSmashNeedlesScript::SmashNow() {
    engine::Tween::rotate(gameObject(), {90, yRotation, 0}, kTipTime);
    invoke("GoBack", kTipTime);
}

void LevelSmashNeedlesScript::GoBack() {
    engine::Tween::rotate(gameObject(), {0, yRotation, 0}, kTipTime);
    // The delay runs from the start of the tip back, hence the added `kTipTime`: a pause of 1 s
    // gives 1.3 s.
    invoke("SmashNow", pauseBetweenSmash + kTipTime);
}
