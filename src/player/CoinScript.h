#pragma once
// A coin on a board (tag "Coin"). While the magnet is on during a Pattern round it is pulled to
// the character: the first physics step of the pull only arms it, every later one closes 9 % of
// the distance that is left. Once pulled it keeps going. Collecting it is the character's work.
#include "platform/core/Behaviour.h"

class CoinScript : public engine::Behaviour<CoinScript> {
public:
    static constexpr float kPullPerStep = 0.09f;

    bool following = false;

    void onEnable() override;
    void fixedUpdate() override;
};
