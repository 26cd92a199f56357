/*
 * Moves the object towards one of two points and swaps the target when MoveTowards reports
 * arrival. At speed 3 and a fixed step of 0.02 s it advances 0.06 units.
 */
#include "campaign/obstacles/LevelBadObjectMovingScript.h"

#include "campaign/obstacles/ObstacleMotion.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void LevelBadObjectMovingScript::start() {
    startPosition = transform().position();
    isOnStartPosition = true;
}

void LevelBadObjectMovingScript::fixedUpdate() {
    const float step = speed * engine::Time::fixedDeltaTime();
    if (obstacles::MoveTowards(transform(), isOnStartPosition ? endPosition : startPosition, step))
        isOnStartPosition = !isOnStartPosition;
}
