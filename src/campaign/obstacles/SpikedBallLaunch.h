#pragma once
// The launch of a spiked ball, shared by the four ball dispensers: a copy of the ball template
// as a child of the dispenser (the template's own pose taken relative to it), one push of its
// body in the physics step of the launch, and its removal after its life time.
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class Component;
}

namespace obstacles {

// Directions 1 and 3 send a ball along world z, every other one along world x; the sign of the
// amount gives the sense. Also the axis of a push: (0, 0, amount) or (amount, 0, 0).
engine::Vec3 AlongDispenseAxis(int direction, float amount);

// A copy of `ball` as a child of the dispenser's object, or null when there is no template.
engine::GameObject* CreateBall(engine::Component& dispenser, const engine::Ref<engine::GameObject>& ball);
// A plain force of `ballSpeed` along the dispense axis, taken up by the next physics step.
void PushBall(engine::GameObject& ball, float ballSpeed, int direction);
// The whole launch; `detach` makes the ball a top-level object where it was created, before the
// push. The ball, or null.
engine::GameObject* LaunchBall(engine::Component& dispenser, const engine::Ref<engine::GameObject>& ball,
                               float ballSpeed, int direction, float life, bool detach = false);

// Why a ball template cannot be launched (empty when it can): none named, or no rigid body.
std::string BallProblem(const engine::Ref<engine::GameObject>& ball, const char* field);

}  // namespace obstacles
