#pragma once
// The motion rule of the obstacles that travel along a closed path of world positions, written
// once for all of them. The fields come in the order the movers share; each mover decides when
// it steps (every frame, every physics step, only while switched on) and whether it rests at
// the positions it reaches.
//
//   start:    BeginPath()                      counter := 1, no wait pending
//   a step:   FollowPath(dt, rests)            towards positions[counter] at speed; on arrival
//                                              the next index (past the last: 0) and, with
//                                              `rests`, a rest of WaitingTimeAtPosition
//
// A rest ends in the first step in which the time waited exceeds WaitingTimeAtPosition (a rest
// of 0 lasts one step); nothing moves in a resting step. A path of fewer than two positions does
// not move (the level files refuse one), and a `counter` outside the path starts it again at 0.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class WaypointMover : public engine::Component {
public:
    std::vector<engine::Vec3> positions;
    int counter = 0;
    float speed = 0;
    bool WaitingOnPosition = false;
    float WaitingTimeAtPosition = 0;
    float waitingTimeCounter = 0;
    bool waitNow = false;

    void BeginPath();
    // One step of `dt` seconds; true when a position was reached in it.
    bool FollowPath(float dt, bool rests);

    // Why the path fields as a level file gives them cannot be walked (empty when they can).
    std::string PathProblem() const;
};
