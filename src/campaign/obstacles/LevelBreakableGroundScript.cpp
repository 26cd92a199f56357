/*
 * Breaks a ground in timed stages: BeginShaking shakes it and schedules FallDown, which frees the
 * body and schedules the removal. With a shakeDuration of 1 it falls at 1.5 s and is removed at
 * 4.5 s.
 */
#include "campaign/obstacles/LevelBreakableGroundScript.h"

#include "campaign/obstacles/TrapParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"

const engine::MethodTable<LevelBreakableGroundScript>& LevelBreakableGroundScript::methods() {
    static const engine::MethodTable<LevelBreakableGroundScript> t{
        {"FallDown", &LevelBreakableGroundScript::FallDown},
    };
    return t;
}

void LevelBreakableGroundScript::BeginShaking() {
    obstacles::TrapShake(gameObject(), shakeDuration);
    invoke("FallDown", shakeDuration + kFallAfterShake);
}

void LevelBreakableGroundScript::FallDown() {
    if (auto* body = gameObject().getComponent<engine::Rigidbody>()) {
        body->setUseGravity(true);
        body->setIsKinematic(false);
    }
    // Stands outside the body check, so a ground without a rigid body does not fall but is still
    // removed.
    if (engine::World* world = gameObject().world()) world->destroy(gameObject(), kRemovedAfterFall);
}

std::string LevelBreakableGroundScript::Problem(const LevelBreakableGroundScript& g) {
    return g.gameObject().getComponent<engine::Rigidbody>() ? std::string()
                                                            : "the breaking ground has no rigid body to fall with";
}
