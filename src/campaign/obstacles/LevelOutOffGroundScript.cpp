/*
 * Raises the ground by a tween, then hands it to the path walk through `moveNow`, which holds
 * `fixedUpdate` back until then.
 */
#include "campaign/obstacles/LevelOutOffGroundScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/tween/Tween.h"

const engine::MethodTable<LevelOutOffGroundScript>& LevelOutOffGroundScript::methods() {
    static const engine::MethodTable<LevelOutOffGroundScript> t{
        {"SetMoveToTrue", &LevelOutOffGroundScript::SetMoveToTrue},
    };
    return t;
}

void LevelOutOffGroundScript::MoveToEndYPos() {
    engine::Tween::moveY(gameObject(), endYPos, timeToMoveOutOffGround);
    // The extra 0.01 s lets the rise finish first, so that tween and walk do not both move the
    // ground.
    invoke("SetMoveToTrue", timeToMoveOutOffGround + 0.01f);
    if (engine::World* world = gameObject().world()) world->destroy(gameObject(), timeTillDestroy);
}

void LevelOutOffGroundScript::SetMoveToTrue() { moveNow = true; }

void LevelOutOffGroundScript::fixedUpdate() {
    if (moveNow) FollowPath(engine::Time::fixedDeltaTime(), WaitingOnPosition);
}
