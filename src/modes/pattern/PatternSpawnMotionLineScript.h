#pragma once
// The entry motion of one row of a new Pattern board: after its own start delay the row rises to
// a local height of 0.7 and settles at 0, so the rows of a board come up one after another.
#include "platform/core/Behaviour.h"

class PatternSpawnMotionLineScript : public engine::Behaviour<PatternSpawnMotionLineScript> {
public:
    static const engine::MethodTable<PatternSpawnMotionLineScript>& methods();

    static constexpr float kRiseHeight = 0.7f;
    static constexpr float kRestHeight = 0.0f;

    // Start delay of each leg; a setting of the template.
    float delay = 0;
    // Duration of each leg; set when the motion starts.
    float moveTime = 0;

    void start() override;
    void MoveLine();
    void MoveBack();
};
