/*
 * Turns the object by a changing angle: at `speed` 5, steps of 0.02 s change `z` by 0.1.
 */
#include "campaign/obstacles/LevelRotateZScript.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void LevelRotateZScript::start() { z = startZ; }

void LevelRotateZScript::fixedUpdate() { Step(engine::Time::fixedDeltaTime()); }

void LevelRotateZScript::Step(float dt) {
    // Here `maxZ` is the lower limit and belongs below `startZ`.
    if (clockwise) {
        z -= dt * speed;
        transform().rotate({0, 0, z});
        if (z < maxZ) z = startZ;
    } else {
        z += dt * speed;
        transform().rotate({0, 0, z});
        if (z > maxZ) z = startZ;
    }
}
