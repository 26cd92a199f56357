#pragma once
// A colour bomb (tag "colorBomb"). Touched, it leaves a colour blast where it stands, hung under
// the bomb's own parent so that it travels with the board.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class ColorBombScript : public engine::Behaviour<ColorBombScript> {
public:
    static const engine::MethodTable<ColorBombScript>& methods();

    engine::Ref<engine::GameObject> colorBombExplo;
    // The blast made last.
    engine::Ref<engine::GameObject> localBombExplo;

    void InstantiateColorBombExplo();
};
