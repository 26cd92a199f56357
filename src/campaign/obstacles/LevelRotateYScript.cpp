/*
 * Turns the object by an angle that itself changes, so forward mode speeds up: steps of 0.02 s
 * from 0 turn it by 0.02, 0.04, 0.06.
 */
#include "campaign/obstacles/LevelRotateYScript.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void LevelRotateYScript::fixedUpdate() { Step(engine::Time::fixedDeltaTime()); }

void LevelRotateYScript::Step(float dt) {
    if (!rotateForwardOrLeftside) {
        y += dt;
        transform().rotate({0, y, 0});
        if (y > maxY) y = startY;
    } else {
        y = -(y - dt);
        transform().rotate({0, y, 0});
        if (y < maxY) y = -startY;
    }
}
