/*
 * Turns a wheel by quarters, with Quarter scheduling its caller again by name until counter passes
 * the limit.
 */
#include "campaign/obstacles/LevelFakeWheelScript.h"

#include "campaign/obstacles/ObstacleMotion.h"
#include "platform/tween/Tween.h"

const engine::MethodTable<LevelFakeWheelScript>& LevelFakeWheelScript::methods() {
    static const engine::MethodTable<LevelFakeWheelScript> t{
        {"RotatePlus", &LevelFakeWheelScript::RotatePlus},
        {"RotateMinus", &LevelFakeWheelScript::RotateMinus},
    };
    return t;
}

void LevelFakeWheelScript::RotatePlus() { Quarter(90, kPlusLimit, "RotatePlus"); }

void LevelFakeWheelScript::RotateMinus() { Quarter(-90, kMinusLimit, "RotateMinus"); }

void LevelFakeWheelScript::Quarter(int by, int limit, const char* again) {
    engine::Tween::rotate(gameObject(), obstacles::Yaw(static_cast<float>(startRotation + by)), rotationTime);
    counter += 1;
    // A plus spin from 0 aims at 90, 180, 270 and 360; at the fourth, counter is 4, above 3, so
    // startRotation stays at 270.
    if (counter > limit) {
        counter = 0;
        return;
    }
    startRotation += by;
    invoke(again, rotationTime + 0.01f);
}
