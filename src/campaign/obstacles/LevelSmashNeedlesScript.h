#pragma once
// A needle board that strikes on its own: `timeBeforeFirstStart` after its start it tips to
// pitch 90 (world, keeping the yaw `yRotation`) in 0.3 s, back in 0.3 s, rests
// `pauseBetweenSmash` and strikes again: one hit every 0.6 + `pauseBetweenSmash` seconds.
#include "platform/core/Behaviour.h"

class LevelSmashNeedlesScript : public engine::Behaviour<LevelSmashNeedlesScript> {
public:
    static const engine::MethodTable<LevelSmashNeedlesScript>& methods();

    static constexpr float kTipTime = 0.3f;

    float pauseBetweenSmash = 0;
    float yRotation = 0;
    float timeBeforeFirstStart = 0;

    void start() override;
    void SmashNow();
    void GoBack();
};
