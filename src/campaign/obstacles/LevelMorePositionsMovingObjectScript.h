#pragma once
// An object (a hazard, a piece of decor) that travels its closed path for ever, by the waypoint
// mover (WaypointMover.h), stepping every frame and resting at each position only with
// `WaitingOnPosition`. It has no contact of its own.
#include "campaign/obstacles/WaypointMover.h"
#include "platform/core/Behaviour.h"

class LevelMorePositionsMovingObjectScript
    : public engine::Behaviour<LevelMorePositionsMovingObjectScript, WaypointMover> {
public:
    void start() override { BeginPath(); }
    void update() override;
};
