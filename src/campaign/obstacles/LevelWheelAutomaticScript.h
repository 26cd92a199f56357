#pragma once
// A wheel that turns by itself: after `pauseBeforeStart` it turns its world yaw by
// `rotationAmount` degrees (plus when `rotateClockwise`, else minus) over `rotationTime`, rests
// `pauseBetweenRotation` and turns again, for as long as it lives. The yaw is counted from 0 and
// starts again from 0 once it reaches a full turn.
#include "platform/core/Behaviour.h"

class LevelWheelAutomaticScript : public engine::Behaviour<LevelWheelAutomaticScript> {
public:
    static const engine::MethodTable<LevelWheelAutomaticScript>& methods();

    bool rotateClockwise = false;
    float pauseBeforeStart = 0;
    float rotationTime = 0;
    float pauseBetweenRotation = 0;
    float rotationAmount = 0;
    // The yaw reached by the last turn.
    float startRotation = 0;

    void start() override;
    void RotatePlus();
    void RotateMinus();
};
