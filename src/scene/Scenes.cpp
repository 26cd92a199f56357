/*
 * Gives the world each scene's id with its name and its builder function.
 */
#include "scene/Scenes.h"

#include "platform/core/World.h"

namespace scene {

void registerScenes(engine::World& world) {
    world.registerScene(kSignInScene, "SignIn", buildSignInScene);
    world.registerScene(kGameScene, "Game", buildGameScene);
}

}  // namespace scene
