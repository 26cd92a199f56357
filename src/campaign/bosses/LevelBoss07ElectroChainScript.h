#pragma once
// One electric chain of boss 07: it rises at the board's far end, sweeps towards the near end at
// one unit a second and sinks away. A chain made while 20 cubes or fewer are left shows its first
// child (the template hides it).
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

class LevelBoss07ElectroChainScript : public engine::Behaviour<LevelBoss07ElectroChainScript> {
public:
    static const engine::MethodTable<LevelBoss07ElectroChainScript>& methods();

    static constexpr float kSpeed = 1;
    static constexpr int kShownFrom = 20;

    // The end point of the sweep.
    engine::Vec3 target;
    // The sweep is running.
    bool moveTowardsStart = false;

    void start() override;
    void update() override;
    // One frame of the sweep, `dt` seconds long.
    void SweepStep(float dt);

    void Movement();
    void SetToActive();
    void MoveDown();
};
