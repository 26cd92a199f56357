#pragma once
// Keeps a decor object turning about its own x axis, in the negative sense, a little faster each
// physics step until the turn passes its limit and starts again.
#include "platform/core/Behaviour.h"

class RotateXScript : public engine::Behaviour<RotateXScript> {
public:
    static constexpr float kStart = -3.0f;
    static constexpr float kLowerLimit = -4.0f;

    // Degrees of this physics step's turn.
    float x = kStart;

    void start() override;
    void fixedUpdate() override;
};
