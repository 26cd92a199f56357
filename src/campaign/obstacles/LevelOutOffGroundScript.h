#pragma once
// A ground that rises out of the floor when the character passes through its "OutOffGround"
// trigger (which the contact switches off): it moves to the world height `endYPos` over
// `timeToMoveOutOffGround`, then travels its closed path by the waypoint mover (WaypointMover.h)
// every physics step, resting only with `WaitingOnPosition`. Its first target is entry `counter`
// as the level file gives it (there is no start step). It is removed `timeTillDestroy` after the
// trigger, whatever it is doing then.
#include <string>

#include "campaign/obstacles/WaypointMover.h"
#include "platform/core/Behaviour.h"

class LevelOutOffGroundScript : public engine::Behaviour<LevelOutOffGroundScript, WaypointMover> {
public:
    static const engine::MethodTable<LevelOutOffGroundScript>& methods();

    float endYPos = 0;
    float timeToMoveOutOffGround = 0;
    float timeTillDestroy = 0;
    bool moveNow = false;

    void MoveToEndYPos();
    void SetMoveToTrue();
    void fixedUpdate() override;
};
