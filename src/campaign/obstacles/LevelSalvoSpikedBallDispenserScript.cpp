/*
 * Alternates between waiting and shooting, with one `timer` serving both the wait and the gaps
 * between balls.
 */
#include "campaign/obstacles/LevelSalvoSpikedBallDispenserScript.h"

#include "campaign/obstacles/SpikedBallLaunch.h"
#include "platform/core/Time.h"

void LevelSalvoSpikedBallDispenserScript::start() {
    localSalvoShotCounter = 0;
    timer = 0;
    salvoShootingIsActive = false;
}

void LevelSalvoSpikedBallDispenserScript::fixedUpdate() { Step(engine::Time::fixedDeltaTime()); }

void LevelSalvoSpikedBallDispenserScript::Step(float dt) {
    timer += dt;
    if (!salvoShootingIsActive) {
        // The timer is not reset here, so if the pause is no longer than the wait, the first ball
        // leaves on the very next step.
        if (timer > TimeBetweenDispense) salvoShootingIsActive = true;
        return;
    }
    const float launched = static_cast<float>(localSalvoShotCounter);
    // With 2.5 balls asked for, counts 0, 1 and 2 pass and 3 ends the salvo.
    if (amountOfDispensedBalls > launched && timer > pauseBetweenEachSalvoShot) {
        ++localSalvoShotCounter;
        timer = 0;
        obstacles::LaunchBall(*this, smallSpikedCube, ballSpeed, direction, timeTillDestroyBall);
    } else if (amountOfDispensedBalls <= launched) {
        localSalvoShotCounter = 0;
        timer = 0;
        salvoShootingIsActive = false;
    }
}

std::string LevelSalvoSpikedBallDispenserScript::Problem(const LevelSalvoSpikedBallDispenserScript& d) {
    return obstacles::BallProblem(d.smallSpikedCube, "smallSpikedCube");
}
