#pragma once
// Two rows of spikes that swap at every "OutOffGround" landing: the raised one (child 0 while
// `Child0IsUpNow`) sinks to local y -1 and the other rises to 0, both in 0.2 s.
#include <string>

#include "platform/core/Behaviour.h"

class LevelActivatorSpikesScript : public engine::Behaviour<LevelActivatorSpikesScript> {
public:
    static constexpr float kSwapTime = 0.2f;

    bool Child0IsUpNow = true;

    void MoveChildren();

    static std::string Problem(const LevelActivatorSpikesScript& s);
};
