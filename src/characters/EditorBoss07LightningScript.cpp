/*
 * Chains four like steps into a cycle: `start` sets the duration and runs the first, and each step
 * hands `Turn` the name of the one that follows. Those strings must match entries in `methods()`.
 */
#include "characters/EditorBoss07LightningScript.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

const engine::MethodTable<EditorBoss07LightningScript>& EditorBoss07LightningScript::methods() {
    using S = EditorBoss07LightningScript;
    static const engine::MethodTable<S> t{
        {"RotateTo90", &S::RotateTo90},
        {"RotateTo180", &S::RotateTo180},
        {"RotateTo270", &S::RotateTo270},
        {"RotateTo360", &S::RotateTo360},
    };
    return t;
}

void EditorBoss07LightningScript::start() {
    rotationTime = kRotationTime;
    RotateTo90();
}

void EditorBoss07LightningScript::Turn(const char* next) {
    engine::Tween::kill(gameObject());
    // The quaternion's y component (-1 to 1), not an angle: the turn varies a little per step.
    const float qy = transform().rotation().y;
    engine::Tween::rotateBy(gameObject(), {0, kTurn + qy, 0}, rotationTime);
    // With turns of 0.5 s the next step comes after 0.35 s, so its kill cuts a turn that still has
    // 0.15 s to run.
    invoke(next, rotationTime - kOverlap);
}

void EditorBoss07LightningScript::RotateTo90() { Turn("RotateTo180"); }
void EditorBoss07LightningScript::RotateTo180() { Turn("RotateTo270"); }
void EditorBoss07LightningScript::RotateTo270() { Turn("RotateTo360"); }
void EditorBoss07LightningScript::RotateTo360() { Turn("RotateTo90"); }
