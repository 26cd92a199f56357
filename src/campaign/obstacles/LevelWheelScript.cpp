/*
 * Each turn aims at a yaw taken from the stored count and not from the wheel's present pose, so
 * two quick plus turns of 90 from 0 aim at 90 and then 180.
 */
#include "campaign/obstacles/LevelWheelScript.h"

#include "campaign/obstacles/ObstacleMotion.h"
#include "platform/tween/Tween.h"

void LevelWheelScript::RotatePlus() {
    engine::Tween::rotate(gameObject(), obstacles::Yaw(static_cast<float>(startRotation + rotatingAmount)),
                          rotationTime);
    startRotation += rotatingAmount;
}

void LevelWheelScript::RotateMinus() {
    engine::Tween::rotate(gameObject(), obstacles::Yaw(static_cast<float>(startRotation - rotatingAmount)),
                          rotationTime);
    startRotation -= rotatingAmount;
}
