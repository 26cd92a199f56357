/*
 * Advances the path walk by each frame's duration, ignoring arrivals.
 */
#include "campaign/obstacles/LevelMovingPlatformScript.h"

#include "platform/core/Time.h"

void LevelMovingPlatformScript::update() { FollowPath(engine::Time::deltaTime(), WaitingOnPosition); }
