/*
 * Tips child 0 through three timed steps, each scheduled by the one before: GetMomentum,
 * RotateXForwards, RotateXBackwards. With a rotationSpeed of 0.5 and a TimeTillMoveBack of 2, the
 * fall starts at 1.01 s and the rise at 3.51 s.
 */
#include "campaign/obstacles/LevelFallingDiceScript.h"

#include "campaign/obstacles/TrapParts.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

const engine::MethodTable<LevelFallingDiceScript>& LevelFallingDiceScript::methods() {
    static const engine::MethodTable<LevelFallingDiceScript> t{
        {"RotateXForwards", &LevelFallingDiceScript::RotateXForwards},
        {"RotateXBackwards", &LevelFallingDiceScript::RotateXBackwards},
    };
    return t;
}

void LevelFallingDiceScript::GetMomentum() {
    if (gameObject().childCount() < 1) return;
    engine::Tween::rotate(gameObject().child(0), {-25, YRotationOfDice, 0}, 1, true);
    // The extra 0.01 s lets the 1 s tilt end before the fall begins.
    invoke("RotateXForwards", 1.01f);
}

void LevelFallingDiceScript::RotateXForwards() {
    // Relies on the child check in GetMomentum, so child 0 must stay in place until the chain has
    // ended.
    engine::Tween::rotate(gameObject().child(0), {90, YRotationOfDice, 0}, rotationSpeed, true);
    invoke("RotateXBackwards", rotationSpeed + TimeTillMoveBack);
}

void LevelFallingDiceScript::RotateXBackwards() {
    engine::Tween::rotate(gameObject().child(0), {0, YRotationOfDice, 0}, TimeToMoveBack, true);
    obstacles::SetBoxCollider(gameObject(), true);
}

std::string LevelFallingDiceScript::Problem(const LevelFallingDiceScript& d) {
    return d.gameObject().childCount() >= 1 ? std::string() : "the die needs child 0 to tip";
}
