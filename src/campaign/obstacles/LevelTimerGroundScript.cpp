/*
 * One landing books the whole cycle: MoveToEndPosition starts the way out and sets ShakeNow and
 * MoveBack to run later by name, both counted from the landing. Problem checks the child and the
 * time that these steps rely on.
 */
#include "campaign/obstacles/LevelTimerGroundScript.h"

#include "campaign/obstacles/TrapParts.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

const engine::MethodTable<LevelTimerGroundScript>& LevelTimerGroundScript::methods() {
    static const engine::MethodTable<LevelTimerGroundScript> t{
        {"ShakeNow", &LevelTimerGroundScript::ShakeNow},
        {"MoveBack", &LevelTimerGroundScript::MoveBack},
    };
    return t;
}

void LevelTimerGroundScript::MoveToEndPosition() {
    if (gameObject().childCount() < 1) return;
    // Without this, the MoveBack of an earlier landing would still run and pull the ground in
    // before the new time is up.
    cancelInvoke();
    engine::Tween::moveLocal(gameObject().child(0), localEndPosition, kMoveTime);
    invoke("ShakeNow", kMoveTime);
    invoke("MoveBack", timeTillGroundMovesBack);
}

void LevelTimerGroundScript::ShakeNow() {
    // With a time of 3 s the shake starts at 0.1 s, lasts 2.5 s and so ends at 2.6 s, before
    // MoveBack at 3 s.
    obstacles::TrapShake(gameObject().child(0), timeTillGroundMovesBack - kCalmBeforeBack);
}

void LevelTimerGroundScript::MoveBack() {
    engine::Tween::moveLocal(gameObject().child(0), localMoveBackPosition, kMoveTime);
}

std::string LevelTimerGroundScript::Problem(const LevelTimerGroundScript& g) {
    if (g.gameObject().childCount() < 1) return "the timer ground needs child 0 (the ground) to move";
    if (g.timeTillGroundMovesBack < kCalmBeforeBack)
        return "timeTillGroundMovesBack must be at least 0.5, or its shake would have no length";
    return {};
}
