/*
 * Advances the path walk by each frame's duration, ignoring arrivals.
 */
#include "campaign/obstacles/LevelMovingGroundStayParentScript.h"

#include "platform/core/Time.h"

void LevelMovingGroundStayParentScript::update() { FollowPath(engine::Time::deltaTime(), WaitingOnPosition); }
