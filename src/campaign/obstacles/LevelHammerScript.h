#pragma once
// A hammer (child 0) that swings down on its own and raises spikes (child 1) as it lands:
// `pauseBeforeStart` after its start it winds up to a local pitch of -25 in 1 s, swings to 90 in
// `rotationSpeed`, lies 0.5 s and swings back to 0 in 1 s; the spikes rise to local y -0.35
// from 0.2 s before the blow lands and sink to -1 0.5 s after the return starts. The next
// wind-up starts `TimeBetweenHammerHit` after the return started. The hammer keeps its local yaw
// `YRotationOfHammer` throughout.
#include <string>

#include "platform/core/Behaviour.h"

class LevelHammerScript : public engine::Behaviour<LevelHammerScript> {
public:
    static const engine::MethodTable<LevelHammerScript>& methods();

    float pauseBeforeStart = 0;
    float TimeBetweenHammerHit = 0;
    float YRotationOfHammer = 0;
    float rotationSpeed = 0;

    void start() override;
    void HammerGetMomentum();
    void RotateXForwards();
    void MoveSpikesUp();
    void RotateXBackwards();
    void MoveSpikesDown();

    static std::string Problem(const LevelHammerScript& h);
};
