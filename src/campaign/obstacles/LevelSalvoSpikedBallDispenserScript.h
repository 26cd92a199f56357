#pragma once
// A dispenser that shoots salvos: once `timer` exceeds `TimeBetweenDispense` a salvo starts (no
// ball in that step); during it a ball of `smallSpikedCube` leaves whenever `timer` exceeds
// `pauseBetweenEachSalvoShot`, until `amountOfDispensedBalls` have left (compared as a float, so
// 2.5 gives three); the first step after that ends the salvo and the wait starts again from 0.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class LevelSalvoSpikedBallDispenserScript : public engine::Behaviour<LevelSalvoSpikedBallDispenserScript> {
public:
    engine::Ref<engine::GameObject> smallSpikedCube;
    float TimeBetweenDispense = 0;
    float ballSpeed = 0;
    float timeTillDestroyBall = 0;
    float amountOfDispensedBalls = 0;
    float pauseBetweenEachSalvoShot = 0;
    int direction = 0;
    bool salvoShootingIsActive = false;
    int localSalvoShotCounter = 0;
    float timer = 0;

    void start() override;
    void fixedUpdate() override;
    void Step(float dt);

    static std::string Problem(const LevelSalvoSpikedBallDispenserScript& d);
};
