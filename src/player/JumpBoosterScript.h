#pragma once
// A booster pad's jump, set on the pad in the scene: landing on it throws the character
// `numberOfFields` cells in `jumpDirection` (0 left, 1 forwards, 2 right, 3 backwards; any other
// value acts as left) in `jumpSpeed` seconds.
#include <cstdint>

#include "platform/core/Behaviour.h"

class JumpBoosterScript : public engine::Behaviour<JumpBoosterScript> {
public:
    int32_t jumpDirection = 0;
    float numberOfFields = 0;
    float jumpSpeed = 0;
};
