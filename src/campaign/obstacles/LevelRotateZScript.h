#pragma once
// A spinner about the object's own z axis whose per-step angle `z` changes by `speed` degrees
// per step per second (down when `clockwise`, up otherwise) and falls back to `startZ` once it
// passes `maxZ`. The turn of a step uses the angle computed in it, before the fall-back. Bosses
// switch it on and off; switched off it stands still.
#include "platform/core/Behaviour.h"

class LevelRotateZScript : public engine::Behaviour<LevelRotateZScript> {
public:
    float startZ = 0;
    float maxZ = 0;
    float z = 0;
    float speed = 0;
    bool clockwise = false;

    void start() override;
    void fixedUpdate() override;
    // One physics step of `dt` seconds.
    void Step(float dt);
};
