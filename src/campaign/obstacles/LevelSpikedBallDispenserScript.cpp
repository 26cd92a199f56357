/*
 * Launches a ball whenever the accumulated step time exceeds the interval.
 */
#include "campaign/obstacles/LevelSpikedBallDispenserScript.h"

#include "campaign/obstacles/SpikedBallLaunch.h"
#include "platform/core/Time.h"

void LevelSpikedBallDispenserScript::fixedUpdate() { Step(engine::Time::fixedDeltaTime()); }

void LevelSpikedBallDispenserScript::Step(float dt) {
    timer += dt;
    if (timer <= TimeBetweenDispense) return;
    // The excess is dropped, so gaps are whole steps: an interval of 0.05 s with steps of 0.02 s
    // gives a ball every 0.06 s.
    timer = 0;
    obstacles::LaunchBall(*this, spikedBallPrefab, ballSpeed, direction, timeTillDestroyBall);
}

std::string LevelSpikedBallDispenserScript::Problem(const LevelSpikedBallDispenserScript& d) {
    return obstacles::BallProblem(d.spikedBallPrefab, "spikedBallPrefab");
}
