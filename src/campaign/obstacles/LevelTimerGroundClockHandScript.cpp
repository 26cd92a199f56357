/*
 * A sweep is a chain of delayed calls: RotateNow starts the first quarter, and each step up to
 * Rotate3 books the next one by name. The snap back is booked once, at the start, and not by the
 * last quarter. Names passed to invoke have to match the rows of the method table, so a renamed
 * step needs both changed.
 */
#include "campaign/obstacles/LevelTimerGroundClockHandScript.h"

#include "campaign/obstacles/TrapParts.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

const engine::MethodTable<LevelTimerGroundClockHandScript>& LevelTimerGroundClockHandScript::methods() {
    static const engine::MethodTable<LevelTimerGroundClockHandScript> t{
        {"Rotate2", &LevelTimerGroundClockHandScript::Rotate2},
        {"Rotate3", &LevelTimerGroundClockHandScript::Rotate3},
        {"Rotate4", &LevelTimerGroundClockHandScript::Rotate4},
        {"RotateBackToStart", &LevelTimerGroundClockHandScript::RotateBackToStart},
    };
    return t;
}

void LevelTimerGroundClockHandScript::Quarter(float yaw) {
    engine::Tween::rotate(gameObject(), {0, yaw, 0}, timeTillGroundMovesBack / 4);
}

void LevelTimerGroundClockHandScript::RotateNow() {
    transform().setEulerAngles({0, 0, 0});
    // Calls and tween left from a sweep still under way must go first, or an old Rotate3 or
    // RotateBackToStart would turn the hand in the middle of the new sweep.
    cancelInvoke();
    engine::Tween::kill(gameObject());
    Quarter(-90);
    invoke("Rotate2", timeTillGroundMovesBack / 4);
    // With a time of 4 s the quarters start at 0, 1, 2 and 3 s and the snap comes at 4.1 s, once
    // the last quarter has ended.
    invoke("RotateBackToStart", timeTillGroundMovesBack + kSnapBackAfterSweep);
}

void LevelTimerGroundClockHandScript::Rotate2() {
    Quarter(-180);
    invoke("Rotate3", timeTillGroundMovesBack / 4);
}

void LevelTimerGroundClockHandScript::Rotate3() {
    Quarter(-270);
    invoke("Rotate4", timeTillGroundMovesBack / 4);
}

// The last quarter stops one degree short, so the shortest way still runs downwards.
void LevelTimerGroundClockHandScript::Rotate4() { Quarter(-359); }

void LevelTimerGroundClockHandScript::RotateBackToStart() {
    transform().setEulerAngles({0, 0, 0});
    obstacles::SetBoxCollider(gameObject(), true);
}
