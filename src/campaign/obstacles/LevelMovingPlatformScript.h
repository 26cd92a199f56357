#pragma once
// A ground that travels its closed path for ever, by the waypoint mover (WaypointMover.h),
// stepping every frame and resting at each position only with `WaitingOnPosition`. A "Lift"
// landing carries the character and centres it on the platform.
#include "campaign/obstacles/WaypointMover.h"
#include "platform/core/Behaviour.h"

class LevelMovingPlatformScript : public engine::Behaviour<LevelMovingPlatformScript, WaypointMover> {
public:
    void start() override { BeginPath(); }
    void update() override;
};
