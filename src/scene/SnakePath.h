#pragma once
// The Snake path's templates and the Snake generator's scene object.
//
// All path elements stand with their top on y = 0, where the character templates have their feet,
// so the character spawned at its template's pose stands on cell (0, 0) and hops from cell to cell
// at one height:
// - "groundCubeSnake", the start ground: the cell (0, 0) and a pad behind it (z < 0, where the path
//   never goes), a solid collider only, so no contact rule reacts to it.
// - "redCubeSnake" ... "violetCubeSnake", the path cubes, one per row of the colour table, each a
//   block in its colour button's tint. The root is tagged with the colour's cube tag and carries
//   `ColoredCubeScript`, `SnakeCubeScripts`, the block's renderer and the landing trigger (from
//   just below the top to 0.2 above it); child "Support" is the solid ground the character stands
//   on (untagged, so a contact is never counted twice) and child "PowerUpSpawn" is a Snake spawn
//   point on the top. The root is what the generator moves and what slides away.
// - "szenarioChangeCube", the scenario-change ground: a pale block whose solid collider sits on
//   the root with its `SzenarioChangeGroundScript`, so the character's landing is a collision of
//   that object.
#include <string_view>

namespace engine {
class AssetRegistry;
class World;
}  // namespace engine
class LevelSnakeGeneratorScript;

namespace scene {

inline constexpr std::string_view kSnakeStartGround = "groundCubeSnake";
inline constexpr std::string_view kSnakeScenarioGround = "szenarioChangeCube";
// Height of a path block; its top lies on y = 0.
inline constexpr float kSnakeBlockHeight = 0.4f;

// Registers the ten templates; templates already there are kept.
void registerSnakeTemplates(engine::AssetRegistry& assets);
// Registers what the generator needs and sets its template fields: the path, the characters and
// their parts.
void bindSnakeGenerator(LevelSnakeGeneratorScript& generator, engine::AssetRegistry& assets);
// The scene object "LevelSnakeGenerator" with the generator, its templates set when a run starts.
LevelSnakeGeneratorScript& buildSnakeGenerator(engine::World& world);

}  // namespace scene
