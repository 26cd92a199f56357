/*
 * LaunchBall joins the steps of a launch: CreateBall copies the template under the dispenser,
 * PushBall gives the copy its force, and the world is told to remove it after its life. The first
 * two can also be used alone by a dispenser that handles the ball its own way. BallProblem reports
 * beforehand the two lacks that the launch itself passes over without stopping the game.
 */
#include "campaign/obstacles/SpikedBallLaunch.h"

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"

namespace obstacles {

// An amount of -5 gives (0, 0, -5) for direction 3 and (-5, 0, 0) for direction 2.
engine::Vec3 AlongDispenseAxis(int direction, float amount) {
    return direction == 1 || direction == 3 ? engine::Vec3{0, 0, amount} : engine::Vec3{amount, 0, 0};
}

engine::GameObject* CreateBall(engine::Component& dispenser, const engine::Ref<engine::GameObject>& ball) {
    const engine::GameObject* source = ball.get();
    engine::World* world = dispenser.gameObject().world();
    if (!source) {
        // A dispenser would meet the same lack at every launch, hence a message logged once.
        engine::Log::once("ball dispenser without ball", dispenser.typeName() + ": no ball template to launch");
        return nullptr;
    }
    if (!world) return nullptr;
    return &world->instantiate(*source, &dispenser.gameObject());
}

void PushBall(engine::GameObject& ball, float ballSpeed, int direction) {
    // A ball without a rigid body gets no push, but LaunchBall still creates it and removes it in
    // time.
    if (auto* body = ball.getComponent<engine::Rigidbody>()) body->addForce(AlongDispenseAxis(direction, ballSpeed));
}

engine::GameObject* LaunchBall(engine::Component& dispenser, const engine::Ref<engine::GameObject>& ball,
                               float ballSpeed, int direction, float life, bool detach) {
    engine::GameObject* b = CreateBall(dispenser, ball);
    if (!b) return nullptr;
    // Once detached, the ball no longer moves with its dispenser.
    if (detach) b->setParent(nullptr, true);
    PushBall(*b, ballSpeed, direction);
    b->world()->destroy(*b, life);
    return b;
}

std::string BallProblem(const engine::Ref<engine::GameObject>& ball, const char* field) {
    const engine::GameObject* b = ball.get();
    if (!b) return std::string(field) + " names no template";
    if (!b->getComponent<engine::Rigidbody>()) return std::string(field) + " has no rigid body to push";
    return {};
}

}  // namespace obstacles
