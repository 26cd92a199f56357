#pragma once
// A ground (child 0) that an "OutOffGround" landing brings out: it moves to `localEndPosition`
// in 0.1 s, shakes until 0.5 s before its time is up, and `timeTillGroundMovesBack` after the
// landing moves to `localMoveBackPosition` in 0.1 s. Every landing starts the time again. The
// level files refuse a time below 0.5 s (its shake would have no length).
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

class LevelTimerGroundScript : public engine::Behaviour<LevelTimerGroundScript> {
public:
    static const engine::MethodTable<LevelTimerGroundScript>& methods();

    static constexpr float kMoveTime = 0.1f;
    static constexpr float kCalmBeforeBack = 0.5f;

    float timeTillGroundMovesBack = 0;
    engine::Vec3 localMoveBackPosition;
    engine::Vec3 localEndPosition;

    void MoveToEndPosition();
    void ShakeNow();
    void MoveBack();

    static std::string Problem(const LevelTimerGroundScript& g);
};
