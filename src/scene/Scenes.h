#pragma once
// The game's two scenes: 0 sign-in, 1 game.
#include "controller/SceneIds.h"

namespace engine {
class World;
}

namespace scene {

using scene_ids::kGameScene;
using scene_ids::kSignInScene;

void registerScenes(engine::World& world);
void buildSignInScene(engine::World& world);
void buildGameScene(engine::World& world);

}  // namespace scene
