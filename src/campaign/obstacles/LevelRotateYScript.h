#pragma once
// A spinner about the object's own y axis. Every physics step the per-step angle `y` grows by
// the step's duration, the object turns by it, and once it passes `maxY` it falls back: to
// `startY` in the forward mode, to -`startY` in the left-side mode (where `y` is negated every
// step). Bosses write its fields and switch it on and off; switched off it stands still.
#include "platform/core/Behaviour.h"

class LevelRotateYScript : public engine::Behaviour<LevelRotateYScript> {
public:
    float startY = 0;
    float maxY = 0;
    float y = 0;
    // false: forward mode; true: left-side mode.
    bool rotateForwardOrLeftside = false;

    void fixedUpdate() override;
    // One physics step of `dt` seconds.
    void Step(float dt);
};
