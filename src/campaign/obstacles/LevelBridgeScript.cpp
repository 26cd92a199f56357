/*
 * Starts a single tween of child 0 and then sets childMoved, which blocks later calls. A bridge
 * without children returns early and leaves the flag unset.
 */
#include "campaign/obstacles/LevelBridgeScript.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

void LevelBridgeScript::MoveChildToEndPosition() {
    if (childMoved || gameObject().childCount() == 0) return;
    engine::Tween::moveLocal(gameObject().child(0), localEndPosition, moveTime);
    childMoved = true;
}

std::string LevelBridgeScript::Problem(const LevelBridgeScript& bridge) {
    return bridge.gameObject().childCount() > 0 ? std::string() : "the bridge has no child 0 to move";
}
