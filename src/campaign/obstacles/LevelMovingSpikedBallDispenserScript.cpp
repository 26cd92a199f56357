/*
 * Uses the result of `FollowPath` as the trigger for a ball, so the walk alone sets the rhythm of
 * the shots.
 */
#include "campaign/obstacles/LevelMovingSpikedBallDispenserScript.h"

#include "campaign/obstacles/SpikedBallLaunch.h"
#include "platform/core/Time.h"

void LevelMovingSpikedBallDispenserScript::fixedUpdate() { Step(engine::Time::fixedDeltaTime()); }

void LevelMovingSpikedBallDispenserScript::Step(float dt) {
    // The fixed `true` makes the dispenser rest whatever `WaitingOnPosition` says.
    if (FollowPath(dt, true))
        obstacles::LaunchBall(*this, spikedBallPrefab, ballSpeed, direction, timeTillDestroyBall, true);
}

std::string LevelMovingSpikedBallDispenserScript::Problem(const LevelMovingSpikedBallDispenserScript& d) {
    std::string p = d.PathProblem();
    return p.empty() ? obstacles::BallProblem(d.spikedBallPrefab, "spikedBallPrefab") : p;
}
