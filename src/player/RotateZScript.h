#pragma once
// Keeps a decor object turning about its own z axis, in the negative sense, a little faster each
// physics step until the turn passes its limit and starts again.
#include "platform/core/Behaviour.h"

class RotateZScript : public engine::Behaviour<RotateZScript> {
public:
    static constexpr float kStart = -3.0f;
    static constexpr float kLowerLimit = -4.0f;

    // Degrees of this physics step's turn.
    float z = kStart;

    void start() override;
    void fixedUpdate() override;
};
