#pragma once
// The screens of the game scene, one builder per screen. Each makes its objects under the game
// canvas with the names of the controller fields they fill; the game scene wires them after.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scene {

void buildStartPageScores(engine::GameObject& canvas);
void buildModeMenu(engine::GameObject& canvas);
void buildPatternScreen(engine::GameObject& canvas);
void buildColourButtons(engine::GameObject& canvas);
void buildSnakeScreen(engine::GameObject& canvas);
void buildLevelHud(engine::GameObject& canvas);
void buildPowerUpIcons(engine::GameObject& canvas);
void buildPaintCameraReadout(engine::GameObject& canvas);
void buildPauseScreen(engine::GameObject& canvas);
// The sound manager's object with its music tracks and sound effects.
void buildSoundManager(engine::World& world);

}  // namespace scene
