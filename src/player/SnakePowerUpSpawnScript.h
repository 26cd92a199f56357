#pragma once
// A spawn point of Snake mode: when it starts, it draws one of seven outcomes: one of four
// power-ups, each then placed by its own chance rule, or (three outcomes in seven) a coin one
// time in five. It places at most one pick-up.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class SnakePowerUpSpawnScript : public engine::Behaviour<SnakePowerUpSpawnScript> {
public:
    static const engine::MethodTable<SnakePowerUpSpawnScript>& methods();

    engine::Ref<engine::GameObject> snakeMultiplier;
    engine::Ref<engine::GameObject> paintbrush;
    engine::Ref<engine::GameObject> scorePointer;
    engine::Ref<engine::GameObject> colorBomb;
    engine::Ref<engine::GameObject> coin;
    // The pick-up placed here, or none.
    engine::Ref<engine::GameObject> localObjectHolder;

    void start() override;
    void PaintbrushFunction();
    void ColorBombFunction();
    void ScorePointerFunction();
    void SnakeMultiplierFunction();
    void CoinSpawnFunction();
};
