#pragma once
// The game's two scenes: 0 sign-in, 1 game.
namespace engine {
class World;
}

namespace scene {

constexpr int kSignInScene = 0;
constexpr int kGameScene = 1;

void registerScenes(engine::World& world);
void buildSignInScene(engine::World& world);
void buildGameScene(engine::World& world);

}  // namespace scene
