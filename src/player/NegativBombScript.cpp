/*
 * Places a copy of the negative blast template at the bomb's position, with no parent set, and
 * remembers the newest copy.
 */
#include "player/NegativBombScript.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

const engine::MethodTable<NegativBombScript>& NegativBombScript::methods() {
    static const engine::MethodTable<NegativBombScript> t{
        {"InstantiateNegativBombExplo", &NegativBombScript::InstantiateNegativBombExplo},
    };
    return t;
}

void NegativBombScript::InstantiateNegativBombExplo() {
    const engine::GameObject* blast = negativBombExplo.get();
    engine::World* world = gameObject().world();
    // Without a template or a world there is nothing to create; the previous blast reference is
    // left as it was.
    if (!blast || !world) {
        engine::Log::error("NegativBombScript: no negative blast template is set; the bomb does nothing");
        return;
    }
    localBombExplo =
        engine::Ref<engine::GameObject>(&world->instantiate(*blast, transform().position(), engine::Quat{}));
}
