#pragma once
// A spawn point of the Pattern boards: when it starts, it draws one of its seven power-ups and
// places it by that power-up's chance rule. It never places a coin.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class PatternPowerUpSpawnScript : public engine::Behaviour<PatternPowerUpSpawnScript> {
public:
    static const engine::MethodTable<PatternPowerUpSpawnScript>& methods();

    engine::Ref<engine::GameObject> patternMultiplier;
    engine::Ref<engine::GameObject> magnet;
    engine::Ref<engine::GameObject> paintbrush;
    engine::Ref<engine::GameObject> clock;
    engine::Ref<engine::GameObject> scorePointer;
    engine::Ref<engine::GameObject> colorBomb;
    engine::Ref<engine::GameObject> negativBomb;
    // The pick-up placed here, or none.
    engine::Ref<engine::GameObject> localObjectHolder;

    void start() override;
    void NegativBombFunction();
    void ColorBombFunction();
    void scorePointerFunction();
    void ClockFunction();
    void PaintbrushFunction();
    void MagnetFunction();
    void PatternMultiplierFunction();
    // Sets the placed pick-up free of the spawn point, where it stands.
    void BreakConnectionToParent();
};
