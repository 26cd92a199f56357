#pragma once
// The owl's head: every frame it turns about the vertical axis to face the character, keeping
// its own tilt and roll.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

class LevelBoss03HeadLookAtPlayerScript : public engine::Behaviour<LevelBoss03HeadLookAtPlayerScript> {
public:
    void update() override;
    // The heading in degrees (0 to 360) of a look along `d` with y up.
    static float HeadingOf(engine::Vec3 d);
};
