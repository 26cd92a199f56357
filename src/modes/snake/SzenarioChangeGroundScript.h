#pragma once
// The ground between two Snake rounds: when the character first lands on it (a collision, not a
// trigger), the colour buttons switch to the generator's current scenario, the one drawn when the
// ground was laid; 6 s later the ground slides 15 cells back over 2 s, and 8 s after the landing it
// is removed. Later contacts change nothing.
#include "platform/core/Behaviour.h"

class SzenarioChangeGroundScript : public engine::Behaviour<SzenarioChangeGroundScript> {
public:
    static const engine::MethodTable<SzenarioChangeGroundScript>& methods();

    static constexpr float kSlideAfter = 6.0f;
    static constexpr float kRemoveAfter = 8.0f;

    bool touched = false;

    void onCollisionEnter(const engine::Collision& c) override;

    void MoveCube();
    void DestroyYourself();
};
