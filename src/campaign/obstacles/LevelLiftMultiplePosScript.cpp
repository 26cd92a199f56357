/*
 * Walks the lift along `positions` while `isLiftActive` is set, one `Step` a frame. `counter`
 * names the target, `isLiftAtStartPos` the direction, and reaching either end flips the direction
 * and switches the lift off.
 */
#include "campaign/obstacles/LevelLiftMultiplePosScript.h"

#include "campaign/obstacles/ObstacleMotion.h"
#include "platform/core/Time.h"

void LevelLiftMultiplePosScript::start() {
    counter = 1;
    isLiftActive = false;
    waitNow = false;
    isLiftAtStartPos = true;
}

void LevelLiftMultiplePosScript::update() {
    if (isLiftActive) Step(engine::Time::deltaTime());
}

void LevelLiftMultiplePosScript::Step(float dt) {
    if (positions.size() < 2) return;
    // The frame that ends a rest does not move the lift either; travel resumes with the next one.
    if (WaitingOnPosition && waitNow) {
        waitingTimeCounter += dt;
        if (waitingTimeCounter > WaitingTimeAtPosition) {
            waitingTimeCounter = 0;
            waitNow = false;
        }
        return;
    }
    const int last = static_cast<int>(positions.size()) - 1;
    if (counter < 0 || counter > last) counter = isLiftAtStartPos ? 1 : last - 1;
    if (!obstacles::MoveTowards(transform(), positions[static_cast<size_t>(counter)], speed * dt)) return;
    // With three positions the way out targets 1, then 2; `counter` becomes 3, is set back to 2
    // and the trip ends. The way back targets 2, 1 and 0, and at -1 `counter` returns to 1 for the
    // next trip out.
    if (isLiftAtStartPos) {
        counter += 1;
        if (counter > last) {
            isLiftAtStartPos = false;
            isLiftActive = false;
            counter = last;
        }
    } else {
        counter -= 1;
        if (counter < 0) {
            counter = 1;
            isLiftAtStartPos = true;
            isLiftActive = false;
        }
    }
    if (WaitingOnPosition) waitNow = true;
}

std::string LevelLiftMultiplePosScript::PathProblem() const {
    if (positions.size() < 2) return "a lift needs at least 2 positions";
    if (counter < 0 || counter >= static_cast<int>(positions.size()))
        return "counter " + std::to_string(counter) + " is not an index of its " + std::to_string(positions.size()) +
               " positions";
    return {};
}
