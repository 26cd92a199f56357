#pragma once
// The plain spiked-ball dispenser: every physics step counts `timer` up, and once it exceeds
// `TimeBetweenDispense` it starts again from 0 and launches a ball (SpikedBallLaunch.h).
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class LevelSpikedBallDispenserScript : public engine::Behaviour<LevelSpikedBallDispenserScript> {
public:
    engine::Ref<engine::GameObject> spikedBallPrefab;
    float TimeBetweenDispense = 0;
    float ballSpeed = 0;
    float timeTillDestroyBall = 0;
    int direction = 0;
    float timer = 0;

    void fixedUpdate() override;
    void Step(float dt);

    static std::string Problem(const LevelSpikedBallDispenserScript& d);
};
