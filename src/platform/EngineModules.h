#pragma once
// Puts every engine module into a world in one fixed order, so the order of their frame hooks
// never depends on which module game code happened to touch first.
namespace engine {
class World;
void installEngineModules(World& world);
}  // namespace engine
