#pragma once
// Slides a newly placed Pattern board, in its parent's space, to x 0 and z 2.8 within 1.5 s, so
// every board comes to rest at the same place whatever offset it was placed at.
#include "platform/core/Behaviour.h"

class PatternDoMoveScript : public engine::Behaviour<PatternDoMoveScript> {
public:
    static constexpr float kRestX = 0.0f;
    static constexpr float kRestZ = 2.8f;
    static constexpr float kMoveTime = 1.5f;

    void start() override;
};
