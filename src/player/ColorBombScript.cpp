/*
 * Places a copy of the colour blast template at the bomb's position, hangs it under the bomb's
 * parent and remembers it as the newest one.
 */
#include "player/ColorBombScript.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

const engine::MethodTable<ColorBombScript>& ColorBombScript::methods() {
    static const engine::MethodTable<ColorBombScript> t{
        {"InstantiateColorBombExplo", &ColorBombScript::InstantiateColorBombExplo},
    };
    return t;
}

void ColorBombScript::InstantiateColorBombExplo() {
    const engine::GameObject* blast = colorBombExplo.get();
    engine::World* world = gameObject().world();
    if (!blast || !world) {
        engine::Log::error("ColorBombScript: no colour blast template is set; the bomb does nothing");
        return;
    }
    engine::GameObject& made = world->instantiate(*blast, transform().position(), engine::Quat{});
    localBombExplo = engine::Ref<engine::GameObject>(&made);
    // The blast becomes a sibling of the bomb, not its child, so it is not tied to the bomb object
    // itself.
    made.setParent(gameObject().parent(), true);
}
