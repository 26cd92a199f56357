#pragma once
// A negative bomb (tag "negativBomb"). Touched, it leaves a negative blast where it stands; the
// blast stands free in the scene.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class NegativBombScript : public engine::Behaviour<NegativBombScript> {
public:
    static const engine::MethodTable<NegativBombScript>& methods();

    engine::Ref<engine::GameObject> negativBombExplo;
    // The blast made last.
    engine::Ref<engine::GameObject> localBombExplo;

    void InstantiateNegativBombExplo();
};
