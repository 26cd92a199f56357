#pragma once
// The ground between two Snake rounds: when the character first lands on it (a collision, not a
// trigger), the colour buttons switch to the scenario drawn when the ground was laid, the one the
// cubes beyond it take; 6 s later the ground slides 15 cells back over 2 s, and 8 s after the
// landing it is removed. Later contacts change nothing.
//
// The generator hands the ground its scenario as it lays it. Its current scenario may have moved on
// by the time the character arrives (a colour bomb's blast lays cubes ahead, so the next round can
// end first), and those buttons would not match the cubes that follow the ground.
#include "platform/core/Behaviour.h"

class SzenarioChangeGroundScript : public engine::Behaviour<SzenarioChangeGroundScript> {
public:
    static const engine::MethodTable<SzenarioChangeGroundScript>& methods();

    static constexpr float kSlideAfter = 6.0f;
    static constexpr float kRemoveAfter = 8.0f;

    bool touched = false;
    // The scenario drawn when the generator laid the ground; 0 for a ground it did not lay, which
    // shows the generator's current scenario.
    int szenario = 0;

    void onCollisionEnter(const engine::Collision& c) override;

    void MoveCube();
    void DestroyYourself();
};
