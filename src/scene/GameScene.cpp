#include "platform/core/World.h"
#include "scene/Scenes.h"

namespace scene {

void buildGameScene(engine::World& world) {
    world.createObject("GameRoot");
}

}  // namespace scene
