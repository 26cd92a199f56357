#pragma once
// A hazard going back and forth, every physics step, at `speed` units a second between where it
// started and `endPosition`, with no rest at the ends.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

class LevelBadObjectMovingScript : public engine::Behaviour<LevelBadObjectMovingScript> {
public:
    engine::Vec3 startPosition;
    engine::Vec3 endPosition;
    // true while heading for `endPosition`.
    bool isOnStartPosition = true;
    float speed = 0;

    void start() override;
    void fixedUpdate() override;
};
