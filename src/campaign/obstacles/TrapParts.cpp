/*
 * Two helpers without state: one leaves an object without a box collider as it is, the other fixes
 * all shake settings but the length, so its callers shake alike.
 */
#include "campaign/obstacles/TrapParts.h"

#include "platform/physics/BoxCollider.h"
#include "platform/tween/Tween.h"

namespace obstacles {

void SetBoxCollider(engine::GameObject& g, bool on) {
    if (auto* box = g.getComponent<engine::BoxCollider>()) box->setEnabled(on);
}

void TrapShake(engine::GameObject& g, float duration) {
    engine::Tween::shakePosition(g, duration, 0.07f, 8, 30, false, false);
}

}  // namespace obstacles
