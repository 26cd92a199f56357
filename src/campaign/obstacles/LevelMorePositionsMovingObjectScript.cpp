/*
 * Advances the path walk by each frame's duration, ignoring arrivals.
 */
#include "campaign/obstacles/LevelMorePositionsMovingObjectScript.h"

#include "platform/core/Time.h"

void LevelMorePositionsMovingObjectScript::update() { FollowPath(engine::Time::deltaTime(), WaitingOnPosition); }
