/*
 * Keeps a swing going through two methods that schedule each other by name, with Swing doing the
 * work for both and startRotation carrying the yaw between them.
 */
#include "campaign/obstacles/LevelCoordinatedRotateZScript.h"

#include "campaign/obstacles/ObstacleMotion.h"
#include "platform/tween/Tween.h"

const engine::MethodTable<LevelCoordinatedRotateZScript>& LevelCoordinatedRotateZScript::methods() {
    static const engine::MethodTable<LevelCoordinatedRotateZScript> t{
        {"RotatePlus", &LevelCoordinatedRotateZScript::RotatePlus},
        {"RotateMinus", &LevelCoordinatedRotateZScript::RotateMinus},
    };
    return t;
}

void LevelCoordinatedRotateZScript::start() {
    if (rotatePlus)
        RotatePlus();
    else
        RotateMinus();
}

void LevelCoordinatedRotateZScript::RotatePlus() { Swing(rotatingAmount, "RotateMinus"); }

void LevelCoordinatedRotateZScript::RotateMinus() { Swing(-rotatingAmount, "RotatePlus"); }

void LevelCoordinatedRotateZScript::Swing(int by, const char* next) {
    engine::Tween::rotate(gameObject(), obstacles::Yaw(static_cast<float>(startRotation + by)), rotationTime);
    // Moved on only after the target is computed. From 0 with an amount of 90, the plus swing aims
    // at 90 and stores 90, so the minus swing aims at 0.
    startRotation += by;
    invoke(next, rotationTime + 0.1f + pauseTime);
}
