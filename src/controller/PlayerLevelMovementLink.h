#pragma once
// The character's campaign movement (`PlayerLevelMovement`) as the controller sees it: a component
// that is switched on and off, and the moves the bosses force on the character. The player code
// derives its component from this.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class PlayerLevelMovementLink : public engine::Component {
public:
    // One hop of one cell towards +z, or towards -x.
    virtual void JumpForwards() {}
    virtual void JumpLeft() {}
    // A straight move to `position`'s x and z at the character's own height over `localjumpTime`.
    virtual void MoveToPosition(engine::Vec3 position, float localjumpTime) {}
};
