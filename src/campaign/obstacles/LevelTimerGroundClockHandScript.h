#pragma once
// The clock hand of a timer ground: passing its "OutOffGround" trigger (which stays on) sets its
// yaw to 0 and sweeps it down in four quarter steps of t/4 each (to -90, -180, -270, -359), t
// being `timeTillGroundMovesBack`; t + 0.1 s after the pass it snaps back to 0. A pass during a
// sweep restarts it from 0.
#include "platform/core/Behaviour.h"

class LevelTimerGroundClockHandScript : public engine::Behaviour<LevelTimerGroundClockHandScript> {
public:
    static const engine::MethodTable<LevelTimerGroundClockHandScript>& methods();

    static constexpr float kSnapBackAfterSweep = 0.1f;

    float timeTillGroundMovesBack = 0;

    void RotateNow();
    void Rotate2();
    void Rotate3();
    void Rotate4();
    void RotateBackToStart();

private:
    void Quarter(float yaw);
};
