/*
 * Moves the lift between two ends while `isLiftActive` is set. The direction flips only on
 * arrival, so `isOnStartPosition` keeps naming the end it left throughout a trip.
 */
#include "campaign/obstacles/LevelLiftScript.h"

#include "campaign/obstacles/ObstacleMotion.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void LevelLiftScript::start() {
    startPosition = transform().position();
    isOnStartPosition = true;
}

void LevelLiftScript::update() {
    if (!isLiftActive) return;
    const float step = speed * engine::Time::deltaTime();
    if (!obstacles::MoveTowards(transform(), isOnStartPosition ? endPosition : startPosition, step)) return;
    isLiftActive = false;
    isOnStartPosition = !isOnStartPosition;
}
