#pragma once
// A ground that breaks under the character: a "Bridge" landing shakes it for `shakeDuration`,
// and 0.5 s after the shake its body takes gravity and stops being kinematic, so it falls; it is
// removed 3 s after the fall starts. A landing during the shake shakes it again and schedules a
// second fall, which finds it falling already. `fallDirection` is kept from the level file and
// read by nothing.
#include <string>

#include "platform/core/Behaviour.h"

class LevelBreakableGroundScript : public engine::Behaviour<LevelBreakableGroundScript> {
public:
    static const engine::MethodTable<LevelBreakableGroundScript>& methods();

    static constexpr float kFallAfterShake = 0.5f;
    static constexpr float kRemovedAfterFall = 3;

    int fallDirection = 0;
    float shakeDuration = 0;

    void BeginShaking();
    void FallDown();

    static std::string Problem(const LevelBreakableGroundScript& g);
};
