#pragma once
// A two-stop lift: each "Lift" landing sets it travelling, at `speed` units a second, from where
// it stands to the other end (`endPosition`, or back to where it started), where it stops. A
// landing while it travels changes nothing.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

class LevelLiftScript : public engine::Behaviour<LevelLiftScript> {
public:
    // Where it stood at the start.
    engine::Vec3 startPosition;
    engine::Vec3 endPosition;
    bool isLiftActive = false;
    // true: the next trip goes to `endPosition`; false: back to `startPosition`.
    bool isOnStartPosition = true;
    float speed = 0;

    void start() override;
    void update() override;
};
