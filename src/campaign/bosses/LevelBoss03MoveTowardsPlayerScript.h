#pragma once
// The owl's chase: while switched on, its navigation agent heads for the character every frame.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/NavAgent.h"

class LevelBoss03MoveTowardsPlayerScript : public engine::Behaviour<LevelBoss03MoveTowardsPlayerScript> {
public:
    engine::Ref<engine::NavAgent> agent;

    void update() override;
    // The chase grows faster by `inscreaseSpeed` units a second.
    void IncreaseSpeed(float inscreaseSpeed);
};
