#pragma once
// A dispenser that throws its balls: every `TimeBetweenDispense` (counted in physics steps) a
// ball is created as a child of the dispenser, jumps in one arc of power 2 towards the world
// point `landingZone` over `jumpTime`, is pushed and spun at once, and is removed after
// `timeTillDestroyBall`. `FinishTweening`, `jumpTime` - 0.2 s after the throw, stops the arc of
// the ball thrown last where it is, and the physics carry it on from there.
//
// The level files refuse a life that ends before that stop; a ball removed earlier all the same
// (its dispenser gone) leaves `FinishTweening` nothing to do.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class LevelThrowSpikedBallDispenserScript : public engine::Behaviour<LevelThrowSpikedBallDispenserScript> {
public:
    static const engine::MethodTable<LevelThrowSpikedBallDispenserScript>& methods();

    // The arc's height and the time before its end at which it is stopped.
    static constexpr float kJumpPower = 2;
    static constexpr float kStopBeforeLanding = 0.2f;

    engine::Ref<engine::GameObject> spikedBallPrefab;
    float TimeBetweenDispense = 0;
    float ballSpeed = 0;
    float torquePower = 0;
    float timeTillDestroyBall = 0;
    engine::Vec3 landingZone;
    float jumpTime = 0;
    int direction = 0;
    float timer = 0;
    engine::Ref<engine::GameObject> localBallPrefab;

    void fixedUpdate() override;
    void Step(float dt);
    void FinishTweening();

    static std::string Problem(const LevelThrowSpikedBallDispenserScript& d);
};
