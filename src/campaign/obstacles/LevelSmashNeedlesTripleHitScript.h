#pragma once
// A needle board that strikes in bursts of three: each hit tips it to pitch 90 (world, keeping
// the yaw `yRotation`) in 0.2 s and back in 0.2 s, the hits of a burst 0.4 s apart; after the
// third the board rests `pauseBetweenSmash`, so the next burst follows 0.4 + `pauseBetweenSmash`
// seconds after the third hit. `counter` counts the hits of the running burst.
#include "platform/core/Behaviour.h"

class LevelSmashNeedlesTripleHitScript : public engine::Behaviour<LevelSmashNeedlesTripleHitScript> {
public:
    static const engine::MethodTable<LevelSmashNeedlesTripleHitScript>& methods();

    static constexpr float kTipTime = 0.2f;
    static constexpr int kHitsPerBurst = 3;

    float pauseBetweenSmash = 0;
    float yRotation = 0;
    float timeBeforeFirstStart = 0;
    int counter = 0;

    void start() override;
    void SmashNow();
    void GoBack();
};
