#pragma once
// The pick-ups that spawn points place on the boards, the two bomb blasts, and the spawn points
// that board templates carry, as templates of the asset registry.
//
// A pick-up template is tagged with its kind's tag, has a spherical trigger and a rigid body
// without gravity (the collecting push sends it up), spins about its y axis and carries its
// model as child 0. A blast template is a trigger volume over 3 x 3 cells, reaching down to sunk
// cubes, on a kinematic body, and lives 0.1 s once made.
#include <string_view>

#include "platform/core/Math.h"

namespace engine {
class AssetRegistry;
class GameObject;
}  // namespace engine
class LevelPowerUpSpawnScript;
class SnakePowerUpSpawnScript;
class PatternPowerUpSpawnScript;

namespace scene {

enum class PickUpKind {
    Coin,
    Magnet,
    Paintbrush,
    ColorBomb,
    NegativBomb,
    Clock,
    ScorePointer,
    SnakeMultiplier,
    PatternMultiplier,
};
inline constexpr PickUpKind kAllPickUpKinds[] = {
    PickUpKind::Coin,         PickUpKind::Magnet,          PickUpKind::Paintbrush,
    PickUpKind::ColorBomb,    PickUpKind::NegativBomb,     PickUpKind::Clock,
    PickUpKind::ScorePointer, PickUpKind::SnakeMultiplier, PickUpKind::PatternMultiplier,
};

// "Coin", "magnet", "paintbrush", "colorBomb", "negativBomb", "clock", "highscorePointer",
// "highscoreMultiplier", "highscorePatternMultiplier".
std::string_view pickUpTag(PickUpKind kind);

// Registers the nine pick-ups and the two blasts; templates already there are kept.
void registerPickUpTemplates(engine::AssetRegistry& assets);
// Each registered on first use.
engine::GameObject& pickUpTemplate(engine::AssetRegistry& assets, PickUpKind kind);
engine::GameObject& colorBlastTemplate(engine::AssetRegistry& assets);
engine::GameObject& negativeBlastTemplate(engine::AssetRegistry& assets);

// A spawn point as a new child "PowerUpSpawn" of `parent` (a cell of a board template, or a live
// object) at `localPosition`, with its pick-up templates set. Put it on the top of a cell: the
// pick-up floats 0.9 (the paintbrush 0.8) above it.
LevelPowerUpSpawnScript& addLevelSpawnPoint(engine::AssetRegistry& assets, engine::GameObject& parent,
                                            engine::Vec3 localPosition);
SnakePowerUpSpawnScript& addSnakeSpawnPoint(engine::AssetRegistry& assets, engine::GameObject& parent,
                                            engine::Vec3 localPosition);
PatternPowerUpSpawnScript& addPatternSpawnPoint(engine::AssetRegistry& assets, engine::GameObject& parent,
                                                engine::Vec3 localPosition);

}  // namespace scene
