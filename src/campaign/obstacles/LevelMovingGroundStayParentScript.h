#pragma once
// A ground that carries the character along its closed path, by the waypoint mover
// (WaypointMover.h), stepping every frame while it is switched on and resting at each position
// only with `WaitingOnPosition`. A "StayParent" landing switches it on, a "StayParentReset"
// trigger switches it off where it stands; its template may leave it off, so that it waits for
// the character.
#include "campaign/obstacles/WaypointMover.h"
#include "platform/core/Behaviour.h"

class LevelMovingGroundStayParentScript : public engine::Behaviour<LevelMovingGroundStayParentScript, WaypointMover> {
public:
    void start() override { BeginPath(); }
    void update() override;
};
