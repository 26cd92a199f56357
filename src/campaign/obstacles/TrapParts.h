#pragma once
// Small helpers of the traps that switch their own trigger or shake a part.
#include "platform/core/GameObject.h"

namespace obstacles {

// Switches the box collider of `g` on or off (the trigger that sets a trap off).
void SetBoxCollider(engine::GameObject& g, bool on);
// The traps' position shake: `duration` s, strength 0.07, vibrato 8, randomness 30, not snapped
// to whole units and not fading out.
void TrapShake(engine::GameObject& g, float duration);

}  // namespace obstacles
