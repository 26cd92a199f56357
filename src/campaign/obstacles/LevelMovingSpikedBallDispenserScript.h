#pragma once
// A dispenser that travels its closed path by the waypoint mover (WaypointMover.h), stepping
// every physics step and always resting `WaitingTimeAtPosition` at each position it reaches.
// Every arrival launches a ball, which leaves the dispenser at once (a top-level object where
// it was created) so that the dispenser's travel does not carry it. It is expected to stand on
// its first position: the walk starts towards index 1, where the first ball leaves.
#include <string>

#include "campaign/obstacles/WaypointMover.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class LevelMovingSpikedBallDispenserScript
    : public engine::Behaviour<LevelMovingSpikedBallDispenserScript, WaypointMover> {
public:
    engine::Ref<engine::GameObject> spikedBallPrefab;
    float ballSpeed = 0;
    float timeTillDestroyBall = 0;
    int direction = 0;

    void start() override { BeginPath(); }
    void fixedUpdate() override;
    void Step(float dt);

    static std::string Problem(const LevelMovingSpikedBallDispenserScript& d);
};
