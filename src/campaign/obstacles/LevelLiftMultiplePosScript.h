#pragma once
// A lift through several stops: each landing sets it travelling, stop by stop at `speed`, from
// the end where it stands to the other end (`positions` first to last, or back), where it stops.
// With `WaitingOnPosition` it rests `WaitingTimeAtPosition` at every stop it reaches, the end
// stops included; a rest due at an end runs at the start of the next trip.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

class LevelLiftMultiplePosScript : public engine::Behaviour<LevelLiftMultiplePosScript> {
public:
    std::vector<engine::Vec3> positions;
    // The stop being approached.
    int counter = 0;
    float speed = 0;
    bool WaitingOnPosition = false;
    float WaitingTimeAtPosition = 0;
    float waitingTimeCounter = 0;
    bool waitNow = false;
    // true: travelling (or next travelling) outwards, to the last stop; false: back to the first.
    bool isLiftAtStartPos = true;
    bool isLiftActive = false;

    void start() override;
    void update() override;
    // One frame of `dt` seconds.
    void Step(float dt);

    // Why the stops as a level file gives them cannot be walked (empty when they can).
    std::string PathProblem() const;
};
