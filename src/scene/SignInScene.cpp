#include "platform/core/World.h"
#include "scene/Scenes.h"

namespace scene {

void buildSignInScene(engine::World& world) {
    world.createObject("SignInRoot");
}

}  // namespace scene
