/*
 * Throws a ball at `landingZone` each time `timer` exceeds `TimeBetweenDispense`. A jump tween
 * leads the ball along its arc, and `FinishTweening` stops that tween `kStopBeforeLanding` seconds
 * before its end. The push and the torque are given at the throw, and the ball's removal is
 * scheduled there too.
 */
#include "campaign/obstacles/LevelThrowSpikedBallDispenserScript.h"

#include "campaign/obstacles/SpikedBallLaunch.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tween.h"

const engine::MethodTable<LevelThrowSpikedBallDispenserScript>& LevelThrowSpikedBallDispenserScript::methods() {
    static const engine::MethodTable<LevelThrowSpikedBallDispenserScript> t{
        {"FinishTweening", &LevelThrowSpikedBallDispenserScript::FinishTweening},
    };
    return t;
}

void LevelThrowSpikedBallDispenserScript::fixedUpdate() { Step(engine::Time::fixedDeltaTime()); }

void LevelThrowSpikedBallDispenserScript::Step(float dt) {
    timer += dt;
    if (timer <= TimeBetweenDispense) return;
    timer = 0;
    engine::GameObject* ball = obstacles::CreateBall(*this, spikedBallPrefab);
    // The delayed call carries only a method name, so the ball is kept here for `FinishTweening`.
    // Each throw replaces the reference, with an empty one if no ball was made.
    localBallPrefab = engine::Ref<engine::GameObject>(ball);
    if (!ball) return;
    engine::Tween::jump(*ball, landingZone, kJumpPower, 1, jumpTime);
    invoke("FinishTweening", jumpTime - kStopBeforeLanding);
    obstacles::PushBall(*ball, ballSpeed, direction);
    // Directions 1 and 3 spin the ball about x, the others about z.
    if (auto* body = ball->getComponent<engine::Rigidbody>())
        body->addTorque(direction == 1 || direction == 3 ? engine::Vec3{torquePower, 0, 0}
                                                         : engine::Vec3{0, 0, torquePower});
    ball->world()->destroy(*ball, timeTillDestroyBall);
}

void LevelThrowSpikedBallDispenserScript::FinishTweening() {
    // The ball may be gone by now, so the reference is tested first.
    if (engine::GameObject* ball = localBallPrefab.get()) engine::Tween::kill(*ball);
}

std::string LevelThrowSpikedBallDispenserScript::Problem(const LevelThrowSpikedBallDispenserScript& d) {
    if (std::string p = obstacles::BallProblem(d.spikedBallPrefab, "spikedBallPrefab"); !p.empty()) return p;
    // With a `jumpTime` of 1 the tween is stopped at 0.8 s, so the ball has to last longer than
    // that.
    if (d.timeTillDestroyBall <= d.jumpTime - kStopBeforeLanding)
        return "timeTillDestroyBall must be above jumpTime - 0.2, or the throw is stopped on a ball that is gone";
    return {};
}
