#pragma once
// A spawn point of the campaign levels: when it starts, it places a coin above itself two times
// in fourteen.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class LevelPowerUpSpawnScript : public engine::Behaviour<LevelPowerUpSpawnScript> {
public:
    static const engine::MethodTable<LevelPowerUpSpawnScript>& methods();

    engine::Ref<engine::GameObject> coin;
    // The pick-up placed here, or none.
    engine::Ref<engine::GameObject> localObjectHolder;

    void start() override;
    void CoinFunction();
};
