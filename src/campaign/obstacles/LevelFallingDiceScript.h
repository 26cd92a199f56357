#pragma once
// A die (child 0) that the character sets off by passing through the object's "OutOffGround"
// trigger, which then switches the trigger off: the die tilts back to a local pitch of -25 in
// 1 s, falls forward to 90 in `rotationSpeed`, lies `TimeTillMoveBack` and rises back to 0 in
// `TimeToMoveBack`; the trigger is on again from the moment it starts to rise. The die keeps its
// local yaw `YRotationOfDice`.
#include <string>

#include "platform/core/Behaviour.h"

class LevelFallingDiceScript : public engine::Behaviour<LevelFallingDiceScript> {
public:
    static const engine::MethodTable<LevelFallingDiceScript>& methods();

    float rotationSpeed = 0;
    float YRotationOfDice = 0;
    float TimeTillMoveBack = 0;
    float TimeToMoveBack = 0;

    void GetMomentum();
    void RotateXForwards();
    void RotateXBackwards();

    static std::string Problem(const LevelFallingDiceScript& d);
};
