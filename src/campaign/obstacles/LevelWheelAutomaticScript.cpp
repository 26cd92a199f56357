/*
 * The first turn is booked in start, and each turn then books itself again by name. The direction
 * is therefore read only once, while the amounts and times are read afresh at each turn.
 */
#include "campaign/obstacles/LevelWheelAutomaticScript.h"

#include "campaign/obstacles/ObstacleMotion.h"
#include "platform/tween/Tween.h"

const engine::MethodTable<LevelWheelAutomaticScript>& LevelWheelAutomaticScript::methods() {
    static const engine::MethodTable<LevelWheelAutomaticScript> t{
        {"RotatePlus", &LevelWheelAutomaticScript::RotatePlus},
        {"RotateMinus", &LevelWheelAutomaticScript::RotateMinus},
    };
    return t;
}

void LevelWheelAutomaticScript::start() {
    startRotation = 0;
    invoke(rotateClockwise ? "RotatePlus" : "RotateMinus", pauseBeforeStart);
}

void LevelWheelAutomaticScript::RotatePlus() {
    engine::Tween::rotate(gameObject(), obstacles::Yaw(startRotation + rotationAmount), rotationTime);
    startRotation += rotationAmount;
    // The reset comes after the tween has its target: steps of 90 aim at 90, 180, 270 and 360, and
    // then at 90 again.
    if (startRotation >= 360) startRotation = 0;
    invoke("RotatePlus", rotationTime + pauseBetweenRotation);
}

void LevelWheelAutomaticScript::RotateMinus() {
    engine::Tween::rotate(gameObject(), obstacles::Yaw(startRotation - rotationAmount), rotationTime);
    startRotation -= rotationAmount;
    // The mirror case counts down, so steps of 90 aim at -90, -180, -270 and -360 before the count
    // returns to 0.
    if (startRotation <= -360) startRotation = 0;
    invoke("RotateMinus", rotationTime + pauseBetweenRotation);
}
