/*
 * Each call to FollowPath either waits or moves towards one position, with `counter` as the index
 * of the target and `waitNow` marking a rest that carries over between calls.
 */
#include "campaign/obstacles/WaypointMover.h"

#include "campaign/obstacles/ObstacleMotion.h"
#include "platform/core/GameObject.h"

void WaypointMover::BeginPath() {
    waitNow = false;
    counter = 1;
}

bool WaypointMover::FollowPath(float dt, bool rests) {
    if (positions.size() < 2) return false;
    // With a waiting time of 1 s and steps of 0.4 s, the count reaches 0.4, 0.8 and 1.2; the third
    // step ends the rest and the fourth moves again.
    if (rests && waitNow) {
        waitingTimeCounter += dt;
        if (waitingTimeCounter > WaitingTimeAtPosition) {
            waitingTimeCounter = 0;
            waitNow = false;
        }
        return false;
    }
    const int last = static_cast<int>(positions.size()) - 1;
    if (counter < 0 || counter > last) counter = 0;
    if (!obstacles::MoveTowards(transform(), positions[static_cast<size_t>(counter)], speed * dt)) return false;
    // Four positions give the targets 1, 2, 3, 0 and 1 again. Distance left over on arrival is not
    // carried into the next stretch.
    counter = counter >= last ? 0 : counter + 1;
    if (rests) waitNow = true;
    return true;
}

std::string WaypointMover::PathProblem() const {
    if (positions.size() < 2) return "a path needs at least 2 positions";
    if (counter < 0 || counter >= static_cast<int>(positions.size()))
        return "counter " + std::to_string(counter) + " is not an index of its " + std::to_string(positions.size()) +
               " positions";
    return {};
}
