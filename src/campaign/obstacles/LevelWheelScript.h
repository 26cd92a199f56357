#pragma once
// A wheel turned by the character's landings: each landing turns its world yaw by
// `rotatingAmount` degrees over `rotationTime`, the way `rotatePlus90` gives; the contact flips
// that flag every time, so successive landings turn it back and forth.
#include "platform/core/Behaviour.h"

class LevelWheelScript : public engine::Behaviour<LevelWheelScript> {
public:
    bool rotatePlus90 = false;
    int rotatingAmount = 0;
    // The yaw reached by the last turn (on the template: the wheel's yaw at the start).
    int startRotation = 0;
    float rotationTime = 0;

    void RotatePlus();
    void RotateMinus();
};
