#pragma once
// Keeps a decor object turning about its own y axis, in the negative sense, a little faster each
// physics step until the turn passes its limit and starts again.
#include "platform/core/Behaviour.h"

class RotateYScript : public engine::Behaviour<RotateYScript> {
public:
    static constexpr float kStart = -5.0f;
    static constexpr float kLowerLimit = -8.0f;

    // Degrees of this physics step's turn.
    float y = kStart;

    void start() override;
    void fixedUpdate() override;
};
