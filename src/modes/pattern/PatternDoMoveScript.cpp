/*
 * Two separate local-axis tweens start together and leave the board's height alone.
 */
#include "modes/pattern/PatternDoMoveScript.h"

#include "platform/tween/Tween.h"

void PatternDoMoveScript::start() {
    engine::Tween::moveLocalX(gameObject(), kRestX, kMoveTime);
    engine::Tween::moveLocalZ(gameObject(), kRestZ, kMoveTime);
}
