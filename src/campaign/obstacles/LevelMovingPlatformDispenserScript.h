#pragma once
// Sends platforms out: from its start on, every `frequencyOfInstantiation` seconds it places a
// copy of `movingPlatform` at its own world position (no rotation, at the top of the scene),
// moves it to `endPosOfPlatform` over `speedTimeTillArrival` seconds and removes it as it
// arrives. A character riding a platform is let go first and falls.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class LevelMovingPlatformDispenserScript : public engine::Behaviour<LevelMovingPlatformDispenserScript> {
public:
    static const engine::MethodTable<LevelMovingPlatformDispenserScript>& methods();

    engine::Ref<engine::GameObject> movingPlatform;
    float speedTimeTillArrival = 0;
    float frequencyOfInstantiation = 0;
    engine::Vec3 endPosOfPlatform;

    void start() override;
    void CreatePlatform();

    static std::string Problem(const LevelMovingPlatformDispenserScript& d);
};
